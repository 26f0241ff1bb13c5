#pragma once

#include <QString>

// The hook for tick labels the built-in tick types cannot make: an axis of
// tick type 99 asks its formatter for the text of every tick.
class GTCustomTickFormatter {
public:
    virtual ~GTCustomTickFormatter() = default;
    virtual QString FormatValue(double value) = 0;
};
