#include "support/LoopbackHttpServer.h"

#include <QHostAddress>
#include <QTcpSocket>
#include <QTest>

namespace testsupport {

namespace {
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}
} // namespace

LoopbackHttpServer::LoopbackHttpServer()
{
    server_.listen(QHostAddress::LocalHost);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { serve(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            connections_ << socket;
        }
    });
}

LoopbackHttpServer::~LoopbackHttpServer()
{
    // A client that gives up a request (a time-out, an abandoned check) closes
    // its connection from the network library's own thread, a moment later.
    // Until it has, that thread still holds the request: a test program that
    // ended meanwhile would stop the thread with the request still in it, and
    // the leak check would report what it held. A client that keeps its
    // connection open is the test's own business: the wait ends regardless.
    static_cast<void>(QTest::qWaitFor([this] {
        for (const QPointer<QTcpSocket>& socket : std::as_const(connections_))
            if (socket && socket->state() != QAbstractSocket::UnconnectedState)
                return false;
        return true;
    }, 5000));
}

QString LoopbackHttpServer::address(const QString& path) const
{
    return QStringLiteral("http://127.0.0.1:%1%2").arg(port()).arg(path);
}

void LoopbackHttpServer::serve(QTcpSocket* socket)
{
    const QByteArray received = socket->property("received").toByteArray() + socket->readAll();
    socket->setProperty("received", received);
    if (!received.contains("\r\n\r\n") || socket->property("answered").toBool())
        return;
    socket->setProperty("answered", true);
    const QByteArray path = received.split(' ').value(1);
    paths << path;
    const Answer& chosen = answersByPath.contains(path) ? answersByPath[path] : answer;
    if (chosen.silent)
        return;

    QByteArray reply = "HTTP/1.1 " + QByteArray::number(chosen.status) + ' ' + reasonPhrase(chosen.status) + "\r\n";
    reply += "Connection: close\r\nContent-Type: text/plain\r\n";
    if (chosen.sendLength)
        reply += "Content-Length: " + QByteArray::number(chosen.body.size()) + "\r\n";
    for (const auto& header : chosen.headers)
        reply += header.first + ": " + header.second + "\r\n";
    reply += "\r\n" + chosen.body;
    socket->write(reply);
    socket->disconnectFromHost();
}

QString refusingAddress()
{
    // Take a free port and let it go again; nothing listens there afterwards.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    const quint16 port = probe.serverPort();
    probe.close();
    return QStringLiteral("http://127.0.0.1:%1/VersionInfo/QuillbookVersion.txt").arg(port);
}

} // namespace testsupport
