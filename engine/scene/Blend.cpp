/*
 * Turns blend modes into their words and back; an unknown word parses to nullopt.
 */
#include "engine/scene/Blend.hpp"

namespace vantor {

std::optional<Blend> parseBlend(std::string_view name) {
    if (name == "mix") return Blend::Mix;
    if (name == "add") return Blend::Add;
    return std::nullopt;
}

std::string_view blendName(Blend b) {
    return b == Blend::Add ? "add" : "mix";
}

} // namespace vantor
