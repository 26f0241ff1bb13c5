#pragma once

#include "platform/Canvas.h"
#include "platform/SingleWindow.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringView>
#include <QTabWidget>
#include <QWidget>

#include <array>

// The preferences: the four thresholds of the indicator bands, the light
// switch and the three print options. Every change goes straight into
// Globals; every close writes the preferences file.
class PrefsWindow : public QWidget, public platform::SingleWindow<PrefsWindow> {
    Q_OBJECT
public:
    PrefsWindow();

    QTabWidget& TabPanel1() { return *tabPanel1_; }
    QCheckBox& CheckBox1() { return *checkBox_[1]; }
    // Canvas1 to Canvas5: the band pictures, from "Too High" down.
    platform::Canvas& Canvas(int number) { return *canvas_[size_t(number)]; }
    platform::Canvas& Canvas1() { return Canvas(1); }
    platform::Canvas& Canvas2() { return Canvas(2); }
    platform::Canvas& Canvas3() { return Canvas(3); }
    platform::Canvas& Canvas4() { return Canvas(4); }
    platform::Canvas& Canvas5() { return Canvas(5); }
    QLabel& StaticText(int number) { return *staticText_[size_t(number)]; }
    QLabel& StaticText1() { return StaticText(1); }
    QLabel& StaticText2() { return StaticText(2); }
    QLabel& StaticText3() { return StaticText(3); }
    QLabel& StaticText4() { return StaticText(4); }
    QLabel& StaticText5() { return StaticText(5); }
    // EditField1 to EditField4: the thresholds; EditField5 lies outside the window.
    QLineEdit& EditField(int number) { return *editField_[size_t(number)]; }
    QLineEdit& EditField1() { return EditField(1); }
    QLineEdit& EditField2() { return EditField(2); }
    QLineEdit& EditField3() { return EditField(3); }
    QLineEdit& EditField4() { return EditField(4); }
    QLabel& StaticText6() { return StaticText(6); }
    QCheckBox& CheckBox2() { return *checkBox_[2]; }
    QCheckBox& CheckBox3() { return *checkBox_[3]; }
    QCheckBox& CheckBox4() { return *checkBox_[4]; }
    QLabel& StaticText7() { return StaticText(7); }
    QPushButton& PushButton1() { return *pushButton1_; }
    QLineEdit& EditField5() { return EditField(5); }

    void CheckBox1_Action();
    void CheckBox1_Open();
    // The four threshold fields share their handlers; number is 1 to 4.
    void EditField_TextChange(int number);
    void EditField_Open(int number);
    bool EditField_KeyDown(int number, QStringView key);
    void CheckBox2_Action();
    void CheckBox3_Action();
    void CheckBox4_Action();
    void PushButton1_Action();
    void Event_Close();
    void Event_Open();

    // The threshold a field edits.
    static double& threshold(int number);
    // Whether a threshold field takes the key: ".0123456789" and backspace.
    static bool acceptsThresholdKey(QStringView key);

protected:
    void closeEvent(QCloseEvent* event) override { closing(event); }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void openControls();
    void bindControls();
    void showTab(int index);
    QLabel* label(int number, const QRect& geometry, const QString& text);
    QLineEdit* field(int number, const QRect& geometry, const QString& text);
    QCheckBox* checkBox(int number, const QRect& geometry, const QString& caption);

    QTabWidget* tabPanel1_ = nullptr;
    std::array<QCheckBox*, 5> checkBox_{};
    std::array<platform::Canvas*, 6> canvas_{};
    std::array<QLabel*, 8> staticText_{};
    std::array<QLineEdit*, 6> editField_{};
    QPushButton* pushButton1_ = nullptr;
    // The controls standing on each tab, shown while their tab is.
    std::array<QList<QWidget*>, 2> tabControls_;
};
