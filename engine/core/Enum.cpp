/*
 * Cuts a comma-separated list into trimmed names that are views into the given text, so that text
 * must outlive them.
 */
#include "engine/core/Enum.hpp"

namespace vantor::detail {

std::vector<std::string_view> splitEnumNames(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t pos = 0;
    while (pos <= text.size()) {
        std::size_t comma = text.find(',', pos);
        if (comma == std::string_view::npos) comma = text.size();
        std::string_view item = text.substr(pos, comma - pos);
        while (!item.empty() && (item.front() == ' ' || item.front() == '\n'))
            item.remove_prefix(1);
        while (!item.empty() && (item.back() == ' ' || item.back() == '\n'))
            item.remove_suffix(1);
        // Empty pieces are dropped, so "A, B," gives two names, not three.
        if (!item.empty()) out.push_back(item);
        pos = comma + 1;
    }
    return out;
}

} // namespace vantor::detail
