#include "platform/HttpGet.h"

#include "platform/Folders.h"

#include <QCoreApplication>
#include <QLibrary>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <dlfcn.h>

namespace platform {

namespace {
using StartTransfer = HttpTransfer* (*)(const QUrl& url, int maximumRedirects, int transferTimeout);
constexpr char kStartTransfer[] = "quillbookStartHttpTransfer";

// The network module's entry: linked into the program already (the tests),
// or loaded from the bundle's lib folder when first asked for.
StartTransfer startTransfer()
{
    static StartTransfer start = nullptr;
    if (!start)
        start = reinterpret_cast<StartTransfer>(::dlsym(RTLD_DEFAULT, kStartTransfer));
    if (!start) {
        QLibrary module(Folders::contentsFolder() + QStringLiteral("/lib/libquillbook_network.so"));
        start = reinterpret_cast<StartTransfer>(module.resolve(kStartTransfer));
    }
    return start;
}

bool isWebAddress(const QUrl& url)
{
    const QString scheme = url.scheme();
    return url.isValid() && !url.host().isEmpty() && (scheme == u"http" || scheme == u"https");
}
} // namespace

HttpTransferPointer startHttpTransfer(const QUrl& url, int maximumRedirects, int transferTimeout)
{
    const StartTransfer start = startTransfer();
    return HttpTransferPointer(start ? start(url, maximumRedirects, transferTimeout) : nullptr);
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
                callback(HttpTransfer::kProtocolUnknownError);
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

    transfer_ = startHttpTransfer(url, maximumRedirects, transferTimeout);
    if (!transfer_) {
        removeDownload();
        reportSoon([this] {
            if (auto callback = onError)
                callback(HttpTransfer::kUnknownNetworkError);
        });
        return;
    }
    transfer_->onHeaders = [this](qint64 announced) { checkAnnouncedSize(announced); };
    transfer_->onData = [this](const QByteArray& piece) { takeData(piece); };
    transfer_->onFinished = [this](const HttpTransfer::Outcome& outcome) { finished(outcome); };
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
    transfer_.reset();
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

void HttpGet::checkAnnouncedSize(qint64 announced)
{
    if (transfer_ && announced > sizeLimit) {
        tooLarge_ = true;
        transfer_->abort();
    }
}

void HttpGet::takeData(const QByteArray& piece)
{
    if (!transfer_ || tooLarge_)
        return;
    received_ += piece.size();
    if (received_ > sizeLimit) {
        tooLarge_ = true;
        transfer_->abort();
        return;
    }
    if (file_.write(piece) != piece.size()) {
        // A body that cannot be kept whole is no body at all.
        tooLarge_ = true;
        transfer_->abort();
    }
}

void HttpGet::finished(const HttpTransfer::Outcome& outcome)
{
    if (!transfer_)
        return;
    // Errors 201-299 and 401-499 are HTTP statuses of a reply that came in whole.
    const int code = outcome.code;
    const bool answeredByServer = code == 0 || (code > 200 && code < 300) || (code > 400 && code < 500);
    const bool completed = tooLarge_ || answeredByServer;
    transfer_.reset();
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
        callback(outcome.url, outcome.status, outcome.headers, file);
    if (self)
        removeDownload();
}

} // namespace platform
