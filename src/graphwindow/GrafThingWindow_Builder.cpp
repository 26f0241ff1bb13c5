// The graph window's share that builds its chart from the selected days.
#include "graphwindow/GrafThingWindow.h"

#include "chart/GTAxis.h"
#include "chart/GTCustomTickFormatter.h"
#include "chart/GTGraph.h"
#include "chart/GTSeries.h"
#include "core/GraphData.h"
#include "mainwindow/Window1.h"

#include <cmath>

namespace {

// The day table as the graph reads it.
class DayTableRows : public GraphData::DayRows {
public:
    explicit DayTableRows(const platform::ListBox& list) : list_(list) {}
    std::vector<int> selectedRows() const override { return list_.selectedRows(); }
    QString text(int row, int column) const override { return list_.cell(row, column); }
    double number(int row, int column) const override { return list_.cellNumber(row, column); }

private:
    const platform::ListBox& list_;
};

// The labels along the glucose chart's days: the n-th selected day's date
// text at the value n, nothing between days or beyond them.
class DayLabels : public GTCustomTickFormatter {
public:
    explicit DayLabels(std::vector<QString> dates) : dates_(std::move(dates)) {}
    QString FormatValue(double value) override
    {
        const double day = std::round(value);
        if (std::fabs(value - day) > 1e-6 || day < 1 || day > double(dates_.size()))
            return {};
        return dates_[std::size_t(day) - 1];
    }

private:
    std::vector<QString> dates_;
};

using SeriesSet = std::array<std::shared_ptr<GTSeries>, GraphData::kSeriesCount>;

QString dateRange(const GraphData::Graph& data)
{
    return QStringLiteral("Date Range: ") + data.firstDate + QStringLiteral(" - ") + data.lastDate;
}

void addPoints(GTSeries& series, const std::vector<GraphData::Point>& points)
{
    for (const GraphData::Point& point : points)
        series.AddDataValue(point.x, point.y);
}

void hideTicksAndLabels(GTAxis& axis)
{
    axis.tickLabelsVisible(false);
    axis.ticksVisible = false;
}

// Series 1 carries the chart's axes: the glucose scale in readable steps,
// and the selected days, each labelled with its date where there is room.
void buildGlucoseChart(GTGraph& chart, const SeriesSet& series, const GraphData::Graph& data,
                       const std::array<bool, 8>& checked)
{
    GTSeries& averages = *series[0];
    if (checked[0])
        addPoints(averages, data.points[0]);
    GTAxis& days = *averages.XAxis();
    days.text(dateRange(data));
    days.SetRange(1, data.selectedDays);
    days.tickIncrement(data.dayStep);
    days.CustomFormatter(std::make_shared<DayLabels>(data.dayLabels));
    GTAxis& glucose = *averages.YAxis();
    glucose.text(QStringLiteral("Blood Glucose"));
    averages.SetYRange(0, data.topValue);
    glucose.tickIncrement(data.glucoseStep);
    chart.addSeries(series[0]);

    for (std::size_t period = 1; period < 8; ++period) {
        if (!checked[period])
            continue;
        GTSeries& readings = *series[period];
        addPoints(readings, data.points[period]);
        // The days are labelled once, along series 1's axis.
        hideTicksAndLabels(*readings.XAxis());
        readings.SetYRange(0, data.topValue);
        hideTicksAndLabels(*readings.YAxis());
        chart.addSeries(series[period]);
    }
}

void buildWeightChart(GTGraph& chart, const SeriesSet& series, const GraphData::Graph& data)
{
    GTSeries& weights = *series[8];
    addPoints(weights, data.points[8]);
    GTAxis& days = *weights.XAxis();
    days.text(dateRange(data));
    days.tickIncrement(1);
    days.tickLabelsVisible(false);
    weights.SetYRange(data.weightBottom, data.weightTop);
    weights.YAxis()->text(QStringLiteral("Weight"));
    weights.YAxis()->tickIncrement(data.weightStep);
    chart.addSeries(series[8]);
}

} // namespace

void GrafThingWindow::setLineDefault()
{
    GraphData::Choice choice;
    choice.weight = graphWeight;
    for (std::size_t series = 0; series < kPeriodBoxes.size(); ++series)
        choice.periods[series] = checkBox_[size_t(kPeriodBoxes[series])]->isChecked();
    const GraphData::Graph data = GraphData::build(DayTableRows(Window1::instance().ListBox1()), choice);

    grafThing1 = std::make_shared<GTGraph>();
    GTGraph& chart = *grafThing1;
    chart.text(QStringLiteral("Quillbook® Graph"));
    chart.textColor = QColor(0, 0, 255);
    chart.textFont = QStringLiteral("Verdana");
    chart.textSize(14);
    chart.titleVisible = true;
    // The title stands 20 points below the top, in room of its own above the plot.
    chart.titleTopMargin(20);

    SeriesSet series;
    for (auto& made : series)
        made = std::make_shared<GTSeries>(0);
    for (std::size_t i = 0; i < series.size(); ++i) {
        series[i]->myPenColor = seriesColor(int(i) + 1);
        if (i == 0)
            series[i]->PenSize(kAveragePenSize);
    }
    for (auto& made : series) {
        made->PlotSymbol(2);
        made->PlotSymbolSize(kPlotSymbolSize);
    }
    chart.hasBackColor = true;
    chart.backColor = QColor(212, 217, 255);

    if (graphWeight) {
        buildWeightChart(chart, series, data);
        canvas1_->update();
    } else {
        buildGlucoseChart(chart, series, data, choice.periods);
    }
}
