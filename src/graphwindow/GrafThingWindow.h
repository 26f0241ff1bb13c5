#pragma once

#include "platform/Canvas.h"
#include "platform/SingleWindow.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSizeF>
#include <QWidget>

#include <array>
#include <memory>

class AutoButton;
class GTGraph;

// The graph of the days selected in the day table: the glucose chart of the
// daily averages and the test periods whose boxes are checked, or the weight
// chart; built when the window opens and after every click on a period box
// or the weight button, painted as built, and printed on one page.
class GrafThingWindow : public QWidget, public platform::SingleWindow<GrafThingWindow> {
    Q_OBJECT
public:
    GrafThingWindow();
    ~GrafThingWindow() override;

    // True while the window shows the weight chart.
    bool graphWeight = false;

    platform::Canvas& Canvas1() { return *canvas1_; }
    QLabel& StaticText7() { return *staticText7_; }
    AutoButton& Canvas3() { return *canvas3_; }
    AutoButton& Canvas2() { return *canvas2_; }
    QPushButton& PushButton2() { return *pushButton2_; }
    QLabel& StaticText8() { return *staticText8_; }
    QGroupBox& GroupBox3() { return *groupBox3_; }
    // CheckBox13 to CheckBox6: the period boxes from "Daily Averages" down.
    QCheckBox& CheckBox(int number) { return *checkBox_[size_t(number)]; }
    // A box's caption as the user wrote it: an "&" in a heading is shown, not
    // taken for a shortcut mark.
    QString caption(int box) const;
    QCheckBox& CheckBox13() { return CheckBox(13); }
    QCheckBox& CheckBox12() { return CheckBox(12); }
    QCheckBox& CheckBox11() { return CheckBox(11); }
    QCheckBox& CheckBox10() { return CheckBox(10); }
    QCheckBox& CheckBox9() { return CheckBox(9); }
    QCheckBox& CheckBox8() { return CheckBox(8); }
    QCheckBox& CheckBox7() { return CheckBox(7); }
    QCheckBox& CheckBox6() { return CheckBox(6); }
    // Rectangle1 to Rectangle8: the colour swatches, from "Daily Averages" down.
    QFrame& Rectangle(int number) { return *rectangle_[size_t(number)]; }

    // The chart last built; absent before the first build.
    const std::shared_ptr<GTGraph>& chart() const { return grafThing1; }

    void Canvas1_Paint(QPainter& painter);
    void Canvas3_Action();
    void Canvas2_Action();
    void PushButton2_Action();
    void CheckBox13_Action();
    void CheckBox12_Action();
    void CheckBox11_Action();
    void CheckBox10_Action();
    void CheckBox9_Action();
    void CheckBox8_Action();
    void CheckBox7_Action();
    void CheckBox6_Action();
    void AddMenuHandlers();
    void Event_Open();
    void Event_Close() {}
    bool filePrint_Action();
    void setLineDefault();
    void getheadings();

    // The period boxes in the order of the chart's series 1 to 8, and the
    // colour of each series' line, swatch and legend entry.
    static constexpr std::array<int, 8> kPeriodBoxes{13, 12, 11, 10, 9, 8, 7, 6};
    static QColor seriesColor(int series);
    // Every series marks its days with a symbol this size; the daily
    // average's line is drawn with the wider pen. Both in 72-dpi units.
    static constexpr int kPlotSymbolSize = 5;
    static constexpr int kAveragePenSize = 2;

protected:
    void closeEvent(QCloseEvent* event) override { closing(event); }
    void resizeEvent(QResizeEvent* event) override;

    std::shared_ptr<GTGraph> grafThing1;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void bindControls();
    void periodBoxClicked();
    // How far the print button's page draws, in page units: the chart's
    // band and, under the glucose chart, the legend.
    QSizeF printedSize(const QPainter& page) const;
    void drawLegend(QPainter& page) const;

    platform::Canvas* canvas1_ = nullptr;
    QLabel* staticText7_ = nullptr;
    AutoButton* canvas3_ = nullptr;
    AutoButton* canvas2_ = nullptr;
    QPushButton* pushButton2_ = nullptr;
    QLabel* staticText8_ = nullptr;
    QGroupBox* groupBox3_ = nullptr;
    std::array<QCheckBox*, 14> checkBox_{};
    std::array<QFrame*, 9> rectangle_{};
};
