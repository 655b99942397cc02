#pragma once

#include "engine/core/Result.hpp"
#include "engine/core/Value.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vantor {

/// A value in a parsed prefab file: strict JSON, read-only, with each
/// object's members sorted by key (the last of equal keys wins), so it reads
/// exactly as the general JSON library reads the same text. Screens are
/// parsed when they are built, so this reader is made for speed: values are
/// small handles into their Document, strings point into its copy of the
/// text, and the general library only words the message when the text is
/// not valid JSON.
class PrefabJson {
  public:
    enum class Type : std::uint8_t { Null, Bool, Int, Real, String, Array, Object };
    struct Member;
    class Document;

    /// Parses a whole text. The error is the JSON library's message.
    static Result<Document> parse(std::string_view text);
    /// The same, the document keeping the text itself instead of a copy.
    static Result<Document> parseOwned(std::string text);
    /// The same values as a document the JSON library holds.
    static Result<Document> fromNlohmann(const nlohmann::json& j);

    Type type() const { return m_type; }
    bool is_null() const { return m_type == Type::Null; }
    bool is_boolean() const { return m_type == Type::Bool; }
    bool is_number() const { return m_type == Type::Int || m_type == Type::Real; }
    bool is_number_integer() const { return m_type == Type::Int; }
    bool is_string() const { return m_type == Type::String; }
    bool is_array() const { return m_type == Type::Array; }
    bool is_object() const { return m_type == Type::Object; }

    bool asBool() const { return m_type == Type::Bool && m_u.b; }
    std::int64_t asInt() const;
    double asNumber() const;
    /// The text of a string, "" for anything else.
    std::string_view view() const {
        return m_type == Type::String ? std::string_view(m_u.text, m_size) : "";
    }
    std::string asString() const { return std::string(view()); }

    /// Members of an object or items of an array; 0 for the rest.
    std::size_t size() const {
        return m_type == Type::Array || m_type == Type::Object ? m_size : 0;
    }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    /// An object's member, or a null value when there is none.
    const PrefabJson& operator[](std::string_view key) const;
    const PrefabJson& operator[](const char* key) const { return (*this)[std::string_view(key)]; }
    /// An array's item, or a null value past the end.
    const PrefabJson& operator[](std::size_t i) const;
    const PrefabJson& operator[](int i) const { return (*this)[static_cast<std::size_t>(i)]; }
    const PrefabJson* find(std::string_view key) const;

    /// Iterates an array's items (`*it`) or an object's members
    /// (`it.key()`, `it.value()`) in key order.
    class const_iterator {
      public:
        explicit const_iterator(const Member* m) : m_m(m) {}
        const PrefabJson& operator*() const;
        const PrefabJson* operator->() const { return &**this; }
        std::string key() const;
        std::string_view keyView() const;
        const PrefabJson& value() const { return **this; }
        const_iterator& operator++();
        bool operator==(const const_iterator& o) const { return m_m == o.m_m; }
        bool operator!=(const const_iterator& o) const { return m_m != o.m_m; }

      private:
        const Member* m_m;
    };
    const_iterator begin() const;
    const_iterator end() const;

    /// Compact JSON text, as the JSON library writes it (for messages).
    std::string dump() const;
    nlohmann::json toNlohmann() const;
    /// The engine value: a two-number array is a point, other arrays lists.
    Value toValue() const;

  private:
    friend struct PrefabJsonReader;
    static Result<Document> parse(std::string_view text, std::string* owned);
    Type m_type = Type::Null;
    std::uint32_t m_size = 0; // members, items or bytes of text
    union {
        bool b;
        std::int64_t i;
        double d;
        const char* text;
        const Member* members;
    } m_u{};
};

struct PrefabJson::Member {
    const char* key = nullptr;
    std::uint32_t keyLength = 0;
    PrefabJson value;
    std::string_view keyView() const { return {key, keyLength}; }
};

/// Owns a parsed text: its copy of the text, decoded strings and members.
class PrefabJson::Document {
  public:
    const PrefabJson& root() const { return m_root; }

  private:
    friend class PrefabJson;
    friend struct PrefabJsonReader;
    PrefabJson m_root;
    std::vector<std::unique_ptr<char[]>> m_blocks;
    std::string m_text; // the text, when the document keeps it (never a short one)
};

inline const PrefabJson& PrefabJson::const_iterator::operator*() const {
    return m_m->value;
}
inline std::string PrefabJson::const_iterator::key() const {
    return std::string(m_m->keyView());
}
inline std::string_view PrefabJson::const_iterator::keyView() const {
    return m_m->keyView();
}
inline PrefabJson::const_iterator& PrefabJson::const_iterator::operator++() {
    ++m_m;
    return *this;
}
inline PrefabJson::const_iterator PrefabJson::begin() const {
    return const_iterator(m_type == Type::Array || m_type == Type::Object ? m_u.members : nullptr);
}
inline PrefabJson::const_iterator PrefabJson::end() const {
    return const_iterator(m_type == Type::Array || m_type == Type::Object ? m_u.members + m_size
                                                                          : nullptr);
}

} // namespace vantor
