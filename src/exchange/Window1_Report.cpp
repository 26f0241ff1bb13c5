// The main window's share of the day-table reports: Print All, Print
// Selected, Save As PDF and Print Setup, drawn where the report's
// arithmetic puts each part.
#include "mainwindow/Window1.h"

#include "core/DayTableColumns.h"
#include "core/DayTableReport.h"
#include "core/Globals.h"
#include "platform/Fonts.h"
#include "platform/Interaction.h"
#include "records/detailsWindow.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <array>

namespace {

using DayTableReport::Variant;

const QColor kTitleColour(0, 0, 128);
const QColor kHeadingColour(128, 0, 0);
const QColor kBandColour(209, 229, 255);
// Where the date, the seven readings and the Average stand, by column.
const std::array<int, DayTableColumns::kAverage + 1> kColumnX{50, 150, 200, 250, 300, 350, 400, 450, 500};
const int kLabelX = 50;
const double kDetailX = 120;

// The report's pages: a print job drawn at 72 units per inch, body line Y
// at baseline Y * h + 80.
class ReportPages : public DayTableReport::Sheet {
public:
    ReportPages(Window1& window, QPrinter& printer, QPainter& g, Variant variant)
        : window_(window), printer_(printer), g_(g), variant_(variant), metrics_(g.font(), &printer)
    {
        // The detail texts start at 120, or a blank after the widest label
        // where the report's face draws "Medication: " wider than 70.
        detailX_ = std::max(kDetailX, kLabelX + double(metrics_.horizontalAdvance(DayTableReport::kMedicationLabel)));
        if (variant == Variant::PrintSelected)
            for (const int row : window.ListBox1().selectedRows())
                selected_.insert(row);
    }

    int textHeight() const { return metrics_.height(); }
    int descent() const { return metrics_.descent(); }

    int rowCount() override { return window_.ListBox1().rowCount(); }
    bool printsRow(int row) override { return variant_ == Variant::PrintAll || selected_.contains(row); }

    DayTableReport::DayDetails details(int row) override
    {
        window_.getDetails(row);
        return {window_.theMeds, window_.theExercises, window_.theFoods, window_.medLines};
    }

    DayTableReport::TextWidth textWidth() override
    {
        return [this](QStringView text) { return double(metrics_.horizontalAdvance(text.toString())); };
    }

    // Within the printable width: the margins, a turned page or a narrow
    // paper leave less than the detail texts' 450 after their start.
    double detailWidth() override
    {
        const double printable = printer_.pageLayout().paintRect(QPageLayout::Point).width();
        return std::clamp(printable - detailX_, 1.0, DayTableReport::kDetailWidth);
    }

    void headingBlock() override
    {
        setBold(true);
        g_.setPen(kTitleColour);
        g_.drawText(QPointF(50, 40), QStringLiteral("Quillbook Report"));
        setBold(false);
        g_.setPen(kHeadingColour);
        const double meals = 1 * textHeight() + 60;
        g_.drawText(QPointF(155, meals), QStringLiteral("BREAKFAST"));
        g_.drawText(QPointF(270, meals), QStringLiteral("LUNCH"));
        g_.drawText(QPointF(370, meals), QStringLiteral("SUPPER"));
        setUnderline(true);
        const QString headings[] = {"Date", "Before", "After", "Before", "After", "Before", "After", "Bed", "Av."};
        for (size_t i = 0; i < kColumnX.size(); ++i)
            g_.drawText(QPointF(kColumnX[i], 2 * textHeight() + 60), headings[i]);
        setUnderline(false);
        g_.setPen(Qt::black);
    }

    void newPage() override { printer_.newPage(); }

    void dayLine(int row, int line) override
    {
        g_.fillRect(QRectF(50, line * textHeight() + 68, 480, 15), kBandColour);
        const platform::ListBox& list = window_.ListBox1();
        for (size_t column = 0; column < kColumnX.size(); ++column)
            g_.drawText(QPointF(kColumnX[column], baseline(line)), list.cell(row, int(column)));
    }

    void detailLine(QStringView label, QStringView text, int line) override
    {
        if (!label.isEmpty())
            g_.drawText(QPointF(kLabelX, baseline(line)), label.toString());
        g_.drawText(QPointF(detailX_, baseline(line)), text.toString());
    }

    void averagesLine(int line) override
    {
        setBold(true);
        g_.setPen(kHeadingColour);
        g_.drawText(QPointF(kLabelX, baseline(line)), QStringLiteral("Averages: "));
        const QLabel* averages[] = {&window_.StaticText1(), &window_.StaticText2(), &window_.StaticText3(),
                                    &window_.StaticText4(), &window_.StaticText5(), &window_.StaticText6(),
                                    &window_.StaticText23(), &window_.StaticText22()};
        for (size_t i = 0; i < std::size(averages); ++i)
            g_.drawText(QPointF(kColumnX[i + 1], baseline(line)), averages[i]->text());
        setBold(false);
        g_.setPen(Qt::black);
    }

private:
    double baseline(int line) const { return line * textHeight() + 80; }

    void setBold(bool bold)
    {
        QFont font = g_.font();
        font.setBold(bold);
        g_.setFont(font);
    }

    void setUnderline(bool underline)
    {
        QFont font = g_.font();
        font.setUnderline(underline);
        g_.setFont(font);
    }

    Window1& window_;
    QPrinter& printer_;
    QPainter& g_;
    Variant variant_;
    QFontMetrics metrics_;
    double detailX_ = kDetailX;
    QSet<int> selected_;
};

} // namespace

bool Window1::FilePrint_Action()
{
    PrintAll();
    return false;
}

bool Window1::FilePrintSelected_Action()
{
    return !printReport(true, false);
}

bool Window1::FileSaveAsPDF_Action()
{
    // Our print dialog has no PDF button; it opens with the PDF file chosen.
    platform::showMessage(QStringLiteral("In the dialog that follows, 'Print to File (PDF)' is already chosen: "
                                         "enter the file's name under 'Output file' and click 'Print'."));
    printReport(false, true);
    return false;
}

bool Window1::FilePrintSetup_Action()
{
    // The dialog opens on the page in use, so that OK without a change keeps it.
    platform::PageSetup setup = Globals::ps.value_or(platform::PageSetup());
    if (platform::interaction().runPageSetup(setup))
        Globals::ps = setup;
    return false;
}

void Window1::PrintAll()
{
    printReport(false, false);
}

qint32 Window1::countLines2(const QString& text, qint32 width, QPainter& g)
{
    const QFontMetrics metrics(g.font(), g.device());
    return DayTableReport::countLines(text, width,
                                      [&metrics](QStringView line) { return metrics.horizontalAdvance(line.toString()); });
}

bool Window1::printReport(bool selectedOnly, bool toPdf)
{
    // An open details drawer saves its day first, so the report reads it as shown.
    if (Globals::gDetailsOpen)
        detailsWindow::instance().saveDetails();
    const Variant variant = selectedOnly ? Variant::PrintSelected : Variant::PrintAll;
    if (variant == Variant::PrintAll && !Globals::ps)
        Globals::ps = platform::PageSetup();
    const platform::PageSetup* setup = Globals::ps ? &*Globals::ps : nullptr;
    platform::Interaction& dialogs = platform::interaction();
    const std::unique_ptr<QPrinter> printer =
        toPdf ? dialogs.runPrintToPdfDialog(setup, QStringLiteral("Quillbook Report.pdf")) : dialogs.runPrintDialog(setup);
    if (!printer)
        return false;
    // The report is laid out in units of 72 per inch.
    printer->setResolution(72);
    QPainter g(printer.get());
    if (!g.isActive())
        return true;
    g.setFont(platform::font(QStringLiteral("Verdana"), 12));
    ReportPages pages(*this, *printer, g, variant);
    const int linesPerPage = DayTableReport::linesPerPage(
        variant, pages.textHeight(), setup ? setup->pageHeight() : 0,
        printer->pageLayout().paintRect(QPageLayout::Point).height(), pages.descent());
    DayTableReport::layOut(pages, linesPerPage,
                           {Globals::gIncludeMeds, Globals::gIncludeExercise, Globals::gIncludeFood});
    return true;
}
