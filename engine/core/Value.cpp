/*
 * Carries dynamically typed values between JSON, display text and typed fields. type() reads the
 * kind from the variant's index, and the conversions branch on it, calling themselves for the
 * elements of a list. The readers such as asInt() and asText() fall back to zero, an empty text or
 * an empty list for a kind they do not convert. coerce() is the strict way: it gives none where
 * the value does not fit.
 */
#include "engine/core/Value.hpp"

#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace vantor {

std::string_view valueTypeName(ValueType t) {
    switch (t) {
    case ValueType::Null:
        return "null";
    case ValueType::Bool:
        return "bool";
    case ValueType::Int:
        return "whole number";
    case ValueType::Real:
        return "real";
    case ValueType::Text:
        return "text";
    case ValueType::Point:
        return "point";
    case ValueType::List:
        return "list";
    case ValueType::Enum:
        return "enumeration member";
    case ValueType::Any:
        return "any";
    }
    return "?";
}

// The case numbers follow the order of the alternatives in `m_v`, so the two must change together.
// Enum and Any are not returned here: they describe what is wanted of a value, not how it is held.
ValueType Value::type() const {
    switch (m_v.index()) {
    case 0:
        return ValueType::Null;
    case 1:
        return ValueType::Bool;
    case 2:
        return ValueType::Int;
    case 3:
        return ValueType::Real;
    case 4:
        return ValueType::Text;
    case 5:
        return ValueType::Point;
    default:
        return ValueType::List;
    }
}

std::int64_t Value::asInt() const {
    if (isInt()) return std::get<std::int64_t>(m_v);
    // The cast cuts toward zero: 2.9 gives 2 and -2.9 gives -2.
    if (isReal()) return static_cast<std::int64_t>(std::get<double>(m_v));
    if (isBool()) return std::get<bool>(m_v) ? 1 : 0;
    return 0;
}

double Value::asReal() const {
    if (isReal()) return std::get<double>(m_v);
    if (isInt()) return static_cast<double>(std::get<std::int64_t>(m_v));
    return 0.0;
}

const std::string& Value::asText() const {
    // Static, so the reference returned for a value of another type stays valid.
    static const std::string empty;
    return isText() ? std::get<std::string>(m_v) : empty;
}

const ValueList& Value::asList() const {
    static const ValueList empty;
    return isList() ? *std::get<std::shared_ptr<ValueList>>(m_v) : empty;
}

bool Value::operator==(const Value& o) const {
    if (isNumber() && o.isNumber()) {
        // Two whole numbers are compared as integers, since a double cannot tell all of them apart
        // above 2^53. A mixed pair is compared as reals, so 2 equals 2.0.
        if (isInt() && o.isInt()) return asInt() == o.asInt();
        return asReal() == o.asReal();
    }
    if (m_v.index() != o.m_v.index()) return false;
    // Comparing the variants would compare the list pointers, and two separate lists with equal
    // contents would differ.
    if (isList()) return asList() == o.asList();
    return m_v == o.m_v;
}

Value Value::lerp(const Value& a, const Value& b, double w) {
    if (a.isNumber() && b.isNumber()) {
        // At or beyond the ends whole numbers keep their type: from 2 to 5, w = 1 gives the whole
        // number 5, while w = 0.5 gives the real 3.5. Reals are not held at the ends and run past
        // them.
        if (a.isInt() && b.isInt() && (w <= 0.0 || w >= 1.0)) return w >= 1.0 ? b : a;
        return a.asReal() + (b.asReal() - a.asReal()) * w;
    }
    if (a.isPoint() && b.isPoint()) return a.asPoint().lerp(b.asPoint(), w);
    return w >= 1.0 ? b : a;
}

nlohmann::json Value::toJson() const {
    switch (type()) {
    case ValueType::Null:
        return nullptr;
    case ValueType::Bool:
        return asBool();
    case ValueType::Int:
        return asInt();
    case ValueType::Real:
        return asReal();
    case ValueType::Text:
        return asText();
    case ValueType::Point:
        return nlohmann::json::array({asPoint().x, asPoint().y});
    default: {
        auto arr = nlohmann::json::array();
        for (const auto& e : asList())
            arr.push_back(e.toJson());
        return arr;
    }
    }
}

Value Value::fromJson(const nlohmann::json& j) {
    if (j.is_null()) return {};
    if (j.is_boolean()) return j.get<bool>();
    if (j.is_number_integer()) return j.get<std::int64_t>();
    if (j.is_number()) return j.get<double>();
    if (j.is_string()) return j.get<std::string>();
    if (j.is_array()) {
        // [3, 4] becomes a point, [3, 4, 5] a list of whole numbers and [[1, 2], [3, 4]] a list of
        // points. A list of two numbers written by toJson() therefore comes back as a point.
        if (j.size() == 2 && j[0].is_number() && j[1].is_number())
            return Vec2{j[0].get<double>(), j[1].get<double>()};
        ValueList list;
        for (const auto& e : j)
            list.push_back(fromJson(e));
        return list;
    }
    // JSON objects end here and become null.
    return {};
}

namespace {
std::string realText(double v) {
    // Whole reals print without a fraction, the others with up to 6 digits.
    if (std::isfinite(v) && v == std::floor(v) && std::fabs(v) < 1e15) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.0f", v);
        return buf;
    }
    // Infinities, NaN and whole reals from 1e15 up come here too, so 1e15 prints as "1e+15";
    // 0.1234567 prints as "0.123457".
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6g", v);
    return buf;
}
} // namespace

std::string Value::toDisplayString() const {
    switch (type()) {
    case ValueType::Null:
        return "Null";
    case ValueType::Bool:
        return asBool() ? "True" : "False";
    case ValueType::Int:
        return std::to_string(asInt());
    case ValueType::Real:
        return realText(asReal());
    case ValueType::Text:
        return asText();
    case ValueType::Point: {
        // Appended piece by piece: g++ 12 at -O3 misreads "(" + std::string as
        // an overlapping copy (-Wrestrict).
        std::string s = "(";
        s += realText(asPoint().x);
        s += ", ";
        s += realText(asPoint().y);
        s += ")";
        return s;
    }
    default: {
        std::string s = "[";
        bool first = true;
        for (const auto& e : asList()) {
            if (!first) s += ", ";
            first = false;
            s += e.toDisplayString();
        }
        return s + "]";
    }
    }
}

std::optional<Value> coerce(const Value& v, ValueType to) {
    switch (to) {
    case ValueType::Any:
        return v;
    case ValueType::Null:
        return v.isNull() ? std::optional<Value>(v) : std::nullopt;
    case ValueType::Bool:
        return v.isBool() ? std::optional<Value>(v) : std::nullopt;
    case ValueType::Int:
        if (v.isInt()) return v;
        // 3.0 passes as the whole number 3; 3.5 would lose its fraction and gives none.
        if (v.isReal() && v.asReal() == std::floor(v.asReal())) return Value(v.asInt());
        return std::nullopt;
    case ValueType::Real:
        if (v.isNumber()) return Value(v.asReal());
        return std::nullopt;
    case ValueType::Text:
        return v.isText() ? std::optional<Value>(v) : std::nullopt;
    case ValueType::Point:
        if (v.isPoint()) return v;
        if (v.isList() && v.asList().size() == 2 && v.asList()[0].isNumber() &&
            v.asList()[1].isNumber())
            return Value(Vec2{v.asList()[0].asReal(), v.asList()[1].asReal()});
        return std::nullopt;
    case ValueType::List:
        if (v.isList()) return v;
        // Undoes fromJson()'s reading of a two-number array as a point where a list is wanted; [1,
        // 2] arrives as two reals.
        if (v.isPoint()) return Value(ValueList{v.asPoint().x, v.asPoint().y});
        return std::nullopt;
    case ValueType::Enum:
        // Enumerations travel as their number or their member name; the
        // caller that knows the table resolves names.
        if (v.isInt() || v.isText()) return v;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace vantor
