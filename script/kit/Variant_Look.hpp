#pragma once

#include "engine/scene/Script.hpp"
#include "script/Types.hpp"

#include <string>

namespace app::kit {

/// Dresses an element by a choice its screen's controller was handed: the
/// suit's variant key, a form, an outfit. Attached in a screen's data:
///
///   {"name": "Visor", "kind": "Picture", "script": "Variant_Look",
///    "fields": {"looks": [["Kordan", "color", "ff3b3b"],
///                         ["Zavek", "color", "4dfff0"]]}}
///
/// When the screen starts, the nearest ancestor whose controller has the
/// field `field` (default "current_vantor") is read, and every entry of
/// `looks` ([value, property, setting]) whose value matches is applied to
/// this element. Nothing matches: the element keeps its own look.
class Variant_Look : public ::vantor::Script {
  public:
    std::string field = "current_vantor";
    ::vantor::ValueList looks;

    void ready() override;
    /// Applies the matching looks now (the choice may have changed).
    void apply();
};

} // namespace app::kit
