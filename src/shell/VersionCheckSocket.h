#pragma once

#include "platform/HttpGet.h"

// The HTTP client of the update check; the main window holds the one instance.
class VersionCheckSocket : public platform::HttpGet {
    Q_OBJECT
public:
    explicit VersionCheckSocket(QObject* parent = nullptr);

    void Event_DownloadComplete(const QString& url, int status, const Headers& headers, const QString& file);
    void Event_Error(int code);
};
