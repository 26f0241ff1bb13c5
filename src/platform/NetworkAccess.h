#pragma once

class QNetworkAccessManager;

namespace platform {

// The network every GET goes through (in the network module), made on first
// use; tests install one that never leaves this machine. The network is
// owned by the application object and goes with it.
QNetworkAccessManager& networkAccess();
void setNetworkAccess(QNetworkAccessManager* replacement);

} // namespace platform
