// The main window's share of export and import: ExportData writes the day
// table as delimited text; Import Data shows the import sheet.
#include "mainwindow/Window1.h"

#include "core/DelimitedText.h"
#include "exchange/importWindow.h"
#include "platform/Interaction.h"

#include <functional>
#include <span>

void Window1::ExportData(const QString& separator, const QString& file)
{
    if (file.isEmpty() || separator.isEmpty())
        return;
    const QChar delimiter = separator.front();
    const platform::ListBox& list = *listBox1_;
    const int rows = list.rowCount();
    QString text;
    text.reserve(qsizetype(rows) * 64);
    const std::function<void(std::span<const QStringView>)> append = [&](std::span<const QStringView> cells) {
        DelimitedText::appendLine(text, cells, delimiter);
    };
    for (int row = 0; row < rows; ++row)
        list.withRowTexts(row, append);
    platform::saveChosenFile(file, text.toUtf8());
}

bool Window1::FileImportData_Action()
{
    importWindow& sheet = importWindow::instance();
    sheet.show();
    sheet.raise();
    sheet.activateWindow();
    return false;
}
