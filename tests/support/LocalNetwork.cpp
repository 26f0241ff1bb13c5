/*
 * Records every requested URL in requests, sends requests to this machine out unchanged, and
 * answers any other address with a data: URL whose body is a line naming this build's version.
 * installLocalNetwork makes the manager and hands it to the platform layer; localNetwork reads it
 * back afterwards.
 */
#include "support/LocalNetwork.h"

#include "core/Version.h"
#include "platform/NetworkAccess.h"

#include <QHostAddress>
#include <QNetworkRequest>
#include <QPointer>

namespace testsupport {

namespace {
QPointer<LocalNetwork> installed;

bool isThisMachine(const QUrl& url)
{
    const QString host = url.host();
    // A host name other than localhost does not parse as an address, so it counts as remote.
    return host == u"localhost" || QHostAddress(host).isLoopback();
}
} // namespace

QNetworkReply* LocalNetwork::createRequest(Operation operation, const QNetworkRequest& request,
                                           QIODevice* outgoingData)
{
    requests << request.url();
    if (isThisMachine(request.url()))
        return QNetworkAccessManager::createRequest(operation, request, outgoingData);
    QNetworkRequest standIn(request);
    standIn.setUrl(QUrl(QStringLiteral("data:text/plain;charset=utf-8,Quillbook%0A") + Version::ownVersion()
                        + QStringLiteral("%0A")));
    return QNetworkAccessManager::createRequest(operation, standIn, outgoingData);
}

void installLocalNetwork()
{
    installed = new LocalNetwork;
    platform::setNetworkAccess(installed);
}

LocalNetwork& localNetwork()
{
    return *installed;
}

} // namespace testsupport
