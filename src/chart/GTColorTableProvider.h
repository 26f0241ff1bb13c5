#pragma once

#include <QColor>

// The source of segment colours for column, bar and pie series: the index is
// a value's position within its point (columns, bars) or the point's position
// within the series (pie slices); the engine never passes a negative one.
class GTColorTableProvider {
public:
    virtual ~GTColorTableProvider() = default;
    virtual QColor ColorForIndex(int index) = 0;
};
