/*
 * Reads tab-separated asset lists into checked recipes. loadList gathers the files, appendList
 * walks their lines and refuses repeated paths, and parseLine settles path, file type and kind
 * before it checks the parameters against the kind's row in a static table. That table holds the
 * default sizes, lengths, ranges and choices, and the Recipe getters go back to it for width,
 * height and duration. Parameters stay stored as text and are parsed again on use; the getters
 * report no errors, so they rely on parseLine having checked the values. The first bad line ends
 * the whole load.
 */
#include "Recipe.hpp"

#include "SoundLayers.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace {

enum class Type { Int, Real, Color, Text, Choice, Numbers, Layers };

// One key that a kind accepts and the test its value must pass. Both bounds are inclusive. For
// Numbers they limit the count, not the values, so 2 to 3 accepts "960,540" as well as
// "960,540,1.5".
struct ParamSpec {
    const char* key;
    Type type;
    double min = 0, max = 0;               // Int and Real; Numbers: how many (min to max)
    std::vector<std::string> choices = {}; // Choice
};

// One row of the kind table. Rows are filled by position, so pictures pass three zeros for the
// lengths and sounds pass two for the size; a field inserted in the middle would shift the values
// of the rows below.
struct KindSpec {
    const char* name;
    Medium medium;
    int w = 0, h = 0;                       // pictures
    double dur = 0, minDur = 0, maxDur = 0; // sounds
    std::vector<ParamSpec> params;
};

// A hero added here passes the parameter check, but paletteFor gives it the fallback colours until
// the palette table has a row for it too.
const std::vector<std::string> kHeroes = {"Orvane", "Another_Orvane", "Tessik", "Kordan",
                                          "Taviro", "Lunmar",         "Zavek",  "Vantor"};
const std::vector<std::string> kForms = {"Ground", "Flame",  "Storm",  "Trinity", "Burn",
                                         "Shine",  "Normal", "Exceed", "Robot"};
const std::vector<std::string> kWeapons = {"sword",    "halberd", "pistol", "gatling", "claw",
                                           "launcher", "hilt",    "horn",   "dual",    "whip",
                                           "blade",    "pod",     "stick",  "casing"};
const std::vector<std::string> kStages = {"none", "studio", "range"};
const std::vector<std::string> kWeaponParts = {"full",   "frame",  "slide", "trigger", "magazine",
                                               "hammer", "barrel", "blade", "hilt",    "guard",
                                               "edge",   "grip",   "head",  "muzzle"};

// Where a JPEG part is painted on its stage: the stage drawn behind it, and the
// picture's centre and scale on the 1920 x 1080 view.
std::vector<ParamSpec> onStage() {
    // The kinds pick these two specs by index, so a third entry has no effect until it is added at
    // those places as well.
    return {{"stage", Type::Choice, 0, 0, kStages}, {"place", Type::Numbers, 2, 3}};
}

// Puts the shared keys in front of the kind's own. checkParam uses the first spec whose key
// matches, so an own spec that repeats a shared key would never be reached.
std::vector<ParamSpec> pictureCommon(std::vector<ParamSpec> own) {
    std::vector<ParamSpec> all = {
        {"w", Type::Int, 1, 4096},
        {"h", Type::Int, 1, 4096},
        {"hero", Type::Choice, 0, 0, kHeroes},
        {"form", Type::Choice, 0, 0, kForms},
        {"color", Type::Color},
        {"color2", Type::Color},
        {"accent", Type::Color},
        {"caption", Type::Text},
        {"seed", Type::Int, 0, 1e9},
    };
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

// The range of `dur` here is only the outer limit. parseLine applies the kind's narrower range
// afterwards: dur=5 passes this spec but is refused for a shot, which may last 0.5 s at most.
std::vector<ParamSpec> soundCommon(std::vector<ParamSpec> own) {
    std::vector<ParamSpec> all = {
        {"dur", Type::Real, 0.01, 60},
        {"pitch", Type::Real, 20, 5000},
        {"seed", Type::Int, 0, 1e9},
        {"hero", Type::Choice, 0, 0, kHeroes},
        {"form", Type::Choice, 0, 0, kForms},
        {"gain", Type::Real, -24, -0.5},
        {"layers", Type::Layers},
    };
    all.insert(all.end(), own.begin(), own.end());
    return all;
}

ParamSpec choice(const char* key, std::vector<std::string> values) {
    return {key, Type::Choice, 0, 0, std::move(values)};
}

const std::vector<KindSpec>& kinds() {
    // Built on the first call and kept for the whole run. It copies the choice lists defined
    // above, so that first call must come after they are constructed, not from a static
    // initialiser in another source file.
    static const std::vector<KindSpec> table = {
        // Pictures.
        {"body", Medium::Picture, 700, 1000, 0, 0, 0,
         pictureCommon({choice("style", {"armor", "casual", "glow"}),
                        choice("helmet", {"horn", "visor", "bug", "crest", "dome"}),
                        {"outfit", Type::Int, 1, 8},
                        choice("pose", {"stand", "crouch", "leap", "kick", "punch"}),
                        {"rim", Type::Real, 0, 1},
                        {"shadow", Type::Int, 0, 1},
                        {"belt", Type::Int, 0, 1},
                        onStage()[0],
                        onStage()[1]})},
        {"belt", Medium::Picture, 600, 300, 0, 0, 0,
         pictureCommon({choice("part", {"full", "left", "right", "teeth", "lamp"}),
                        choice("buckle", {"round", "hex", "battery", "gear"}),
                        {"lit", Type::Int, 0, 1},
                        onStage()[0],
                        onStage()[1]})},
        {"lamp", Medium::Picture, 120, 120, 0, 0, 0,
         pictureCommon({choice("shape", {"round", "left", "right", "ring", "light"})})},
        {"weapon", Medium::Picture, 800, 300, 0, 0, 0,
         pictureCommon({choice("shape", kWeapons),
                        choice("style", {"solid", "mask", "glow"}),
                        {"flip", Type::Int, 0, 1},
                        choice("part", kWeaponParts),
                        {"halo", Type::Int, 0, 1},
                        {"pad", Type::Int, 0, 512},
                        onStage()[0],
                        onStage()[1]})},
        {"stage", Medium::Picture, 2160, 1216, 0, 0, 0,
         pictureCommon({choice("style", {"studio", "range"})})},
        {"logo", Medium::Picture, 500, 500, 0, 0, 0,
         pictureCommon({choice("icon", {"play", "gear", "book"})})},
        {"menu", Medium::Picture, 1920, 1080, 0, 0, 0,
         pictureCommon({choice("shape", {"helm", "cover", "ad", "sky", "cloud", "title"}),
                        {"text", Type::Text}})},
        {"guide", Medium::Picture, 1600, 900, 0, 0, 0,
         pictureCommon({choice("show", {"belt", "weapon", "body"}),
                        choice("weapon", kWeapons),
                        {"page", Type::Int, 0, 99},
                        {"steps", Type::Int, 1, 6},
                        {"title", Type::Text}})},
        {"effect", Medium::Picture, 512, 512, 0, 0, 0,
         pictureCommon({choice("shape", {"crack", "shard", "flare", "light", "blur", "flash",
                                         "spark", "bolt", "ring", "shockwave", "rays", "burst",
                                         "muzzle", "smoke", "shadow", "streak", "glare", "aura"}),
                        {"angle", Type::Real, -360, 360},
                        {"thick", Type::Real, 0.005, 0.5},
                        {"count", Type::Int, 1, 64}})},
        {"icon", Medium::Picture, 120, 120, 0, 0, 0,
         pictureCommon({choice("shape", {"close", "round", "solid", "plate", "tap", "hold", "fill",
                                         "chevron", "play", "gear", "book", "panel"}),
                        {"alpha", Type::Real, 0, 1},
                        {"angle", Type::Real, -360, 360},
                        {"round", Type::Real, 0, 0.5}})},
        // Sounds: default length and the range a cue of that kind may take.
        {"henshin", Medium::Sound, 0, 0, 3.0, 2.0, 4.0,
         soundCommon({choice("dir", {"up", "down"}), {"hit", Type::Real, 0, 60}})},
        {"finisher", Medium::Sound, 0, 0, 2.0, 1.0, 3.0,
         soundCommon({choice("style", {"impact", "rocket", "thunder", "beam"}),
                      {"hit", Type::Real, 0, 60}})},
        {"cue", Medium::Sound, 0, 0, 2.0, 0.1, 6.0, soundCommon({})},
        {"charge", Medium::Sound, 0, 0, 1.5, 0.8, 3.0, soundCommon({})},
        {"shot", Medium::Sound, 0, 0, 0.25, 0.05, 0.5,
         soundCommon({choice("style", {"gun", "burst", "heavy"})})},
        {"slash", Medium::Sound, 0, 0, 0.35, 0.05, 0.5,
         soundCommon(
             {choice("style", {"metal", "fire", "wind", "shine", "claw", "electric", "ring"})})},
        {"click", Medium::Sound, 0, 0, 0.08, 0.02, 0.3,
         soundCommon({choice("style", {"dry", "beep", "ping"})})},
        {"loop", Medium::Sound, 0, 0, 1.0, 0.5, 4.0,
         soundCommon({choice("style", {"hum", "siren", "pulse", "wobble", "whirl", "charge", "fire",
                                       "flare", "engine", "spin"})})},
        {"menu_cue", Medium::Sound, 0, 0, 0.25, 0.1, 0.4,
         soundCommon({choice("style", {"in", "open", "select"})})},
        {"bgm", Medium::Sound, 0, 0, 8.0, 4.0, 30.0, soundCommon({})},
        {"voice", Medium::Sound, 0, 0, 0.9, 0.3, 2.0,
         soundCommon({{"syllables", Type::Int, 1, 8}, choice("dir", {"up", "down"})})},
        {"mechanical", Medium::Sound, 0, 0, 0.5, 0.1, 1.5,
         soundCommon({choice("style", {"slide_in", "slide_out", "drop", "pump", "open", "close",
                                       "unfold", "setup", "latch", "horn"})})},
        {"whoosh", Medium::Sound, 0, 0, 0.5, 0.2, 1.0,
         soundCommon({choice("dir", {"up", "down"}), choice("style", {"air", "metal", "servo"})})},
    };
    return table;
}

// The match is exact and case-sensitive, and an unknown name gives null, which callers have to
// test. The pointer stays valid because the table is static and never changes.
const KindSpec* findKind(std::string_view name) {
    for (const auto& k : kinds())
        if (name == k.name) return &k;
    return nullptr;
}

std::string join(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v)
        s += (s.empty() ? "" : ", ") + x;
    return s;
}

// Returns a view into the caller's text, which must outlive the result. The cast to unsigned char
// is needed because isspace is undefined for negative values, which non-ASCII bytes have where
// char is signed.
std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front())))
        s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back())))
        s.remove_suffix(1);
    return s;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// Succeeds only if the whole text is used up, so "1.5s", an empty string and a leading space or
// '+' fail. Go by the return value: "12x" stores 12 in out before it returns false.
bool toDouble(std::string_view s, double& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

bool toInt(std::string_view s, int& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// Cuts at each comma and trims the pieces, so "960, 540" gives 960 and 540. An empty piece is not
// a number, which refuses "1,,2", a trailing comma and an empty text. After a failure out holds
// the numbers read so far.
bool parseNumbers(std::string_view s, std::vector<double>& out) {
    out.clear();
    while (true) {
        const size_t comma = s.find(',');
        double v = 0;
        // from_chars also accepts "inf" and "nan", hence the separate test for finite values.
        if (!toDouble(trim(s.substr(0, comma)), v) || !std::isfinite(v)) return false;
        out.push_back(v);
        if (comma == std::string_view::npos) return true;
        s.remove_prefix(comma + 1);
    }
}

// Splits `key=value key="quoted value"` into the map; quotes allow spaces, \" and \\.
Result<void> parseParams(std::string_view s, Recipe& r) {
    size_t i = 0;
    while (true) {
        while (i < s.size() && std::isspace(static_cast<unsigned char>(s[i])))
            ++i;
        if (i >= s.size()) return {};
        size_t eq = i;
        while (eq < s.size() && s[eq] != '=' && !std::isspace(static_cast<unsigned char>(s[eq])))
            ++eq;
        // eq == i means the key is empty, as in "=5". Since the scan also stops at a space, "key =
        // value" is refused rather than read as an empty value.
        if (eq >= s.size() || s[eq] != '=' || eq == i)
            return Error{"expected key=value, got '" + std::string(s.substr(i, eq - i)) + "'"};
        std::string key(s.substr(i, eq - i));
        std::string value;
        i = eq + 1;
        if (i < s.size() && s[i] == '"') {
            ++i;
            bool closed = false;
            while (i < s.size()) {
                char c = s[i++];
                // A backslash takes the next character as it stands, so \" goes into the value
                // without closing it. A backslash at the very end is kept as text, and the quote
                // then counts as unterminated.
                if (c == '\\' && i < s.size()) {
                    value += s[i++];
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    value += c;
                }
            }
            if (!closed) return Error{"unterminated quote in the value of '" + key + "'"};
            // Without this test, a="x"b=1 would be read as two pairs with nothing between them.
            if (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])))
                return Error{"expected a space after the quoted value of '" + key + "'"};
        } else {
            // An unquoted value runs to the next space. It may be empty, as in "key=", and a quote
            // further inside it is an ordinary character.
            while (i < s.size() && !std::isspace(static_cast<unsigned char>(s[i])))
                value += s[i++];
        }
        // emplace does not overwrite, so a repeated key is an error instead of the last one
        // quietly winning.
        if (!r.params.emplace(key, value).second) return Error{"'" + key + "' given twice"};
    }
}

// Finds the spec for the key and tests the value against it. The converted value is thrown away:
// the map keeps the text, and a getter parses it again later. An unknown key is answered with the
// list of keys the kind does accept.
Result<void> checkParam(const KindSpec& kind, const std::string& key, const std::string& value) {
    auto it = std::find_if(kind.params.begin(), kind.params.end(),
                           [&](const ParamSpec& p) { return key == p.key; });
    if (it == kind.params.end()) {
        std::vector<std::string> keys;
        for (const auto& p : kind.params)
            keys.emplace_back(p.key);
        return Error{"unknown parameter '" + key + "' for kind " + kind.name +
                     "; known: " + join(keys)};
    }
    const auto bad = [&](const std::string& why) {
        return Error{"bad value '" + value + "' for '" + key + "': " + why};
    };
    switch (it->type) {
    case Type::Int: {
        int v = 0;
        // A number too large for int, such as 3000000000, already fails here and gets this message
        // instead of the range.
        if (!toInt(value, v)) return bad("expected a whole number");
        if (v < it->min || v > it->max)
            return bad("must be " + std::to_string(int(it->min)) + " to " +
                       std::to_string(int(it->max)));
        break;
    }
    case Type::Real: {
        double v = 0;
        if (!toDouble(value, v)) return bad("expected a number");
        if (v < it->min || v > it->max) {
            // A stream prints 0.5 as "0.5", where std::to_string would give "0.500000".
            std::ostringstream os;
            os << "must be " << it->min << " to " << it->max;
            return bad(os.str());
        }
        break;
    }
    case Type::Color: {
        Rgb c;
        if (!parseColor(value, c)) return bad("expected a colour #rrggbb");
        break;
    }
    case Type::Text:
        break;
    case Type::Numbers: {
        std::vector<double> v;
        if (!parseNumbers(value, v)) return bad("expected numbers separated by commas");
        if (v.size() < it->min || v.size() > it->max)
            return bad(it->min == it->max ? "give " + std::to_string(int(it->min)) + " numbers"
                                          : "give " + std::to_string(int(it->min)) + " to " +
                                                std::to_string(int(it->max)) + " numbers");
        break;
    }
    case Type::Layers:
        // Only the syntax is judged here. Whether each layer starts before the end is checked in
        // parseLine, where the length of the sound is known.
        if (auto layers = parseLayers(value); !layers) return bad(layers.error());
        break;
    case Type::Choice:
        if (std::find(it->choices.begin(), it->choices.end(), value) == it->choices.end())
            return bad("one of " + join(it->choices));
        break;
    }
    return {};
}

// Takes what follows the last dot of the whole path, in lower case, so "A.PNG" is a Png. If only a
// folder has a dot, "Texture/v1.2/name" yields "2/name", which matches no type and is refused.
Result<FileType> fileTypeOf(std::string_view path) {
    auto dot = path.rfind('.');
    std::string ext = dot == std::string_view::npos ? "" : lower(path.substr(dot + 1));
    if (ext == "png") return FileType::Png;
    if (ext == "jpg" || ext == "jpeg") return FileType::Jpg;
    if (ext == "mp3") return FileType::Mp3;
    if (ext == "wav") return FileType::Wav;
    if (ext == "ogg") return FileType::Ogg;
    return Error{"unsupported file type '" + ext + "' (png, jpg, mp3, wav, ogg)"};
}

// Accepts only relative paths below the two root folders, whose names are matched
// case-sensitively. Whole segments are compared with "." and "..", so a name like "a..b" passes.
Result<void> checkPath(std::string_view path) {
    if (path.empty()) return Error{"empty path"};
    if (path.front() == '/' || path.find('\\') != std::string_view::npos)
        return Error{"the path must be relative with '/' separators: '" + std::string(path) + "'"};
    if (!path.starts_with("Texture/") && !path.starts_with("AudioLib/"))
        return Error{"the path must start with Texture/ or AudioLib/: '" + std::string(path) + "'"};
    size_t start = 0;
    // The <= gives a trailing slash one last, empty segment. For "Texture/" start becomes 8, equal
    // to the size, and the path is refused. Without a trailing slash, start ends one past the size
    // and the loop stops.
    while (start <= path.size()) {
        size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        auto seg = path.substr(start, end - start);
        if (seg.empty() || seg == "." || seg == "..")
            return Error{"bad path segment in '" + std::string(path) + "'"};
        start = end + 1;
    }
    return {};
}

bool contains(const std::string& hay, std::string_view needle) {
    return hay.find(needle) != std::string::npos;
}

// Cuts only the last dot of the last segment: "Texture/v1.2/Belt.left.png" gives "Belt.left".
std::string stemOf(std::string_view path) {
    auto slash = path.rfind('/');
    auto name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

} // namespace

// The '#' is optional, but exactly six hex digits must follow. out is written only on success, and
// Recipe::color depends on that to keep its fallback.
bool parseColor(std::string_view s, Rgb& out) {
    if (!s.empty() && s.front() == '#') s.remove_prefix(1);
    if (s.size() != 6) return false;
    unsigned v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + 6, v, 16);
    // from_chars stops at the first character that is not a hex digit without calling it an error,
    // so the end pointer has to show that all six were read.
    if (ec != std::errc() || p != s.data() + 6) return false;
    out = {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0};
    return true;
}

Medium Recipe::medium() const {
    return type == FileType::Png || type == FileType::Jpg ? Medium::Picture : Medium::Sound;
}

std::string Recipe::stem() const {
    return stemOf(path);
}

// The fallback replaces only a missing key; a key given as "key=" returns an empty string.
std::string Recipe::text(std::string_view key, std::string_view fallback) const {
    auto it = params.find(key);
    return it == params.end() ? std::string(fallback) : it->second;
}

int Recipe::integer(std::string_view key, int fallback) const {
    int v = fallback;
    auto it = params.find(key);
    if (it != params.end()) toInt(it->second, v);
    return v;
}

double Recipe::real(std::string_view key, double fallback) const {
    double v = fallback;
    auto it = params.find(key);
    if (it != params.end()) toDouble(it->second, v);
    return v;
}

// A missing key gives an empty vector, so callers must check the size before indexing.
std::vector<double> Recipe::numbers(std::string_view key) const {
    std::vector<double> v;
    auto it = params.find(key);
    if (it != params.end()) parseNumbers(it->second, v);
    return v;
}

Rgb Recipe::color(std::string_view key, Rgb fallback) const {
    auto it = params.find(key);
    // fallback is a local copy that doubles as the output, overwritten only if the text is a valid
    // colour.
    if (it != params.end()) parseColor(it->second, fallback);
    return fallback;
}

// The recipe's own `w` comes first, then the kind's default, so a body is 700 wide unless the list
// says otherwise. An unknown kind gives 0.
int Recipe::width() const {
    const auto* k = findKind(kind);
    return integer("w", k ? k->w : 0);
}

int Recipe::height() const {
    const auto* k = findKind(kind);
    return integer("h", k ? k->h : 0);
}

double Recipe::duration() const {
    const auto* k = findKind(kind);
    return real("dur", k ? k->dur : 0);
}

unsigned Recipe::seed() const {
    // An explicit seed is used as it is, 0 included.
    if (has("seed")) return static_cast<unsigned>(integer("seed", 0));
    // FNV-1a of the path: stable across runs, machines and compilers.
    uint32_t h = 2166136261u;
    // Unsigned arithmetic wraps at 32 bits, as the hash requires. Since the path is the input,
    // moving or renaming an asset changes its seed; give `seed` in the list to keep it.
    for (unsigned char c : path)
        h = (h ^ c) * 16777619u;
    return h;
}

// Guesses the kind from words in the path, ignoring case, and returns an empty string if nothing
// fits. The tests run in order and the first hit decides: "belt_lamp.png" is a belt. For textures
// the guide folder outranks the name, while the other folders count only after the name tests, so
// "Texture/Ani/Sword.png" is a weapon and not an effect.
std::string inferKind(std::string_view path) {
    const std::string p = lower(path);
    const std::string name = lower(stemOf(path));
    if (p.starts_with("texture/")) {
        if (contains(p, "/guide/")) return "guide";
        if (contains(name, "body") || contains(name, "henshin") || contains(name, "baju"))
            return "body";
        if (contains(name, "sabuk") || contains(name, "belt")) return "belt";
        if (contains(name, "lamp")) return "lamp";
        if (contains(name, "logo") || contains(name, "loading")) return "logo";
        if (contains(name, "sword") || contains(name, "pedang") || contains(name, "weapon") ||
            contains(name, "gun"))
            return "weapon";
        if (contains(p, "/ani/")) return "effect";
        if (contains(p, "/menu/")) return "menu";
        if (contains(p, "/ui/")) return "icon";
        return "";
    }
    // Has to come first: "charge_loop" would otherwise become a charge, and parseLine refuses a
    // _loop name that is neither loop nor bgm.
    if (contains(name, "_loop")) return "loop";
    if (contains(name, "bgm")) return "bgm";
    if (contains(name, "henshin") || contains(name, "deform") || contains(name, "unform"))
        return "henshin";
    if (contains(name, "hisatsu") || contains(name, "finish")) return "finisher";
    if (contains(name, "charge")) return "charge";
    if (contains(name, "attack") || contains(name, "slash")) return "slash";
    // Names with two hints take the earlier test, so "gun_reload" is a shot and not mechanical.
    // Give the kind in the list where that is not wanted.
    if (contains(name, "gun") || contains(name, "shot")) return "shot";
    if (contains(name, "menu")) return "menu_cue";
    if (contains(name, "aktif")) return "voice";
    if (contains(name, "reload") || contains(name, "slide") || contains(name, "magazine") ||
        contains(name, "setup"))
        return "mechanical";
    if (contains(name, "press") || contains(name, "empty") || contains(name, "click"))
        return "click";
    // "to_" is the loosest hint, since it also occurs inside words such as "auto_", so it is tried
    // after the others.
    if (contains(name, "take_weapon") || contains(name, "equip") || contains(name, "to_"))
        return "whoosh";
    return "";
}

std::vector<std::string> kindNames() {
    std::vector<std::string> names;
    for (const auto& k : kinds())
        names.emplace_back(k.name);
    return names;
}

// Turns one line into a recipe or an error that starts with file and line number. The steps build
// on each other: medium() needs the file type, the parameter checks need the kind, and duration()
// needs both r.kind and the parsed parameters.
Result<Recipe> parseLine(std::string_view line, int lineNo, std::string_view file) {
    const auto fail = [&](const std::string& msg) {
        return Error{std::string(file) + ":" + std::to_string(lineNo) + ": " + msg};
    };
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

    // Columns are separated by one or more tabs, so they can be lined up by hand.
    std::vector<std::string_view> cols;
    size_t start = 0;
    while (start <= line.size()) {
        size_t end = line.find('\t', start);
        if (end == std::string_view::npos) end = line.size();
        auto col = trim(line.substr(start, end - start));
        // Dropping blank columns is what makes several tabs act as one. It also means the kind
        // cannot be skipped by leaving its column empty; write "auto" or "-" instead.
        if (!col.empty()) cols.push_back(col);
        start = end + 1;
    }
    if (cols.size() < 2)
        return fail("expected path<TAB>kind<TAB>params (a tab between the columns)");
    if (cols.size() > 3) return fail("too many columns: parameters are separated by spaces");

    Recipe r;
    r.line = lineNo;
    r.path = std::string(cols[0]);
    if (auto ok = checkPath(r.path); !ok) return fail(ok.error());
    auto type = fileTypeOf(r.path);
    if (!type) return fail(type.error());
    r.type = *type;

    std::string kindName(cols[1]);
    if (kindName == "auto" || kindName == "-") {
        kindName = inferKind(r.path);
        if (kindName.empty())
            return fail("cannot tell the kind of '" + r.path + "' from its name; give one of " +
                        join(kindNames()));
    }
    const KindSpec* kind = findKind(kindName);
    if (!kind) return fail("unknown kind '" + kindName + "'; known: " + join(kindNames()));
    r.kind = kind->name;
    // Keeps a sound kind from being written to a picture file and the reverse. An inferred kind is
    // tested as well.
    if (kind->medium != r.medium())
        return fail("kind " + r.kind + " is a " +
                    (kind->medium == Medium::Picture ? "picture" : "sound") +
                    " but the file is not");

    if (cols.size() == 3) {
        if (auto ok = parseParams(cols[2], r); !ok) return fail(ok.error());
    }
    for (const auto& [key, value] : r.params)
        if (auto ok = checkParam(*kind, key, value); !ok) return fail(ok.error());

    if (r.medium() == Medium::Sound) {
        // duration() supplies the kind's default if `dur` is absent, so the checks below work with
        // the length the sound will really have.
        const double d = r.duration();
        if (d < kind->minDur || d > kind->maxDur) {
            std::ostringstream os;
            os << "a " << r.kind << " lasts " << kind->minDur << " to " << kind->maxDur
               << " s, not " << d;
            return fail(os.str());
        }
        // The hit must come before the end, not on it. A henshin without `dur` lasts 3 s, so
        // hit=2.9 is accepted and hit=3 is refused.
        if (r.has("hit") && r.real("hit", 0) >= d) {
            std::ostringstream os;
            os << "the hit at " << r.real("hit", 0) << " s falls after the end (" << d << " s)";
            return fail(os.str());
        }
        if (r.kind == "cue" && !r.has("layers"))
            return fail("a cue is made of layers: give layers=\"name@start ...\"");
        if (r.has("layers")) {
            auto ls = parseLayers(r.text("layers"));
            // checkParam has already parsed this value, so the empty vector is only a stand-by.
            // The conditional makes a temporary copy, which the range-for keeps alive until the
            // loop ends.
            for (const auto& l : ls.ok() ? *ls : std::vector<Layer>{})
                if (l.at >= d) {
                    std::ostringstream os;
                    os << "layer '" << l.text << "' starts after the end (" << d << " s)";
                    return fail(os.str());
                }
        }
        // The players loop these by name, so they must wrap without a click.
        if (contains(lower(r.stem()), "_loop") && r.kind != "loop" && r.kind != "bgm")
            return fail("a _Loop file must be of kind loop (or bgm) so that it wraps seamlessly");
    }
    return r;
}

namespace {

// Where each path was first listed, across every list of one run.
using Seen = std::map<std::string, std::string, std::less<>>;

// Appends the recipes of one list to out. The caller owns seen and out and passes the same ones
// for each list, which is how a path repeated in another file is found. After an error out still
// holds the earlier recipes, and the callers here drop them.
Result<void> appendList(std::string_view text, std::string_view file, Seen& seen,
                        std::vector<Recipe>& out) {
    int lineNo = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        auto line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the one in an editor.
        ++lineNo;
        auto content = trim(line);
        // '#' starts a comment only as the first visible character of a line; later on it is
        // ordinary text, as in color=#ff0000.
        if (content.empty() || content.front() == '#') continue;
        auto r = parseLine(line, lineNo, file);
        if (!r) return Error{r.error()};
        r->list = std::string(file);
        const std::string here = std::string(file) + ":" + std::to_string(lineNo);
        // Paths are compared byte for byte, so "Texture/A.png" and "Texture/a.png" count as two
        // assets.
        auto [it, fresh] = seen.emplace(r->path, here);
        if (!fresh) {
            // Same list: "line 12"; another list: "assets.tsv:12".
            const std::string first = it->second;
            const bool sameList = first.starts_with(std::string(file) + ":");
            return Error{here + ": '" + r->path + "' is already listed " +
                         (sameList ? "on line " + first.substr(file.size() + 1) : "at " + first)};
        }
        out.push_back(std::move(*r));
    }
    return {};
}

} // namespace

// Parses one list already held in memory. seen starts empty, so repeats are found only within this
// text; `file` serves just for messages and the recipes' list name.
Result<std::vector<Recipe>> parseList(std::string_view text, std::string_view file) {
    std::vector<Recipe> out;
    Seen seen;
    if (auto ok = appendList(text, file, seen, out); !ok) return Error{ok.error()};
    return out;
}

// A regular file is returned as it is, whatever its extension. In a folder only the *.tsv files
// directly inside it count, without those whose name starts with a dot, and finding none is an
// error.
Result<std::vector<std::filesystem::path>> listFiles(const std::filesystem::path& where) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (!fs::is_directory(where, ec)) {
        if (!fs::is_regular_file(where, ec))
            return Error{"cannot read the asset list " + where.string()};
        return std::vector<fs::path>{where};
    }
    std::vector<fs::path> files;
    for (const auto& e : fs::directory_iterator(where, ec)) {
        const std::string name = e.path().filename().string();
        if (e.is_regular_file() && name.ends_with(".tsv") && !name.starts_with("."))
            files.push_back(e.path());
    }
    // If the folder cannot be opened, the iterator starts at its end and the loop does nothing, so
    // the error shows up only here.
    if (ec) return Error{"cannot list " + where.string() + ": " + ec.message()};
    if (files.empty()) return Error{"no asset lists (*.tsv) in " + where.string()};
    // Directory order is unspecified, so sorting keeps the order of the recipes and the "already
    // listed" messages the same between runs. "a.tsv", "assets.tsv", "b.tsv" come out as
    // assets.tsv, a.tsv, b.tsv.
    std::sort(files.begin(), files.end(), [](const fs::path& a, const fs::path& b) {
        const bool sa = a.filename() == "assets.tsv", sb = b.filename() == "assets.tsv";
        if (sa != sb) return sa;
        return a.filename() < b.filename();
    });
    return files;
}

// Loads one file or a whole folder of lists as a single set. One `seen` spans all the files, so a
// path may be listed once in total, and an error in any file discards everything read before it.
Result<std::vector<Recipe>> loadList(const std::filesystem::path& where) {
    auto files = listFiles(where);
    if (!files) return Error{files.error()};
    std::vector<Recipe> out;
    Seen seen;
    for (const auto& file : *files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) return Error{"cannot read the asset list " + file.string()};
        std::stringstream ss;
        ss << in.rdbuf();
        // Only the file name goes into messages and recipes, without its folder. It still
        // identifies the list, because the files all come from one folder.
        if (auto ok = appendList(ss.str(), file.filename().string(), seen, out); !ok)
            return Error{ok.error()};
    }
    return out;
}

} // namespace assetgen
