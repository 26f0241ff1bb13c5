#pragma once

#include <QList>
#include <QNetworkAccessManager>
#include <QUrl>

namespace testsupport {

// The network as tests see it: requests to this machine go out as asked, so
// a test's own loopback server answers them; every other address is answered
// at once by a stand-in of the maker's site whose version file names our own
// version. Opening the main window thus starts its update check, which ends
// quietly and never leaves the machine.
class LocalNetwork : public QNetworkAccessManager {
    Q_OBJECT
public:
    // Every address asked for, in order.
    QList<QUrl> requests;

protected:
    QNetworkReply* createRequest(Operation operation, const QNetworkRequest& request,
                                 QIODevice* outgoingData) override;
};

void installLocalNetwork();
LocalNetwork& localNetwork();

} // namespace testsupport
