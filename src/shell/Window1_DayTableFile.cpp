// The day table file "QBKData": the main window's rows in and out of it.
#include "mainwindow/Window1.h"

#include "core/DayTableFile.h"
#include "platform/DataFiles.h"

#include <numeric>

void Window1::saveData()
{
    const platform::ListBox& list = *listBox1_;
    platform::DataFiles::save(DayTableFile::fileName(),
                              DayTableFile::writeRows(list.rowCount(), [&list](int row, const auto& use) {
                                  list.withRowTexts(row, use);
                              }));
}

void Window1::getData()
{
    const int rowsBefore = listBox1_->rowCount();
    const auto reading = platform::DataFiles::load(DayTableFile::fileName(), [this](QString text) {
        listBox1_->reserveRows(listBox1_->rowCount() + DayTableFile::rowsAtMost(text));
        DayTableFile::readRows(text, [this](DayTableFile::RowCells cells) {
            listBox1_->addRows(cells, DayTableFile::kFields);
        });
    });
    if (reading == platform::FileReading::Unreadable) {
        // A load that failed part-way shows none of the file rather than a part of it.
        std::vector<int> added(size_t(listBox1_->rowCount() - rowsBefore));
        std::iota(added.begin(), added.end(), rowsBefore);
        listBox1_->removeRows(std::move(added));
    }
    if (reading != platform::FileReading::Read)
        return;
    doAverages();
    doSortColumns();
}
