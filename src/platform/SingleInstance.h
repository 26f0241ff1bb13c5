#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLocalServer;

namespace platform {

// One running program per user: the first start listens on a local socket;
// a later start hands the running one a message and ends without touching
// anything else.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);

    // True when another instance took the message: this one should end.
    bool sendToRunningInstance(const QByteArray& message);
    // Starts listening; messages from later starts arrive in onMessage.
    bool listen();

    std::function<void(const QByteArray& message)> onMessage;

    static QString nameForCurrentUser(const QString& application);

private:
    QString name_;
    QLocalServer* server_ = nullptr;
};

} // namespace platform
