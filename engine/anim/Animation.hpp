#pragma once

#include "engine/core/Value.hpp"

#include <string>
#include <vector>

namespace vantor {

/// One keyframed animation: property tracks (step or linear) and call
/// tracks that run an operation on an element at marked times. Track paths
/// are relative to the player's parent ("." is the parent itself). A
/// property track may also key a field of the target's script, where the
/// target's kind has no property of that name.
struct Animation {
    struct ValueKey {
        double time = 0;
        Value value;
    };
    struct CallKey {
        double time = 0;
        std::string method;
        ValueList args;
    };
    struct Track {
        enum class Type { Property, Call } type = Type::Property;
        std::string path;
        std::string property; // property tracks
        bool linear = false;  // property tracks: interpolate between keys
        bool field = false;   // property tracks: `property` names a field of the target's script
        std::vector<ValueKey> values;
        std::vector<CallKey> calls;
    };

    std::string name;
    double length = 1.0;
    bool loop = false;
    std::vector<Track> tracks;
};

} // namespace vantor
