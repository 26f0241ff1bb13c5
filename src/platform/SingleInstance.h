#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QLockFile;
class QSocketNotifier;

namespace platform {

// One running program per data folder: the program that holds the folder's
// lock file listens on a local socket; a later start hands it a message and
// ends without touching anything else.
class SingleInstance : public QObject {
    Q_OBJECT
public:
    explicit SingleInstance(const QString& name, QObject* parent = nullptr);
    ~SingleInstance() override;

    enum class Handover {
        NoneRunning,  // nobody listens
        HandedOver,   // the running program took the message
        NotAnswering, // a program listens but does not answer
    };
    Handover handOver(const QByteArray& message);

    enum class Lock {
        Taken,
        HeldElsewhere, // by a program that still runs
        Impossible,    // the lock file cannot be made at all
    };
    // Takes the lock file, replacing one its program left behind when it ended.
    Lock lock(const QString& lockFile);

    // Starts listening, in place of a socket a program that ended left
    // behind; only the lock's holder listens. Messages arrive in onMessage.
    bool listen();
    // The same once the event loop runs: a start meanwhile finds the lock
    // held and nobody listening yet, and waits (App::claimDataFolder).
    void listenOnceRunning();

    std::function<void(const QByteArray& message)> onMessage;

    static QString nameForCurrentUser(const QString& application);

private:
    // An open file descriptor, closed with its holder.
    struct Descriptor {
        int fd = -1;
        Descriptor() = default;
        explicit Descriptor(int descriptor) : fd(descriptor) {}
        Descriptor(Descriptor&& other) noexcept : fd(std::exchange(other.fd, -1)) {}
        Descriptor& operator=(Descriptor&& other) noexcept;
        ~Descriptor();
    };
    // A later start's connection and what it sent so far.
    struct Knock {
        Descriptor socket;
        QSocketNotifier* readable = nullptr;
        QByteArray received;
    };

    Lock lockByFile(const QString& lockFile);
    QString socketPath() const;
    void acceptKnocks();
    void readKnock(const std::shared_ptr<Knock>& knock);

    QString name_;
    Descriptor listening_;
    std::vector<std::shared_ptr<Knock>> knocks_;
    // The open lock file the system's lock is on, or else the lock file.
    Descriptor lockedFile_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace platform
