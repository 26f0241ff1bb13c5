/*
 * Builds the new-version notice: a fixed-size, application-modal window centred on the main
 * screen, with the icon, a plain-text message label that the caller fills, and two buttons. The
 * constructor lays out the window, creates the controls and shows it. Download Now opens the
 * site's archive address and closes; Download Later only closes; Return and Enter act as Download
 * Now.
 */
#include "shell/newVersionWindow.h"

#include "platform/Fonts.h"
#include "platform/Interaction.h"
#include "platform/Picture.h"
#include "platform/WindowPlacement.h"
#include "shell/Site.h"

#include <QKeyEvent>
#include <QUrl>

newVersionWindow::newVersionWindow()
{
    Layout();
    CreateControls();
    show();
}

void newVersionWindow::Layout()
{
    setObjectName(QStringLiteral("newVersionWindow"));
    setWindowTitle(QString());
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setWindowModality(Qt::ApplicationModal);
    // Every control sits at fixed coordinates inside this size.
    setFixedSize(476, 161);
    platform::centreOnMainScreen(*this);
}

void newVersionWindow::CreateControls()
{
    _CreateControls0();
}

void newVersionWindow::_CreateControls0()
{
    // The label and both buttons share this font.
    const QFont verdana = platform::font(QStringLiteral("Verdana"), 12);

    canvas1_ = new platform::Canvas(this);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setGeometry(15, 14, 125, 135);
    canvas1_->setBackdrop(platform::Pictures::fromResources(QStringLiteral("QBKicon128.tiff")));
    canvas1_->setFocusPolicy(Qt::NoFocus);

    staticText1_ = new QLabel(this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setGeometry(164, 38, 286, 47);
    // The application's name comes from the web; it is shown as it stands, never as markup.
    staticText1_->setTextFormat(Qt::PlainText);
    staticText1_->setWordWrap(true);
    staticText1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    staticText1_->setFont(verdana);
    staticText1_->setStyleSheet(QStringLiteral("color: black"));

    pushButton2_ = new QPushButton(QStringLiteral("Download Later"), this);
    pushButton2_->setObjectName(QStringLiteral("PushButton2"));
    pushButton2_->setGeometry(164, 97, 140, 20);
    pushButton2_->setFont(verdana);
    connect(pushButton2_, &QPushButton::clicked, this, &newVersionWindow::PushButton2_Action);

    pushButton1_ = new QPushButton(QStringLiteral("Download Now"), this);
    pushButton1_->setObjectName(QStringLiteral("PushButton1"));
    pushButton1_->setGeometry(310, 97, 140, 20);
    pushButton1_->setFont(verdana);
    // Marked default; keyPressEvent below also routes Return and Enter to it.
    pushButton1_->setDefault(true);
    connect(pushButton1_, &QPushButton::clicked, this, &newVersionWindow::PushButton1_Action);

    // Tab moves from Download Now to Download Later, and focus starts on Download Now.
    setTabOrder(pushButton1_, pushButton2_);
    pushButton1_->setFocus();
}

void newVersionWindow::keyPressEvent(QKeyEvent* event)
{
    // Return presses the default button; there is no cancel button, so Escape does nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click emits clicked, so this runs PushButton1_Action: the archive opens and the window
        // closes.
        pushButton1_->click();
        return;
    }
    // Every other key gets the base widget's handling.
    QWidget::keyPressEvent(event);
}

void newVersionWindow::PushButton1_Action()
{
    // Only the archive's address on our own site is opened; nothing downloaded is ever run.
    platform::interaction().openUrl(QUrl(Site::downloadArchive()));
    close();
}

void newVersionWindow::PushButton2_Action()
{
    // Closing alone; the check runs again at the next start.
    close();
}
