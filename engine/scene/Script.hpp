#pragma once

#include "engine/core/Enum.hpp"
#include "engine/core/Value.hpp"
#include "engine/scene/Kind.hpp"

#include <concepts>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace vantor {

class Node;
class SceneTree;
class ScriptClass;

/// A controller or behaviour attached to an element. It starts when its
/// element's subtree has entered the tree, and then gets the fixed-rate
/// and per-frame updates while it lives.
class Script {
  public:
    virtual ~Script() = default;
    Node& node() const { return *m_node; }
    /// The tree the element is in; outside one, a tree with no services that does nothing.
    SceneTree& tree() const;
    const ScriptClass& scriptClass() const { return *m_class; }

    /// Start: the element and its children are in the tree.
    virtual void ready() {}
    /// 60 times a second of accumulated time.
    virtual void physicsProcess(double /*dt*/) {}
    /// Once a frame with the frame time.
    virtual void process(double /*dt*/) {}
    /// The system back request and the cancel key, delivered to the root's script.
    virtual void backRequest() {}
    virtual void cancelKey() {}
    /// What this controller promises about its own state between events, checked by the
    /// runner's monkey after each one: empty while every promise holds, else what broke
    /// ("next_scene is GUIDE but no change is under way").
    virtual std::string brokenInvariant() const { return {}; }

    /// Element at a path from this script's element, or null.
    Node* find(std::string_view path) const;
    template <class T> T* findAs(std::string_view path) const;

  private:
    friend class Node;
    friend class ScriptClass;
    Node* m_node = nullptr;
    const ScriptClass* m_class = nullptr;
};

/// A field of a script class, by name.
struct FieldDef {
    std::string name;
    ValueType type;
    const EnumTable* enumTable = nullptr; // for enumeration fields
    /// The values a number field may hold, both ends included (checked by the monkey).
    std::optional<std::pair<double, double>> range;
    std::function<Value(const Script&)> get;
    std::function<void(Script&, const Value&)> set;
};

/// An operation of a script class, by name, with typed parameters.
struct ScriptMethodDef {
    std::string name;
    std::vector<ValueType> params;
    std::vector<const EnumTable*> enums; // per parameter, for enumeration members by name
    std::function<Value(Script&, std::span<const Value>)> call;
};

namespace detail {

template <class T> struct TypeOf;
template <> struct TypeOf<bool> { static constexpr ValueType type = ValueType::Bool; };
template <> struct TypeOf<int> { static constexpr ValueType type = ValueType::Int; };
template <> struct TypeOf<std::int64_t> { static constexpr ValueType type = ValueType::Int; };
template <> struct TypeOf<double> { static constexpr ValueType type = ValueType::Real; };
template <> struct TypeOf<std::string> { static constexpr ValueType type = ValueType::Text; };
template <> struct TypeOf<Vec2> { static constexpr ValueType type = ValueType::Point; };
template <> struct TypeOf<Value> { static constexpr ValueType type = ValueType::Any; };
template <> struct TypeOf<ValueList> { static constexpr ValueType type = ValueType::List; };

template <class T> constexpr bool isEnum = std::is_enum_v<T>;

template <class T> ValueType typeOf() {
    if constexpr (isEnum<T>)
        return ValueType::Enum;
    else
        return TypeOf<T>::type;
}

template <class T> const EnumTable* enumOf() {
    if constexpr (isEnum<T>)
        return &vantorEnumTable(T{});
    else
        return nullptr;
}

template <class T> Value toValue(const T& v) {
    if constexpr (isEnum<T>)
        return Value(static_cast<std::int64_t>(v));
    else
        return Value(v);
}

/// The argument is already coerced to typeOf<T>() (enums arrive as numbers).
template <class T> T fromValue(const Value& v) {
    if constexpr (isEnum<T>)
        return static_cast<T>(v.asInt());
    else if constexpr (std::is_same_v<T, bool>)
        return v.asBool();
    else if constexpr (std::is_same_v<T, int>)
        return static_cast<int>(v.asInt());
    else if constexpr (std::is_same_v<T, std::int64_t>)
        return v.asInt();
    else if constexpr (std::is_same_v<T, double>)
        return v.asReal();
    else if constexpr (std::is_same_v<T, std::string>)
        return v.asText();
    else if constexpr (std::is_same_v<T, Vec2>)
        return v.asPoint();
    else if constexpr (std::is_same_v<T, ValueList>)
        return v.asList();
    else
        return v;
}

template <class T> using Bare = std::remove_cvref_t<T>;

} // namespace detail

/// A registered controller or behaviour class: its name, how to make one,
/// its operations and its fields.
class ScriptClass {
  public:
    ScriptClass(std::string name, std::function<std::unique_ptr<Script>()> make)
        : m_name(std::move(name)), m_make(std::move(make)) {}

    const std::string& name() const { return m_name; }
    std::unique_ptr<Script> create() const;
    const ScriptMethodDef* findMethod(std::string_view n) const;
    const FieldDef* findField(std::string_view n) const;
    const std::vector<ScriptMethodDef>& methods() const { return m_methods; }
    const std::vector<FieldDef>& fields() const { return m_fields; }

    /// Coerces `args` to the method's parameter types (enumeration members
    /// may be given by name). Returns false when they do not fit.
    static bool coerceArgs(const ScriptMethodDef& m, std::span<const Value> in, ValueList& out);

    void addMethod(ScriptMethodDef m) {
        m_methodIndex.emplace(m.name, m_methods.size());
        m_methods.push_back(std::move(m));
    }
    void addField(FieldDef f) {
        m_fieldIndex.emplace(f.name, m_fields.size());
        m_fields.push_back(std::move(f));
    }
    void setLastFieldRange(double lo, double hi) {
        if (!m_fields.empty()) m_fields.back().range = std::pair{lo, hi};
    }

  private:
    std::string m_name;
    std::function<std::unique_ptr<Script>()> m_make;
    std::vector<ScriptMethodDef> m_methods;
    std::vector<FieldDef> m_fields;
    // By name, the first of a name: controllers look fields up every frame.
    std::map<std::string, std::size_t, std::less<>> m_methodIndex, m_fieldIndex;
};

/// Fluent binding of a C++ class's handlers and fields by name:
///   ScriptBinder<Main>(registry, "Main")
///       .method("_on_Back_button_down", &Main::_on_Back_button_down)
///       .field("current_scene", &Main::current_scene);
template <class T> class ScriptBinder {
  public:
    ScriptBinder(class ScriptRegistry& reg, std::string name);

    template <class R, class... A> ScriptBinder& method(std::string name, R (T::*fn)(A...)) {
        ScriptMethodDef m;
        m.name = std::move(name);
        (m.params.push_back(detail::typeOf<detail::Bare<A>>()), ...);
        (m.enums.push_back(detail::enumOf<detail::Bare<A>>()), ...);
        m.call = [fn](Script& s, std::span<const Value> args) -> Value {
            return invokeWith(static_cast<T&>(s), fn, args, std::index_sequence_for<A...>{});
        };
        m_class->addMethod(std::move(m));
        return *this;
    }

    /// A field read and written by name.
    template <class F> ScriptBinder& field(std::string name, F T::*member) {
        FieldDef f;
        f.name = std::move(name);
        f.type = detail::typeOf<F>();
        f.enumTable = detail::enumOf<F>();
        f.get = [member](const Script& s) {
            return detail::toValue(static_cast<const T&>(s).*member);
        };
        f.set = [member](Script& s, const Value& v) {
            static_cast<T&>(s).*member = detail::fromValue<F>(v);
        };
        m_class->addField(std::move(f));
        return *this;
    }

    /// A field given by accessors (for fields that may be none, or whose
    /// change must be noticed). `enumTable` names the members of an
    /// enumeration field, so that it reads and is given by member name.
    ScriptBinder& field(std::string name, ValueType type, std::function<Value(const T&)> get,
                        std::function<void(T&, const Value&)> set,
                        const EnumTable* enumTable = nullptr) {
        FieldDef f;
        f.name = std::move(name);
        f.type = type;
        f.enumTable = enumTable;
        f.get = [get](const Script& s) { return get(static_cast<const T&>(s)); };
        f.set = [set](Script& s, const Value& v) { set(static_cast<T&>(s), v); };
        m_class->addField(std::move(f));
        return *this;
    }

    /// Declares the range of the field bound last: the values it may ever hold, both ends
    /// included ("ammo", 0 to 72). The monkey checks it after every event.
    ScriptBinder& range(double lo, double hi) {
        if (!m_class->fields().empty()) m_class->setLastFieldRange(lo, hi);
        return *this;
    }

  private:
    template <class R, class... A, std::size_t... I>
    static Value invokeWith(T& self, R (T::*fn)(A...), std::span<const Value> args,
                            std::index_sequence<I...>) {
        if constexpr (std::is_void_v<R>) {
            (self.*fn)(detail::fromValue<detail::Bare<A>>(args[I])...);
            return Value{};
        } else {
            return detail::toValue((self.*fn)(detail::fromValue<detail::Bare<A>>(args[I])...));
        }
    }

    ScriptClass* m_class;
};

/// Controller and behaviour classes by name, for prefabs' `script` entries.
class ScriptRegistry {
  public:
    static ScriptRegistry& global();
    ScriptClass& add(std::string name, std::function<std::unique_ptr<Script>()> make);
    const ScriptClass* find(std::string_view name) const;

  private:
    std::vector<std::unique_ptr<ScriptClass>> m_classes;
};

template <class T>
ScriptBinder<T>::ScriptBinder(ScriptRegistry& reg, std::string name)
    : m_class(&reg.add(std::move(name), [] { return std::unique_ptr<Script>(new T()); })) {}

} // namespace vantor

#include "engine/scene/Node.hpp"

template <class T> T* vantor::Script::findAs(std::string_view path) const {
    return dynamic_cast<T*>(find(path));
}
