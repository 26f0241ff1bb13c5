// The day table file "QBKData": the main window's rows in and out of it.
#include "mainwindow/Window1.h"

#include "core/DayTableFile.h"
#include "platform/DataFiles.h"
#include "platform/ListBoxRows.h"

#include <array>
#include <numeric>

bool Window1::saveData()
{
    const platform::ListBox& list = *listBox1_;
    const quint64 changeCount = list.changeCount();
    // Reading cells changes nothing, so the rows' bytes may be made on
    // several threads at once.
    const auto writeRows = [&list](const DayTableFile::RowWriter::Put& put) {
        DayTableFile::writeRowPieces(
            list.rowCount(), [&list](int row, std::span<QStringView> cells) { list.rowTexts(row, cells); }, put);
    };
    // A failed save leaves the table unsaved, so the next chance tries again.
    if (!platform::DataFiles::savePieces(DayTableFile::fileName(), writeRows))
        return false;
    savedChangeCount_ = changeCount;
    return true;
}

void Window1::saveChangedData()
{
    if (listBox1_->changeCount() != savedChangeCount_)
        saveData();
}

std::function<void()> Window1::readDataAhead()
{
    // The rows as getData adds them, with their Averages and sort keys made,
    // laid out and numbered as the list keeps them.
    return platform::DataFiles::readAhead(DayTableFile::fileName(), [](QStringView text) -> platform::DataFiles::Prepared {
        auto rows = std::make_shared<platform::ListBoxRows>(DayTableFile::kFields, DayTableColumns::kCount);
        rows->reserve(DayTableFile::rowsAtMost(text));
        DayTableFile::readRows(text, [&rows](DayTableFile::RowCells cells) { rows->append(cells); });
        deriveCells(*rows);
        rows->keepNumbers(numberedColumns());
        return rows;
    });
}

void Window1::getData()
{
    const int rowsBefore = listBox1_->rowCount();
    // Loaded into an empty table nothing was typed in, the table holds what the file holds.
    const bool asSaved = rowsBefore == 0 && listBox1_->changeCount() == savedChangeCount_;
    // Rows made ready on the reading thread come with their Averages and keys.
    bool derived = false;
    const auto reading = platform::DataFiles::load(
        DayTableFile::fileName(),
        [this](QString text) {
            listBox1_->reserveRows(listBox1_->rowCount() + DayTableFile::rowsAtMost(text));
            DayTableFile::readRows(text, [this](DayTableFile::RowCells cells) {
                listBox1_->addRows(cells, DayTableFile::kFields);
            });
        },
        [this, &derived](platform::DataFiles::Prepared rows) {
            listBox1_->addRows(std::move(*static_cast<platform::ListBoxRows*>(rows.get())));
            derived = true;
        });
    if (reading == platform::FileReading::Unreadable) {
        // A load that failed part-way shows none of the file rather than a part of it.
        std::vector<int> added(size_t(listBox1_->rowCount() - rowsBefore));
        std::iota(added.begin(), added.end(), rowsBefore);
        listBox1_->removeRows(std::move(added));
    }
    if (reading == platform::FileReading::Read) {
        // Into an empty list they are all there is: nothing is left to redo.
        if (derived && rowsBefore == 0) {
            listBox1_->takeChangedRows(averagesWatch_);
            listBox1_->takeChangedRows(sortKeysWatch_);
        }
        doAverages();
        doSortColumns();
    }
    if (asSaved)
        savedChangeCount_ = listBox1_->changeCount();
}
