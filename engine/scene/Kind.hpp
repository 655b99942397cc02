#pragma once

#include "engine/core/Value.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

class Node;

/// Outcome of writing a property or field by name.
enum class SetStatus { Ok, Unknown, WrongType, ReadOnly, BadValue };

/// A property of an element kind, reachable by name from prefabs, animation
/// tracks, tweeners and the runner's `get`.
struct PropertyDef {
    std::string name;
    ValueType type;
    std::function<Value(const Node&)> get;
    std::function<void(Node&, const Value&)> set; // receives a value already coerced to `type`
    /// Which values of the type the property takes (none: every one), and the rule in words
    /// for errors ("a number above 0"). A value it refuses leaves the property as it was.
    std::function<bool(const Value&)> accepts = {};
    std::string rule = {};
    /// The same as `set`, for a value the caller gives up: a text the
    /// element keeps is moved in instead of copied. None: `set` is used.
    std::function<void(Node&, Value&&)> take = {};
};

/// What writing `v` to the property `p` would answer (the value coerced to
/// its type, then the property's own rule), leaving every element as it is.
SetStatus checkPropertyValue(const PropertyDef& p, const Value& v);

/// `def` with the values it takes limited by `accepts`, described by `rule`.
inline PropertyDef limited(PropertyDef def, std::function<bool(const Value&)> accepts,
                           std::string rule) {
    def.accepts = std::move(accepts);
    def.rule = std::move(rule);
    return def;
}

/// An operation of an element kind (`play`, `stop`, `start`...), callable by
/// animation call keys and connections.
struct MethodDef {
    std::string name;
    std::vector<ValueType> params;
    std::size_t required = 0; // trailing parameters past this one are optional
    std::function<Value(Node&, std::span<const Value>)> call;
};

/// An event an element kind emits, with its argument count.
struct SignalDef {
    std::string name;
    std::size_t args = 0;
};

/// Everything the engine knows about one element kind: its name, its base
/// kind, properties, operations, events and how to make one.
struct KindInfo {
    std::string name;
    const KindInfo* base = nullptr;
    bool spatial = true; // has a transform and visibility
    std::vector<PropertyDef> properties;
    std::vector<MethodDef> methods;
    std::vector<SignalDef> signals;
    std::function<std::unique_ptr<Node>()> make;

    const PropertyDef* findProperty(std::string_view n) const;
    const MethodDef* findMethod(std::string_view n) const;
    const SignalDef* findSignal(std::string_view n) const;
    bool isA(std::string_view kindName) const;
};

/// The kinds that prefabs may name.
class KindRegistry {
  public:
    static KindRegistry& global();
    void add(const KindInfo& info);
    const KindInfo* find(std::string_view name) const;
    std::vector<std::string> names() const;

  private:
    std::vector<const KindInfo*> m_kinds;
};

/// An optional asset path (a picture, a sound) as a property value: null
/// when there is none, and empty text reads as none.
inline Value optionalText(const std::optional<std::string>& s) {
    return s ? Value(*s) : Value{};
}
inline std::optional<std::string> textOrNone(const Value& v) {
    if (v.isText() && !v.asText().empty()) return v.asText();
    return std::nullopt;
}
inline std::optional<std::string> textOrNone(Value&& v) {
    if (v.isText() && !v.asText().empty()) return v.takeText();
    return std::nullopt;
}

/// Helpers for the per-kind tables: a property bound to a member through a
/// getter/setter pair on the concrete kind.
template <class T, class Get, class Set>
PropertyDef prop(std::string name, ValueType type, Get get, Set set) {
    return PropertyDef{std::move(name), type,
                       [get](const Node& n) { return Value(get(static_cast<const T&>(n))); },
                       [set](Node& n, const Value& v) { set(static_cast<T&>(n), v); }};
}

/// The same for a property that keeps the value it is given (a text): its
/// one setter takes the value over, so a value the caller gives up is moved
/// into the element and any other is copied once, as `prop` would.
template <class T, class Get, class Take>
PropertyDef keepingProp(std::string name, ValueType type, Get get, Take take) {
    PropertyDef def{std::move(name), type,
                    [get](const Node& n) { return Value(get(static_cast<const T&>(n))); },
                    [take](Node& n, const Value& v) { take(static_cast<T&>(n), Value(v)); }};
    def.take = [take](Node& n, Value&& v) { take(static_cast<T&>(n), std::move(v)); };
    return def;
}

} // namespace vantor
