#pragma once

#include "core/Globals.h"
#include "mainwindow/Window1.h"
#include "platform/Folders.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QFile>
#include <QStringList>

namespace testsupport {

inline QString dayTableFile()
{
    return platform::Folders::dataFile(QStringLiteral("QBKData"));
}

// Writes the day table file as it stands on disk, exactly these lines.
inline void writeDayTableFile(const QStringList& lines)
{
    platform::Folders::ensureDataFolder();
    platform::saveLines(dayTableFile(), lines);
}

inline QByteArray dayTableBytes()
{
    QFile file(dayTableFile());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The main window, open and shown, its day table loaded from the file.
inline Window1& openMainWindow()
{
    Globals::resetToDefaults();
    Window1& window = Window1::instance();
    window.show();
    QApplication::processEvents();
    return window;
}

// A row of the day table file: date, seven readings, Average, weight, key.
inline QString fileLine(const QString& date, const QStringList& readings, const QString& weight = {})
{
    QStringList fields{date};
    for (int i = 0; i < 7; ++i)
        fields << (i < readings.size() ? readings[i] : QString());
    fields << QString() << weight << QString();
    return fields.join(QStringLiteral("@#@"));
}

inline QStringList column(platform::ListBox& list, int column)
{
    QStringList texts;
    for (int row = 0; row < list.rowCount(); ++row)
        texts << list.cell(row, column);
    return texts;
}

} // namespace testsupport
