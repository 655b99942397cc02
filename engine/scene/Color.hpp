#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vantor {

/// A colour from its hex text ("2f2f2f", "#ff000080").
struct Color {
    double r = 1, g = 1, b = 1, a = 1;
    static std::optional<Color> parse(std::string_view hex);
    std::string hex() const;
};

} // namespace vantor
