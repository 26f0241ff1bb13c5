/*
 * Builds a fixed-size, application-modal viewer that shows read-only text with Print and OK
 * buttons. The constructor runs Layout, for the window's flags and size, and then CreateControls,
 * which creates the controls and wires both buttons. Nothing here fills the text area; callers
 * reach it through EditField1(). Print sends the text area's document to a chosen printer page by
 * page, under the window title in bold, and OK closes the window.
 */
#include "exchange/archiveWindow.h"

#include "platform/Fonts.h"
#include "platform/Interaction.h"
#include "platform/StyledTextPrinter.h"

#include <QPainter>
#include <QPrinter>

archiveWindow::archiveWindow()
{
    Layout();
    CreateControls();
}

void archiveWindow::Layout()
{
    setObjectName(QStringLiteral("archiveWindow"));
    setWindowTitle(QStringLiteral("Quillbook Archive"));
    // A movable modal window: close and minimise buttons, no zoom, a fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(615, 385);
}

// Every button here is a child placed at a fixed geometry in the "System" face, and it is neither
// default nor auto-default, so Return never presses it through focus alone.
QPushButton* archiveWindow::pushButton(const QString& name, const QString& caption, const QRect& geometry)
{
    auto* button = new QPushButton(caption, this);
    button->setObjectName(name);
    button->setGeometry(geometry);
    button->setFont(platform::font(QStringLiteral("System")));
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

void archiveWindow::CreateControls()
{
    editField1_ = new QPlainTextEdit(this);
    editField1_->setObjectName(QStringLiteral("EditField1"));
    editField1_->setGeometry(20, 28, 575, 307);
    editField1_->setReadOnly(true);
    editField1_->setFont(platform::font(QStringLiteral("System")));
    // Only the vertical bar is shown, because the plain text edit wraps its lines to its width.
    editField1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    editField1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    editField1_->setStyleSheet(QStringLiteral("QPlainTextEdit { color: black; background: white; }"));
    // Keeps macOS from drawing its focus ring around the field.
    editField1_->setAttribute(Qt::WA_MacShowFocusRect, false);

    pushButton1_ = pushButton(QStringLiteral("PushButton1"), QStringLiteral("Print"), {38, 347, 80, 20});
    pushButton2_ = pushButton(QStringLiteral("PushButton2"), QStringLiteral("OK"), {493, 347, 80, 20});
    // Tab moves from the text to Print and then to OK.
    setTabOrder(editField1_, pushButton1_);
    setTabOrder(pushButton1_, pushButton2_);
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(pushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

void archiveWindow::PushButton1_Action()
{
    // An empty printer ends the action without drawing anything.
    const std::unique_ptr<QPrinter> printer = platform::interaction().runPrintDialog(nullptr);
    if (!printer)
        return;
    // Laid out in units of 72 per inch.
    printer->setResolution(72);
    QPainter page(printer.get());
    // If painting could not begin on the printer, nothing is drawn.
    if (!page.isActive())
        return;
    // The title uses the painter's own font in bold, and the bold is taken off again for whatever
    // is drawn after it.
    QFont title = page.font();
    title.setBold(true);
    page.setFont(title);
    page.drawText(QPointF(50, 50), windowTitle());
    title.setBold(false);
    page.setFont(title);
    // The block asked for starts at (50, 60). platform::blockWithin is given that block and the
    // printable area's size in points, and its result bounds the text on every page.
    const QRectF block =
        platform::blockWithin(QRectF(50, 60, 475, 648), printer->pageLayout().paintRect(QPageLayout::Point).size());
    platform::StyledTextPrinter text(page, *editField1_->document(), 540);
    text.setWidth(block.width());
    // Each pass draws one page's worth of text into the block. A new page starts only while text
    // remains, so no blank page follows the last one.
    while (!text.eof()) {
        text.drawBlock(block.left(), block.top(), block.height());
        if (!text.eof())
            printer->newPage();
    }
}

void archiveWindow::PushButton2_Action()
{
    close();
}
