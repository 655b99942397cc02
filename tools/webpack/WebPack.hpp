#pragma once

// The web pack: every asset of the app in one file the page fetches once
// (with a progress bar) and unpacks into its in-memory file system.
//
// Layout, all integers little-endian:
//   "VPAK"            4 bytes
//   index length N    u32
//   index             N bytes of JSON: {"version":1,"files":[{"path":P,"offset":O,"size":S},...]}
//   data              the files' bytes; offsets count from the first data byte

#include "engine/audio/SoundBuffer.hpp"
#include "engine/core/Result.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace webpack {

struct Entry {
    std::string path; ///< logical path ("Texture/Menu/Awan.png")
    std::vector<std::uint8_t> bytes;
};

std::vector<std::uint8_t> writePack(const std::vector<Entry>& entries);
/// Reads a pack back; an error for anything malformed (never trusts a size).
vantor::Result<std::vector<Entry>> readPack(std::span<const std::uint8_t> pack);

/// 16-bit PCM WAV of a sound; one channel when both sides are the same.
std::vector<std::uint8_t> encodeWav16(const vantor::SoundBuffer& sound);

/// What becomes of a file found under an asset root.
enum class Treatment { Copy, Sound, Skip };
Treatment treatmentOf(const std::string& logicalPath);

/// The files of the asset roots by logical path; the first root holding a
/// path wins (as in the app's asset store). Hidden files and recipes are left out.
std::vector<std::pair<std::string, std::filesystem::path>>
collect(const std::vector<std::filesystem::path>& roots);

/// A 64-bit FNV-1a hash, as text: the pack's version for the page's caches.
std::string hashHex(std::span<const std::uint8_t> bytes);

} // namespace webpack
