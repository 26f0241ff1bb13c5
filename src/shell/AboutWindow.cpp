/*
 * Builds and shows a fixed-size about window centred on the main screen: an icon canvas above two
 * centred labels, the program name in bold and the letter v followed by Version::ownVersion().
 */
#include "shell/AboutWindow.h"

#include "core/Version.h"
#include "platform/Fonts.h"
#include "platform/Picture.h"
#include "platform/WindowPlacement.h"

AboutWindow::AboutWindow()
{
    Layout();
    CreateControls();
    // Shows itself at the end of construction, so creating the window is enough to display it.
    show();
}

void AboutWindow::Layout()
{
    setObjectName(QStringLiteral("AboutWindow"));
    setWindowTitle(QStringLiteral("About Quillbook"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // The size is fixed, and the controls below are placed at fixed positions within it.
    setFixedSize(224, 209);
    platform::centreOnMainScreen(*this);
}

void AboutWindow::CreateControls()
{
    canvas1_ = new platform::Canvas(this);
    canvas1_->setObjectName(QStringLiteral("Canvas1"));
    canvas1_->setGeometry(83, 32, 59, 68);
    canvas1_->setBackdrop(platform::Pictures::fromResources(QStringLiteral("QBKiconMed3.tif"), true));

    // One helper for both labels: the same left edge, width, centring and colour, differing only
    // in top, text and weight.
    auto label = [this](const char* name, int top, const QString& text, bool bold) {
        auto* created = new QLabel(text, this);
        created->setObjectName(QString::fromLatin1(name));
        created->setGeometry(14, top, 197, 20);
        created->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        created->setFont(platform::font(QStringLiteral("Lucida Grande"), 12, bold));
        created->setStyleSheet(QStringLiteral("color: black"));
        return created;
    };
    staticText1_ = label("StaticText1", 118, QStringLiteral("Quillbook"), true);
    staticText2_ = label("StaticText2", 141, QStringLiteral("v") + Version::ownVersion(), false);
}
