// The journal tab: the journal area and its date, print and save buttons.
#include "mainwindow/Window1.h"

#include "core/Globals.h"
#include "platform/Dates.h"
#include "platform/Interaction.h"
#include "platform/StyledTextPrinter.h"

#include <QPainter>
#include <QPrinter>

void Window1::JournalFld_TextChange()
{
    Globals::gJournal = JournalFld().toPlainText();
}

void Window1::AutoButton13_Action()
{
    JournalFld().insertPlainText(platform::abbreviatedDate(QDate::currentDate()));
}

void Window1::AutoButton14_Action()
{
    PrintLog(JournalFld());
}

void Window1::AutoButton15_Action()
{
    SaveToDisk(JournalFld(), QStringLiteral("Save Journal"));
}

void Window1::PrintLog(QPlainTextEdit& area)
{
    const std::unique_ptr<QPrinter> printer = platform::interaction().runPrintDialog(nullptr);
    // A painter that draws nothing still leaves a blank page behind.
    if (!printer || area.document()->isEmpty())
        return;
    QPainter page(printer.get());
    if (!page.isActive())
        return;
    // The page is laid out in points, 72 to the inch, whatever the printer's resolution.
    const double scale = printer->resolution() / 72.0;
    page.scale(scale, scale);
    const QRectF block =
        platform::blockWithin(QRectF(50, 50, 475, 648), printer->pageLayout().paintRect(QPageLayout::Point).size());
    platform::StyledTextPrinter text(page, *area.document(), 540);
    text.setWidth(block.width());
    while (!text.eof()) {
        text.drawBlock(block.left(), block.top(), block.height());
        if (!text.eof())
            printer->newPage();
    }
}

void Window1::SaveToDisk(QPlainTextEdit& area, const QString& prompt)
{
    platform::SaveDialogRequest request;
    request.title = QStringLiteral("Save");
    request.prompt = prompt;
    request.suggestedName = QStringLiteral("untitled");
    const QString file = platform::interaction().chooseFileToSave(request);
    if (file.isEmpty())
        return;
    platform::saveChosenFile(file, area.toPlainText().toUtf8());
}
