/*
 * Reads the downloaded version file's first two lines into VersionCheck's globals, offers a newer
 * version in the modal notice, and deletes the file; a failed connection shows a message instead.
 */
#include "shell/VersionCheckSocket.h"

#include "core/Version.h"
#include "platform/Interaction.h"
#include "platform/TextFile.h"
#include "shell/VersionCheck.h"
#include "shell/newVersionWindow.h"

#include <QFile>

namespace {
// A version file is two short lines; anything much longer is not one.
const qint64 kVersionFileLimit = 4 * 1024;
} // namespace

VersionCheckSocket::VersionCheckSocket(QObject* parent)
    : platform::HttpGet(parent)
{
    sizeLimit = kVersionFileLimit;
    // Both callbacks route to this object's event methods, which HttpGet calls on completion or
    // failure.
    onDownloadComplete = [this](const QString& url, int status, const Headers& headers, const QString& file) {
        Event_DownloadComplete(url, status, headers, file);
    };
    onError = [this](int code) { Event_Error(code); };
}

void VersionCheckSocket::Event_DownloadComplete(const QString&, int, const Headers&, const QString& file)
{
    // An empty path means no file was saved, so there is nothing to read or delete.
    if (file.isEmpty())
        return;
    if (auto stream = platform::TextInputStream::open(file)) {
        VersionCheck::theAppName = stream->readLine();
        VersionCheck::theVersionString = stream->readLine();
        // Only a newer version shows the notice; an equal or older one just ends in the file's
        // removal.
        if (Version::namesNewerVersion(VersionCheck::theVersionString)) {
            newVersionWindow& notice = newVersionWindow::instance();
            notice.StaticText1().setText(QStringLiteral("There is a newer version of ") + VersionCheck::theAppName
                                         + QStringLiteral(" available. Would you like to download it now?"));
            // Nothing of this object is used after the notice: the main window may have gone meanwhile.
            platform::interaction().showModal(notice);
        }
    }
    QFile::remove(file);
}

void VersionCheckSocket::Event_Error(int)
{
    platform::showMessage(QStringLiteral("Could not connect to server for version check."));
}
