#pragma once

#include "platform/TextFile.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <memory>

// The one rule every data file of the program follows, so that no reading
// is ever lost:
// - a file that exists but could not be read completely, for any reason, an
//   exception while its text was taken in or a NUL byte in it included, is
//   never written over or removed for the rest of the run; the person is
//   told once, and what would have been saved in it is kept beside it under
//   a name that says so, and loaded from there for the rest of the run;
// - a save that fails is reported (which file and why) and its text is kept
//   beside the file when it can be; it counts as failed until a save of
//   that file succeeds, so quitting can ask first.
namespace platform::DataFiles {

// What a reading ahead made of a file's text, for its load to take.
using Prepared = std::shared_ptr<void>;

// Reads the file and hands its whole text to take; or, when the text was
// read ahead and made ready there, what was made to takePrepared (when
// given). Unreadable when the file could not be read or take threw; take
// then may have taken part of it. For a file found unreadable whose text
// this run has kept beside it, that text is taken instead: Read.
FileReading load(const QString& path, const std::function<void(QString text)>& take,
                 const std::function<void(Prepared prepared)>& takePrepared = {});

// A prefetch of the file: returns the reading, for the caller to run once
// on a thread of its own. The next load of the file waits for it and takes
// its text, unless the file changed or was replaced in between: then that
// load reads it again, as it does when the reading is dropped unrun. One
// file at a time. prepare, when given, makes the text ready on that thread
// too; when it throws, the load takes the text.
[[nodiscard]] std::function<void()> readAhead(const QString& path,
                                              std::function<Prepared(QStringView text)> prepare = {});

// Saves the file whole; true when the text is safe on disk, in the file or,
// for a file found unreadable, beside it. A file found unreadable gets no
// copy beside it for an empty text: nothing was entered.
bool save(const QString& path, QStringView text);
// The same for a text already in the file's encoding, UTF-8, whole or
// handed over a piece at a time (produce may be asked more than once).
bool saveBytes(const QString& path, const QByteArray& bytes);
bool savePieces(const QString& path, const BytePieces& produce);

// Removes the file; a file found unreadable is left where it is (false),
// and what this run kept beside it is removed instead.
bool remove(const QString& path);

bool isUnreadable(const QString& path);

// Where the text meant for a file goes while the file cannot take it: beside
// it, "<name> (kept aside <date and time the run first needed it>)".
QString keptAsidePath(const QString& path);

struct FailedSave {
    QString path;
    QString reason;
    // Where its text was kept instead; empty when it could not be kept.
    QString keptPath;
};
// The files whose last save failed.
QList<FailedSave> failedSaves();
// One line for a failed save: the file, why, and where its text is.
QString failedSaveText(const FailedSave& failure);

// What the person is told goes through here; the application sets it.
void setReporter(std::function<void(const QString& message)> reporter);

// A save killed after its complete copy was linked under "<name>.XXXXXX"
// and before the rename is finished: where the system writes such copies
// only once their data is on disk, the newest copy newer than the file
// replaces it; other files of that form are never touched. Call before the
// files are read.
void finishInterruptedSaves(const QStringList& paths);
// The same for every file of a folder.
void finishInterruptedSavesIn(const QString& folder);

// Forgets everything found in this run (tests start each case anew).
void forget();

} // namespace platform::DataFiles
