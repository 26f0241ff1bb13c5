#include "platform/DataFiles.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <future>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::DataFiles {

namespace {
struct State {
    // The files found unreadable in this run, with why.
    QHash<QString, QString> unreadable;
    QHash<QString, FailedSave> failed;
    // Failed saves already reported, until the file saves again.
    QSet<QString> toldFailed;
    QString stamp;
    std::function<void(const QString&)> reporter;
};

State& state()
{
    static State instance;
    return instance;
}

void report(const QString& message)
{
    if (state().reporter)
        state().reporter(message);
}

QString folderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}

QString nameOf(const QString& path)
{
    return QFileInfo(path).fileName();
}

bool standsThere(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

void markUnreadable(const QString& path, const QString& reason)
{
    if (state().unreadable.contains(path))
        return;
    state().unreadable.insert(path, reason);
    report(QStringLiteral("Quillbook could not read \"%1\" in %2 (%3), so it has left that file as it is.\n\n"
                          "What you enter is kept beside it, in \"%4\".")
               .arg(nameOf(path), folderOf(path), reason, nameOf(keptAsidePath(path))));
}

bool writeIn(const QString& path, const BytePieces& produce, QString* why)
{
    const QString folder = QFileInfo(path).absolutePath();
    if (!QDir().mkpath(folder)) {
        if (why)
            *why = QStringLiteral("its folder could not be made");
        return false;
    }
    return platform::savePieces(path, produce, why);
}

// Beside the file, or else in the home folder.
QString keepPieces(const QString& path, const BytePieces& produce, const QString& alreadyTried)
{
    const QString beside = keptAsidePath(path);
    for (const QString& place : {beside, QDir::homePath() + u'/' + nameOf(beside)}) {
        if (place != alreadyTried && writeIn(place, produce, nullptr))
            return place;
    }
    return {};
}

bool isEmpty(const BytePieces& produce)
{
    bool empty = true;
    produce([&empty](QByteArrayView piece) { empty = empty && piece.isEmpty(); });
    return empty;
}

QString failedSaveMessage(const FailedSave& failure)
{
    QString message = QStringLiteral("Quillbook could not save \"%1\" in %2: %3.\n\n")
                          .arg(nameOf(failure.path), folderOf(failure.path), failure.reason);
    if (!failure.keptPath.isEmpty())
        message += QStringLiteral("What you entered is kept in \"%1\" in %2. ")
                       .arg(nameOf(failure.keptPath), folderOf(failure.keptPath));
    else
        message += QStringLiteral("What you entered could not be kept anywhere else: keep Quillbook open. ");
    return message + QStringLiteral("Quillbook tries the file again at its next save.");
}

// Whether the system can write a file without a name in the folder: then
// a save's copy gets its name only once its data is on disk. The save links
// it to its name through /proc/self/fd; without /proc it names its copy
// from the start instead, and a copy left behind may be incomplete.
bool unnamedFilesIn(const QString& folder)
{
    if (::access("/proc/self/fd", F_OK) != 0)
        return false;
    const int descriptor = ::open(QFile::encodeName(folder).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
}

void finishLeftovers(const QString& path, const QList<QFileInfo>& leftovers)
{
    if (leftovers.isEmpty())
        return;
    const QFileInfo& newest = *std::max_element(leftovers.begin(), leftovers.end(), [](const QFileInfo& a, const QFileInfo& b) {
        return a.lastModified() < b.lastModified();
    });
    const QFileInfo file(path);
    if (unnamedFilesIn(file.absolutePath()) && (!file.exists() || newest.lastModified() > file.lastModified()))
        std::rename(QFile::encodeName(newest.filePath()).constData(), QFile::encodeName(path).constData());
    // The others are left alone: a name of that form may be the person's own
    // copy ("QBKData.backup"), and a save's copy older than its file is not
    // left by a save, since every start finishes the newest.
}

// "<name>.XXXXXX", six letters or digits as the system's save copies get:
// the name it would be a copy of; empty for any other name.
QStringView copiedName(QStringView fileName)
{
    const qsizetype base = fileName.size() - 7;
    if (base < 1 || fileName[base] != u'.')
        return {};
    for (const QChar letter : fileName.sliced(base + 1)) {
        const char16_t c = letter.unicode();
        if (!((c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9')))
            return {};
    }
    return fileName.first(base);
}

// The folder's files of that form, by the name each would be a copy of.
// Only those are looked at more closely, so a folder of many files costs
// one reading of its names.
QHash<QString, QList<QFileInfo>> leftoversByName(const QString& folder)
{
    QHash<QString, QList<QFileInfo>> found;
    QDirIterator entries(folder, QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (entries.hasNext()) {
        entries.next();
        const QString fileName = entries.fileName();
        const QStringView copied = copiedName(fileName);
        if (!copied.isEmpty()) {
            const QFileInfo entry = entries.fileInfo();
            if (!entry.isSymLink())
                found[copied.toString()] << entry;
        }
    }
    return found;
}

// What tells one state of a file from another: a save renames a new file
// over it, an edit in place changes its size or its times.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    timespec modified{};
    timespec changed{};

    bool operator==(const FileIdentity& other) const
    {
        const auto same = [](const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; };
        return device == other.device && inode == other.inode && size == other.size
            && same(modified, other.modified) && same(changed, other.changed);
    }
};

std::optional<FileIdentity> identityOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, status.st_size, status.st_mtim, status.st_ctim};
}

struct ReadAhead {
    QString path;
    // The text, with the state of the file it was read from and what was
    // made of it.
    struct Read {
        FileIdentity identity;
        QString text;
        Prepared prepared;
    };
    std::future<std::optional<Read>> read;
};

ReadAhead& readAheadState()
{
    static ReadAhead state;
    return state;
}

std::optional<ReadAhead::Read> readAndPrepare(const QString& path,
                                              const std::function<Prepared(QStringView text)>& prepare)
{
    // Read between two looks at the file that agree: the text is that state's.
    const std::optional<FileIdentity> before = identityOf(path);
    if (!before)
        return std::nullopt;
    FileContents contents = readTextFile(path);
    if (contents.reading != FileReading::Read || identityOf(path) != before)
        return std::nullopt;
    Prepared prepared;
    if (prepare) {
        try {
            prepared = prepare(contents.text);
        } catch (...) {
            // The load makes it from the text instead.
        }
    }
    return ReadAhead::Read{*before, std::move(contents.text), std::move(prepared)};
}

// What was read ahead for the path, when the file is still as it was read.
std::optional<ReadAhead::Read> takeReadAhead(const QString& path)
{
    ReadAhead& ahead = readAheadState();
    if (!ahead.read.valid() || ahead.path != path)
        return std::nullopt;
    ahead.path.clear();
    std::optional<ReadAhead::Read> read;
    try {
        read = ahead.read.get();
    } catch (const std::future_error&) {
        // The reading was dropped without running.
    }
    if (!read || identityOf(path) != read->identity)
        return std::nullopt;
    return read;
}

// For a file found unreadable, the text this run has kept beside it: what
// was entered since comes back with the next load, so the save after it
// keeps that too.
std::optional<QString> keptAsideText(const QString& path)
{
    if (!isUnreadable(path))
        return std::nullopt;
    FileContents kept = readTextFile(keptAsidePath(path));
    if (kept.reading != FileReading::Read)
        return std::nullopt;
    return std::move(kept.text);
}

} // namespace

std::function<void()> readAhead(const QString& path, std::function<Prepared(QStringView text)> prepare)
{
    using Reading = std::packaged_task<std::optional<ReadAhead::Read>()>;
    auto reading = std::make_shared<Reading>([path, prepare = std::move(prepare)]() -> std::optional<ReadAhead::Read> {
        try {
            return readAndPrepare(path, prepare);
        } catch (...) {
            // The load reads the file itself.
            return std::nullopt;
        }
    });
    ReadAhead& ahead = readAheadState();
    ahead.path = path;
    ahead.read = reading->get_future();
    return [reading] { (*reading)(); };
}

FileReading load(const QString& path, const std::function<void(QString text)>& take,
                 const std::function<void(Prepared prepared)>& takePrepared)
{
    std::optional<ReadAhead::Read> readBefore = takeReadAhead(path);
    FileContents contents;
    if (std::optional<QString> kept = keptAsideText(path)) {
        readBefore.reset();
        contents = {FileReading::Read, std::move(*kept), QString()};
    } else {
        contents = readBefore ? FileContents{FileReading::Read, std::move(readBefore->text), QString()}
                              : readTextFile(path);
    }
    if (contents.reading == FileReading::Read) {
        try {
            if (FileFaults::runsOutOfMemoryReading(path)) {
                take(contents.text.left(contents.text.size() / 2));
                throw std::bad_alloc();
            }
            if (readBefore && readBefore->prepared && takePrepared)
                takePrepared(std::move(readBefore->prepared));
            else
                take(std::move(contents.text));
            return FileReading::Read;
        } catch (const std::bad_alloc&) {
            contents.reason = QStringLiteral("there was not enough memory to read it");
        } catch (const std::exception& failure) {
            contents.reason = QString::fromLocal8Bit(failure.what());
        } catch (...) {
            contents.reason = QStringLiteral("reading it failed");
        }
        contents.reading = FileReading::Unreadable;
    }
    if (contents.reading == FileReading::Unreadable)
        markUnreadable(path, contents.reason);
    return contents.reading;
}

bool save(const QString& path, QStringView text)
{
    return saveBytes(path, text.toUtf8());
}

bool saveBytes(const QString& path, const QByteArray& bytes)
{
    return savePieces(path, [&bytes](const auto& put) { put(bytes); });
}

bool savePieces(const QString& path, const BytePieces& produce)
{
    const bool unreadable = isUnreadable(path) && standsThere(path);
    if (unreadable && isEmpty(produce))
        return true;
    const QString target = unreadable ? keptAsidePath(path) : path;
    QString why;
    if (writeIn(target, produce, &why)) {
        state().failed.remove(path);
        state().toldFailed.remove(path);
        return true;
    }
    const FailedSave failure{path, why, keepPieces(path, produce, target)};
    state().failed.insert(path, failure);
    if (!state().toldFailed.contains(path)) {
        state().toldFailed.insert(path);
        report(failedSaveMessage(failure));
    }
    return false;
}

bool remove(const QString& path)
{
    if (isUnreadable(path)) {
        // What was kept beside it stood for the file's text; that text is gone now.
        QFile::remove(keptAsidePath(path));
        return false;
    }
    return QFile::remove(path) || !standsThere(path);
}

bool isUnreadable(const QString& path)
{
    return state().unreadable.contains(path);
}

QString keptAsidePath(const QString& path)
{
    if (state().stamp.isEmpty())
        state().stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh-mm-ss"));
    return QFileInfo(path).absolutePath() + u'/'
        + QStringLiteral("%1 (kept aside %2)").arg(nameOf(path), state().stamp);
}

QList<FailedSave> failedSaves()
{
    return state().failed.values();
}

QString failedSaveText(const FailedSave& failure)
{
    QString text = QStringLiteral("\"%1\" in %2: %3").arg(nameOf(failure.path), folderOf(failure.path), failure.reason);
    if (!failure.keptPath.isEmpty())
        text += QStringLiteral("; what you entered is kept in \"%1\"").arg(nameOf(failure.keptPath));
    return text;
}

void setReporter(std::function<void(const QString& message)> reporter)
{
    state().reporter = std::move(reporter);
}

void finishInterruptedSaves(const QStringList& paths)
{
    // Each folder is read once, however many of its files are asked for.
    QHash<QString, QHash<QString, QList<QFileInfo>>> leftoversIn;
    for (const QString& path : paths) {
        const QString folder = QFileInfo(path).absolutePath();
        auto byName = leftoversIn.find(folder);
        if (byName == leftoversIn.end())
            byName = leftoversIn.insert(folder, leftoversByName(folder));
        finishLeftovers(path, byName->value(nameOf(path)));
    }
}

void finishInterruptedSavesIn(const QString& folder)
{
    const QHash<QString, QList<QFileInfo>> byName = leftoversByName(folder);
    for (auto it = byName.cbegin(); it != byName.cend(); ++it)
        finishLeftovers(folder + u'/' + it.key(), it.value());
}

void forget()
{
    std::function<void(const QString&)> reporter = std::move(state().reporter);
    state() = State();
    state().reporter = std::move(reporter);
}

} // namespace platform::DataFiles
