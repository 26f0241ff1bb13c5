#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

namespace platform {

// One GET on the network. The network library stands in a module of its own
// (NetworkTransfer.cpp), loaded when the first GET starts: a start of the
// program does not wait for it and for what it brings.
class HttpTransfer {
public:
    using Headers = QList<QPair<QByteArray, QByteArray>>;
    // The QNetworkReply::NetworkError codes a GET reports without the network.
    static constexpr int kUnknownNetworkError = 99;
    static constexpr int kProtocolUnknownError = 301;
    struct Outcome {
        // A QNetworkReply::NetworkError code.
        int code = 0;
        // After redirects.
        QString url;
        // The HTTP status; 0 when the reply had none.
        int status = 0;
        Headers headers;
    };

    virtual ~HttpTransfer() = default;

    // The length of the body the server announced, -1 for none; the rest of
    // the body as it comes; the outcome, once, after the last of the body.
    std::function<void(qint64 announced)> onHeaders;
    std::function<void(const QByteArray& piece)> onData;
    std::function<void(const Outcome& outcome)> onFinished;

    // Ends the transfer; its outcome follows, that of an abort.
    virtual void abort() = 0;
    // Ends it without any further event; the object goes once control is
    // back on the event loop, so it may be disposed of from its own events.
    virtual void dispose() = 0;
};

struct DisposeTransfer {
    void operator()(HttpTransfer* transfer) const { transfer->dispose(); }
};
using HttpTransferPointer = std::unique_ptr<HttpTransfer, DisposeTransfer>;

// Starts a GET of the address, following at most maximumRedirects redirects
// and never from https to http, failing after transferTimeout milliseconds
// without data. Null when the network module cannot be loaded.
HttpTransferPointer startHttpTransfer(const QUrl& url, int maximumRedirects, int transferTimeout);

} // namespace platform
