#pragma once

#include <QColor>
#include <QString>
#include <QVarLengthArray>

#include <memory>
#include <vector>

namespace chart { class Picture; }

// One value of a series: X and Y value lists whose first entries are the
// point itself (further values serve the stacked and clustered types), and an
// optional data label drawn beside the point.
class GTDataPoint {
public:
    GTDataPoint(double x, double y);

    double XValue() const;
    double YValue() const;
    // 0.0 for an index outside the list.
    double XValue(int index) const;
    double YValue(int index) const;
    int XValueCount() const;
    int YValueCount() const;
    double XTotal() const;
    double YTotal() const;

    void Resolution(int dotsPerInch) { myResolution = dotsPerInch; }
    int Resolution() const { return myResolution; }

    // Appends a value.
    void extraYValue(double value);
    void extraXValue(double value);
    void swapXY();

    // Puts the data label into the picture's shape group when it fits there.
    void Render(chart::Picture& picture, int x, int y);

    QString textFont;
    QString text;
    int textSize = 10;
    QColor textColor = QColor(0, 0, 0);

protected:
    // A point usually holds one value of each and belongs to one series: they
    // stand inside the point, so a series of many points allocates little.
    QVarLengthArray<double, 1> myXValue;
    QVarLengthArray<double, 1> myYvalue;
    int myResolution = 72;

private:
    friend class GTSeries;
    // Series that keep a range over this point learn of each change, so they
    // recompute it from all points instead of extending it.
    void watchChanges(const std::shared_ptr<bool>& changed);
    void noteChange();
    QVarLengthArray<std::weak_ptr<bool>, 1> myWatchers;
};
