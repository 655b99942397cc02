#pragma once

#include "engine/core/Result.hpp"
#include "engine/core/Value.hpp"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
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
/// skipped and the rest is read; lines end in LF, CR LF or CR alone. What the
/// user wrote is kept as written: every line, comments and lines that could
/// not be read included, is written back unchanged unless its setting is
/// changed; sections and keys nobody asked for stay where they came. Reading
/// takes time in proportion to the text.
class ConfigFile {
  public:
    /// Reads a document from text. Never fails; skipped lines are listed in
    /// skippedLines().
    static ConfigFile parse(std::string_view text);

    /// The largest file load() reads; anything bigger is no settings file.
    static constexpr std::size_t kMaxFileSize = std::size_t(16) << 20;

    /// Reads the file at `path`. A missing file and an unreadable one are
    /// both errors; `failure`, when given, tells them apart.
    static Result<ConfigFile> load(const std::filesystem::path& path,
                                   ConfigLoadFailure* failure = nullptr);

    /// The document as text; parse(serialize()) gives the same document, and
    /// a parsed text that was not changed comes back byte for byte.
    std::string serialize() const;

    /// Replaces the file at `path` with this document so that a crash at any
    /// moment leaves either the old file or the new one (see
    /// writeFileAtomically). Creates the directory when it is missing.
    Result<void> save(const std::filesystem::path& path) const;

    /// The value under section/key (the last one, when a key repeats), or none.
    std::optional<Value> get(std::string_view section, std::string_view key) const;
    /// Puts a value under section/key: an existing key's line is rewritten in
    /// place (and left as written when the value is the same); a new key goes
    /// after its section's last line, a new section at the end of the document
    /// (keys outside any section before the first header). Returns false and
    /// changes nothing for a value the file cannot hold (null, point, list) or
    /// a section or key name it cannot spell.
    bool set(std::string_view section, std::string_view key, const Value& value);
    /// Removes section/key; returns whether it was there. An emptied section stays.
    bool erase(std::string_view section, std::string_view key);

    bool has(std::string_view section, std::string_view key) const {
        return get(section, key).has_value();
    }
    bool empty() const { return m_sections.empty(); }
    /// Section names in document order; "" holds keys that stand before any header.
    std::vector<std::string> sections() const;
    /// Keys of one section in the order they first came.
    std::vector<std::string> keys(std::string_view section) const;

    /// "line N: why" for each line parse() skipped.
    const std::vector<std::string>& skippedLines() const { return m_skipped; }

  private:
    enum class Kind : std::uint8_t { Other, Header, Entry };
    struct Line {
        std::string text; // as written, without its line end
        Kind kind = Kind::Other;
        int section = -1; // headers and entries: index into m_sections
        std::string key;  // entries
        Value value;      // entries
    };
    struct Section {
        std::string name;
        std::vector<std::string> order;                    // keys, first appearance
        std::unordered_map<std::string, std::size_t> last; // key -> its last line
        std::size_t end = 0;                               // one past its last header or entry
    };

    const Section* findSection(std::string_view name) const;
    int sectionIndex(std::string_view name);
    void insertLine(std::size_t at, Line line);
    void reindex();

    std::vector<Line> m_lines;
    std::vector<Section> m_sections;
    std::unordered_map<std::string, int> m_sectionIndex;
    std::vector<std::string> m_skipped;
    std::string m_eol = "\n";
    bool m_bom = false;
    bool m_finalEol = true;
};

class FileOps;

/// Writes `contents` to `path` through a temporary file in the same directory
/// that is flushed to disk and then renamed over the old file, and the
/// directory flushed after. A symbolic link at `path` is followed: the file
/// it points to is replaced and the link stays. The new file keeps the old
/// one's permissions. Creates the directory when it is missing; temporary
/// files left by a save that was killed are removed first. On failure the
/// old file is left untouched and the temporary file is removed. `ops` is
/// the file system (a simulated one in tests).
Result<void> writeFileAtomically(const std::filesystem::path& path, std::string_view contents);
Result<void> writeFileAtomically(const std::filesystem::path& path, std::string_view contents,
                                 FileOps& ops);

} // namespace vantor
