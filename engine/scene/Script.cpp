/*
 * Ties scripts to their element and tree, and finds script classes, methods and fields by name. A
 * registered class holds a factory, and create() makes instances that point back to that class.
 * Arguments for a call by name go through coerceArgs first, since the bound call reads them as
 * already converted.
 */
#include "engine/scene/Script.hpp"

#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"

namespace vantor {

SceneTree& Script::tree() const {
    if (m_node && m_node->tree()) return *m_node->tree();
    // Outside a tree a script sees one with no services: it builds nothing, plays nothing
    // and reports nothing, instead of following a null pointer.
    static SceneTree detached;
    return detached;
}

Node* Script::find(std::string_view path) const {
    return m_node ? m_node->find(path) : nullptr;
}

std::unique_ptr<Script> ScriptClass::create() const {
    auto s = m_make();
    // The script keeps a plain pointer to its class, so the class must outlive it.
    s->m_class = this;
    return s;
}

const ScriptMethodDef* ScriptClass::findMethod(std::string_view n) const {
    auto it = m_methodIndex.find(n);
    return it == m_methodIndex.end() ? nullptr : &m_methods[it->second];
}

const FieldDef* ScriptClass::findField(std::string_view n) const {
    auto it = m_fieldIndex.find(n);
    return it == m_fieldIndex.end() ? nullptr : &m_fields[it->second];
}

bool ScriptClass::coerceArgs(const ScriptMethodDef& m, std::span<const Value> in, ValueList& out) {
    if (in.size() != m.params.size()) return false;
    // On a later mismatch `out` keeps the arguments converted so far, so it is meaningful only
    // when this returns true.
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (m.params[i] == ValueType::Enum) {
            const EnumTable* t = m.enums[i];
            // A member name becomes its number through the table; an integer passes unchanged.
            if (in[i].isText() && t) {
                auto v = t->find(in[i].asText());
                if (!v) return false;
                // Built in place: g++ 12 at -O3 warns falsely about a moved temporary.
                out.emplace_back(static_cast<std::int64_t>(*v));
            } else if (in[i].isInt()) {
                out.push_back(in[i]);
            } else {
                return false;
            }
            continue;
        }
        auto c = coerce(in[i], m.params[i]);
        if (!c) return false;
        out.push_back(std::move(*c));
    }
    return true;
}

ScriptRegistry& ScriptRegistry::global() {
    static ScriptRegistry reg;
    return reg;
}

ScriptClass& ScriptRegistry::add(std::string name, std::function<std::unique_ptr<Script>()> make) {
    // A repeated name overwrites the class in place: pointers to it stay valid, but its earlier
    // methods and fields are gone.
    for (auto& c : m_classes)
        if (c->name() == name) {
            *c = ScriptClass(std::move(name), std::move(make));
            return *c;
        }
    m_classes.push_back(std::make_unique<ScriptClass>(std::move(name), std::move(make)));
    return *m_classes.back();
}

const ScriptClass* ScriptRegistry::find(std::string_view name) const {
    for (const auto& c : m_classes)
        if (c->name() == name) return c.get();
    return nullptr;
}

} // namespace vantor
