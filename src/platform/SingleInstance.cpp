#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// A running program answers every message at once, before it acts on it.
const QByteArray kAnswer = "ok\n";
const int kAnswerWait = 3000;
// A lock file without a readable owner is being written, or was left half
// written by a program that crashed; after this long it is the latter.
const qint64 kUnreadableLockAge = 10000;
} // namespace

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name_(name)
{
}

SingleInstance::~SingleInstance()
{
    if (lockDescriptor_ >= 0)
        ::close(lockDescriptor_);
}

QString SingleInstance::nameForCurrentUser(const QString& application)
{
    // The user's private runtime folder, so no other user can stand in for us.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty())
        return QStringLiteral("%1-%2").arg(application).arg(::getuid());
    return QStringLiteral("%1/%2-%3").arg(runtime, application).arg(::getuid());
}

SingleInstance::Handover SingleInstance::handOver(const QByteArray& message)
{
    // Where no socket stands nobody listens: every start but a second one
    // learns it without the cost of setting up a socket.
    struct stat status {};
    if (name_.startsWith(u'/') && ::lstat(QFile::encodeName(name_).constData(), &status) != 0 && errno == ENOENT)
        return Handover::NoneRunning;
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(1000))
        return Handover::NoneRunning;
    socket.write(message + '\n');
    socket.waitForBytesWritten(1000);
    // The system accepts a connection for a program that hangs; only an answer tells it lives.
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kAnswerWait))
            return Handover::NotAnswering;
    }
    return socket.readLine() == kAnswer ? Handover::HandedOver : Handover::NotAnswering;
}

SingleInstance::Lock SingleInstance::lock(const QString& lockFile)
{
    // The system's lock on the open file ends with the program however it
    // ends, so none is left behind, and taking it waits for no disk.
    const int descriptor = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0)
        return Lock::Impossible;
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
        // Who holds it, for a person who looks: the lines a lock file names its program with.
        const QByteArray owner = QByteArray::number(qint64(::getpid())) + '\n'
            + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(descriptor, 0) == 0)
            [[maybe_unused]] const auto written = ::write(descriptor, owner.constData(), size_t(owner.size()));
        lockDescriptor_ = descriptor;
        return Lock::Taken;
    }
    const int error = errno;
    ::close(descriptor);
    if (error == EWOULDBLOCK)
        return Lock::HeldElsewhere;
    // A file system without such locks: a lock file that names its program.
    return lockByFile(lockFile);
}

SingleInstance::Lock SingleInstance::lockByFile(const QString& lockFile)
{
    auto file = std::make_unique<QLockFile>(lockFile);
    // Stale only when its program has ended: a program may run for weeks.
    file->setStaleLockTime(0);
    if (!file->tryLock(0)) {
        if (file->error() != QLockFile::LockFailedError)
            return Lock::Impossible;
        qint64 pid = 0;
        QString host, application;
        const QDateTime written = QFileInfo(lockFile).lastModified();
        if (file->getLockInfo(&pid, &host, &application)
            || written.msecsTo(QDateTime::currentDateTime()) < kUnreadableLockAge || !file->removeStaleLockFile()
            || !file->tryLock(0))
            return Lock::HeldElsewhere;
    }
    lock_ = std::move(file);
    return Lock::Taken;
}

void SingleInstance::listenOnceRunning()
{
    QTimer::singleShot(0, this, [this] { listen(); });
}

bool SingleInstance::listen()
{
    server_ = new QLocalServer(this);
    // Only this user may knock.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_->listen(name_)) {
        // A socket left behind by a program that crashed: nobody answered above.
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
                    socket->write(kAnswer);
                    socket->flush();
                    if (onMessage && !line.isEmpty())
                        onMessage(line);
                }
            });
        }
    });
    return true;
}

} // namespace platform
