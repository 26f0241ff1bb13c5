#include "platform/HttpGet.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryDir>
#include <QTimer>

namespace platform {

namespace {
QPointer<QNetworkAccessManager>& currentNetwork()
{
    static QPointer<QNetworkAccessManager> network;
    return network;
}

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}
} // namespace

QNetworkAccessManager& networkAccess()
{
    if (!currentNetwork())
        currentNetwork() = new QNetworkAccessManager(QCoreApplication::instance());
    return *currentNetwork();
}

void setNetworkAccess(QNetworkAccessManager* replacement)
{
    delete currentNetwork().data();
    replacement->setParent(QCoreApplication::instance());
    currentNetwork() = replacement;
}

HttpGet::HttpGet(QObject* parent)
    : QObject(parent)
{
}

HttpGet::~HttpGet()
{
    abandon();
}

void HttpGet::get(const QString& address, const QString& fileName)
{
    abandon();
    const QUrl url(address, QUrl::StrictMode);
    if (!isWebAddress(url)) {
        reportSoon([this] {
            if (auto callback = onError)
                callback(QNetworkReply::ProtocolUnknownError);
        });
        return;
    }
    if (!makeDownloadFile(fileName)) {
        // Nowhere to keep a body: the GET ends as a download without a file.
        removeDownload();
        reportSoon([this, address] {
            if (auto callback = onDownloadComplete)
                callback(address, 0, Headers(), QString());
        });
        return;
    }

    QNetworkRequest request(url);
    // Redirects are followed, but never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    request.setTransferTimeout(transferTimeout);
    reply_ = networkAccess().get(request);
    connect(reply_, &QNetworkReply::metaDataChanged, this, &HttpGet::checkAnnouncedSize);
    connect(reply_, &QIODevice::readyRead, this, &HttpGet::takeData);
    connect(reply_, &QNetworkReply::finished, this, &HttpGet::finished);
}

bool HttpGet::makeDownloadFile(const QString& fileName)
{
    // The temporary folder reads as empty when it does not exist.
    const QString temporary = Folders::temporaryFolder();
    if (temporary.isEmpty())
        return false;
    // A folder of our own, made anew with a random name and closed to other
    // users, so nobody can plant or redirect the file the body is written to.
    folder_ = std::make_unique<QTemporaryDir>(temporary + QStringLiteral("/Quillbook-XXXXXX"));
    if (!folder_->isValid())
        return false;
    file_.setFileName(folder_->filePath(fileName));
    return file_.open(QIODevice::WriteOnly | QIODevice::NewOnly);
}

void HttpGet::abandon()
{
    ++generation_;
    if (QNetworkReply* reply = reply_) {
        reply_ = nullptr;
        disconnect(reply, nullptr, this, nullptr);
        reply->abort();
        reply->deleteLater();
    }
    removeDownload();
}

void HttpGet::removeDownload()
{
    if (file_.isOpen())
        file_.close();
    file_.setFileName(QString());
    folder_.reset();
    received_ = 0;
    tooLarge_ = false;
}

void HttpGet::reportSoon(std::function<void()> report)
{
    // The outcome arrives on the event loop like any other; a new GET
    // started before then makes it void.
    QTimer::singleShot(0, this, [this, report = std::move(report), generation = generation_] {
        if (generation == generation_)
            report();
    });
}

void HttpGet::checkAnnouncedSize()
{
    if (!reply_)
        return;
    const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && length.toLongLong() > sizeLimit) {
        tooLarge_ = true;
        reply_->abort();
    }
}

void HttpGet::takeData()
{
    if (!reply_ || tooLarge_)
        return;
    const QByteArray chunk = reply_->readAll();
    received_ += chunk.size();
    if (received_ > sizeLimit) {
        tooLarge_ = true;
        reply_->abort();
        return;
    }
    if (file_.write(chunk) != chunk.size()) {
        // A body that cannot be kept whole is no body at all.
        tooLarge_ = true;
        reply_->abort();
    }
}

bool HttpGet::answeredByServer() const
{
    // Errors 201-299 and 401-499 are HTTP statuses of a reply that came in whole.
    const int code = reply_->error();
    const bool statusError = (code > 200 && code < 300) || (code > 400 && code < 500);
    return code == QNetworkReply::NoError || statusError;
}

void HttpGet::finished()
{
    if (!reply_)
        return;
    takeData();
    QNetworkReply* reply = reply_;
    const bool completed = tooLarge_ || answeredByServer();
    const int code = reply->error();
    const QString url = reply->url().toString();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const Headers headers = reply->rawHeaderPairs();
    reply_ = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    reply->deleteLater();
    file_.close();

    if (!completed) {
        removeDownload();
        if (auto callback = onError)
            callback(code);
        return;
    }
    QString file = file_.fileName();
    if (tooLarge_) {
        removeDownload();
        file.clear();
    }
    // The handler may run a modal window, and this object may go meanwhile.
    QPointer<HttpGet> self(this);
    if (auto callback = onDownloadComplete)
        callback(url, status, headers, file);
    if (self)
        removeDownload();
}

} // namespace platform
