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
#include <map>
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
/// Ogg Vorbis of a sound at `quality` (0 to 1), which the browser decodes;
/// one channel when both sides are the same. Empty when it cannot be made.
std::vector<std::uint8_t> encodeVorbis(const vantor::SoundBuffer& sound, double quality = 0.4);
/// Sounds this long or longer are shipped as Ogg Vorbis, shorter ones as WAV.
inline constexpr double kVorbisFromSeconds = 0.75;

/// What becomes of a file found under an asset root: copied as it is;
/// a sound the browser decodes itself (MP3, Ogg Vorbis), shipped as it is;
/// another sound, decoded here to WAV; or left out.
enum class Treatment { Copy, Compressed, Sound, Skip };
Treatment treatmentOf(const std::string& logicalPath);

/// The files of the asset roots by logical path; the first root holding a
/// path wins (as in the app's asset store). Hidden files and recipes are left out.
std::vector<std::pair<std::string, std::filesystem::path>>
collect(const std::vector<std::filesystem::path>& roots);

/// Which pack each file goes in. The main menu's pack ("core") holds every
/// screen file and everything the main screen's prefabs name (through their
/// instances): what its first frame can want. Whatever no list claims and no
/// screen names (pictures and sounds the code picks by name: outfits, guide
/// pages, helmets, clicks) goes in "more", the first pack fetched once the
/// main menu is up. Each asset list but the shared one
/// (assets/recipes/<Screen>.tsv) is the pack of that screen, fetched after
/// it; a file two lists claim goes in "shared".
inline constexpr const char* kMorePack = "more";
struct PackPlan {
    std::map<std::string, std::string> packOf; ///< logical path -> pack name
};
/// `later` names screens the main screen opens only on request (a guide):
/// what only they need goes in a pack of their own, named after them.
PackPlan planPacks(const std::vector<std::string>& paths,
                   const std::map<std::string, std::string>& prefabText,
                   const std::map<std::string, std::vector<std::string>>& lists,
                   const std::vector<std::string>& later = {},
                   const std::string& mainScreen = "Scene/Main.json");
/// The asset lists of a folder: each *.tsv but assets.tsv by its name, with
/// the paths in its first column.
std::map<std::string, std::vector<std::string>> readLists(const std::filesystem::path& dir);

/// A 64-bit FNV-1a hash, as text: the pack's version for the page's caches.
std::string hashHex(std::span<const std::uint8_t> bytes);

} // namespace webpack
