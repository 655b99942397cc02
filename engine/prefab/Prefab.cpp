/*
 * Turns prefab JSON into a tree of nodes and stops at the first mistake with an error that says
 * where it was found. A load parses the text and hands it to a Builder, which builds elements from
 * 'root' downwards, goes back to the loader for instances, and adds a child to its parent once the
 * child is complete. Animations, then connections, wait until the file's tree stands, because both
 * look elements up by path. Nested loads share the loader's list of open files, which catches
 * cycles, and its element count, which limits a whole screen.
 */
#include "engine/prefab/Prefab.hpp"

#include "engine/prefab/PrefabJson.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/scene/Node.hpp"
#include "engine/scene/Picture.hpp"
#include "engine/scene/Script.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

namespace vantor {

// Prefab text as the fast prefab reader holds it.
using json = PrefabJson;

namespace {

// The file asked for is at depth 0 and an instance is one deeper than the file that names it, so
// depth 24 still loads and 25 is refused. This counts files within files, not elements within
// elements.
constexpr int kMaxDepth = 24;
// A screen, its instances included, has at most this many elements, and an
// element at most this many children: far beyond any real screen, and small
// enough that building one stays quick.
constexpr std::size_t kMaxElements = 100000;
constexpr std::size_t kMaxChildren = 10000;
// Animations last at most an hour, and a looping one at least a millisecond.
constexpr double kMaxAnimationLength = 3600.0;
constexpr double kMinLoopLength = 0.001;

// The keys of an element object that are not properties of its kind.
enum class Key {
    // What keyOf() does not recognise lands here, so a misspelt structural key is passed to
    // setProp() as if it were a property name.
    Property,
    Name,
    Kind,
    Instance,
    Script,
    Fields,
    Children,
    Animations,
    Material,
    Comment
};

// Whether `k` is the word `w`: a compare of a known length, which the
// compiler turns into a load or two instead of a call.
template <std::size_t N> bool is(std::string_view k, const char (&w)[N]) {
    // The size test comes first, so memcmp never reads past the end of `k`. N includes the
    // literal's closing null: for "name" N is 5 and four bytes are compared.
    return k.size() == N - 1 && std::memcmp(k.data(), w, N - 1) == 0;
}

// Sorting by length first leaves at most three words to compare, and none for a length not listed.
// A new structural key needs an entry in Key, a test under its own length here, and a case in the
// first pass of node().
Key keyOf(std::string_view k) {
    switch (k.size()) {
    case 4:
        if (is(k, "name")) return Key::Name;
        if (is(k, "kind")) return Key::Kind;
        break;
    case 6:
        if (is(k, "script")) return Key::Script;
        if (is(k, "fields")) return Key::Fields;
        break;
    case 7:
        if (is(k, "comment")) return Key::Comment;
        break;
    case 8:
        if (is(k, "instance")) return Key::Instance;
        if (is(k, "children")) return Key::Children;
        if (is(k, "material")) return Key::Material;
        break;
    case 10:
        if (is(k, "animations")) return Key::Animations;
        break;
    }
    return Key::Property;
}

// A value as an error quotes it: long ones cut short.
std::string shortDump(const json& v) {
    // A dump of exactly 80 bytes is kept whole; one of 81 becomes its first 80 and three dots.
    std::string d = v.dump();
    return d.size() > 80 ? d.substr(0, 80) + "..." : d;
}

// Gives the opening of an error message: "menu.json" and "Root/A" become "menu.json: Root/A: ".
// The path is empty while no element has been entered yet, which reads as (root).
std::string where(const std::string& file, const std::string& elementPath) {
    return file + ": " + (elementPath.empty() ? std::string("(root)") : elementPath) + ": ";
}

// Builds a single file. An instance gets a Builder of its own, with its own trail, pending
// animations and targets, so its animations are settled inside its own tree before the outer file
// takes it in. Several members refer to the loader's state or the caller's variables, so a Builder
// must not outlive the build() call that makes it.
struct Builder {
    PrefabLoader* loader;
    const KindRegistry& kinds;
    const ScriptRegistry& scripts;
    const std::string& file;
    // Bound by build() to PrefabLoader::load, so an instance passes the same depth and cycle
    // checks as a file loaded directly.
    std::function<Result<std::unique_ptr<Node>>(std::string_view, int)> loadInstance;
    // Depth of this file; its instances are loaded at one more.
    int depth;
    std::size_t& built; // elements built so far for this screen, instances included

    // Animations wait until the whole tree stands, since tracks may point anywhere in it.
    struct PendingAnims {
        // Not owned. The tree holds the player by unique_ptr, so its address stays the same while
        // the elements above it are still being put together.
        AnimationPlayer* player;
        // Points into the parsed document, which load() and fromText() keep until build() has
        // returned.
        const json* list;
        // A copy, because the trail it is made from has been unwound by the time animations are
        // built.
        std::string path;
    };
    // Filled by node() before it goes on to an element's children, and worked through in that same
    // order by animations().
    std::vector<PendingAnims> pending;
    // The element each track path named last, and from where (see trackTarget).
    struct Target {
        // Where the lookup started. The entry counts for this base only, as the same path from
        // another parent may name another element.
        Node* base = nullptr;
        Node* node = nullptr;
    };
    // The keys are views, so the path text they point at must stay in place as long as the map is
    // used.
    std::unordered_map<std::string_view, Target> targets = {};

    // Names from the file's root element down to the element being built.
    // They point at the names of elements still being built, so an error's
    // words for where it is are only put together when it happens.
    std::vector<std::string_view> trail = {};

    // "Root/A/B" for the element being built, `last` added below it.
    std::string trailPath(std::string_view last = {}) const {
        // Slashes go only between names: a trail of Root and A with `last` B gives Root/A/B, and
        // an empty trail with `last` Root gives just Root.
        std::string p;
        for (std::string_view s : trail) {
            if (!p.empty()) p += '/';
            p += s;
        }
        if (!last.empty()) {
            if (!p.empty()) p += '/';
            p += last;
        }
        return p;
    }
    // `last` is for an element that is not on the trail yet, since node() pushes a name only once
    // the node exists and carries it.
    std::string here(std::string_view last = {}) const { return where(file, trailPath(last)); }

    // Needs the script attached first, which node() sees to. The node decides whether the value
    // fits; if it refuses, the message is worked out from the field's definition.
    Result<void> setField(Node& n, std::string_view key, const json& jv) {
        if (!n.script()) return Error{here() + "fields given but the element has no script"};
        const FieldDef* f = n.script()->scriptClass().findField(key);
        const std::string k(key);
        if (!f)
            return Error{here() + "script " + n.script()->scriptClass().name() + " has no field '" +
                         k + "'"};
        const Value v = jv.toValue();
        switch (n.setField(key, v)) {
        case SetStatus::Ok:
            return {};
        case SetStatus::ReadOnly:
            return Error{here() + "field '" + k + "' cannot be set"};
        // Any other status leaves the switch and is explained below as a value that does not fit
        // the field's type.
        default:
            break;
        }
        if (f->enumTable) {
            // Text is quoted back, as it is probably a misspelt member; a value of another type
            // only gets the list of members.
            if (v.isText())
                return Error{here() + "field '" + k + "': '" + v.asText() + "' is not one of " +
                             f->enumTable->list()};
            return Error{here() + "field '" + k + "' wants a member of " + f->enumTable->list()};
        }
        return Error{here() + "field '" + k + "' wants a " + std::string(valueTypeName(f->type)) +
                     ", got " + jv.dump()};
    }

    // The node judges the value and this puts its answer into words, with the path of the element
    // in front.
    Result<void> setProp(Node& n, std::string_view key, const json& jv) {
        switch (n.setProperty(key, jv.toValue())) {
        case SetStatus::Ok:
            return {};
        case SetStatus::Unknown:
            return Error{here() + "unknown property '" + std::string(key) + "' for kind " +
                         n.kindName()};
        case SetStatus::WrongType:
            return Error{here() + "property '" + std::string(key) +
                         "' has the wrong type: " + jv.dump()};
        case SetStatus::ReadOnly:
            return Error{here() + "property '" + std::string(key) + "' cannot be set"};
        // This status must be kept for properties the kind itself defines, as the message takes
        // the wording of the rule from that definition.
        case SetStatus::BadValue:
            return Error{here() + "property '" + std::string(key) + "' cannot be " + shortDump(jv) +
                         " (" + n.kind().findProperty(key)->rule + ")"};
        }
        return {};
    }

    // Builds one element and, by calling itself, those below it. The order matters: first the node
    // from an instance or a kind, then its script, properties, material and fields, and its
    // children last. Fields can only be set once the script they belong to is there. The caller
    // owns the returned node; on an error the half-built part is freed with its unique_ptr.
    Result<std::unique_ptr<Node>> node(const json& j) {
        if (!j.is_object()) return Error{here() + "an element must be an object"};
        // One pass sorts out the structural keys; the rest are properties.
        const json *jName = nullptr, *jInstance = nullptr, *jKind = nullptr, *jScript = nullptr,
                   *jMaterial = nullptr, *jFields = nullptr, *jAnimations = nullptr,
                   *jChildren = nullptr;
        // While this stays 0, the second pass over the members is skipped.
        std::size_t properties = 0;
        // Which of the first 64 members are properties, so the second pass
        // over them need not sort the keys out again.
        std::uint64_t propertyAt = 0;
        // Position of a member in the object. Both passes count it the same way, which is what
        // lets a bit set in the first be read in the second.
        std::size_t at = 0;
        for (auto it = j.begin(); it != j.end(); ++it, ++at) {
            switch (keyOf(it.keyView())) {
            case Key::Property:
                ++properties;
                // Member 3 sets bit 3, for example. From member 64 on there is no bit left, and
                // the second pass asks keyOf() again.
                if (at < 64) propertyAt |= std::uint64_t(1) << at;
                break;
            case Key::Name:
                jName = &*it;
                break;
            case Key::Instance:
                jInstance = &*it;
                break;
            case Key::Kind:
                jKind = &*it;
                break;
            case Key::Script:
                jScript = &*it;
                break;
            case Key::Material:
                jMaterial = &*it;
                break;
            case Key::Fields:
                jFields = &*it;
                break;
            case Key::Animations:
                jAnimations = &*it;
                break;
            case Key::Children:
                jChildren = &*it;
                break;
            // Accepted and dropped, so a note in a prefab is not taken for a property.
            case Key::Comment:
                break;
            }
        }
        // Stays empty if none is given. An instance then keeps the name its own root has, while an
        // element made from a kind is refused.
        std::string_view name;
        if (jName) {
            if (!jName->is_string() || jName->view().empty())
                return Error{here() + "element name must be non-empty text"};
            name = jName->view();
            // These would clash with paths, where a slash parts the names and "." means the
            // element the path starts from.
            if (name.find('/') != std::string_view::npos || name == ".." || name == ".")
                return Error{here() + "bad element name '" + std::string(name) + "'"};
        }
        // Counted before the node is made, so the limit stops the work and not just the result.
        // Element 100000 still passes and the next fails. An instance adds one here and one more
        // for the root of its own file.
        if (++built > kMaxElements)
            return Error{here() + "more than " + std::to_string(kMaxElements) +
                         " elements in one screen"};
        std::unique_ptr<Node> n;
        if (jInstance) {
            if (!jInstance->is_string()) return Error{here() + "'instance' must be a prefab path"};
            // The loaded root becomes this element itself, not a child of it, so the script,
            // properties, fields and children given here are put on top of what the prefab
            // brought.
            auto inst = loadInstance(jInstance->view(), depth + 1);
            if (!inst) {
                // An instance without a name is shown by its prefab path in brackets, as in
                // Root/[ui/button]. The inner error follows with its own file and path, so nested
                // failures read from the outside in.
                std::string shown =
                    name.empty() ? "[" + jInstance->asString() + "]" : std::string(name);
                return Error{here(shown) + "in instance: " + inst.error()};
            }
            n = std::move(*inst);
            if (!name.empty()) n->setName(std::string(name));
        } else {
            if (name.empty()) return Error{here() + "element without a name"};
            if (jKind && !jKind->is_string())
                return Error{here(name) + "'kind' must be a kind's name"};
            const std::string_view kindName = jKind ? jKind->view() : std::string_view("Node");
            const KindInfo* k = kinds.find(kindName);
            // A kind that is registered but has no `make` cannot be built from a file and is
            // reported like an unknown one.
            if (!k || !k->make) {
                std::string valid;
                for (const auto& kn : kinds.names())
                    valid += (valid.empty() ? "" : ", ") + kn;
                return Error{here(name) + "unknown kind '" + std::string(kindName) +
                             "' (kinds: " + valid + ")"};
            }
            n = k->make();
            n->setName(std::string(name));
        }
        // The trail holds a view of the node's own name, so setName() has to come before this and
        // the name must not change until it is popped.
        trail.push_back(n->name());
        // Pops the name on each way out, errors included, so the trail is right again for the
        // parent. Being declared after `n`, it also runs before the node is destroyed, and the
        // view never outlives the name.
        struct Leave {
            std::vector<std::string_view>& trail;
            ~Leave() { trail.pop_back(); }
        } leave{trail};

        if (jScript) {
            if (!jScript->is_string()) return Error{here() + "'script' must be a name"};
            const ScriptClass* sc = scripts.find(jScript->view());
            if (!sc) return Error{here() + "unknown script '" + jScript->asString() + "'"};
            n->setScript(sc->create());
        }
        if (properties > 0) {
            at = 0;
            for (auto it = j.begin(); it != j.end(); ++it, ++at) {
                const bool property =
                    at < 64 ? (propertyAt >> at) & 1 : keyOf(it.keyView()) == Key::Property;
                if (!property) continue;
                if (auto r = setProp(*n, it.keyView(), it.value()); !r) return Error{r.error()};
            }
        }
        if (jMaterial) {
            // This test has to come before the static_cast below, which does not check the kind
            // itself.
            if (!n->isA("Picture") || !jMaterial->is_object())
                return Error{here() + "'material' belongs to a Picture and is an object"};
            for (auto it = jMaterial->begin(); it != jMaterial->end(); ++it)
                static_cast<Picture&>(*n).setMaterialParam(it.key(), it.value().toValue());
        }
        // The check for a script sits in setField(), so an empty 'fields' object is accepted on an
        // element without one.
        if (jFields) {
            if (!jFields->is_object()) return Error{here() + "'fields' must be an object"};
            for (auto it = jFields->begin(); it != jFields->end(); ++it)
                if (auto r = setField(*n, it.keyView(), it.value()); !r) return Error{r.error()};
        }
        if (jAnimations) {
            auto* player = dynamic_cast<AnimationPlayer*>(n.get());
            if (!player) return Error{here() + "'animations' belong to an AnimationPlayer"};
            if (!jAnimations->is_array()) return Error{here() + "'animations' must be a list"};
            pending.push_back({player, jAnimations, trailPath()});
        }
        if (jChildren) {
            if (!jChildren->is_array()) return Error{here() + "'children' must be a list"};
            // Comes before any reserve, so an oversized list is refused without memory being set
            // aside for it.
            if (jChildren->size() > kMaxChildren)
                return Error{here() + std::to_string(jChildren->size()) +
                             " children, more than the " + std::to_string(kMaxChildren) +
                             " an element may have"};
            // Names stay where their elements are, so the set only points at them;
            // a few children are compared one by one.
            const bool few = jChildren->size() <= 16;
            // Used only above 16 children, where comparing names one by one would grow with the
            // square of their number. The views stay good while children are moved into the
            // parent, since a name lives in its node and not in the pointer that moves.
            std::unordered_set<std::string_view> names;
            if (!few) names.reserve(jChildren->size());
            // Counts the children an instance already brought along as well as the new ones.
            n->reserveChildren(n->childCount() + jChildren->size());
            for (const auto& cj : *jChildren) {
                auto c = node(cj);
                if (!c) return c;
                const std::string& cname = (*c)->name();
                const bool taken =
                    few ? std::any_of(n->children().begin(), n->children().end(),
                                      [&](const auto& sibling) { return sibling->name() == cname; })
                        : !names.insert(cname).second;
                if (taken) return Error{here() + "two children named '" + cname + "'"};
                n->addChild(std::move(*c));
            }
        }
        return n;
    }

    // Has to wait for the finished tree for another reason too: track paths start at the player's
    // parent, and a player has none until it is added to it. The first error ends the run.
    Result<void> animations() {
        for (const auto& p : pending) {
            for (const auto& aj : *p.list) {
                auto r = animation(*p.player, aj, p.path);
                if (!r) return r;
            }
        }
        return {};
    }

    // The element a track's path names from `base`. Tracks of one player
    // mostly name the same few elements, and the tree stands still while
    // animations are built, so a path is looked up again only from another
    // base.
    Node* trackTarget(Node* base, std::string_view trackPath) {
        // A player that is the root of its file has no parent at this point, so its tracks match
        // no element and the load fails.
        if (!base) return nullptr;
        if (trackPath == ".") return base;
        // The map keeps one entry for a path, with the latest base. If two players under different
        // parents both name "Icon", the second replaces the first's entry, and going back to the
        // first base would mean looking it up again.
        auto [it, added] = targets.try_emplace(trackPath);
        if (added || it->second.base != base) it->second = {base, base->find(trackPath)};
        return it->second.node;
    }

    // Checks an animation in full at load time, so a bad key or call is reported with its place
    // instead of showing up when it plays. The animation is put together on the side and moved
    // into the player at the very end, so an error never leaves the player with part of one.
    Result<void> animation(AnimationPlayer& player, const json& aj, const std::string& path) {
        const json* jName = aj.find("name");
        if (!jName || !jName->is_string())
            return Error{where(file, path) + "an animation needs a name"};
        Animation a;
        a.name = jName->asString();
        // Only an error needs the words for where it is.
        auto at = [&] { return where(file, path) + "animation '" + a.name + "': "; };
        const json* jLength = aj.find("length");
        if (!jLength || !jLength->is_number() || jLength->asNumber() < 0 ||
            jLength->asNumber() > kMaxAnimationLength)
            return Error{at() + "needs a length in seconds, from 0 to " +
                         std::to_string(int(kMaxAnimationLength))};
        a.length = jLength->asNumber();
        const json* jLoop = aj.find("loop");
        if (jLoop && !jLoop->is_boolean()) return Error{at() + "'loop' is true or false"};
        a.loop = jLoop && jLoop->asBool();
        // A length of 0 is fine for an animation that plays once. In the message, to_string gives
        // "0.001000", which is cut to its first five characters, "0.001".
        if (a.loop && a.length < kMinLoopLength)
            return Error{at() + "a looping animation lasts at least " +
                         std::to_string(kMinLoopLength).substr(0, 5) + " s, not " +
                         jLength->dump()};
        const json* jTracks = aj.find("tracks");
        if (jTracks && !jTracks->is_array()) return Error{at() + "'tracks' must be a list"};
        // Paths start at the parent and not at the player, so "." is the element that holds the
        // player.
        Node* base = player.parent();
        // An animation may leave out 'tracks'; this empty value then gives the loop below nothing
        // to go through.
        static const json none;
        const json& tracks = jTracks ? *jTracks : none;
        a.tracks.reserve(tracks.size());
        for (const auto& tj : tracks) {
            if (!tj.is_object()) return Error{at() + "a track must be an object"};
            Animation::Track& tr = a.tracks.emplace_back();
            // A track's members in one pass; others are left alone.
            const json *jPath = nullptr, *jType = nullptr, *jProperty = nullptr, *jInterp = nullptr,
                       *jKeys = nullptr;
            for (auto it = tj.begin(); it != tj.end(); ++it) {
                const std::string_view k = it.keyView();
                if (is(k, "path"))
                    jPath = &*it;
                else if (is(k, "type"))
                    jType = &*it;
                else if (is(k, "keys"))
                    jKeys = &*it;
                else if (is(k, "property"))
                    jProperty = &*it;
                else if (is(k, "interp"))
                    jInterp = &*it;
            }
            // Optional text members of a track, with their defaults.
            auto text = [](const json* v, std::string_view def, std::string_view& out) {
                // The result says whether the member can be used: a missing one takes its default
                // and passes, while one that is not text fails. The comma makes the assignment
                // part of the return.
                if (!v) return (out = def), true;
                out = v->view();
                return v->is_string();
            };
            std::string_view trackPath, type;
            if (!text(jPath, ".", trackPath)) return Error{at() + "a track's path must be text"};
            tr.path = trackPath;
            // The element found here serves only to check the track; what the track keeps is the
            // path as text.
            Node* target = trackTarget(base, trackPath);
            if (!target) return Error{at() + "track path '" + tr.path + "' matches no element"};
            if (!text(jType, "property", type)) return Error{at() + "a track's type must be text"};
            if (!jKeys || !jKeys->is_array()) return Error{at() + "a track needs keys"};
            if (type == "property") {
                tr.type = Animation::Track::Type::Property;
                std::string_view property, interp;
                if (!text(jProperty, "", property) || !text(jInterp, "linear", interp))
                    return Error{at() + "track '" + tr.path +
                                 "': property and interp must be text"};
                if (interp != "linear" && interp != "step")
                    return Error{at() + "interp is 'linear' or 'step', not '" +
                                 std::string(interp) + "'"};
                tr.linear = interp == "linear";
                tr.property = property;
                // The kind's own property, found once for every key; else one
                // of its other properties ("position.x", a material's), or a
                // field of the target's script.
                const PropertyDef* def = target->kind().findProperty(property);
                // The kind's own properties come first, then its other ones, then the script's
                // fields, so a property hides a field of the same name. `field` records which of
                // them the name turned out to be.
                if (!def && !target->getProperty(property)) {
                    tr.field = target->field(property).has_value();
                    if (!tr.field)
                        return Error{at() + "track '" + tr.path + "': unknown property '" +
                                     tr.property + "' for kind " + target->kindName()};
                }
                tr.values.reserve(jKeys->size());
                for (const auto& kj : *jKeys) {
                    // The size is tested before any item is read, so both the time and the value
                    // are known to be there.
                    if (!kj.is_array() || kj.size() != 2 || !kj.begin()->is_number())
                        return Error{at() + "a property key is [time, value]"};
                    auto item = kj.begin();
                    const json& jTime = *item;
                    const json& jValue = *++item;
                    const double time = jTime.asNumber();
                    // The small margin forgives rounding at the very end: a key at
                    // 0.30000000000000004 fits a length of 0.3, while one at 0.31 does not.
                    if (time < 0 || time > a.length + 1e-9)
                        return Error{at() + "key at " + jTime.dump() +
                                     " lies outside the animation"};
                    Value value = jValue.toValue();
                    // The value must be one the property would take.
                    const SetStatus st = tr.field ? target->checkField(property, value)
                                         : def    ? checkPropertyValue(*def, value)
                                                  : target->checkProperty(property, value);
                    // Unknown is not among these, since the name itself was already found above.
                    if (st == SetStatus::WrongType || st == SetStatus::ReadOnly ||
                        st == SetStatus::BadValue)
                        return Error{at() + "track '" + tr.path + "': value " + jValue.dump() +
                                     " does not fit property '" + tr.property + "'"};
                    tr.values.push_back({time, std::move(value)});
                }
            } else if (type == "call") {
                // Each key names its own method, so 'property' and 'interp' play no part in a call
                // track.
                tr.type = Animation::Track::Type::Call;
                tr.calls.reserve(jKeys->size());
                for (const auto& kj : *jKeys) {
                    const json* jT = kj.find("t");
                    const json* jMethod = kj.find("method");
                    if (!jT || !jT->is_number() || !jMethod || !jMethod->is_string())
                        return Error{
                            at() +
                            "a call key is {\"t\": time, \"method\": name, \"args\": [...]}"};
                    Animation::CallKey key;
                    key.time = jT->asNumber();
                    key.method = jMethod->asString();
                    if (const json* jArgs = kj.find("args")) {
                        if (!jArgs->is_array()) return Error{at() + "'args' must be a list"};
                        key.args.reserve(jArgs->size());
                        for (const auto& v : *jArgs)
                            key.args.push_back(v.toValue());
                    }
                    if (key.time < 0 || key.time > a.length + 1e-9)
                        return Error{at() + "call key at " + jT->dump() +
                                     " lies outside the animation"};
                    // No event takes part in a call from a track, so the key's own arguments must
                    // be enough, hence the 0.
                    if (auto r = checkCall(*target, key.method, key.args, 0); !r)
                        return Error{at() + "track '" + tr.path + "': " + r.error()};
                    tr.calls.push_back(std::move(key));
                }
            } else {
                return Error{at() + "track type is 'property' or 'call', not '" +
                             std::string(type) + "'"};
            }
        }
        player.addAnimation(std::move(a));
        return {};
    }
    // An operation must exist and take the `given` arguments (after
    // `signalArgs` from the event that calls it), each of a type it accepts:
    // a mistyped argument would make the call do nothing at run time.
    static Result<void> checkCall(const Node& target, const std::string& method,
                                  const ValueList& given, std::size_t signalArgs) {
        // The event's arguments fill the first parameters. With one from the event and two given,
        // the total is 3, given[0] is checked against params[1], and an error calls it argument 2.
        std::size_t total = given.size() + signalArgs;
        auto badArg = [&](std::size_t i, const std::string& wants) {
            return Error{"operation '" + method + "': argument " +
                         std::to_string(signalArgs + i + 1) + " " + given[i].toJson().dump() +
                         " is not " + wants};
        };
        // A script's method hides one of the same name on the kind. Once it is found the matter is
        // settled: a wrong count or type is an error, and the kind is not tried.
        if (target.script()) {
            if (auto* m = target.script()->scriptClass().findMethod(method)) {
                // The count must match exactly, which also keeps signalArgs + i within the
                // parameter list below.
                if (m->params.size() != total)
                    return Error{"operation '" + method + "' of " +
                                 target.script()->scriptClass().name() + " takes " +
                                 std::to_string(m->params.size()) + " arguments, given " +
                                 std::to_string(total)};
                for (std::size_t i = 0; i < given.size(); ++i) {
                    ValueType t = m->params[signalArgs + i];
                    const EnumTable* table = m->enums[signalArgs + i];
                    if (t == ValueType::Enum) {
                        // An integer passes as it is; text passes only if the table has such a
                        // member, so without a table no text does.
                        if (given[i].isInt() ||
                            (given[i].isText() && table && table->find(given[i].asText())))
                            continue;
                        return badArg(i, "one of " +
                                             (table ? table->list() : std::string("its members")));
                    }
                    // Only whether the conversion works is of interest; the argument itself stays
                    // as it was written.
                    if (!coerce(given[i], t))
                        return badArg(i, "a " + std::string(valueTypeName(t)));
                }
                return {};
            }
        }
        if (auto* m = target.kind().findMethod(method)) {
            // Parameters beyond `required` may be left off, so a range is accepted here. The upper
            // limit keeps signalArgs + i within the list.
            if (total < m->required || total > m->params.size())
                return Error{"operation '" + method + "' of kind " + target.kindName() + " takes " +
                             std::to_string(m->required) + " to " +
                             std::to_string(m->params.size()) + " arguments, given " +
                             std::to_string(total)};
            for (std::size_t i = 0; i < given.size(); ++i)
                if (ValueType t = m->params[signalArgs + i]; !coerce(given[i], t))
                    return badArg(i, "a " + std::string(valueTypeName(t)));
            return {};
        }
        return Error{"'" + target.name() + "' has no operation '" + method + "'" +
                     (target.script() ? " (script " + target.script()->scriptClass().name() + ")"
                                      : std::string(" (kind ") + target.kindName() + ")")};
    }

    // Paths at both ends start at this file's root. The elements, the event and the operation's
    // arguments are checked before a connection is attached to its source, and the first bad one
    // fails the load.
    Result<void> connections(Node& root, const json& list) {
        if (!list.is_array()) return Error{file + ": 'connections' must be a list"};
        for (const auto& cj : list) {
            if (!cj.is_object()) return Error{file + ": a connection is an object"};
            // A missing member comes back as empty text, which the test below then reports.
            auto text = [&](std::string_view key) {
                const json* v = cj.find(key);
                return v ? v->view() : std::string_view();
            };
            const std::string_view from = text("from");
            // Asks whether the key is there rather than whether its text is empty, so 'to'
            // defaults to the root only when left out, and an empty 'to' is an error.
            const std::string_view to = cj.contains("to") ? text("to") : std::string_view(".");
            const std::string_view signal = text("signal");
            const std::string_view method = text("method");
            if (from.empty() || signal.empty() || method.empty() || to.empty())
                return Error{file + ": connection " +
                             std::string(from.empty() ? std::string_view("?") : from) + " " +
                             std::string(signal.empty() ? std::string_view("?") : signal) +
                             ": a connection needs from, signal and method as text (to defaults to "
                             "the root)"};
            // Only an error needs the words for which connection it is; "." is
            // the root, spelled out so it does not read as "..".
            auto at = [&] {
                const std::string toShown = to == "." ? root.name() : std::string(to);
                return file + ": connection " + std::string(from) + " " + std::string(signal) +
                       " -> " + toShown + "." + std::string(method) + ": ";
            };
            Node* src = root.find(from);
            if (!src) return Error{at() + "'" + std::string(from) + "' matches no element"};
            Node* dst = root.find(to);
            if (!dst) return Error{at() + "'" + std::string(to) + "' matches no element"};
            // Events are looked up on the source's kind alone; its script is not asked.
            const SignalDef* sig = src->kind().findSignal(signal);
            if (!sig)
                return Error{at() + "kind " + src->kindName() + " has no event '" +
                             std::string(signal) + "'"};
            Connection c;
            c.signal = signal;
            c.target = dst->ref();
            c.method = method;
            if (const json* jBinds = cj.find("binds")) {
                if (!jBinds->is_array()) return Error{at() + "'binds' must be a list"};
                c.binds.reserve(jBinds->size());
                for (const auto& b : *jBinds)
                    c.binds.push_back(b.toValue());
            }
            // Unlike a call from a track, the operation also receives what the event sends, so
            // those arguments are counted ahead of the binds.
            if (auto r = checkCall(*dst, c.method, c.binds, sig->args); !r)
                return Error{at() + r.error()};
            src->connect(std::move(c));
        }
        return {};
    }
};

} // namespace

PrefabLoader::PrefabLoader(AssetStore& assets)
    : PrefabLoader(&assets, KindRegistry::global(), ScriptRegistry::global()) {}

// `assets` may be null: fromText() can still build text that has no instances, while load()
// answers with an error.
PrefabLoader::PrefabLoader(AssetStore* assets, const KindRegistry& kinds,
                           const ScriptRegistry& scripts)
    : m_assets(assets), m_kinds(kinds), m_scripts(scripts) {}

// Depth 0 marks the start of a new screen, which makes build() reset the element count.
Result<std::unique_ptr<Node>> PrefabLoader::instantiate(std::string_view prefabPath) {
    return load(prefabPath, 0);
}

Result<std::unique_ptr<Node>> PrefabLoader::load(std::string_view prefabPath, int depth) {
    if (depth > kMaxDepth)
        return Error{std::string(prefabPath) +
                     ": instances nest too deep (does a prefab include itself?)"};
    if (!m_assets) return Error{std::string(prefabPath) + ": no asset store to load it from"};
    std::string file(prefabPath);
    // Done before the search below, so "ui/menu" and "ui/menu.json" count as the same file.
    if (!file.ends_with(".json")) file += ".json";
    // The list holds only files still being built, so a prefab may be used many times side by side
    // and is refused only inside itself. If a.json includes b.json, which includes a.json, the
    // chain reads a.json -> b.json -> a.json.
    if (std::find(m_loading.begin(), m_loading.end(), file) != m_loading.end()) {
        std::string chain;
        for (const auto& f : m_loading)
            chain += f + " -> ";
        return Error{file + " includes itself (" + chain + file + ")"};
    }
    auto text = m_assets->readText(file);
    if (!text) return Error{text.error()};
    auto doc = PrefabJson::parseOwned(std::move(*text));
    if (!doc) return Error{file + ": " + doc.error()};
    return build(doc->root(), file, depth);
}

// `file` is not read; it names the text in errors and in the list of files being built. Give it
// with its .json ending, as load() compares names in that form. Instances in the text still come
// from the asset store.
Result<std::unique_ptr<Node>> PrefabLoader::fromText(std::string_view text, std::string_view file) {
    auto doc = PrefabJson::parse(text);
    if (!doc) return Error{std::string(file) + ": " + doc.error()};
    return build(doc->root(), std::string(file), 0);
}

Result<std::unique_ptr<Node>> PrefabLoader::build(const json& doc, const std::string& file,
                                                  int depth) {
    // Instances load while this file builds; a file already on the way in
    // is one that includes itself.
    m_loading.push_back(file);
    // Takes the file off the list on each way out, exceptions included. A name left behind by a
    // failed load would make the next load of that file look like a cycle.
    struct Pop {
        std::vector<std::string>& v;
        ~Pop() { v.pop_back(); }
    } pop{m_loading};
    if (!doc.is_object() || !doc.contains("root"))
        return Error{file + ": a prefab is an object with a 'root' element"};
    // Refusing other keys means a misspelt 'connections' is reported and not silently passed over.
    for (auto it = doc.begin(); it != doc.end(); ++it)
        if (it.key() != "root" && it.key() != "connections" && it.key() != "comment")
            return Error{file + ": unknown top-level key '" + it.key() + "'"};
    // Only the outermost file starts the count anew; a reset for an instance would forget the
    // elements the screen already has.
    if (depth == 0) m_built = 0;
    Builder b{
        this,  m_kinds, m_scripts, file, [this](std::string_view p, int d) { return load(p, d); },
        depth, m_built, {}};
    try {
        auto root = b.node(doc["root"]);
        if (!root) return root;
        // The tree is complete but still owned by `root`, so an error from here on frees all of it
        // and the caller never receives a partly wired screen.
        if (auto r = b.animations(); !r) return Error{r.error()};
        if (doc.contains("connections"))
            if (auto r = b.connections(**root, doc["connections"]); !r) return Error{r.error()};
        return root;
    } catch (const nlohmann::json::exception& e) {
        // Only the wording of a message goes through the JSON library; it
        // never fails on text the reader took, but a screen must not crash.
        return Error{file + ": " + e.what()};
    }
}

} // namespace vantor
