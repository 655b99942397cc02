#pragma once

#include "engine/scene/Script.hpp"

#include <string>

namespace app {

/// A placeholder hero screen's controller, for heroes whose own screen is
/// not built yet: at start it uncovers the screen on the shell's transition
/// two levels up and shows the hero's name and what the shell handed over.
class Stand_In_Control : public ::vantor::Script {
  public:
    /// The hero's name, given by the screen.
    std::string hero;
    /// The suit key the shell hands the Kordan screen.
    std::string current_vantor;
    /// The hidden bonus flag the shell hands the Another Orvane screen.
    bool endog = false;

    void ready() override;
};

} // namespace app
