#include "engine/services/ConfigFile.hpp"

#include "engine/services/FileOps.hpp"

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include <signal.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantor {

namespace fs = std::filesystem;

namespace {

std::string_view trim(std::string_view s) {
    const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && isSpace(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back()))
        s.remove_suffix(1);
    return s;
}

bool startsComment(std::string_view s) {
    return !s.empty() && (s[0] == ';' || s[0] == '#');
}

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

std::optional<std::int64_t> parseInt(std::string_view s) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    for (std::size_t i = (s[0] == '-' ? 1 : 0); i < s.size(); ++i)
        if (!isDigit(s[i])) return std::nullopt;
    std::int64_t v = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
    return v;
}

std::optional<double> parseReal(std::string_view s) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    std::string_view unsignedPart = (!s.empty() && s[0] == '-') ? s.substr(1) : s;
    // Only things that look like numbers: a hand-written word such as "Info"
    // must stay text even though the number reader would take its "Inf".
    const bool numeric =
        !unsignedPart.empty() &&
        (isDigit(unsignedPart[0]) ||
         (unsignedPart[0] == '.' && unsignedPart.size() > 1 && isDigit(unsignedPart[1])));
    if (!numeric && unsignedPart != "inf" && unsignedPart != "nan") return std::nullopt;
    double v = 0;
#if __cpp_lib_to_chars >= 201611L
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (ec != std::errc{} || end != s.data() + s.size()) return std::nullopt;
#else
    // Standard libraries without floating-point from_chars (the browser
    // build's): strtod in the "C" locale, held to what from_chars accepts.
    if (s.find_first_of("xX") != std::string_view::npos) return std::nullopt;
    const std::string text(s);
    char* end = nullptr;
    errno = 0;
    v = std::strtod(text.c_str(), &end);
    if (errno == ERANGE || end != text.c_str() + text.size()) return std::nullopt;
#endif
    return v;
}

/// A quoted value: the text and whether what follows the closing quote is
/// only a comment. Unknown escapes stand for the character itself.
std::optional<std::string> parseQuoted(std::string_view s) {
    std::string out;
    std::size_t i = 1;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c == '"') break;
        if (c == '\\' && i + 1 < s.size()) {
            char e = s[++i];
            switch (e) {
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case 't':
                out += '\t';
                break;
            default:
                out += e;
                break;
            }
            continue;
        }
        out += c;
    }
    if (i >= s.size()) return std::nullopt;
    std::string_view rest = trim(s.substr(i + 1));
    if (!rest.empty() && !startsComment(rest)) return std::nullopt;
    return out;
}

/// What stands right of '=' (already trimmed), or none for a broken value.
std::optional<Value> parseValue(std::string_view s) {
    if (!s.empty() && s[0] == '"') {
        auto text = parseQuoted(s);
        if (!text) return std::nullopt;
        return Value(std::move(*text));
    }
    // A ';' or '#' after a blank starts a comment on an unquoted value, so a
    // hand edit like "orvane=5  # the red one" still reads as 5.
    for (std::size_t i = 1; i < s.size(); ++i) {
        if ((s[i] == ';' || s[i] == '#') && (s[i - 1] == ' ' || s[i - 1] == '\t')) {
            s = trim(s.substr(0, i));
            break;
        }
    }
    if (equalsIgnoreCase(s, "true")) return Value(true);
    if (equalsIgnoreCase(s, "false")) return Value(false);
    if (auto i = parseInt(s)) return Value(*i);
    if (auto r = parseReal(s)) return Value(*r);
    return Value(std::string(s));
}

std::string realText(double v) {
    char buf[64];
#if __cpp_lib_to_chars >= 201611L
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    std::string s(buf, ec == std::errc{} ? end : buf);
#else
    // The shortest text that reads back as the same number, fixed or with an
    // exponent (fixed when they are as long), as to_chars gives.
    std::string s;
    for (int digits = 1; digits <= 17; ++digits) {
        std::snprintf(buf, sizeof buf, "%.*g", digits, v);
        s = buf;
        if (std::strtod(buf, nullptr) == v || v != v) break;
    }
    if (std::isfinite(v) && std::fabs(v) < 1e21) {
        for (int decimals = 0; decimals <= 17; ++decimals) {
            std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
            if (std::strtod(buf, nullptr) != v) continue;
            if (std::strlen(buf) <= s.size()) s = buf;
            break;
        }
    }
#endif
    // Keep a real a real when it is read back: 2.0 must not come back as 2.
    if (s.find_first_of(".en") == std::string::npos) s += ".0";
    return s;
}

std::string quoted(const std::string& text) {
    std::string s = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            s += "\\\"";
            break;
        case '\\':
            s += "\\\\";
            break;
        case '\n':
            s += "\\n";
            break;
        case '\r':
            s += "\\r";
            break;
        case '\t':
            s += "\\t";
            break;
        default:
            s += c;
            break;
        }
    }
    return s + '"';
}

bool writable(const Value& v) {
    return v.isBool() || v.isInt() || v.isReal() || v.isText();
}

bool validKey(std::string_view k) {
    if (k.empty() || trim(k).size() != k.size()) return false;
    if (k[0] == '[' || startsComment(k)) return false;
    return k.find_first_of("=\r\n") == std::string_view::npos;
}

bool validSectionName(std::string_view s) {
    if (trim(s).size() != s.size()) return false;
    return s.find_first_of("]\r\n") == std::string_view::npos;
}

std::string errnoText(int err) {
    return std::generic_category().message(err);
}

std::atomic<unsigned> g_tempCounter{0};

// The text an entry line gets when its value is set.
std::string entryText(const std::string& key, const Value& v) {
    std::string out = key + "=";
    if (v.isBool())
        out += v.asBool() ? "true" : "false";
    else if (v.isInt())
        out += std::to_string(v.asInt());
    else if (v.isReal())
        out += realText(v.asReal());
    else
        out += quoted(v.asText());
    return out;
}

// The same stored value: the same type, and the same number or text (NaN is
// the same as NaN, and -0.0 differs from 0.0, as their texts do).
bool sameValue(const Value& a, const Value& b) {
    if (a.type() != b.type()) return false;
    if (a.isReal()) return realText(a.asReal()) == realText(b.asReal());
    return a == b;
}

} // namespace

const ConfigFile::Section* ConfigFile::findSection(std::string_view name) const {
    auto it = m_sectionIndex.find(std::string(name));
    return it == m_sectionIndex.end() ? nullptr : &m_sections[std::size_t(it->second)];
}

int ConfigFile::sectionIndex(std::string_view name) {
    auto [it, fresh] = m_sectionIndex.try_emplace(std::string(name), int(m_sections.size()));
    if (fresh) m_sections.push_back(Section{std::string(name), {}, {}, 0});
    return it->second;
}

// Where each section's keys stand and ends, from the lines (after a line was
// put in or taken out: settings change rarely, documents are small).
void ConfigFile::reindex() {
    for (auto& sec : m_sections) {
        sec.order.clear();
        sec.last.clear();
        sec.end = 0;
    }
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line& l = m_lines[i];
        if (l.kind == Kind::Other) continue;
        Section& sec = m_sections[std::size_t(l.section)];
        sec.end = i + 1;
        if (l.kind != Kind::Entry) continue;
        if (sec.last.try_emplace(l.key, i).second)
            sec.order.push_back(l.key);
        else
            sec.last[l.key] = i;
    }
}

void ConfigFile::insertLine(std::size_t at, Line line) {
    m_lines.insert(m_lines.begin() + std::ptrdiff_t(std::min(at, m_lines.size())), std::move(line));
    reindex();
}

ConfigFile ConfigFile::parse(std::string_view text) {
    ConfigFile doc;
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        doc.m_bom = true;
        text.remove_prefix(3);
    }
    int current = -1;          // the section the next keys go to (-1: before any header)
    bool brokenHeader = false; // keys under a broken header would land in the wrong section
    bool eolSeen = false;
    int lineNo = 0;
    std::size_t pos = 0;
    doc.m_finalEol = true;
    while (pos < text.size()) {
        ++lineNo;
        // A line ends at LF, CR LF or a lone CR.
        std::size_t end = text.find_first_of("\r\n", pos);
        std::size_t next = text.size();
        if (end == std::string_view::npos) {
            end = text.size();
            doc.m_finalEol = false;
        } else {
            const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
            next = end + (crlf ? 2 : 1);
            if (!eolSeen) {
                doc.m_eol = std::string(text.substr(end, next - end));
                eolSeen = true;
            }
        }
        Line l;
        l.text = std::string(text.substr(pos, end - pos));
        pos = next;
        std::string_view line = trim(l.text);
        const auto skip = [&](std::string_view why) {
            doc.m_skipped.push_back("line " + std::to_string(lineNo) + ": " + std::string(why));
        };

        if (line.empty() || startsComment(line)) {
        } else if (line[0] == '[') {
            std::size_t close = line.find(']');
            std::string_view name = close == std::string_view::npos
                                        ? std::string_view{}
                                        : trim(line.substr(1, close - 1));
            std::string_view rest =
                close == std::string_view::npos ? std::string_view{} : trim(line.substr(close + 1));
            if (close == std::string_view::npos) {
                skip("section header without ']'");
                brokenHeader = true;
            } else if (name.empty()) {
                skip("section header without a name");
                brokenHeader = true;
            } else if (!rest.empty() && !startsComment(rest)) {
                skip("text after the section header");
                brokenHeader = true;
            } else {
                current = doc.sectionIndex(name);
                brokenHeader = false;
                l.kind = Kind::Header;
                l.section = current;
            }
        } else if (brokenHeader) {
            skip("key under a broken section header");
        } else if (std::size_t eq = line.find('='); eq == std::string_view::npos) {
            skip("no '=' in the line");
        } else if (std::string_view key = trim(line.substr(0, eq)); key.empty()) {
            skip("no key before '='");
        } else if (auto value = parseValue(trim(line.substr(eq + 1))); !value) {
            skip("quoted value without its closing quote");
        } else {
            l.kind = Kind::Entry;
            l.section = current >= 0 ? current : doc.sectionIndex("");
            l.key = std::string(key);
            l.value = std::move(*value);
        }
        doc.m_lines.push_back(std::move(l));
    }
    doc.reindex();
    return doc;
}

std::string ConfigFile::serialize() const {
    std::string out = m_bom ? "\xEF\xBB\xBF" : "";
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i].text;
        if (i + 1 < m_lines.size() || m_finalEol) out += m_eol;
    }
    return out;
}

std::optional<Value> ConfigFile::get(std::string_view section, std::string_view key) const {
    const Section* s = findSection(section);
    if (!s) return std::nullopt;
    auto it = s->last.find(std::string(key));
    if (it == s->last.end()) return std::nullopt;
    return m_lines[it->second].value;
}

bool ConfigFile::set(std::string_view section, std::string_view key, const Value& value) {
    if (!writable(value) || !validKey(key) || !validSectionName(section)) return false;
    if (const Section* s = findSection(section)) {
        if (auto it = s->last.find(std::string(key)); it != s->last.end()) {
            Line& l = m_lines[it->second];
            if (!sameValue(l.value, value)) {
                l.text = entryText(l.key, value);
                l.value = value;
            }
            return true;
        }
    }
    // A text whose last line has no end gets one before anything is added.
    m_finalEol = true;
    Line entry;
    entry.kind = Kind::Entry;
    entry.key = std::string(key);
    entry.value = value;
    entry.text = entryText(entry.key, value);
    if (const Section* s = findSection(section); s && s->end > 0) {
        entry.section = sectionIndex(section);
        insertLine(s->end, std::move(entry));
        return true;
    }
    entry.section = sectionIndex(section);
    if (section.empty()) {
        // Keys outside any section can only be read back before the first header.
        std::size_t firstHeader = 0;
        while (firstHeader < m_lines.size() && m_lines[firstHeader].kind != Kind::Header)
            ++firstHeader;
        insertLine(firstHeader, std::move(entry));
        return true;
    }
    if (!m_lines.empty() && !trim(m_lines.back().text).empty()) m_lines.push_back(Line{});
    Line header;
    header.kind = Kind::Header;
    header.section = entry.section;
    header.text = "[" + std::string(section) + "]";
    m_lines.push_back(std::move(header));
    m_lines.push_back(std::move(entry));
    reindex();
    return true;
}

bool ConfigFile::erase(std::string_view section, std::string_view key) {
    const Section* s = findSection(section);
    if (!s || !s->last.count(std::string(key))) return false;
    const int index = m_sectionIndex.at(std::string(section));
    std::erase_if(m_lines, [&](const Line& l) {
        return l.kind == Kind::Entry && l.section == index && l.key == key;
    });
    reindex();
    return true;
}

std::vector<std::string> ConfigFile::sections() const {
    std::vector<std::string> names;
    for (const auto& s : m_sections)
        names.push_back(s.name);
    return names;
}

std::vector<std::string> ConfigFile::keys(std::string_view section) const {
    const Section* s = findSection(section);
    return s ? s->order : std::vector<std::string>{};
}

Result<ConfigFile> ConfigFile::load(const fs::path& path, ConfigLoadFailure* failure) {
    const auto fail = [&](ConfigLoadFailure why, const std::string& message) -> Result<ConfigFile> {
        if (failure) *failure = why;
        return Error{path.string() + ": " + message};
    };

    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (st.type() == fs::file_type::not_found || ec == std::errc::no_such_file_or_directory ||
        ec == std::errc::not_a_directory)
        return fail(ConfigLoadFailure::Missing, "no such file");
    if (ec) return fail(ConfigLoadFailure::Unreadable, "cannot read: " + ec.message());
    if (fs::is_directory(st)) return fail(ConfigLoadFailure::Unreadable, "is a directory");
    // A pipe or a device could block or never end.
    if (!fs::is_regular_file(st)) return fail(ConfigLoadFailure::Unreadable, "not a regular file");

    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return fail(ConfigLoadFailure::Unreadable, "cannot open: " + errnoText(errno));
    std::string text;
    char buf[65536];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return fail(ConfigLoadFailure::Unreadable, "cannot read: " + errnoText(err));
        }
        if (n == 0) break;
        text.append(buf, static_cast<std::size_t>(n));
        if (text.size() > kMaxFileSize) {
            ::close(fd);
            return fail(ConfigLoadFailure::Unreadable, "over " +
                                                           std::to_string(kMaxFileSize >> 20) +
                                                           " MiB, too large for a settings file");
        }
    }
    ::close(fd);
    if (failure) *failure = ConfigLoadFailure::None;
    return parse(text);
}

Result<void> ConfigFile::save(const fs::path& path) const {
    return writeFileAtomically(path, serialize());
}

namespace {

// Temporary files of this name left by a save that was killed: their
// process is gone. (One of a save running right now is left alone.)
void removeStaleTemporaries(FileOps& ops, const std::string& dir, const std::string& name) {
    const std::string prefix = "." + name + ".tmp.";
    for (const auto& entry : ops.list(dir)) {
        if (!entry.starts_with(prefix)) continue;
        const std::string rest = entry.substr(prefix.size());
        const long pid = std::strtol(rest.c_str(), nullptr, 10);
        const bool gone =
            pid <= 0 || (pid != ::getpid() && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH);
        if (gone) ops.remove(dir + "/" + entry);
    }
}

} // namespace

Result<void> writeFileAtomically(const fs::path& path, std::string_view contents) {
    return writeFileAtomically(path, contents, FileOps::system());
}

Result<void> writeFileAtomically(const fs::path& given, std::string_view contents, FileOps& ops) {
    if (given.filename().empty()) return Error{given.string() + ": no file name"};
    // Through a link to the file it names, in that file's own directory.
    const fs::path path = ops.resolve(given.string());
    const fs::path name = path.filename();
    const fs::path dir = path.has_parent_path() ? path.parent_path() : fs::path(".");

    if (ops.makeDirs(dir.string()) != 0)
        return Error{given.string() + ": cannot create the directory " + dir.string() + ": " +
                     errnoText(errno)};
    removeStaleTemporaries(ops, dir.string(), name.string());
    const std::optional<unsigned> oldMode = ops.mode(path.string());

    // The temporary file sits next to the target: a rename within one
    // directory is what makes the swap all-or-nothing.
    fs::path tmp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        tmp = dir / ("." + name.string() + ".tmp." + std::to_string(::getpid()) + "." +
                     std::to_string(g_tempCounter.fetch_add(1)));
        fd = ops.create(tmp.string(), 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0)
        return Error{given.string() + ": cannot create a temporary file in " + dir.string() + ": " +
                     errnoText(errno)};

    const auto abandon = [&](const std::string& what, int err) -> Result<void> {
        if (fd >= 0) ops.close(fd);
        ops.remove(tmp.string());
        return Error{given.string() + ": " + what + ": " + errnoText(err)};
    };

    const char* p = contents.data();
    std::size_t left = contents.size();
    while (left > 0) {
        long n = ops.write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return abandon("cannot write", n == 0 ? ENOSPC : errno);
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    // The user's own permissions on the file stay as they were.
    if (oldMode && ops.chmod(fd, *oldMode) != 0)
        return abandon("cannot keep the file's mode", errno);
    // The data must be on disk before the rename is, or a power cut could
    // leave the new name pointing at an empty file.
    if (ops.sync(fd) != 0) return abandon("cannot flush to disk", errno);
    int closeResult = ops.close(fd);
    fd = -1;
    if (closeResult != 0) return abandon("cannot close", errno);
    if (ops.rename(tmp.string(), path.string()) != 0)
        return abandon("cannot replace the file", errno);
    // Make the rename itself durable; the file is already complete either way.
    ops.syncDir(dir.string());
    return {};
}

} // namespace vantor
