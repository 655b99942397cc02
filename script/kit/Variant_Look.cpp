/*
 * Sets properties on its own node from the list entries that match a value found among its
 * ancestors, at ready and whenever apply is called.
 */
#include "script/kit/Variant_Look.hpp"

#include "engine/scene/Node.hpp"
#include "engine/scene/SceneTree.hpp"
#include "script/Register.hpp"

namespace app::kit {

void Variant_Look::ready() {
    apply();
}

void Variant_Look::apply() {
    std::optional<Value> choice;
    for (const ::vantor::Node* n = node().parent(); n && !choice; n = n->parent())
        choice = n->field(field);
    if (!choice) return;
    for (const Value& entry : looks) {
        if (!entry.isList()) continue;
        const auto& e = entry.asList();
        if (e.size() != 3 || !e[1].isText()) continue;
        // Both sides are compared as display text, so values of different types match when they
        // print alike.
        if (e[0].toDisplayString() != choice->toDisplayString()) continue;
        // The loop goes on after a match, so the last matching entry for a property wins.
        if (node().setProperty(e[1].asText(), e[2]) != ::vantor::SetStatus::Ok)
            tree().reportError(node().path() + ": Variant_Look cannot set '" + e[1].asText() +
                               "' to " + e[2].toDisplayString());
    }
}

} // namespace app::kit

VANTOR_REGISTER_SCRIPT(Variant_Look) {
    using Self = app::kit::Variant_Look;
    ::vantor::ScriptBinder<Self>(reg, "Variant_Look")
        .field(VANTOR_BIND(field))
        .field(VANTOR_BIND(looks))
        .method(VANTOR_BIND(apply));
}
