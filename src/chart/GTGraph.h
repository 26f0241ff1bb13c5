#pragma once

#include <QColor>
#include <QString>

#include <memory>
#include <vector>

class GTLabel;
class GTSeries;
namespace chart { class GraphicsContext; class Picture; }

// One chart: a title, four outer margins, its series and free labels in
// drawing order, and a drawing resolution. Draw lays it out and paints it
// into any graphics context in one pass.
class GTGraph {
public:
    GTGraph();

    // Lays out and paints the chart. With no series it throws
    // chart::OutOfRangeError before painting anything.
    void Draw(chart::GraphicsContext& g);

    // Both refuse an absent entry (chart::MissingObjectError).
    void addSeries(std::shared_ptr<GTSeries> series);
    void addLabel(std::shared_ptr<GTLabel> label);

    // Passes the resolution on to every series and every label.
    void Resolution(int dotsPerInch);
    int Resolution() const { return myResolution; }
    void textSize(int points) { myTextSize = points; }
    int textSize() const { return myTextSize; }
    // The first series of that name, or none.
    std::shared_ptr<GTSeries> Series(const QString& name) const;
    // The series at that position, or none outside 0 to count - 1.
    std::shared_ptr<GTSeries> Series(int index) const;
    void NormalizeRanges();
    int count() const { return int(mySeries.size()); }
    void titleTopMargin(int margin) { myTopTitleMargin = margin; }
    int titleTopMargin() const { return myTopTitleMargin; }
    void titleBottomMargin(int margin) { myBottomTitleMargin = margin; }
    int titleBottomMargin() const { return myBottomTitleMargin; }
    void text(const QString& title) { myTitleText = title; }
    QString text() const { return myTitleText; }

    // The fixed plot height of a pass while Globals::gPrintingOn is set.
    static constexpr int kPrintHeight = 450;

    QColor backColor;
    std::shared_ptr<chart::Picture> backdrop;
    QString textFont;
    QColor textColor;
    bool hasBackColor = false;
    int marginTop = 0;
    int marginBottom = 0;
    int marginLeft = 0;
    int marginRight = 0;
    bool titleVisible = false;

protected:
    int measureMyTitleHeight();
    void RenderMyTitle(chart::GraphicsContext& g, int x, int y, int width, int height);
    int measureMyTitleWidth();

    void paintBackdrop(chart::GraphicsContext& g, int left, int top, int plotWidth, int plotHeight);

    QString myTitleText;
    int myTextSize = 12;
    std::vector<std::shared_ptr<GTSeries>> mySeries;
    std::vector<std::shared_ptr<GTLabel>> myLabels;
    int myResolution = 72;
    int myTopTitleMargin = 0;
    int myBottomTitleMargin = 0;
};
