#include "engine/prefab/PrefabJson.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace vantor {

namespace {

// Deeper nesting than any screen needs; it also keeps the recursive reader
// and builder well inside a small (browser) stack.
constexpr int kMaxNesting = 128;

const PrefabJson& nullJson() {
    static const PrefabJson none;
    return none;
}

} // namespace

// Recursive descent over the text. Any doubt (invalid text, or a number the
// fast path does not take) returns false, and the JSON library decides.
struct PrefabJsonReader {
    using Member = PrefabJson::Member;
    using Type = PrefabJson::Type;

    PrefabJson::Document& doc;
    const char* p = nullptr;
    const char* end = nullptr;
    bool tooDeep = false;
    // Members of the objects and arrays being read, innermost last: each
    // container copies its own from the top into the document once it is
    // complete, so its run is allocated once, at its final size.
    std::vector<Member> stack;
    std::string scratch; // a string with escapes, being decoded
    char* blockAt = nullptr;
    std::size_t blockLeft = 0;

    explicit PrefabJsonReader(PrefabJson::Document& d) : doc(d) {}

    // Bytes in the document that live as long as it does.
    char* allocate(std::size_t bytes) {
        bytes = (bytes + 7) & ~std::size_t(7);
        if (bytes > blockLeft) {
            const std::size_t size = std::max<std::size_t>(bytes, 64 * 1024);
            doc.m_blocks.push_back(
                std::unique_ptr<char[]>(new char[size])); // not zeroed: all written
            blockAt = doc.m_blocks.back().get();
            blockLeft = size;
        }
        char* out = blockAt;
        blockAt += bytes;
        blockLeft -= bytes;
        return out;
    }

    const char* keep(std::string_view s) {
        char* out = allocate(s.size() + 1);
        std::memcpy(out, s.data(), s.size());
        out[s.size()] = '\0';
        return out;
    }

    // The document's own copy of the text, which unescaped strings point into.
    void start(std::string_view text) {
        char* copy = text.empty() ? nullptr : allocate(text.size());
        if (copy) std::memcpy(copy, text.data(), text.size());
        p = copy;
        end = copy + text.size();
    }

    // Eight bytes at p, when there are eight.
    bool word(std::uint64_t& w) const {
        if (end - p < 8) return false;
        std::memcpy(&w, p, 8);
        return true;
    }

    static bool space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    [[gnu::always_inline]] void ws() {
        // Most tokens follow the last at once, or after one space; screens
        // are indented, so longer runs of spaces go eight at a time.
        if (p == end || static_cast<unsigned char>(*p) > ' ') return;
        if (*p == ' ' && (++p == end || static_cast<unsigned char>(*p) > ' ')) return;
        while (true) {
            for (std::uint64_t w; word(w) && w == 0x2020202020202020u;)
                p += 8;
            if (p == end || !space(*p)) return;
            ++p;
        }
    }

    // The high bit of each of the eight bytes that ends a plain run of
    // string text (a quote, a backslash, a control character or a byte of a
    // UTF-8 sequence) and possibly of bytes after the first such one, never
    // before it: the lowest bit set is exact.
    static std::uint64_t stops(std::uint64_t w) {
        constexpr std::uint64_t ones = 0x0101010101010101u, high = 0x8080808080808080u;
        auto zeroByte = [](std::uint64_t v) { return (v - ones) & ~v & high; };
        return (w & high) | zeroByte(w ^ (ones * '"')) | zeroByte(w ^ (ones * '\\')) |
               ((w - ones * 0x20) & ~w & high);
    }

    // Moves p over plain string text, sixteen or eight bytes at a time.
    void plainRun() {
#if defined(__SSE2__)
        // A byte ends the run if it is a quote or a backslash, or if it is
        // below 0x20 or from 0x80 (as signed bytes: below 0x20, both).
        const __m128i quote = _mm_set1_epi8('"'), backslash = _mm_set1_epi8('\\'),
                      space = _mm_set1_epi8(0x20);
        while (end - p >= 16) {
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
            const __m128i stop =
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, quote), _mm_cmpeq_epi8(b, backslash)),
                             _mm_cmplt_epi8(b, space));
            if (const int mask = _mm_movemask_epi8(stop)) {
                p += std::countr_zero(unsigned(mask));
                return;
            }
            p += 16;
        }
#endif
        for (std::uint64_t w; word(w);) {
            const std::uint64_t s = stops(w);
            if (s == 0) {
                p += 8;
                continue;
            }
            if constexpr (std::endian::native == std::endian::little)
                p += std::countr_zero(s) / 8; // the first byte in memory is the lowest
            return;
        }
    }

    bool literal(const char* word, std::size_t n) {
        if (std::size_t(end - p) < n || std::memcmp(p, word, n) != 0) return false;
        p += n;
        return true;
    }

    static int hex(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    bool hex4(unsigned& out) {
        if (end - p < 4) return false;
        out = 0;
        for (int k = 0; k < 4; ++k) {
            int h = hex(p[k]);
            if (h < 0) return false;
            out = out * 16 + unsigned(h);
        }
        p += 4;
        return true;
    }

    static void utf8(unsigned cp, std::string& out) {
        if (cp < 0x80) {
            out += char(cp);
        } else if (cp < 0x800) {
            out += char(0xC0 | (cp >> 6));
            out += char(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += char(0xE0 | (cp >> 12));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        } else {
            out += char(0xF0 | (cp >> 18));
            out += char(0x80 | ((cp >> 12) & 0x3F));
            out += char(0x80 | ((cp >> 6) & 0x3F));
            out += char(0x80 | (cp & 0x3F));
        }
    }

    // One UTF-8 sequence starting at p (a byte of 0x80 or more), as RFC 3629
    // allows it: no overlong forms, no surrogates, nothing past U+10FFFF.
    [[gnu::noinline]] bool utf8Sequence() {
        auto b = [&](std::ptrdiff_t k) { return static_cast<unsigned char>(p[k]); };
        auto cont = [&](std::ptrdiff_t k, unsigned lo = 0x80, unsigned hi = 0xBF) {
            return end - p > k && b(k) >= lo && b(k) <= hi;
        };
        unsigned c = b(0);
        std::ptrdiff_t n = 0;
        if (c >= 0xC2 && c <= 0xDF)
            n = cont(1) ? 2 : 0;
        else if (c == 0xE0)
            n = cont(1, 0xA0) && cont(2) ? 3 : 0;
        else if ((c >= 0xE1 && c <= 0xEC) || c == 0xEE || c == 0xEF)
            n = cont(1) && cont(2) ? 3 : 0;
        else if (c == 0xED)
            n = cont(1, 0x80, 0x9F) && cont(2) ? 3 : 0;
        else if (c == 0xF0)
            n = cont(1, 0x90) && cont(2) && cont(3) ? 4 : 0;
        else if (c >= 0xF1 && c <= 0xF3)
            n = cont(1) && cont(2) && cont(3) ? 4 : 0;
        else if (c == 0xF4)
            n = cont(1, 0x80, 0x8F) && cont(2) && cont(3) ? 4 : 0;
        if (n == 0) return false;
        p += n;
        return true;
    }

    // A string at p (its opening quote): points into the text when it has
    // no escapes, else into a decoded copy. Kept inline in the reader's
    // loop, so its place in the text stays in a register.
    [[gnu::always_inline]] bool string(const char*& text, std::uint32_t& length) {
        const char* first = ++p;
        bool escaped = false;
        while (true) {
            plainRun();
            while (p != end && *p != '"' && *p != '\\' && static_cast<unsigned char>(*p) >= 0x20 &&
                   static_cast<unsigned char>(*p) < 0x80)
                ++p;
            if (p == end) return false;
            const unsigned char c = static_cast<unsigned char>(*p);
            if (c == '"') break;
            if (c < 0x20) return false;
            if (c >= 0x80) {
                if (!utf8Sequence()) return false;
                continue;
            }
            escaped = true;
            if (++p == end) return false;
            ++p; // checked when decoded below
        }
        const char* last = p++;
        if (std::size_t(last - first) > 0xFFFFFFF0u) return false;
        if (!escaped) {
            text = first;
            length = std::uint32_t(last - first);
            return true;
        }
        return decode(first, last, text, length);
    }

    // The text of a string with escapes, from after its opening quote to
    // before its closing one, decoded into the document.
    [[gnu::noinline]] bool decode(const char* first, const char* last, const char*& text,
                                  std::uint32_t& length) {
        scratch.clear();
        for (const char* q = first; q != last;) {
            if (*q != '\\') {
                scratch += *q++;
                continue;
            }
            ++q;
            const char e = *q++;
            switch (e) {
            case '"':
                scratch += '"';
                break;
            case '\\':
                scratch += '\\';
                break;
            case '/':
                scratch += '/';
                break;
            case 'b':
                scratch += '\b';
                break;
            case 'f':
                scratch += '\f';
                break;
            case 'n':
                scratch += '\n';
                break;
            case 'r':
                scratch += '\r';
                break;
            case 't':
                scratch += '\t';
                break;
            case 'u': {
                const char* save = p;
                p = q;
                unsigned cp;
                bool ok = hex4(cp) && !(cp >= 0xDC00 && cp <= 0xDFFF);
                if (ok && cp >= 0xD800 && cp <= 0xDBFF) {
                    unsigned lo = 0;
                    ok = last - p >= 6 && p[0] == '\\' && p[1] == 'u' && ((p += 2), hex4(lo)) &&
                         lo >= 0xDC00 && lo <= 0xDFFF;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                }
                if (!ok || p > last) return false;
                q = p;
                p = save;
                utf8(cp, scratch);
                break;
            }
            default:
                return false;
            }
        }
        text = keep(scratch);
        length = std::uint32_t(scratch.size());
        return true;
    }

    // A number. Most are a few digits with a few decimals: their digits
    // are gathered while the grammar is checked, and a mantissa within
    // 2^53 with a power of ten up to 22 each way gives the double in one
    // exactly rounded multiplication or division, so the value is the one
    // a full conversion gives. Anything longer takes the full conversion.
    [[gnu::always_inline]] bool number(PrefabJson& out) {
        const char* start = p;
        const bool negative = *p == '-';
        if (negative) ++p;
        if (p == end) return false;
        std::uint64_t mantissa = 0;
        int digits = 0; // gathered in the mantissa, leading zeros included
        auto gather = [&] {
            const char* first = p;
            while (p != end && *p >= '0' && *p <= '9') {
                mantissa = mantissa * 10 + unsigned(*p - '0');
                ++p;
            }
            digits += int(p - first);
            return int(p - first);
        };
        if (*p == '0') {
            ++p;
        } else if (*p >= '1' && *p <= '9') {
            gather();
        } else {
            return false;
        }
        bool real = false;
        int decimals = 0;
        if (p != end && *p == '.') {
            real = true;
            ++p;
            decimals = gather();
            if (decimals == 0) return false;
        }
        int exponent = 0;
        if (p != end && (*p == 'e' || *p == 'E')) {
            real = true;
            ++p;
            bool down = false;
            if (p != end && (*p == '+' || *p == '-')) down = *p++ == '-';
            if (p == end || *p < '0' || *p > '9') return false;
            for (; p != end && *p >= '0' && *p <= '9'; ++p)
                if (exponent < 10000) exponent = exponent * 10 + (*p - '0');
            if (down) exponent = -exponent;
        }
        // 19 digits never wrap the mantissa.
        const bool gathered = digits <= 19;
        if (!real) {
            if (gathered && mantissa <= std::uint64_t(INT64_MAX)) {
                out.m_type = Type::Int;
                out.m_u.i = negative ? -std::int64_t(mantissa) : std::int64_t(mantissa);
                return true;
            }
            std::int64_t v = 0;
            auto [q, ec] = std::from_chars(start, p, v);
            if (ec != std::errc() || q != p) return false; // past 64 bits: the library decides
            out.m_type = Type::Int;
            out.m_u.i = v;
            return true;
        }
        static constexpr double kTens[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                           1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                           1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
        const int power = exponent - decimals;
        double d = 0;
        if (gathered && mantissa <= (std::uint64_t(1) << 53) && power >= -22 && power <= 22) {
            d = double(mantissa);
            d = power >= 0 ? d * kTens[power] : d / kTens[-power];
            if (negative) d = -d;
        } else {
#if __cpp_lib_to_chars >= 201611L
            auto [q, ec] = std::from_chars(start, p, d);
            if (ec != std::errc() || q != p) return false;
#else
            // Standard libraries without floating-point from_chars (the browser
            // build's): strtod, whose text the grammar above has already checked.
            std::string text(start, p);
            char* stop = nullptr;
            d = std::strtod(text.c_str(), &stop);
            if (stop != text.c_str() + text.size()) return false;
#endif
        }
        if (!std::isfinite(d)) return false;
        out.m_type = Type::Real;
        out.m_u.d = d;
        return true;
    }

    // A member goes on the stack field by field: its value was just written
    // a field at a time, and copying it whole would read the sixteen bytes
    // back at once, which the processor cannot take from those narrower
    // writes without waiting for them to reach the cache (a fifth of the
    // reader's time went there).
    void push(const char* key, std::uint32_t keyLength, const PrefabJson& v) {
        Member& m = stack.emplace_back();
        m.key = key;
        m.keyLength = keyLength;
        m.value.m_type = v.m_type;
        m.value.m_size = v.m_size;
        std::memcpy(&m.value.m_u, &v.m_u, sizeof v.m_u);
    }

    // The members on the stack from `base` up become `out`'s.
    void takeMembers(PrefabJson& out, std::size_t base, bool sort) {
        const std::size_t n = stack.size() - base;
        Member* run = n ? reinterpret_cast<Member*>(allocate(n * sizeof(Member))) : nullptr;
        if (n) std::memcpy(static_cast<void*>(run), stack.data() + base, n * sizeof(Member));
        stack.resize(base);
        out.m_u.members = run;
        out.m_size = std::uint32_t(sort ? sortMembers(run, n) : n);
    }

    bool value(PrefabJson& out, int depth) {
        ws();
        if (p == end) return false;
        switch (*p) {
        case '{': {
            if (depth >= kMaxNesting) return tooDeep = true, false;
            ++p;
            out.m_type = Type::Object;
            ws();
            if (p != end && *p == '}') {
                ++p;
                return true;
            }
            const std::size_t base = stack.size();
            while (true) {
                ws();
                if (p == end || *p != '"') return false;
                const char* key = nullptr;
                std::uint32_t keyLength = 0;
                if (!string(key, keyLength)) return false;
                ws();
                if (p == end || *p != ':') return false;
                ++p;
                PrefabJson v;
                if (!value(v, depth + 1)) return false;
                push(key, keyLength, v);
                ws();
                if (p == end) return false;
                if (*p == ',') {
                    ++p;
                    continue;
                }
                if (*p != '}') return false;
                ++p;
                break;
            }
            takeMembers(out, base, true);
            return true;
        }
        case '[': {
            if (depth >= kMaxNesting) return tooDeep = true, false;
            ++p;
            out.m_type = Type::Array;
            ws();
            if (p != end && *p == ']') {
                ++p;
                return true;
            }
            const std::size_t base = stack.size();
            while (true) {
                PrefabJson v;
                if (!value(v, depth + 1)) return false;
                push(nullptr, 0, v);
                ws();
                if (p == end) return false;
                if (*p == ',') {
                    ++p;
                    continue;
                }
                if (*p != ']') return false;
                ++p;
                takeMembers(out, base, false);
                return true;
            }
        }
        case '"': {
            out.m_type = Type::String;
            return string(out.m_u.text, out.m_size);
        }
        case 't':
            out.m_type = Type::Bool;
            out.m_u.b = true;
            return literal("true", 4);
        case 'f':
            out.m_type = Type::Bool;
            out.m_u.b = false;
            return literal("false", 5);
        case 'n':
            return literal("null", 4);
        default:
            return number(out);
        }
    }

    // Key order, the last of equal keys kept: as a map keyed by text reads
    // it. Returns how many members remain.
    // Keys are short: compared byte by byte here rather than by a call.
    static bool keyLess(const Member& a, const Member& b) {
        const std::uint32_t n = std::min(a.keyLength, b.keyLength);
        for (std::uint32_t i = 0; i < n; ++i)
            if (a.key[i] != b.key[i])
                return static_cast<unsigned char>(a.key[i]) < static_cast<unsigned char>(b.key[i]);
        return a.keyLength < b.keyLength;
    }
    static bool keyEqual(const Member& a, const Member& b) {
        if (a.keyLength != b.keyLength) return false;
        for (std::uint32_t i = 0; i < a.keyLength; ++i)
            if (a.key[i] != b.key[i]) return false;
        return true;
    }

    static std::size_t sortMembers(Member* ms, std::size_t n) {
        auto less = [](const Member& a, const Member& b) { return keyLess(a, b); };
        if (n > 32) {
            std::stable_sort(ms, ms + n, less);
        } else {
            // Screens' objects are small: an insertion sort, stable, in place.
            for (std::size_t i = 1; i < n; ++i) {
                if (!less(ms[i], ms[i - 1])) continue;
                const Member m = ms[i];
                std::size_t j = i;
                for (; j > 0 && less(m, ms[j - 1]); --j)
                    ms[j] = ms[j - 1];
                ms[j] = m;
            }
        }
        std::size_t kept = 0;
        for (std::size_t i = 0; i < n; ++i) {
            if (i + 1 < n && keyEqual(ms[i + 1], ms[i])) continue;
            ms[kept++] = ms[i];
        }
        return kept;
    }

    // The library's reading, for the rare valid text the fast path leaves to
    // it. Its objects are already in key order with one member per key.
    bool convert(const nlohmann::json& j, PrefabJson& out, int depth) {
        using T = nlohmann::json::value_t;
        switch (j.type()) {
        case T::boolean:
            out.m_type = Type::Bool;
            out.m_u.b = j.get<bool>();
            return true;
        case T::number_integer:
        case T::number_unsigned:
            out.m_type = Type::Int;
            out.m_u.i = j.get<std::int64_t>();
            return true;
        case T::number_float:
            out.m_type = Type::Real;
            out.m_u.d = j.get<double>();
            return true;
        case T::string: {
            const auto& s = j.get_ref<const std::string&>();
            out.m_type = Type::String;
            out.m_u.text = keep(s);
            out.m_size = std::uint32_t(s.size());
            return true;
        }
        case T::array:
        case T::object: {
            if (depth >= kMaxNesting) return tooDeep = true, false;
            out.m_type = j.is_array() ? Type::Array : Type::Object;
            const std::size_t base = stack.size();
            for (auto it = j.begin(); it != j.end(); ++it) {
                Member m;
                if (j.is_object()) {
                    m.key = keep(it.key());
                    m.keyLength = std::uint32_t(it.key().size());
                }
                if (!convert(it.value(), m.value, depth + 1)) return false;
                stack.push_back(m);
            }
            takeMembers(out, base, false);
            return true;
        }
        default:
            return true; // null (and kinds JSON text cannot hold)
        }
    }
};

Result<PrefabJson::Document> PrefabJson::parse(std::string_view text) {
    return parse(text, nullptr);
}

Result<PrefabJson::Document> PrefabJson::parseOwned(std::string text) {
    return parse(text, &text);
}

Result<PrefabJson::Document> PrefabJson::parse(std::string_view text, std::string* owned) {
    Document doc;
    {
        PrefabJsonReader r(doc);
        // Room for the members of the objects open at once in any screen,
        // so the stack does not grow (and copy itself) while it reads.
        r.stack.reserve(256);
        // A short string keeps its text inside itself, which a move would
        // leave behind; those are copied.
        if (owned && owned->size() > 64) {
            doc.m_text = std::move(*owned);
            r.p = doc.m_text.data();
            r.end = r.p + doc.m_text.size();
            text = doc.m_text;
        } else {
            r.start(text);
        }
        if (r.value(doc.m_root, 0)) {
            r.ws();
            if (r.p == r.end) return doc;
        }
        if (r.tooDeep)
            return Error{"nested deeper than " + std::to_string(kMaxNesting) + " levels"};
    }
    // A file saved as UTF-16 reads as garbage from its first byte on.
    const bool utf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
                       (text.size() >= 2 && (text[0] == '\0' || text[1] == '\0'));
    if (utf16) return Error{"not valid JSON (the file is UTF-16 text: save it as UTF-8)"};
    // Not what the fast reader takes: the JSON library words the error, or,
    // for the rare valid text it leaves to the library, reads it.
    try {
        return fromNlohmann(nlohmann::json::parse(text.begin(), text.end()));
    } catch (const nlohmann::json::exception& e) {
        // A syntax error, or a number too large for a real (out of range).
        return Error{"not valid JSON (" + std::string(e.what()) + ")"};
    }
}

Result<PrefabJson::Document> PrefabJson::fromNlohmann(const nlohmann::json& j) {
    Document doc;
    PrefabJsonReader r(doc);
    if (!r.convert(j, doc.m_root, 0))
        return Error{"nested deeper than " + std::to_string(kMaxNesting) + " levels"};
    return doc;
}

std::int64_t PrefabJson::asInt() const {
    if (m_type == Type::Int) return m_u.i;
    if (m_type == Type::Real) return static_cast<std::int64_t>(m_u.d);
    return 0;
}

double PrefabJson::asNumber() const {
    if (m_type == Type::Real) return m_u.d;
    if (m_type == Type::Int) return static_cast<double>(m_u.i);
    return 0.0;
}

const PrefabJson* PrefabJson::find(std::string_view key) const {
    if (m_type != Type::Object) return nullptr;
    // Short keys that mostly differ in their first letter: look at it first.
    for (std::uint32_t i = 0; i < m_size; ++i) {
        const Member& m = m_u.members[i];
        if (m.keyLength == key.size() &&
            (key.empty() || (m.key[0] == key[0] && m.keyView() == key)))
            return &m.value;
    }
    return nullptr;
}

const PrefabJson& PrefabJson::operator[](std::string_view key) const {
    const PrefabJson* v = find(key);
    return v ? *v : nullJson();
}

const PrefabJson& PrefabJson::operator[](std::size_t i) const {
    return m_type == Type::Array && i < m_size ? m_u.members[i].value : nullJson();
}

nlohmann::json PrefabJson::toNlohmann() const {
    switch (m_type) {
    case Type::Null:
        return nullptr;
    case Type::Bool:
        return m_u.b;
    case Type::Int:
        return m_u.i;
    case Type::Real:
        return m_u.d;
    case Type::String:
        return std::string(view());
    case Type::Array: {
        auto a = nlohmann::json::array();
        for (const auto& v : *this)
            a.push_back(v.toNlohmann());
        return a;
    }
    case Type::Object: {
        auto o = nlohmann::json::object();
        for (auto it = begin(); it != end(); ++it)
            o[it.key()] = it.value().toNlohmann();
        return o;
    }
    }
    return nullptr;
}

std::string PrefabJson::dump() const {
    return toNlohmann().dump();
}

Value PrefabJson::toValue() const {
    switch (m_type) {
    case Type::Null:
        return {};
    case Type::Bool:
        return m_u.b;
    case Type::Int:
        return m_u.i;
    case Type::Real:
        return m_u.d;
    case Type::String:
        return std::string(view());
    case Type::Array: {
        if (m_size == 2 && (*this)[0].is_number() && (*this)[1].is_number())
            return Vec2{(*this)[0].asNumber(), (*this)[1].asNumber()};
        ValueList list;
        list.reserve(m_size);
        for (const auto& v : *this)
            list.push_back(v.toValue());
        return list;
    }
    case Type::Object:
        return {};
    }
    return {};
}

} // namespace vantor
