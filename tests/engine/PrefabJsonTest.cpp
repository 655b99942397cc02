/*
 * Holds the prefab reader to the nlohmann JSON library by giving both the same text. Every such
 * text goes through compare, which runs the two parsers, checks that they agree on taking or
 * refusing it, and walks both results side by side with same. The texts come from a fixed table,
 * from a grid of strings with a special byte at each position, and from a real prefab mangled at
 * random. The last two tests cover what the reader adds on its own: the nesting limit, lookups
 * that miss, and conversion to engine values.
 */
#include "engine/prefab/PrefabJson.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <random>
#include <sstream>

using namespace vantor;

namespace {

// The prefab reader must read every text exactly as the general JSON
// library does: take what it takes, refuse what it refuses, and give the
// same values, objects in key order.
bool same(const PrefabJson& a, const nlohmann::json& b) {
    using T = PrefabJson::Type;
    // The reader's type chooses the check, so the kind of a value must match as well as its
    // content: 1 read as a real does not equal the library's whole number 1.
    switch (a.type()) {
    case T::Null:
        return b.is_null();
    case T::Bool:
        return b.is_boolean() && a.asBool() == b.get<bool>();
    case T::Int:
        // The library stores a whole number without a minus sign as unsigned; is_number_integer
        // holds for that kind too, so 5 and -5 both pass through this check.
        return b.is_number_integer() && a.asInt() == b.get<std::int64_t>();
    case T::Real:
        // Compared exactly, without a tolerance: a conversion that is off in the last bit counts
        // as a difference.
        return b.is_number_float() && a.asNumber() == b.get<double>();
    case T::String:
        return b.is_string() && a.asString() == b.get<std::string>();
    case T::Array: {
        // Sizes are compared first because the library's operator[] on a constant array does not
        // check the index.
        if (!b.is_array() || a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!same(a[i], b[i])) return false;
        return true;
    }
    case T::Object: {
        if (!b.is_object() || a.size() != b.size()) return false;
        // The library keeps objects sorted by key, so walking both in step also checks the
        // reader's order. The equal sizes keep bi from running past its end.
        auto bi = b.begin();
        for (auto ai = a.begin(); ai != a.end(); ++ai, ++bi)
            if (ai.key() != bi.key() || !same(ai.value(), bi.value())) return false;
        return true;
    }
    }
    return false;
}

// Empty when both agree, else what differs.
std::string compare(const std::string& text) {
    // Stays empty when the library refuses the text, which makes it the counterpart of mine.ok().
    std::optional<nlohmann::json> lib;
    try {
        lib = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
        // parse_error, or out_of_range for a number too large for a real
    }
    auto mine = PrefabJson::parse(text);
    // Exactly one side refused. When lib has a value it was the reader, so its error is there to
    // be shown.
    if (lib.has_value() != mine.ok())
        return std::string(lib ? "the library takes it, the reader refuses: " + mine.error()
                               : "the library refuses it, the reader takes it");
    // Past the check above, a value in lib means that the reader succeeded too, so its root can be
    // read.
    if (lib && !same(mine->root(), *lib))
        return "read differently: " + mine->root().dump() + " vs " + lib->dump();
    // Both refused, but that is not enough: the reader's message must also begin with this prefix,
    // hence position 0 and not merely found.
    if (!lib && mine.error().find("not valid JSON (") != 0) return "message: " + mine.error();
    return {};
}

TEST(PrefabJson, ReadsAsTheJsonLibraryDoes) {
    // No case states whether it is valid; the library's verdict is the expectation. When adding
    // bytes, mind that a \x escape takes in every hex digit after it, so the next character must
    // not be one, or the literal must be split.
    const char* cases[] = {
        "{}",
        "[]",
        " \n\t\r [ 1 , 2 ] \n",
        "[1,]",
        "[,1]",
        "{\"a\":1,}",
        "{\"a\" 1}",
        "{\"a\":}",
        "{a:1}",
        "{\"a\":1 \"b\":2}",
        "[1 2]",
        "",
        "   ",
        "{} x",
        "[1]]",
        "{}{}",
        "// comment\n{}",
        "{\"a\":1}/*x*/",
        // numbers
        "0",
        "-0",
        "-0.0",
        "01",
        "-",
        "1.",
        ".5",
        "1e",
        "1e+",
        "1E5",
        "-1.5e-3",
        "2.5E+10",
        "1e400",
        "-1e400",
        "1e-400",
        "9223372036854775807",
        "-9223372036854775808",
        "9223372036854775808",
        "-9223372036854775809",
        "18446744073709551616",
        "0.1",
        "123456789.123456789",
        // numbers on either side of the quick conversion (up to 19 digits,
        // a mantissa within 2^53, a power of ten up to 22 each way)
        "9007199254740992.0",
        "9007199254740993.0",
        "9007199254740993",
        "1234567890123456789.5",
        "12345678901234567890",
        "99999999999999999999",
        "0.30000000000000004",
        "0.1e1",
        "1e22",
        "1e23",
        "123e-22",
        "123e-23",
        "4.35e-20",
        "1.7976931348623157e308",
        "4.9e-324",
        "2.2250738585072014e-308",
        "0.000000000000000000000000000001",
        "1E+0022",
        "-12.75e-3",
        "+1",
        "0x10",
        "1_000",
        "NaN",
        "Infinity",
        // strings
        "\"\"",
        "\"plain\"",
        "\"\\u00e9\\u20ac\"",
        "\"\\ud83d\\ude00\"",
        "\"\\ud83d\"",
        "\"\\ude00\"",
        "\"\\ud83dx\"",
        "\"\\ud83d\\u0041\"",
        "\"\\u12\"",
        "\"\\u12g4\"",
        "\"tab\there\"",
        "\"new\nline\"",
        "\"\\x\"",
        "\"\\\"\\\\\\/\\b\\f\\n\\r\\t\"",
        "\"\\u0000\"",
        "\"caf\xC3\xA9\"",
        "\"\xC3\x28\"",
        "\"\xC0\xAF\"",
        "\"\xED\xA0\x80\"",
        "\"\xF4\x90\x80\x80\"",
        "\"\xE2\x82\"",
        "\"\xF0\x9F\x98\x80\"",
        "\"\xEF\xBF\xBF\"",
        "\"\xFF\"",
        "\"unterminated",
        // strings that end, escape or leave ASCII at each place of an eight-byte run
        "\"abcdefg\"",
        "\"abcdefgh\"",
        "\"abcdefghi\"",
        "\"abcdefg\\\"hijklmnop\"",
        "\"abcdefgh\\nijklmnop\"",
        "\"abcdefghijklmno\xC3\xA9pq\"",
        "\"abcdefghijklmnop\xC3\"",
        "\"abcdefgh\x01ijklmnop\"",
        "\"abcdefgh\x7Fijklmnop\"",
        "\"abcdefghijklmnopqrstuvwxyz",
        // runs of whitespace longer than eight bytes
        "[1,                \n\t        2,\r\n                        3]                ",
        "[1,          \x0B 2]",
        "\"a\" \"b\"",
        // literals
        "true",
        "false",
        "null",
        "tru",
        "nul",
        "True",
        "nulls",
        "[true,false,null]",
        // objects: key order, and the last of equal keys wins
        "{\"b\":1,\"a\":2}",
        "{\"b\":1,\"a\":2,\"b\":3}",
        "{\"a\":1,\"a\":2,\"a\":3}",
        "{\"\":0}",
        "{\"Z\":1,\"a\":2,\"_\":3,\"\xC3\xA9\":4}",
        R"({"root": {"name": "Root", "children": [{"name": "Box", "kind": "Rect", "size": [200, 100.5]}]}})",
        "\xEF\xBB\xBF{\"bom\":1}",
    };
    // Each case becomes a string that ends at its first NUL, which is why texts containing one are
    // built with a length further down.
    for (const char* c : cases)
        EXPECT_EQ(compare(c), "") << "text: " << c;
    // A string's end, an escape, a control byte or a UTF-8 sequence (whole,
    // cut or invalid) at every place of the reader's sixteen- and
    // eight-byte runs, and after them.
    const char* stops[] = {"",
                           "\\n",
                           "\\\"",
                           "\x01",
                           "\x1F",
                           "\x7F",
                           "\xC3\xA9",
                           "\xC3",
                           "\x80",
                           "\xE2\x82\xAC",
                           "\xF0\x9F\x98\x80",
                           "\xED\xA0\x80"};
    // Up to 40 plain letters, which is two runs of sixteen and one of eight, put the stop at every
    // offset within a run and across its borders. With 12 stops and 4 endings that makes 41 * 12 *
    // 4 = 1968 texts.
    for (std::size_t before = 0; before <= 40; ++before)
        for (const char* stop : stops)
            for (const char* after : {"\"", "xyz\"", "0123456789abcdefghij\"", ""}) {
                // With the empty ending the quote is never closed and the bracket becomes part of
                // the string, so the text is cut short. Joining at run time also keeps the digits
                // of an ending from being drawn into a hex escape.
                const std::string text = "[\"" + std::string(before, 'a') + stop + after + "]";
                EXPECT_EQ(compare(text), "") << "text: " << text;
            }
    // A text with a NUL inside.
    EXPECT_EQ(compare(std::string("[1]\0", 4)), "");
    // The length of 7 counts the NUL; without it the text would stop after the letter a.
    EXPECT_EQ(compare(std::string("[\"a\0b\"]", 7)), "");
}

TEST(PrefabJson, MangledPrefabsAreReadAsTheLibraryReadsThem) {
    // Screens with a byte changed, dropped, doubled or cut: each is taken or
    // refused alike, and read alike when taken.
    std::ifstream f(VANTOR_TEST_DATA "/prefabs/Scene/RunnerStage.json");
    std::stringstream ss;
    ss << f.rdbuf();
    const std::string good = ss.str();
    // A file that could not be opened reads as empty, and this stops the test before the rounds
    // compare nothing but empty texts.
    ASSERT_GT(good.size(), 1000u);
    ASSERT_EQ(compare(good), "");
    // Mostly characters that mean something to JSON, with some bytes of cut or invalid UTF-8 and a
    // control byte, so that an edit tends to hit the grammar.
    const std::string pool = "{}[]\",:\\ \n0123456789.eE+-tfnulr/u\xC3\xA9\x80\xFF\x01";
    // The standard fixes the output of mt19937 for a given seed, and plain remainders are used in
    // place of library distributions, so a failing round number names the same text everywhere.
    std::mt19937 rng(20261230);
    int refused = 0;
    for (int round = 0; round < 1000; ++round) {
        std::string t = good;
        const int edits = 1 + int(rng() % 3);
        // A cut at position 0 leaves nothing, and a remainder by a size of 0 is undefined, so the
        // edits stop there.
        for (int e = 0; e < edits && !t.empty(); ++e) {
            const std::size_t at = rng() % t.size();
            switch (rng() % 4) {
            case 0:
                t[at] = pool[rng() % pool.size()];
                break;
            case 1:
                t.erase(at, 1);
                break;
            case 2:
                t.insert(at, 1, pool[rng() % pool.size()]);
                break;
            default:
                t.resize(at);
                break;
            }
        }
        auto diff = compare(t);
        ASSERT_EQ(diff, "") << "round " << round << ":\n" << t;
        // Parsed once more only to count refusals; the check below keeps the rounds from being all
        // harmless edits.
        refused += !PrefabJson::parse(t).ok();
    }
    EXPECT_GT(refused, 300) << "the mangling must reach the error paths";
}

TEST(PrefabJson, DeepNestingIsAnErrorNotACrash) {
    // 100 levels are taken and 129 are refused, so the limit lies somewhere from 100 to 128.
    EXPECT_TRUE(PrefabJson::parse(std::string(100, '[') + std::string(100, ']')).ok());
    // 129 is a little over the limit; 200000 levels could exhaust the stack of a reader that
    // called itself for each one without counting.
    for (std::size_t depth : {129u, 5000u, 200000u}) {
        auto r = PrefabJson::parse(std::string(depth, '[') + std::string(depth, ']'));
        ASSERT_FALSE(r.ok()) << depth;
        EXPECT_NE(r.error().find("nested deeper"), std::string::npos) << r.error();
        // Mixes an object in among the arrays. This text is also never closed, so only the refusal
        // is checked and not its reason.
        auto o = PrefabJson::parse(std::string(depth, '[') + "{\"a\":" + std::string(depth, '['));
        EXPECT_FALSE(o.ok()) << depth;
    }
}

TEST(PrefabJson, LookupsAndValues) {
    auto r = PrefabJson::parse(R"({"name": "Box", "size": [200, 100], "list": [1, "two", [3, 4]],
        "flag": true, "n": 3, "x": 2.5, "none": null})");
    ASSERT_TRUE(r.ok()) << r.error();
    const PrefabJson& j = r->root();
    EXPECT_TRUE(j.contains("name"));
    EXPECT_FALSE(j.contains("nope"));
    // A missing key gives a null value instead of failing, so lookups can be chained. The same
    // holds for a key asked of a string and for an index past the end of a list.
    EXPECT_TRUE(j["nope"].is_null());
    EXPECT_TRUE(j["name"]["deeper"].is_null());
    EXPECT_EQ(j["name"].asString(), "Box");
    EXPECT_EQ(j["n"].asString(), "") << "only strings have text";
    // An array of exactly two numbers turns into a point. The three mixed entries of list stay a
    // list, while its inner [3, 4] becomes a point again.
    EXPECT_EQ(j["size"].toValue(), Value(Vec2{200, 100}));
    EXPECT_EQ(j["list"].toValue().asList().size(), 3u);
    EXPECT_TRUE(j["list"][2].toValue().isPoint());
    EXPECT_TRUE(j["list"][7].is_null());
    EXPECT_EQ(j["flag"].toValue(), Value(true));
    EXPECT_TRUE(j["n"].toValue().isInt());
    EXPECT_TRUE(j["x"].toValue().isReal());
    EXPECT_EQ(j["list"].dump(), R"([1,"two",[3,4]])");
    EXPECT_EQ(j["x"].dump(), "2.5");
    std::vector<std::string> keys;
    for (auto it = j.begin(); it != j.end(); ++it)
        keys.push_back(it.key());
    // Sorted by key, not in the order of the text, which begins with name.
    EXPECT_EQ(keys, (std::vector<std::string>{"flag", "list", "n", "name", "none", "size", "x"}));
}

} // namespace
