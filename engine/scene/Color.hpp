#pragma once

#include "engine/core/Value.hpp"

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

/// For colour properties: text that Color::parse reads.
inline bool isColorValue(const Value& v) {
    return v.isText() && Color::parse(v.asText()).has_value();
}
inline constexpr const char* kColorRule = "a colour: six or eight hex digits, like \"ff8800\"";

} // namespace vantor
