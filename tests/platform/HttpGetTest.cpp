/*
 * Tests platform::HttpGet against a LoopbackHttpServer. A request reports exactly once, and never
 * before get returns, either through onDownloadComplete with the address, status, headers and the
 * path of a file holding the body, or through onError with a QNetworkReply error code. The second
 * argument of get names the downloaded file.
 */
#include "platform/HttpGet.h"

#include "support/LoopbackHttpServer.h"
#include "support/Printers.h"

#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <gtest/gtest.h>

using testsupport::LoopbackHttpServer;

TEST(HttpGet, CompletionCarriesTheStatusTheHeadersAndTheBodyAsSent)
{
    LoopbackHttpServer server;
    // A 404 still counts as a completion and carries its status; it is not reported as an error.
    server.answer.status = 404;
    // The explicit length of 18 keeps the embedded NUL and the non-ASCII last byte, so the body is
    // compared byte for byte.
    server.answer.body = QByteArray("line one\r\n\0binary\xff", 18);
    server.answer.headers = {{"X-Quillbook", "yes"}};

    platform::HttpGet get;
    int outcomes = 0;
    int status = 0;
    QString url;
    QByteArray body;
    QByteArray header;
    QString file;
    get.onDownloadComplete = [&](const QString& u, int s, const platform::HttpGet::Headers& headers, const QString& f) {
        ++outcomes;
        url = u;
        status = s;
        file = f;
        for (const auto& pair : headers)
            if (pair.first == "X-Quillbook")
                header = pair.second;
        // The file is read inside the callback, because afterwards its directory no longer exists.
        QFile opened(f);
        if (opened.open(QIODevice::ReadOnly))
            body = opened.readAll();
    };
    get.onError = [&](int) { ++outcomes; };
    get.get(server.address(), QStringLiteral("Downloaded"));
    // Zero here shows that get reports nothing before it returns.
    EXPECT_EQ(outcomes, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return outcomes > 0; }, 5000));
    EXPECT_EQ(outcomes, 1);
    EXPECT_EQ(url, server.address());
    EXPECT_EQ(status, 404);
    EXPECT_EQ(header, QByteArray("yes"));
    EXPECT_EQ(body, server.answer.body);
    EXPECT_EQ(QFileInfo(file).fileName(), QStringLiteral("Downloaded"));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(file).absolutePath()));
}

TEST(HttpGet, AnAddressThatIsNotOnTheWebFailsOnTheEventLoop)
{
    // Non-HTTP schemes, text that is no address and an empty string must each fail with
    // ProtocolUnknownError; a completion is recorded as -1 so it would show up in the list.
    for (const char* address : {"file:///etc/passwd", "ftp://127.0.0.1/file", "not an address", ""}) {
        SCOPED_TRACE(address);
        platform::HttpGet get;
        QList<int> errors;
        get.onError = [&](int code) { errors << code; };
        get.onDownloadComplete = [&](const QString&, int, const platform::HttpGet::Headers&, const QString&) {
            errors << -1;
        };
        get.get(QString::fromLatin1(address), QStringLiteral("Downloaded"));
        EXPECT_TRUE(errors.isEmpty());
        ASSERT_TRUE(QTest::qWaitFor([&] { return !errors.isEmpty(); }, 5000));
        EXPECT_EQ(errors, QList<int>{QNetworkReply::ProtocolUnknownError});
    }
}
