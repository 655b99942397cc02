#pragma once

#include "engine/scene/Kind.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace vantor {

/// How an element's pixels meet what is drawn below them.
enum class Blend : std::uint8_t {
    Mix, ///< laid over it, covering it by their alpha
    Add, ///< added to it as light (colour times alpha), brightening to white
};

std::optional<Blend> parseBlend(std::string_view name);
std::string_view blendName(Blend b);

/// The `blend` property of a drawing kind: "mix" (the default) or "add".
template <class T> PropertyDef blendProperty() {
    return limited(
        prop<T>(
            "blend", ValueType::Text, [](const T& n) { return std::string(blendName(n.blend())); },
            [](T& n, const Value& v) {
                if (auto b = parseBlend(v.asText())) n.setBlend(*b);
            }),
        [](const Value& v) { return v.isText() && parseBlend(v.asText()).has_value(); },
        "\"mix\" or \"add\"");
}

} // namespace vantor
