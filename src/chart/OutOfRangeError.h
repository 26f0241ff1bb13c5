#pragma once

#include <stdexcept>
#include <string>

namespace chart {

// Raised where the engine reads a list outside its range, as a chart drawn
// without any series does; callers catch it instead of the program ending.
class OutOfRangeError : public std::out_of_range {
public:
    explicit OutOfRangeError(const std::string& what) : std::out_of_range(what) {}
};

} // namespace chart
