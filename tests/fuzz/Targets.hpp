#pragma once
// The readers of outside input, each as one function of a byte string, for
// libFuzzer (scripts/fuzz) and for the regression cases kept under
// tests/fuzz/regressions/<target>/ (run by every test build). A function
// returns normally for any input; a crash, a sanitizer report or a broken
// promise (it aborts) is a finding.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace vantor::fuzz {

/// A screen file: read and built with the app's kinds and controllers, then
/// run for a few frames.
void prefab(const std::uint8_t* data, std::size_t size);
/// The settings file: read, written and read again to the same settings.
void settings(const std::uint8_t* data, std::size_t size);
/// Runner script lines on a small stage.
void script(const std::uint8_t* data, std::size_t size);
/// A picture file.
void image(const std::uint8_t* data, std::size_t size);
/// A sound file.
void sound(const std::uint8_t* data, std::size_t size);

using Target = void (*)(const std::uint8_t*, std::size_t);
/// The target of a name ("prefab", ...), or null.
Target byName(std::string_view name);

} // namespace vantor::fuzz
