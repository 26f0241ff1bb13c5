// The day table's behaviour: columns, sort keys, adding and removing days,
// editing with the navigation keys, painting and the selection.
#include "mainwindow/Window1.h"

#include "averages/IndicatorLights.h"
#include "core/Averages.h"
#include "core/DayTableColumns.h"
#include "core/Globals.h"
#include "core/IndicatorBands.h"
#include "core/SortKeys.h"
#include "mainwindow/DateWindow.h"
#include "platform/Dates.h"
#include "platform/ListBoxRows.h"

#include <QPainter>

#include <array>
#include <vector>

using namespace DayTableColumns;

namespace {
const platform::ListBox::ColumnPair kDateKeyColumns[] = {{kDate, kDateKey}};
// Every shown column after the date, readings to Weight, with its key.
constexpr std::array<platform::ListBox::ColumnPair, kWeight> readingKeyColumns()
{
    std::array<platform::ListBox::ColumnPair, kWeight> pairs{};
    for (int column = kFirstReading; column <= kWeight; ++column)
        pairs[size_t(column - kFirstReading)] = {column, keyOf(column)};
    return pairs;
}
constexpr auto kReadingKeyColumns = readingKeyColumns();

// A date's key; none for a text that does not read as a date.
std::optional<QStringView> dateKeyText(QStringView date, SortKeys::KeyText& key, const platform::DateParser& parser)
{
    if (!SortKeys::dateKeyOf(date, key, parser))
        return std::nullopt;
    return QStringView(key.constData(), key.size());
}

std::optional<QStringView> readingKeyText(QStringView reading, SortKeys::KeyText& key)
{
    SortKeys::readingKey(reading, key);
    return QStringView(key.constData(), key.size());
}
} // namespace

void Window1::bindDayTable()
{
    platform::ListBox& list = *listBox1_;
    list.onCellKeyDown = [this](int row, int column, QChar key) { return ListBox1_CellKeyDown(row, column, key); };
    list.onCellTextChange = [this](int row, int column) { ListBox1_CellTextChange(row, column); };
    list.onCellClick = [this](int row, int column, int x, int y) { return ListBox1_CellClick(row, column, x, y); };
    list.onCellBackgroundPaint = [this](platform::CellGraphics& g, int row, int column) {
        return ListBox1_CellBackgroundPaint(g, row, column);
    };
    list.onCellTextPaint = [this](platform::CellGraphics& g, int row, int column) {
        return ListBox1_CellTextPaint(g, row, column);
    };
    list.onHeaderPressed = [this](int column) { return ListBox1_HeaderPressed(column); };
    list.onChange = [this] { ListBox1_Change(); };
    ListBox1_Open();
}

std::vector<int> Window1::numberedColumns()
{
    std::vector<int> numbered;
    for (int column = kFirstReading; column <= kWeight; ++column)
        numbered.push_back(column);
    return numbered;
}

void Window1::ListBox1_Open()
{
    platform::ListBox& list = *listBox1_;
    for (int column = kFirstReading; column <= kWeight; ++column)
        if (column != kAverage)
            list.setColumnType(column, platform::ListBox::Editable);
    list.setColumnAlignment(kDate, platform::ListBox::AlignCenter);
    for (int column = kFirstReading; column <= kWeight; ++column)
        list.setColumnAlignment(column, platform::ListBox::AlignRight);
    // The first press of a heading sorts ascending.
    for (int column = kDateKey; column < list.columnCount(); ++column)
        list.setColumnSortDirection(column, platform::ListBox::Descending);
    // The list keeps what the averages and the keys need, so that a keystroke
    // recomputes only what it changed.
    list.keepColumnNumbers(numberedColumns());
    sortKeysWatch_ = list.watchChanges(kDate, kDateKey);
    averagesWatch_ = list.watchChanges(kFirstReading, kAverage);
}

// Every key is rebuilt from its cell, as a full pass would; only the rows
// changed since the last pass can give a different key, so only those are
// read. A date that does not read as a date leaves its key as it was.
void Window1::doSortColumns()
{
    platform::ListBox& list = *listBox1_;
    const std::vector<int> rows = list.takeChangedRows(sortKeysWatch_);
    SortKeys::KeyText key;
    const platform::DateParser parser;
    list.deriveCells(rows, kDateKeyColumns, [&](QStringView date) { return dateKeyText(date, key, parser); });
    list.deriveCells(rows, kReadingKeyColumns, [&](QStringView reading) { return readingKeyText(reading, key); });
    // The date keys just written are this pass's own work, not a change to redo.
    list.takeChangedRows(sortKeysWatch_);
}

void Window1::deriveCells(platform::ListBoxRows& rows)
{
    std::array<double, kReadingCount> readings;
    for (int row = 0; row < rows.rowCount(); ++row) {
        for (int column = kFirstReading; column <= kLastReading; ++column)
            readings[size_t(column - kFirstReading)] = rows.number(row, column);
        const std::optional<double> average = Averages::rowAverage(readings);
        rows.setCell(row, kAverage, average ? Averages::rowAverageText(*average) : QString());
    }
    SortKeys::KeyText key;
    const platform::DateParser parser;
    rows.deriveCells(kDate, kDateKey, [&](QStringView date) { return dateKeyText(date, key, parser); });
    for (const platform::ListBox::ColumnPair& pair : kReadingKeyColumns)
        rows.deriveCells(pair.from, pair.to, [&](QStringView reading) { return readingKeyText(reading, key); });
}

void Window1::doColWidth()
{
    if (listBox1_->height() < (listBox1_->rowCount() + 1) * kRowHeight)
        listBox1_->setColumnWidths(QStringLiteral("82,72,72,72,72,72,72,72,72,72"));
    else
        listBox1_->setColumnWidths(QStringLiteral("82,72,72,72,72,72,72,72,72,87"));
}

bool Window1::ListBox1_HeaderPressed(int column)
{
    if (column < kDate || column > kWeight)
        return false;
    if (column == kDate)
        doSortColumns();
    platform::ListBox& list = *listBox1_;
    const int key = keyOf(column);
    list.setColumnSortDirection(key, list.columnSortDirection(key) == platform::ListBox::Ascending
                                         ? platform::ListBox::Descending
                                         : platform::ListBox::Ascending);
    list.setSortedColumn(key);
    list.sort();
    return true;
}

void Window1::addDay()
{
    platform::ListBox& list = *listBox1_;
    list.addRow(platform::shortDate(calendarControl1_->selectedDate()));
    list.setListIndex(list.lastIndex());
    list.editCell(list.lastIndex(), 1);
    doSortColumns();
}

void Window1::CalendarControl1_DayDoubleClicked()
{
    addDay();
}

void Window1::BevelButton1_Action()
{
    addDay();
    doColWidth();
}

void Window1::BevelButton2_Action()
{
    listBox1_->removeRows(listBox1_->selectedRows());
    doColWidth();
}

bool Window1::ListBox1_CellKeyDown(int row, int column, QChar key)
{
    platform::ListBox& list = *listBox1_;
    const int current = list.listIndex();
    int targetRow = -1;
    int targetColumn = -1;
    switch (key.unicode()) {
    case platform::ListBox::kUpArrow:
        if (current - 1 >= 0)
            targetRow = current - 1, targetColumn = column;
        break;
    case platform::ListBox::kDownArrow:
        if (current + 1 <= list.rowCount() - 1)
            targetRow = current + 1, targetColumn = column;
        break;
    case platform::ListBox::kLeftArrow:
    // Shift+Tab goes back as Tab goes on, never into the date.
    case platform::ListBox::kShiftTab:
        if (column - 1 >= kFirstReading)
            targetRow = row, targetColumn = column - 1;
        break;
    case platform::ListBox::kRightArrow:
    case platform::ListBox::kTab:
        if (column + 1 <= kLastReading)
            targetRow = row, targetColumn = column + 1;
        break;
    case u',':
        // A decimal comma is typed as the point the files and the averages read.
        if ((column < kFirstReading || column > kLastReading) && column != kWeight)
            return false;
        if (QLineEdit* editor = list.activeCell())
            editor->insert(QStringLiteral("."));
        return true;
    default:
        return false;
    }
    if (targetRow >= 0)
        list.editCell(targetRow, targetColumn);
    if (QLineEdit* editor = list.activeCell())
        editor->setSelection(0, int(editor->text().size()));
    return true;
}

void Window1::ListBox1_CellTextChange(int, int column)
{
    if (column != kDate)
        doAverages();
    doSortColumns();
}

bool Window1::ListBox1_CellClick(int row, int column, int, int)
{
    if (column != kDate)
        return false;
    if (const std::optional<QDate> date = platform::parseDate(listBox1_->cell(row, kDate)))
        DateWindow::instance().CalendarControl1().setSelectedDate(*date);
    DateWindow::instance().show();
    DateWindow::instance().raise();
    return false;
}

bool Window1::ListBox1_CellBackgroundPaint(platform::CellGraphics& g, int row, int column)
{
    const QColor stripe = row % 2 == 0 ? QColor(217, 233, 255) : QColor(255, 255, 255);
    g.painter.fillRect(QRect(0, 0, g.width, g.height), stripe);
    if (!Globals::gShowIndicators || column == kDate || column == kWeight || row < 0 || column < 0
        || row > listBox1_->rowCount() - 1 || column > kAverage || listBox1_->cell(row, column).isEmpty())
        return false;
    const double v = listBox1_->cellNumber(row, column);
    const unsigned bands = IndicatorBands::bandsOf(v, IndicatorBands::Thresholds::current());
    for (const IndicatorBands::Band band : {IndicatorBands::TooHigh, IndicatorBands::High,
                                            IndicatorBands::TargetZone, IndicatorBands::Low,
                                            IndicatorBands::TooLow}) {
        if (!(bands & (1u << band)))
            continue;
        const platform::PictureRef light = IndicatorLights::picture(band);
        if (!light)
            continue;
        const int x = band == IndicatorBands::High || band == IndicatorBands::Low ? 2 : 3;
        g.drawPicture(x, 2, light->pixmap());
    }
    return false;
}

bool Window1::ListBox1_CellTextPaint(platform::CellGraphics& g, int, int column)
{
    if (column == kAverage)
        g.foreColor = QColor(148, 9, 16);
    if (column == kWeight)
        g.foreColor = QColor(0, 75, 127);
    return false;
}

// The day-details drawer joins here when it exists: it saves the day it
// showed and loads the current one, or closes when no row is current.
void Window1::ListBox1_Change()
{
    pushButton1_->setEnabled(listBox1_->listIndex() >= 0);
    detailsFollowSelection();
    doAverages();
}
