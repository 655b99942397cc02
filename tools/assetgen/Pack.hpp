#pragma once

#include "Recipe.hpp"

#include <filesystem>
#include <string>

namespace assetgen {

/// Bump when the output of any recipe changes, so existing packs are rebuilt.
inline constexpr const char* kVersion = "assetgen 1";

struct PackOptions {
    /// The asset list: one file, or a folder whose every *.tsv is read as one list.
    std::filesystem::path list;
    std::filesystem::path out; ///< the pack's root; files go to out/<path>
    unsigned jobs = 0;         ///< worker threads; 0 = one per core
    bool force = false;        ///< rebuild even what is up to date
    /// The generator's own executable: files older than it are rebuilt too. Empty to skip.
    std::filesystem::path tool;
};

struct PackStats {
    size_t total = 0, written = 0, upToDate = 0;
    double seconds = 0;
};

/// Writes one recipe's file (picture or sound), through a temporary file and a rename,
/// so a stopped run never leaves a half-written file that looks finished.
Result<void> renderAsset(const Recipe& r, const std::filesystem::path& file);

/// Makes every file of the list that is missing or out of date. A bad line fails the
/// whole run before anything is written, with the line's number in the message.
Result<PackStats> generatePack(const PackOptions& opt);

} // namespace assetgen
