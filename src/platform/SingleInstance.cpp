#include "platform/SingleInstance.h"

#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <unistd.h>

namespace platform {

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name_(name)
{
}

QString SingleInstance::nameForCurrentUser(const QString& application)
{
    // The user's private runtime folder, so no other user can stand in for us.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QStringLiteral("%1-%2").arg(application).arg(::getuid());
    return QStringLiteral("%1/%2-%3").arg(runtime, application).arg(::getuid());
}

bool SingleInstance::sendToRunningInstance(const QByteArray& message)
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(1000))
        return false;
    socket.write(message + '\n');
    socket.waitForBytesWritten(1000);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen()
{
    server_ = new QLocalServer(this);
    // Only this user may knock.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // A server left behind by a program that crashed: nobody answered above.
        QLocalServer::removeServer(name_);
        if (!server_->listen(name_))
            return false;
    }
    connect(server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                while (socket->canReadLine()) {
                    const QByteArray line = socket->readLine().trimmed();
                    if (onMessage && !line.isEmpty())
                        onMessage(line);
                }
            });
        }
    });
    return true;
}

} // namespace platform
