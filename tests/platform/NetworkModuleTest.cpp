#include "platform/HttpTransfer.h"

#include "support/Printers.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <optional>

// This program does not link the network module: the first transfer loads
// it from the bundle's lib folder, as the program does.
TEST(NetworkModule, TheFirstTransferLoadsTheModuleFromTheBundle)
{
    ASSERT_EQ(::dlsym(RTLD_DEFAULT, "quillbookStartHttpTransfer"), nullptr);
    platform::HttpTransferPointer transfer
        = platform::startHttpTransfer(QUrl(QStringLiteral("data:text/plain,Quillbook%0A1.0")), 5, 10000);
    ASSERT_NE(transfer, nullptr);
    QByteArray body;
    std::optional<platform::HttpTransfer::Outcome> outcome;
    transfer->onData = [&body](const QByteArray& piece) { body += piece; };
    transfer->onFinished = [&outcome](const platform::HttpTransfer::Outcome& finished) { outcome = finished; };
    const QDeadlineTimer deadline(10000);
    while (!outcome && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    ASSERT_TRUE(outcome.has_value());
    EXPECT_EQ(outcome->code, 0);
    EXPECT_EQ(body, "Quillbook\n1.0");
}
