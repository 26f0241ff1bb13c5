/*
 * Builds a small sheet, set up through Sheets::becomeSheet, where the user picks comma or tab as
 * the export separator. OK asks for a file to save, passes the separator and path to Window1's
 * ExportData, and then closes the sheet whatever the choice; Cancel only closes it. Key presses go
 * first to Sheets::pressButtonForKey along with the OK and Cancel buttons.
 */
#include "exchange/exportWindow.h"

#include "exchange/Sheets.h"
#include "mainwindow/Window1.h"
#include "platform/Fonts.h"
#include "platform/Interaction.h"

#include <QKeyEvent>

exportWindow::exportWindow()
{
    Layout();
    CreateControls();
}

void exportWindow::Layout()
{
    setObjectName(QStringLiteral("exportWindow"));
    Sheets::becomeSheet(*this, QSize(267, 190));
}

void exportWindow::CreateControls()
{
    // One 12-point face serves the group box, the radio buttons and both buttons.
    const QFont font = platform::font(QStringLiteral("Lucida Grande"), 12);
    groupBox1_ = new QGroupBox(QStringLiteral("Export Format"), this);
    groupBox1_->setObjectName(QStringLiteral("GroupBox1"));
    groupBox1_->setGeometry(28, 36, 208, 98);
    groupBox1_->setFont(font);
    // The radio buttons stand inside the group box, placed by window coordinates.
    radioButton1_ = new QRadioButton(QStringLiteral("CSV (Comma separated)"), groupBox1_);
    radioButton1_->setObjectName(QStringLiteral("RadioButton1"));
    // Subtracting the group's origin turns window coordinates into the box's own, so (55, 71) less
    // (28, 36) puts the button at (27, 35) inside the box.
    radioButton1_->setGeometry(QRect(55, 71, 175, 20).translated(-groupBox1_->pos()));
    radioButton1_->setFont(font);
    // CSV starts checked. Both radio buttons share the group box as parent, so Qt lets only one of
    // them be checked at a time.
    radioButton1_->setChecked(true);
    radioButton2_ = new QRadioButton(QStringLiteral("Tab separated"), groupBox1_);
    radioButton2_->setObjectName(QStringLiteral("RadioButton2"));
    radioButton2_->setGeometry(QRect(55, 96, 161, 20).translated(-groupBox1_->pos()));
    radioButton2_->setFont(font);

    pushButton1_ = Sheets::pushButton(*this, QStringLiteral("PushButton1"), QStringLiteral("OK"), {150, 150, 80, 20}, font);
    // OK is the sheet's default button.
    pushButton1_->setDefault(true);
    pushButton2_ = Sheets::pushButton(*this, QStringLiteral("PushButton2"), QStringLiteral("Cancel"), {58, 150, 80, 20}, font);
    setTabOrder(radioButton1_, radioButton2_);
    setTabOrder(radioButton2_, pushButton1_);
    setTabOrder(pushButton1_, pushButton2_);
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(pushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
}

void exportWindow::keyPressEvent(QKeyEvent* event)
{
    // Keys that pressButtonForKey does not take go on to QWidget's usual handling.
    if (!Sheets::pressButtonForKey(*event, pushButton1_, pushButton2_))
        QWidget::keyPressEvent(event);
}

void exportWindow::PushButton1_Action()
{
    platform::SaveDialogRequest request;
    request.title = QStringLiteral("Save your data");
    request.prompt = QStringLiteral("Enter a filename");
    request.suggestedName = QStringLiteral("Quillbook Data");
    // An empty name means no file was chosen: nothing is exported, but the sheet still closes.
    const QString file = platform::interaction().chooseFileToSave(request);
    if (!file.isEmpty())
        Window1::instance().ExportData(RadioButton1().isChecked() ? QStringLiteral(",") : QStringLiteral("\t"), file);
    close();
}

void exportWindow::PushButton2_Action()
{
    close();
}
