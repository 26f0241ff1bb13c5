// The network module: the program's only user of the network library,
// loaded by startHttpTransfer when the first GET starts.
#include "platform/HttpTransfer.h"
#include "platform/NetworkAccess.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

namespace platform {

// The asserts keep HttpTransfer's error constants equal to Qt's, so the reply's error value can go
// into an Outcome as it stands and still compare against them.
static_assert(HttpTransfer::kUnknownNetworkError == QNetworkReply::UnknownNetworkError);
static_assert(HttpTransfer::kProtocolUnknownError == QNetworkReply::ProtocolUnknownError);

namespace {
// The manager is held in a QPointer, which turns null once the manager is destroyed, so
// networkAccess then builds a fresh one.
QPointer<QNetworkAccessManager>& currentNetwork()
{
    static QPointer<QNetworkAccessManager> network;
    return network;
}

// Wraps one reply and turns its signals into the HttpTransfer callbacks; it lives until dispose
// deletes it.
class NetworkTransfer : public QObject, public HttpTransfer {
public:
    explicit NetworkTransfer(QNetworkReply* reply) : reply_(reply)
    {
        connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
            const QVariant length = reply_->header(QNetworkRequest::ContentLengthHeader);
            // Callbacks are copied before they run, here and below, so one that calls dispose,
            // which clears the members, still finishes on its own copy.
            if (auto headers = onHeaders)
                headers(length.isValid() ? length.toLongLong() : -1);
        });
        connect(reply, &QIODevice::readyRead, this, [this] { takeData(); });
        connect(reply, &QNetworkReply::finished, this, [this] {
            // Buffered body bytes go out before onFinished, so the data handler has seen the whole
            // body when the outcome arrives.
            takeData();
            const Outcome outcome{reply_->error(), reply_->url().toString(),
                                  reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(),
                                  reply_->rawHeaderPairs()};
            if (auto finished = onFinished)
                finished(outcome);
        });
    }

    void abort() override
    {
        if (reply_)
            reply_->abort();
    }

    void dispose() override
    {
        onHeaders = nullptr;
        onData = nullptr;
        onFinished = nullptr;
        if (QNetworkReply* reply = reply_) {
            reply_ = nullptr;
            // Signals are cut before the abort, so the abort's own signals reach none of this
            // object's handlers.
            disconnect(reply, nullptr, this, nullptr);
            reply->abort();
            reply->deleteLater();
        }
        // Deleted later rather than now, since dispose may be called from inside one of this
        // object's own signal handlers.
        deleteLater();
    }

private:
    void takeData()
    {
        if (!reply_)
            return;
        const QByteArray piece = reply_->readAll();
        if (!piece.isEmpty())
            if (auto data = onData)
                data(piece);
    }

    // Turns null if the reply is destroyed elsewhere, as with its manager in setNetworkAccess;
    // abort and takeData then do nothing.
    QPointer<QNetworkReply> reply_;
};
} // namespace

QNetworkAccessManager& networkAccess()
{
    if (!currentNetwork())
        currentNetwork() = new QNetworkAccessManager(QCoreApplication::instance());
    return *currentNetwork();
}

void setNetworkAccess(QNetworkAccessManager* replacement)
{
    // Deleting the old manager destroys its replies, so transfers still running on it stop
    // delivering; replacement is dereferenced and must not be null.
    delete currentNetwork().data();
    replacement->setParent(QCoreApplication::instance());
    currentNetwork() = replacement;
}

} // namespace platform

// What startHttpTransfer looks up in the module.
extern "C" Q_DECL_EXPORT platform::HttpTransfer* quillbookStartHttpTransfer(const QUrl& url, int maximumRedirects,
                                                                          int transferTimeout)
{
    QNetworkRequest request(url);
    // Redirects are followed, but never from https to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    request.setTransferTimeout(transferTimeout);
    return new platform::NetworkTransfer(platform::networkAccess().get(request));
}
