#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

namespace testsupport {

// A plain-HTTP server on 127.0.0.1 at a port of its own, inside the test:
// every GET gets the answer set up for its path, and the connection closes.
class LoopbackHttpServer : public QObject {
    Q_OBJECT
public:
    struct Answer {
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        // Without a length the body ends where the connection closes.
        bool sendLength = true;
        // Accept the connection and never answer.
        bool silent = false;
    };

    LoopbackHttpServer();
    // Waits a while for the client to close every connection it opened.
    ~LoopbackHttpServer() override;

    // The answer to every path without one of its own.
    Answer answer;
    QMap<QByteArray, Answer> answersByPath;
    // The path of every request received, in order.
    QList<QByteArray> paths;

    quint16 port() const { return server_.serverPort(); }
    // http://127.0.0.1:port followed by the path.
    QString address(const QString& path = QStringLiteral("/VersionInfo/QuillbookVersion.txt")) const;

private:
    void serve(QTcpSocket* socket);

    QTcpServer server_;
    QList<QPointer<QTcpSocket>> connections_;
};

// An address on 127.0.0.1 where nothing listens: connecting is refused.
QString refusingAddress();

} // namespace testsupport
