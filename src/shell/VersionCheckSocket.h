#pragma once

#include <QObject>

// The HTTP client of the update check; the main window holds the one instance.
class VersionCheckSocket : public QObject {
    Q_OBJECT
public:
    explicit VersionCheckSocket(QObject* parent = nullptr) : QObject(parent) {}
};
