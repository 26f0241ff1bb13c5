#pragma once

#include <stdexcept>
#include <string>

namespace chart {

// Raised where the engine is handed no object where it needs one (a null
// series, label or point), before the absent entry can reach a drawing pass.
class MissingObjectError : public std::invalid_argument {
public:
    explicit MissingObjectError(const std::string& what) : std::invalid_argument(what) {}
};

} // namespace chart
