#pragma once

#include "engine/core/Result.hpp"
#include "engine/core/Value.hpp"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantor {

/// Why ConfigFile::load gave no document.
enum class ConfigLoadFailure {
    None,       ///< the file was read
    Missing,    ///< there is no file at that path (a first run)
    Unreadable, ///< something is there but could not be read
};

/// A sectioned key=value text document, the format of the settings file:
///
///     [system]
///     vibration=true
///
///     [background]
///     orvane=5
///
/// Values are booleans (true/false), whole numbers, reals and text (written
/// in double quotes). Reading is lenient: a line that makes no sense is
/// skipped and the rest is read. Sections and keys nobody asked for are kept
/// and written back, in the order they came.
class ConfigFile {
  public:
    /// Reads a document from text. Never fails; skipped lines are listed in
    /// skippedLines().
    static ConfigFile parse(std::string_view text);

    /// Reads the file at `path`. A missing file and an unreadable one are
    /// both errors; `failure`, when given, tells them apart.
    static Result<ConfigFile> load(const std::filesystem::path& path,
                                   ConfigLoadFailure* failure = nullptr);

    /// The document as text; parse(serialize()) gives the same document.
    std::string serialize() const;

    /// Replaces the file at `path` with this document so that a crash at any
    /// moment leaves either the old file or the new one. Creates the
    /// directory when it is missing.
    Result<void> save(const std::filesystem::path& path) const;

    /// The value under section/key, or none.
    std::optional<Value> get(std::string_view section, std::string_view key) const;
    /// Puts a value under section/key, keeping the key's place if it exists,
    /// else adding it at the end of its section (the section at the end of the
    /// document). Returns false and changes nothing for a value the file cannot
    /// hold (null, point, list) or a section or key name it cannot spell.
    bool set(std::string_view section, std::string_view key, const Value& value);
    /// Removes section/key; returns whether it was there. An emptied section stays.
    bool erase(std::string_view section, std::string_view key);

    bool has(std::string_view section, std::string_view key) const {
        return get(section, key).has_value();
    }
    bool empty() const { return m_sections.empty(); }
    /// Section names in document order; "" holds keys that stand before any header.
    std::vector<std::string> sections() const;
    /// Keys of one section in document order.
    std::vector<std::string> keys(std::string_view section) const;

    /// "line N: why" for each line parse() skipped.
    const std::vector<std::string>& skippedLines() const { return m_skipped; }

  private:
    struct Entry {
        std::string key;
        Value value;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };

    const Section* findSection(std::string_view name) const;
    Section& sectionFor(std::string_view name);

    std::vector<Section> m_sections;
    std::vector<std::string> m_skipped;
};

/// Writes `contents` to `path` through a temporary file in the same directory
/// that is flushed to disk and then renamed over the old file. Creates the
/// directory when it is missing. On failure the old file is left untouched
/// and the temporary file is removed.
Result<void> writeFileAtomically(const std::filesystem::path& path, std::string_view contents);

} // namespace vantor
