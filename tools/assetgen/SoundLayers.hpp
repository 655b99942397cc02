#pragma once

// Cues built from layers on a timeline: "riser@0:1.6 fanfare@1.6 boom@1.6 chime@1.65".
// Each layer is one designed sound (a riser, a brass fanfare, a boom...) placed at the
// time the recipe names, so a hit lands on the frame its animation shows it.

#include "Recipe.hpp"
#include "Synth.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

struct Layer {
    std::string name;
    double at = 0;    ///< start in seconds (for a fanfare: the time its chord lands)
    double dur = -1;  ///< seconds; below 0 takes the layer's own length
    double amp = 1;   ///< level against the other layers
    double pitch = 1; ///< times the cue's base pitch
    std::string text; ///< as written, for messages
};

/// Parses layers separated by spaces, each `name@start[:length][*level][^pitch]`.
Result<std::vector<Layer>> parseLayers(std::string_view text);

/// Every layer name with what it sounds like, for messages and the docs.
std::vector<std::string> layerNames();

/// The layer's length when the recipe gives none.
double defaultLength(const std::string& name);

/// A gunshot at `at`: click, crack, thump and a tail of `tail` seconds; `tone` scales
/// its frequencies (variants of one shot differ a little in it).
void addGunshot(Mix& m, Rng& rng, double at, double scale, double tail, double tone = 1.0);

/// Adds one layer to the mix, around the base pitch `p` (Hz).
void addLayer(Mix& m, Rng& rng, const Layer& l, double p);

} // namespace assetgen
