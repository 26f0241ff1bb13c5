/*
 * Builds the import sheet, where the user picks comma or tab and then a file to read. theDelim
 * holds the word "comma" or "tab" while the sheet is open: Event_Open sets it to "comma" and the
 * radio buttons' clicks change it. OK turns that word into a separator, reads the chosen file as
 * text, and hands the text to appendRows. appendRows splits it into rows and adds them to the main
 * window's day list in batches. The sheet then closes, and a file that could not be read as text
 * is reported only after that.
 */
#include "exchange/importWindow.h"

#include "core/DelimitedText.h"
#include "exchange/Sheets.h"
#include "mainwindow/Window1.h"
#include "platform/Fonts.h"
#include "platform/Interaction.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>

#include <deque>
#include <vector>

namespace {
// Number of rows held back before each call to the list's addRows.
const int kRowsPerBatch = 4096;
} // namespace

importWindow::importWindow()
{
    Layout();
    CreateControls();
}

void importWindow::Layout()
{
    setObjectName(QStringLiteral("importWindow"));
    Sheets::becomeSheet(*this, QSize(373, 147));
}

void importWindow::CreateControls()
{
    const QFont font = platform::font(QStringLiteral("System"));
    pushButton1_ = Sheets::pushButton(*this, QStringLiteral("PushButton1"), QStringLiteral("OK"), {262, 107, 80, 20}, font);
    pushButton2_ = Sheets::pushButton(*this, QStringLiteral("PushButton2"), QStringLiteral("Cancel"), {172, 107, 80, 20}, font);
    radioButton1_ = new QRadioButton(QStringLiteral("Comma separted (CSV) data"), this);
    radioButton1_->setObjectName(QStringLiteral("RadioButton1"));
    radioButton1_->setGeometry(78, 48, 217, 20);
    radioButton1_->setFont(font);
    // CSV starts checked, which matches the "comma" that Event_Open sets.
    radioButton1_->setChecked(true);
    radioButton2_ = new QRadioButton(QStringLiteral("Tab delimited data"), this);
    radioButton2_->setObjectName(QStringLiteral("RadioButton2"));
    radioButton2_->setGeometry(78, 75, 217, 20);
    radioButton2_->setFont(font);
    staticText1_ = new QLabel(QStringLiteral("Select the format of the data to be imported:"), this);
    staticText1_->setObjectName(QStringLiteral("StaticText1"));
    staticText1_->setGeometry(30, 22, 312, 20);
    // A point smaller than the desktop's own face, whose bold is wider than
    // the label's 312 pixels at its usual size.
    staticText1_->setFont(platform::font(QStringLiteral("System"), 12, true));
    staticText1_->setStyleSheet(QStringLiteral("color: black"));
    // The label's text cannot be selected or clicked.
    staticText1_->setTextInteractionFlags(Qt::NoTextInteraction);

    // Tab runs through OK, Cancel and then the two formats.
    setTabOrder(pushButton1_, pushButton2_);
    setTabOrder(pushButton2_, radioButton1_);
    setTabOrder(radioButton1_, radioButton2_);
    connect(pushButton1_, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(pushButton2_, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    // clicked fires on the user's click, not when code calls setChecked.
    connect(radioButton1_, &QRadioButton::clicked, this, [this] { RadioButton1_Action(); });
    connect(radioButton2_, &QRadioButton::clicked, this, [this] { RadioButton2_Action(); });
}

void importWindow::Event_Open()
{
    // Each opening of the sheet starts with "comma".
    theDelim = QStringLiteral("comma");
}

void importWindow::keyPressEvent(QKeyEvent* event)
{
    // OK is not the default button: Return presses nothing.
    if (!Sheets::pressButtonForKey(*event, nullptr, pushButton2_))
        QWidget::keyPressEvent(event);
}

void importWindow::RadioButton1_Action()
{
    // A click that leaves the button unchecked changes nothing.
    if (radioButton1_->isChecked())
        theDelim = QStringLiteral("comma");
}

void importWindow::RadioButton2_Action()
{
    if (radioButton2_->isChecked())
        theDelim = QStringLiteral("tab");
}

void importWindow::PushButton1_Action()
{
    // Any word but "comma" gives a tab. From here on, theDelim holds the separator character
    // itself instead of a word.
    const QChar separator = theDelim == u"comma" ? QChar(u',') : QChar(u'\t');
    theDelim = separator;
    const QString file = platform::interaction().chooseFileToOpen({QStringLiteral("Select glucose readings data file"),
                                                                   QStringLiteral("txt")});
    const platform::FileContents contents = platform::readTextFile(file);
    // Rows are added only when the file was read. Any other outcome imports nothing, and only an
    // unreadable file is reported below.
    if (contents.reading == platform::FileReading::Read)
        appendRows(contents.text, separator);
    close();
    // Told once the sheet is gone, over the main window, which then has the
    // keyboard again when the message goes.
    if (contents.reading == platform::FileReading::Unreadable)
        tellUnreadable(file, contents.reason);
}

// A file that is not text (a program, a picture) would become rows of
// garbage that the day table's reader then refuses at the next start.
void importWindow::tellUnreadable(const QString& file, const QString& reason)
{
    // The message gives the file's name, its folder written with the platform's own separators,
    // and the reason the reader gave.
    const QFileInfo info(file);
    platform::showMessage(QStringLiteral("Quillbook could not read \"%1\" in %2 (%3), so it has imported nothing.")
                              .arg(info.fileName(), QDir::toNativeSeparators(info.absolutePath()), reason));
}

void importWindow::PushButton2_Action()
{
    close();
}

void importWindow::appendRows(QStringView text, QChar separator)
{
    platform::ListBox& list = Window1::instance().ListBox1();
    // Each call to next fills fields with one row of exactly kFields views. Views of fields that
    // had to be decoded point into strings kept in decoded.
    DelimitedText::Rows rows(text, separator);
    std::array<QStringView, DelimitedText::kFields> fields;
    std::vector<QStringView> batch;
    batch.reserve(size_t(kRowsPerBatch) * DelimitedText::kFields);
    // Fields that had to be decoded live here until their batch is added.
    std::deque<QString> decoded;
    while (rows.next(fields, decoded)) {
        batch.insert(batch.end(), fields.begin(), fields.end());
        // After 4096 rows the batch is handed to the list. decoded is cleared only after addRows
        // has used the views that point into it.
        if (batch.size() >= size_t(kRowsPerBatch) * DelimitedText::kFields) {
            list.addRows(batch, DelimitedText::kFields);
            batch.clear();
            decoded.clear();
        }
    }
    // Rows left over from the last partial batch are added here. Text with no rows adds nothing.
    if (!batch.empty())
        list.addRows(batch, DelimitedText::kFields);
}
