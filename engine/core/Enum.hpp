#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// The one table through which an enumeration converts to and from names.
struct EnumTable {
    std::string_view typeName;
    std::vector<std::string_view> members; // member i has the number i

    std::optional<int> find(std::string_view name) const {
        for (std::size_t i = 0; i < members.size(); ++i)
            if (members[i] == name) return static_cast<int>(i);
        return std::nullopt;
    }
    std::string_view nameOf(int v) const {
        return v >= 0 && static_cast<std::size_t>(v) < members.size() ? members[v]
                                                                      : std::string_view{};
    }
    /// "A, B, C": for errors that list the valid names.
    std::string list() const {
        std::string s;
        for (auto m : members) {
            if (!s.empty()) s += ", ";
            s += m;
        }
        return s;
    }
};

namespace detail {
std::vector<std::string_view> splitEnumNames(std::string_view text);
}

} // namespace vantor

/// Declares `enum class NAME { A, B, ... }` numbered from 0 together with its
/// name table, found by `vantorEnumTable(NAME{})`.
#define VANTOR_ENUM(NAME, ...)                                                                     \
    enum class NAME { __VA_ARGS__ };                                                               \
    inline const ::vantor::EnumTable& vantorEnumTable(NAME) {                                      \
        static const ::vantor::EnumTable table{#NAME,                                              \
                                               ::vantor::detail::splitEnumNames(#__VA_ARGS__)};    \
        return table;                                                                              \
    }
