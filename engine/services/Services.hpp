#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>

namespace vantor {

class AssetStore;
class Mixer;
class Random;
class AdsPlugin;

/// Makes the device vibrate; each front end has its own (the headless one
/// only reports it).
class Vibrator {
  public:
    virtual ~Vibrator() = default;
    virtual void vibrate(int milliseconds) = 0;
};

/// The platform services the element tree hands to scripts. Pointers the
/// front end owns; any may be null, and then that service does nothing.
struct Services {
    AssetStore* assets = nullptr;
    Mixer* mixer = nullptr;
    Random* random = nullptr;
    AdsPlugin* ads = nullptr;
    Vibrator* vibrator = nullptr;
    /// The per-user data directory (the settings file lives there).
    std::filesystem::path dataDir;
    /// Where the app's errors go for a person to read (standard error on
    /// the desktop); may be empty.
    std::function<void(std::string_view)> errors;
};

} // namespace vantor
