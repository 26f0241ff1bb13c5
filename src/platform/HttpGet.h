#pragma once

#include "platform/HttpTransfer.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>

class QTemporaryDir;

namespace platform {

// HTTP GET into a file: an asynchronous GET of an http or https address whose
// body lands in a file of a folder that only this user can reach, created for
// the GET inside the temporary folder. The outcome arrives later on the event
// loop as exactly one of the two events, never while get() runs.
//
// Any reply with an HTTP status is a completed download, an error page
// included; only a transfer that brought no answer (no connection, a time-out,
// a redirect from https to http, too many redirects) is an error. A body
// larger than the size limit, or one that cannot be stored here, is a
// completed download without a file.
//
// The file and its folder live until onDownloadComplete returns, and no
// longer: they are removed after it, before onError, when a new GET starts
// and when the object goes.
class HttpGet : public QObject {
    Q_OBJECT
public:
    using Headers = HttpTransfer::Headers;

    explicit HttpGet(QObject* parent = nullptr);
    ~HttpGet() override;

    // Starts the GET and returns at once; a GET of this object still running
    // is abandoned without an event.
    void get(const QString& address, const QString& fileName);
    bool isRunning() const { return transfer_ != nullptr; }

    // The URL the body came from (after redirects), the HTTP status (0 when the reply had none), the
    // response headers and the file; an empty file name when the body was
    // dropped.
    std::function<void(const QString& url, int status, const Headers& headers, const QString& file)> onDownloadComplete;
    // The QNetworkReply::NetworkError code of the failed transfer.
    std::function<void(int code)> onError;

    qint64 sizeLimit = 1024 * 1024;
    // Milliseconds without any data before the transfer counts as failed.
    int transferTimeout = 30000;
    int maximumRedirects = 5;

private:
    bool makeDownloadFile(const QString& fileName);
    void abandon();
    void removeDownload();
    void reportSoon(std::function<void()> report);
    void takeData(const QByteArray& piece);
    void checkAnnouncedSize(qint64 announced);
    void finished(const HttpTransfer::Outcome& outcome);

    HttpTransferPointer transfer_;
    std::unique_ptr<QTemporaryDir> folder_;
    QFile file_;
    qint64 received_ = 0;
    quint64 generation_ = 0;
    bool tooLarge_ = false;
};

} // namespace platform
