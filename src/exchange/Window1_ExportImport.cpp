// The main window's share of export and import: ExportData writes the day
// table as delimited text; Import Data shows the import sheet.
#include "mainwindow/Window1.h"

#include "core/DelimitedText.h"
#include "exchange/importWindow.h"
#include "platform/Interaction.h"

#include <array>

void Window1::ExportData(const QString& separator, const QString& file)
{
    if (file.isEmpty() || separator.isEmpty())
        return;
    const platform::ListBox& list = *listBox1_;
    // Reading cells changes nothing, so the lines may be made on several
    // threads at once.
    platform::saveChosenPieces(file, [&list, delimiter = separator.front()](const auto& put) {
        writeInRanges(list.rowCount(), [&list, delimiter](int first, int end, const PieceBuffer::Put& put) {
            DelimitedText::LineWriter writer(delimiter, put);
            std::array<QStringView, DelimitedText::kFields> cells;
            for (int row = first; row < end; ++row) {
                list.rowTexts(row, cells);
                writer.appendLine(cells);
            }
            writer.finish();
        }, put);
    });
}

bool Window1::FileImportData_Action()
{
    importWindow& sheet = importWindow::instance();
    sheet.show();
    sheet.raise();
    sheet.activateWindow();
    return false;
}
