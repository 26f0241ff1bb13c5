#pragma once

#include <QColor>
#include <QString>

namespace chart { class GraphicsContext; }

// Free text a chart draws over everything else, placed by fractions of the
// rectangle it is drawn in: x from the left edge, y (the baseline) from the top.
class GTLabel {
public:
    // Keeps the fractions as given, also outside 0 to 1.
    GTLabel(double x, double y, const QString& text);

    double x() const { return myX; }
    // Held within 0 to 1.
    void x(double fraction);
    double y() const { return myY; }
    void y(double fraction);
    int Resolution() const { return myResolution; }
    void Resolution(int dotsPerInch) { myResolution = dotsPerInch; }
    int textSize() const { return myTextSize; }
    void textSize(int points) { myTextSize = points; }

    void Render(chart::GraphicsContext& g, int x, int y, int w, int h);

    QString textFont;
    QColor textColor = QColor(0, 0, 0);
    QString text;

protected:
    int myTextSize = 12;
    double myX = 0;
    double myY = 0;
    int myResolution = 72;
};
