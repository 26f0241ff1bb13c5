// The main window's small files: the logs with the journal, the window's
// frame, and the headings it shows.
#include "mainwindow/Window1.h"

#include "core/DayTableColumns.h"
#include "core/Globals.h"
#include "core/HeadingsFile.h"
#include "core/LogsFile.h"
#include "platform/DataFiles.h"
#include "platform/Folders.h"
#include "platform/NumberText.h"

#include <cmath>
#include <algorithm>

namespace {
QString windowDataFile()
{
    return platform::Folders::dataFile(QStringLiteral("BKYWindowData"));
}

// A stored number as a whole number of pixels; text that is no number gives 0.
// A million pixels either way is beyond any screen and keeps the window's
// rectangle arithmetic from overflowing on a damaged file.
int wholeNumber(const QString& line)
{
    const double limit = 1e6;
    return int(std::clamp(std::round(platform::numberOf(line)), -limit, limit));
}
} // namespace

void Window1::saveLogs()
{
    LogsFile::save(LogsFile::fromGlobals());
}

void Window1::getLogs()
{
    LogsFile::LogTexts texts;
    if (!LogsFile::load(texts))
        return;
    LogsFile::toGlobals(texts);
    JournalFld().setPlainText(texts.journal);
}

// The place saved is one the next start uses as it stands.
void Window1::saveWindowData()
{
    const QRect place = reachablePlace(placeOnScreen());
    platform::DataFiles::save(windowDataFile(),
                              platform::linesText({QString::number(place.left()), QString::number(place.top()),
                                                   QString::number(place.width()), QString::number(place.height())}));
}

void Window1::getWindowData()
{
    QStringList lines;
    const auto reading = platform::DataFiles::load(windowDataFile(), [&lines](QString text) {
        platform::TextInputStream stream(std::move(text));
        for (int line = 0; line < 4; ++line)
            lines << stream.readLine();
    });
    if (reading != platform::FileReading::Read)
        return;
    const int left = wholeNumber(lines[0]);
    const int top = wholeNumber(lines[1]);
    const int width = wholeNumber(lines[2]);
    const int height = wholeNumber(lines[3]);
    setWindowLeft(left);
    setWindowTop(top);
    setWindowWidth(width);
    setWindowHeight(height);
}

void Window1::getHeadings()
{
    if (const auto headings = HeadingsFile::read())
        applyHeadings(*headings);
}

void Window1::applyHeadings(const QStringList& headings)
{
    QLabel* labels[] = {&StaticText13(), &StaticText14(), &StaticText15(), &StaticText20()};
    for (int i = 0; i < headings.size() && i < HeadingsFile::headingCount; ++i) {
        if (i < HeadingsFile::bandLabelCount)
            labels[i]->setText(headings[i]);
        else
            ListBox1().setHeading(DayTableColumns::kFirstReading + i - HeadingsFile::bandLabelCount, headings[i]);
    }
}
