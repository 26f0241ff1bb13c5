#include "platform/SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QDeadlineTimer>
#include <QDir>
#include <QLockFile>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>
#include <QTimer>

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <optional>

namespace platform {

namespace {
// A running program answers every message at once, before it acts on it.
const QByteArray kAnswer = "ok\n";
const int kAnswerWait = 3000;
const qsizetype kLongestMessage = 4096;
// A lock file without a readable owner is being written, or was left half
// written by a program that crashed; after this long it is the latter.
const qint64 kUnreadableLockAge = 10000;

std::optional<sockaddr_un> addressOf(const QString& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray encoded = QFile::encodeName(path);
    if (encoded.isEmpty() || size_t(encoded.size()) >= sizeof address.sun_path)
        return std::nullopt;
    std::memcpy(address.sun_path, encoded.constData(), size_t(encoded.size()));
    return address;
}

bool writeAll(int fd, QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const ssize_t written = ::send(fd, bytes.data(), size_t(bytes.size()), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.sliced(written);
    }
    return true;
}
} // namespace

SingleInstance::Descriptor& SingleInstance::Descriptor::operator=(Descriptor&& other) noexcept
{
    if (this != &other) {
        if (fd >= 0)
            ::close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

SingleInstance::Descriptor::~Descriptor()
{
    if (fd >= 0)
        ::close(fd);
}

SingleInstance::SingleInstance(const QString& name, QObject* parent)
    : QObject(parent), name_(name)
{
}

SingleInstance::~SingleInstance()
{
    // The socket goes with the program that listened at it.
    if (listening_.fd >= 0)
        ::unlink(QFile::encodeName(socketPath()).constData());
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
    const std::optional<sockaddr_un> address = addressOf(socketPath());
    if (!address)
        return Handover::NoneRunning;
    const Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Where no socket stands, or nobody listens at it, no program runs.
    if (socket.fd < 0 || ::connect(socket.fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) != 0)
        return Handover::NoneRunning;
    const QByteArray line = message + '\n';
    if (!writeAll(socket.fd, line))
        return Handover::NotAnswering;
    // The system accepts a connection for a program that hangs; only an answer tells it lives.
    QByteArray answer;
    QDeadlineTimer deadline(kAnswerWait);
    while (!answer.contains('\n')) {
        pollfd readable{socket.fd, POLLIN, 0};
        const int ready = ::poll(&readable, 1, int(deadline.remainingTime()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            return Handover::NotAnswering;
        char buffer[256];
        const ssize_t got = ::read(socket.fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return Handover::NotAnswering;
        answer.append(buffer, got);
    }
    return answer.left(answer.indexOf('\n') + 1) == kAnswer ? Handover::HandedOver : Handover::NotAnswering;
}

SingleInstance::Lock SingleInstance::lock(const QString& lockFile)
{
    // The system's lock on the open file ends with the program however it
    // ends, so none is left behind, and taking it waits for no disk.
    Descriptor file(::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (file.fd < 0)
        return Lock::Impossible;
    if (::flock(file.fd, LOCK_EX | LOCK_NB) == 0) {
        // Who holds it, for a person who looks: the lines a lock file names its program with.
        const QByteArray owner = QByteArray::number(qint64(::getpid())) + '\n'
            + QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n';
        if (::ftruncate(file.fd, 0) == 0)
            [[maybe_unused]] const auto written = ::write(file.fd, owner.constData(), size_t(owner.size()));
        lockedFile_ = std::move(file);
        return Lock::Taken;
    }
    const int error = errno;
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
    const QString path = socketPath();
    const std::optional<sockaddr_un> address = addressOf(path);
    if (!address || listening_.fd >= 0)
        return listening_.fd >= 0;
    Descriptor socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.fd < 0)
        return false;
    const auto bound = [&] { return ::bind(socket.fd, reinterpret_cast<const sockaddr*>(&*address), sizeof *address) == 0; };
    if (!bound()) {
        // A socket left behind by a program that crashed: nobody answered above.
        ::unlink(QFile::encodeName(path).constData());
        if (!bound())
            return false;
    }
    // Only this user may knock.
    ::chmod(QFile::encodeName(path).constData(), 0600);
    if (::listen(socket.fd, 16) != 0)
        return false;
    listening_ = std::move(socket);
    auto* knocks = new QSocketNotifier(listening_.fd, QSocketNotifier::Read, this);
    connect(knocks, &QSocketNotifier::activated, this, [this] { acceptKnocks(); });
    return true;
}

void SingleInstance::acceptKnocks()
{
    for (;;) {
        const int fd = ::accept4(listening_.fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (fd < 0)
            return;
        auto knock = std::make_shared<Knock>();
        knock->socket = Descriptor(fd);
        knock->readable = new QSocketNotifier(fd, QSocketNotifier::Read, this);
        knocks_.push_back(knock);
        connect(knock->readable, &QSocketNotifier::activated, this, [this, weak = std::weak_ptr<Knock>(knock)] {
            if (const auto knock = weak.lock())
                readKnock(knock);
        });
    }
}

void SingleInstance::readKnock(const std::shared_ptr<Knock>& knock)
{
    bool ended = false;
    for (;;) {
        char buffer[256];
        const ssize_t got = ::read(knock->socket.fd, buffer, sizeof buffer);
        if (got > 0) {
            knock->received.append(buffer, got);
            // A message is a word: a line that never ends is no start of ours.
            if (knock->received.size() > kLongestMessage && !knock->received.contains('\n')) {
                ended = true;
                break;
            }
            continue;
        }
        ended = got == 0 || (errno != EAGAIN && errno != EINTR);
        if (got < 0 && errno == EINTR)
            continue;
        break;
    }
    // Each line is answered at once, before it is acted on.
    for (qsizetype end; (end = knock->received.indexOf('\n')) >= 0;) {
        const QByteArray line = knock->received.left(end).trimmed();
        knock->received.remove(0, end + 1);
        [[maybe_unused]] const bool answered = writeAll(knock->socket.fd, kAnswer);
        if (onMessage && !line.isEmpty())
            onMessage(line);
    }
    if (ended) {
        // The connection closes with the last hold on it; its notifier must not outlive it watching.
        knock->readable->setEnabled(false);
        knock->readable->deleteLater();
        knocks_.erase(std::remove(knocks_.begin(), knocks_.end(), knock), knocks_.end());
    }
}

QString SingleInstance::socketPath() const
{
    // A bare name stands in the temporary folder, as the system's local sockets do.
    return name_.startsWith(u'/') ? name_ : QDir::tempPath() + u'/' + name_;
}

} // namespace platform
