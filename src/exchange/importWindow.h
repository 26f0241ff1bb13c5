#pragma once

#include "platform/SingleWindow.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStringView>
#include <QWidget>

// The import sheet: comma or tab, then a file whose lines become days at
// the end of the day table.
class importWindow : public QWidget, public platform::SingleWindow<importWindow> {
    Q_OBJECT
public:
    importWindow();

    // "comma" or "tab" while the sheet is open; the separator itself once OK is pressed.
    QString theDelim;

    QPushButton& PushButton1() { return *pushButton1_; }
    QPushButton& PushButton2() { return *pushButton2_; }
    QRadioButton& RadioButton1() { return *radioButton1_; }
    QRadioButton& RadioButton2() { return *radioButton2_; }
    QLabel& StaticText1() { return *staticText1_; }

    void Event_Open();
    void Event_Close() {}
    void RadioButton1_Action();
    void RadioButton2_Action();
    void PushButton1_Action();
    void PushButton2_Action();

    // Appends a row at the end of the day table for each line of the text,
    // as code sets cells: no edit or selection event, no averages, no sort
    // keys, nothing written.
    static void appendRows(QStringView text, QChar separator);

protected:
    void closeEvent(QCloseEvent* event) override { closing(event); }
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Layout();
    void CreateControls();
    static void tellUnreadable(const QString& file, const QString& reason);

    QPushButton* pushButton1_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
    QRadioButton* radioButton1_ = nullptr;
    QRadioButton* radioButton2_ = nullptr;
    QLabel* staticText1_ = nullptr;
};
