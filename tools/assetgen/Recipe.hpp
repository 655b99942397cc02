#pragma once

#include "engine/core/Result.hpp"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

using vantor::Error;
using vantor::Result;

enum class Medium { Picture, Sound };
enum class FileType { Png, Jpg, Mp3, Wav, Ogg };

/// An sRGB colour, each channel 0..1.
struct Rgb {
    double r = 0, g = 0, b = 0;
};

/// One line of the asset list: where the file goes and how to make it.
struct Recipe {
    std::string path; ///< logical path, e.g. "Texture/Orvane/Lamp_Flame.png"
    std::string kind; ///< body, belt, ..., henshin, shot, ... (never "auto")
    std::map<std::string, std::string, std::less<>> params;
    std::string list; ///< the list file it came from, for messages ("Orvane.tsv")
    int line = 0;
    FileType type = FileType::Png;

    Medium medium() const;
    /// The file name without folder and extension ("Lamp_Flame").
    std::string stem() const;
    bool has(std::string_view key) const { return params.find(key) != params.end(); }
    std::string text(std::string_view key, std::string_view fallback = {}) const;
    int integer(std::string_view key, int fallback) const;
    double real(std::string_view key, double fallback) const;
    Rgb color(std::string_view key, Rgb fallback) const;
    /// Comma-separated numbers ("960,700,1"); empty when the key is not given.
    std::vector<double> numbers(std::string_view key) const;

    /// Picture size (w, h) after the kind's defaults.
    int width() const;
    int height() const;
    /// Sound length in seconds after the kind's default.
    double duration() const;
    /// Seed for everything random in this file: the `seed` param, else a hash of the path.
    unsigned seed() const;
};

/// Parses one data line (not a comment or blank); `lineNo` and `file` go into errors.
Result<Recipe> parseLine(std::string_view line, int lineNo, std::string_view file = "assets.tsv");

/// Parses the whole list: comments start with '#', blank lines are skipped,
/// a path listed twice is an error naming both lines.
Result<std::vector<Recipe>> parseList(std::string_view text, std::string_view file = "assets.tsv");

/// The list files behind `where`: the file itself, or every `*.tsv` in a folder
/// (not its subfolders), the shared `assets.tsv` first and the rest by name.
Result<std::vector<std::filesystem::path>> listFiles(const std::filesystem::path& where);

/// Reads and parses a list file, or every list in a folder as one list: a path
/// listed twice, in one list or across two, is an error naming both lines.
Result<std::vector<Recipe>> loadList(const std::filesystem::path& where);

/// The kind a path's name suggests ("Sabuk_Orvane_Ground.png" is a belt), or "" when
/// the name says nothing useful.
std::string inferKind(std::string_view path);

/// Every kind name, pictures first, for messages and docs.
std::vector<std::string> kindNames();

/// Parses "#rrggbb" (or "rrggbb").
bool parseColor(std::string_view s, Rgb& out);

} // namespace assetgen
