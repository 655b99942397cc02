#pragma once

#include "engine/core/Vec2.hpp"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace vantor {

class Value;
using ValueList = std::vector<Value>;

/// The types a field, property or argument can have.
enum class ValueType { Null, Bool, Int, Real, Text, Point, List, Enum, Any };

std::string_view valueTypeName(ValueType t);

/// A dynamically typed value: what prefabs, animation keys, operation
/// arguments and the runner's `get` exchange with the typed C++ code.
class Value {
  public:
    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : m_v(v) {}
    Value(int v) : m_v(static_cast<std::int64_t>(v)) {}
    Value(std::int64_t v) : m_v(v) {}
    Value(double v) : m_v(v) {}
    Value(const char* v) : m_v(std::string(v)) {}
    Value(std::string v) : m_v(std::move(v)) {}
    Value(std::string_view v) : m_v(std::string(v)) {}
    Value(Vec2 v) : m_v(v) {}
    Value(ValueList v) : m_v(std::make_shared<ValueList>(std::move(v))) {}

    ValueType type() const;
    bool isNull() const { return std::holds_alternative<std::monostate>(m_v); }
    bool isBool() const { return std::holds_alternative<bool>(m_v); }
    bool isInt() const { return std::holds_alternative<std::int64_t>(m_v); }
    bool isReal() const { return std::holds_alternative<double>(m_v); }
    bool isNumber() const { return isInt() || isReal(); }
    bool isText() const { return std::holds_alternative<std::string>(m_v); }
    bool isPoint() const { return std::holds_alternative<Vec2>(m_v); }
    bool isList() const { return std::holds_alternative<std::shared_ptr<ValueList>>(m_v); }

    bool asBool() const { return isBool() ? std::get<bool>(m_v) : false; }
    std::int64_t asInt() const;
    double asReal() const;
    const std::string& asText() const;
    /// The text moved out, leaving this value's text empty (a copy of
    /// asText() for any other type).
    std::string takeText() {
        if (isText()) return std::move(std::get<std::string>(m_v));
        return asText();
    }
    Vec2 asPoint() const { return isPoint() ? std::get<Vec2>(m_v) : Vec2{}; }
    const ValueList& asList() const;

    bool operator==(const Value& o) const;

    /// Linear blend of two numbers or points; anything else steps at w >= 1.
    static Value lerp(const Value& a, const Value& b, double w);

    /// JSON as the runner prints it: [x, y] for points.
    nlohmann::json toJson() const;
    /// From prefab JSON: a two-number array is a point, other arrays lists.
    static Value fromJson(const nlohmann::json& j);
    /// How the debug overlays print values: "True", "False", "Null", "(x, y)".
    std::string toDisplayString() const;

  private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Vec2,
                 std::shared_ptr<ValueList>>
        m_v;
};

/// Converts `v` to the given type where the conversion loses nothing that
/// matters (a whole number where a real is wanted, a two-number list where a
/// point is wanted). Returns none when the value does not fit.
std::optional<Value> coerce(const Value& v, ValueType to);

} // namespace vantor
