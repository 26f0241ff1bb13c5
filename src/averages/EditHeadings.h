#pragma once

#include "platform/Canvas.h"
#include "platform/SingleWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QWidget>

#include <array>

// The headings editor: the three meal labels and the weight label of the
// main window's header band, and the headings of day-table columns 1 to 9.
// "Apply", "Restore Default Headings" and the close box write the headings
// file, and the two buttons also change the main window at once; "Cancel"
// leaves both as they were.
class EditHeadings : public QWidget, public platform::SingleWindow<EditHeadings> {
    Q_OBJECT
public:
    EditHeadings();

    platform::Canvas& Canvas1() { return *canvas1_; }
    // TextField1 to TextField13, in the order of the headings file.
    QLineEdit& TextField(int number) { return *textField_[size_t(number)]; }
    QLineEdit& TextField1() { return TextField(1); }
    QLineEdit& TextField2() { return TextField(2); }
    QLineEdit& TextField3() { return TextField(3); }
    QLineEdit& TextField4() { return TextField(4); }
    QLineEdit& TextField5() { return TextField(5); }
    QLineEdit& TextField6() { return TextField(6); }
    QLineEdit& TextField7() { return TextField(7); }
    QLineEdit& TextField8() { return TextField(8); }
    QLineEdit& TextField9() { return TextField(9); }
    QLineEdit& TextField10() { return TextField(10); }
    QLineEdit& TextField11() { return TextField(11); }
    QLineEdit& TextField12() { return TextField(12); }
    QLineEdit& TextField13() { return TextField(13); }
    QLabel& Label1() { return *label1_; }
    QPushButton& PushButton1() { return *pushButton_[1]; }
    QPushButton& PushButton2() { return *pushButton_[2]; }
    QPushButton& PushButton3() { return *pushButton_[3]; }

    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void Event_Close();
    void Event_Open();

    void SaveHeadings();
    void getHeadings();

protected:
    void closeEvent(QCloseEvent* event) override { closing(event); }

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    QLineEdit* textField(int number, const QRect& geometry, const QString& text, Qt::Alignment alignment);
    QPushButton* pushButton(int number, const QRect& geometry, const QString& caption);
    QStringList headings() const;
    void setHeadings(const QStringList& headings);

    platform::Canvas* canvas1_ = nullptr;
    std::array<QLineEdit*, 14> textField_{};
    QLabel* label1_ = nullptr;
    std::array<QPushButton*, 4> pushButton_{};
    bool cancelled_ = false;
};
