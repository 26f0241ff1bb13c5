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
#include <QFontMetricsF>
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
const QString kTitle = QStringLiteral("Quillbook Report");
const QPointF kTitleAt(50, 40);
const std::array<std::pair<int, const char*>, 3> kMeals{{{155, "BREAKFAST"}, {270, "LUNCH"}, {370, "SUPPER"}}};
const std::array<const char*, DayTableColumns::kAverage + 1> kHeadings{
    "Date", "Before", "After", "Before", "After", "Before", "After", "Bed", "Av."};
// The light-blue band behind each day line.
const double kBandLeft = 50;
const double kBandWidth = 480;

// The report's pages: a print job drawn at 72 units per inch, body line Y
// at baseline Y * h + 80.
class ReportPages : public DayTableReport::Sheet {
public:
    ReportPages(Window1& window, QPrinter& printer, QPainter& g, Variant variant)
        : window_(window)
        , printer_(printer)
        , g_(g)
        , variant_(variant)
        , metrics_(g.font(), &printer)
        , metricsF_(g.font(), &printer)
        , boldMetrics_(bold(g.font()), &printer)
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

    // How far right of the printable area's left edge the table reaches:
    // the bands and the widest text of the heading block, of the days
    // printed and of the averages line. The detail texts are not counted:
    // they wrap within whatever width the page leaves them.
    double tableWidth()
    {
        double right = kBandLeft + kBandWidth;
        const auto reach = [&right](double x, const QFontMetricsF& metrics, const QString& text) {
            right = std::max(right, x + metrics.horizontalAdvance(text));
        };
        reach(kTitleAt.x(), boldMetrics_, kTitle);
        for (const auto& [x, meal] : kMeals)
            reach(x, metricsF_, QString::fromLatin1(meal));
        for (size_t column = 0; column < kColumnX.size(); ++column)
            reach(kColumnX[column], metricsF_, QString::fromLatin1(kHeadings[column]));
        const platform::ListBox& list = window_.ListBox1();
        for (int row = 0; row < list.rowCount(); ++row)
            if (printsRow(row))
                for (size_t column = 0; column < kColumnX.size(); ++column)
                    reach(kColumnX[column], metricsF_, list.cell(row, int(column)));
        const QStringList averages = averageTexts();
        reach(kLabelX, boldMetrics_, kAveragesLabel);
        for (qsizetype i = 0; i < averages.size(); ++i)
            reach(kColumnX[size_t(i) + 1], boldMetrics_, averages[i]);
        return right;
    }

    // The width of the page in the report's units, from the printable
    // area's left edge: wider than the printable width where the drawing shrinks.
    void setPageWidth(double width) { pageWidth_ = width; }

    // Within the page's width: the margins, a turned page or a narrow paper
    // leave less than the detail texts' 450 after their start.
    double detailWidth() override { return std::clamp(pageWidth_ - detailX_, 1.0, DayTableReport::kDetailWidth); }

    void headingBlock() override
    {
        setBold(true);
        g_.setPen(kTitleColour);
        g_.drawText(kTitleAt, kTitle);
        setBold(false);
        g_.setPen(kHeadingColour);
        const double meals = 1 * textHeight() + 60;
        for (const auto& [x, meal] : kMeals)
            g_.drawText(QPointF(x, meals), QString::fromLatin1(meal));
        setUnderline(true);
        for (size_t i = 0; i < kColumnX.size(); ++i)
            g_.drawText(QPointF(kColumnX[i], 2 * textHeight() + 60), QString::fromLatin1(kHeadings[i]));
        setUnderline(false);
        g_.setPen(Qt::black);
    }

    void newPage() override { printer_.newPage(); }

    void dayLine(int row, int line) override
    {
        g_.fillRect(QRectF(kBandLeft, line * textHeight() + 68, kBandWidth, 15), kBandColour);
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
        g_.drawText(QPointF(kLabelX, baseline(line)), kAveragesLabel);
        const QStringList averages = averageTexts();
        for (qsizetype i = 0; i < averages.size(); ++i)
            g_.drawText(QPointF(kColumnX[size_t(i) + 1], baseline(line)), averages[i]);
        setBold(false);
        g_.setPen(Qt::black);
    }

private:
    inline static const QString kAveragesLabel = QStringLiteral("Averages: ");

    static QFont bold(QFont font)
    {
        font.setBold(true);
        return font;
    }

    double baseline(int line) const { return line * textHeight() + 80; }

    // What the averages row under the day table shows now for columns 1 to 8.
    QStringList averageTexts() const
    {
        const QLabel* labels[] = {&window_.StaticText1(), &window_.StaticText2(), &window_.StaticText3(),
                                  &window_.StaticText4(), &window_.StaticText5(), &window_.StaticText6(),
                                  &window_.StaticText23(), &window_.StaticText22()};
        QStringList texts;
        for (const QLabel* label : labels)
            texts << label->text();
        return texts;
    }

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
    QFontMetricsF metricsF_;
    QFontMetricsF boldMetrics_;
    double detailX_ = kDetailX;
    double pageWidth_ = 0;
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
    // A printable area narrower than the table shrinks the whole page
    // drawing to fit, as the graph's page does; one with room prints at full
    // size. Shrunk, the page is longer in the report's units by as much, and
    // its lines are counted on that length, so they fill it and none passes
    // its foot.
    const QSizeF printable = printer->pageLayout().paintRect(QPageLayout::Point).size();
    const double scale = std::min(1.0, printable.width() / pages.tableWidth());
    g.scale(scale, scale);
    pages.setPageWidth(printable.width() / scale);
    const int linesPerPage =
        DayTableReport::linesPerPage(variant, pages.textHeight(), setup ? setup->pageHeight() / scale : 0,
                                     printable.height() / scale, pages.descent());
    DayTableReport::layOut(pages, linesPerPage,
                           {Globals::gIncludeMeds, Globals::gIncludeExercise, Globals::gIncludeFood});
    return true;
}
