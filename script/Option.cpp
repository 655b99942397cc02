#include "script/Option.hpp"

#include "engine/scene/SceneTree.hpp"
#include "engine/services/FileOps.hpp"
#include "script/Register.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace app {

using ::vantor::ConfigFile;

// One stored setting: where it stands in the file and which field it feeds.
struct Option::Key {
    const char* section;
    const char* key;
    bool Option::*flag;
    int Option::*outfit;
};

const std::array<Option::Key, 4>& Option::keys() {
    static const std::array<Key, 4> table{{
        {"system", "vibration", &Option::vibration, nullptr},
        {"background", "orvane", nullptr, &Option::orvane_bg},
        {"background", "tessik", nullptr, &Option::tessik_bg},
        {"background", "another_orvane", nullptr, &Option::another_orvane_bg},
    }};
    return table;
}

namespace {

// An outfit number from a stored value: a whole number, also one written
// as a whole real ("6.0"); none for anything else.
std::optional<double> wholeNumber(const Value& v) {
    if (v.isInt()) return static_cast<double>(v.asInt());
    if (v.isReal() && std::isfinite(v.asReal()) && v.asReal() == std::floor(v.asReal()))
        return v.asReal();
    return std::nullopt;
}

} // namespace

void Option::ready() {
    // Without a data directory the settings live in memory only.
    const auto& dir = tree().services().dataDir;
    save_path = dir.empty() ? std::string() : (dir / "config.cfg").string();
    // A missing or unreadable file leaves the copy empty and the defaults
    // in force; the next save writes a complete file.
    save_tmp = ConfigFile{};
    m_onDisk.reset();
    m_keepFile.clear();
    m_told = false;
    if (!save_path.empty()) {
        ::vantor::ConfigLoadFailure why = ::vantor::ConfigLoadFailure::None;
        if (auto doc = ConfigFile::load(save_path, &why)) {
            save_tmp = std::move(*doc);
            m_onDisk = save_tmp.serialize();
        } else if (why == ::vantor::ConfigLoadFailure::Unreadable &&
                   !std::filesystem::is_directory(save_path)) {
            // The user's file stays as it is; this run's settings live in memory.
            m_keepFile = doc.error();
        }
    }
    m_keptStored.fill(std::nullopt);
    loadData();
}

void Option::tell(const std::string& problem) {
    if (m_told) return;
    m_told = true;
    tree().reportError("settings not saved: " + problem +
                       " (they are kept for this run; each change tries again)");
}

void Option::loadData() {
    const auto& table = keys();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Key& k = table[i];
        auto stored = save_tmp.get(k.section, k.key);
        if (!stored) {
            m_keptStored[i].reset();
            continue;
        }
        if (k.flag) {
            if (stored->isBool()) {
                this->*k.flag = stored->asBool();
                m_keptStored[i].reset();
            } else {
                m_keptStored[i] = Value(this->*k.flag);
            }
            continue;
        }
        auto n = wholeNumber(*stored);
        if (!n) {
            m_keptStored[i] = Value(this->*k.outfit);
            continue;
        }
        // Out of range is read as the nearest outfit, 0 as 1 and 12 as 8.
        int outfit = static_cast<int>(std::clamp(*n, 1.0, static_cast<double>(kOutfits)));
        this->*k.outfit = outfit;
        if (stored->isInt() && *n == outfit)
            m_keptStored[i].reset();
        else
            m_keptStored[i] = Value(outfit);
    }
}

void Option::saveData() {
    const auto& table = keys();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Key& k = table[i];
        Value now = k.flag ? Value(this->*k.flag) : Value(this->*k.outfit);
        if (m_keptStored[i] && *m_keptStored[i] == now && save_tmp.has(k.section, k.key)) continue;
        m_keptStored[i].reset();
        save_tmp.set(k.section, k.key, now);
    }
    if (save_path.empty()) return;
    const std::string text = save_tmp.serialize();
    if (m_onDisk && *m_onDisk == text) return;
    if (!m_keepFile.empty()) return tell(m_keepFile + ", so it is left as it is");
    // A file the user made read-only stays as it is.
    if (auto mode =
            ::vantor::FileOps::system().mode(::vantor::FileOps::system().resolve(save_path));
        mode && (*mode & 0222) == 0)
        return tell(save_path + " is read-only");
    if (auto r = ::vantor::writeFileAtomically(save_path, text); !r) return tell(r.error());
    m_onDisk = text;
    m_told = false;
}

std::string Option::outfitPicture(int n) {
    return "Texture/Normal_Body/Baju_" + std::to_string(std::clamp(n, 1, kOutfits)) + ".jpg";
}

} // namespace app

VANTOR_REGISTER_SCRIPT(Option) {
    using app::Option;
    vantor::ScriptBinder<Option>(reg, "Option")
        .method("loadData", &Option::loadData)
        .method("saveData", &Option::saveData)
        .field("vibration", &Option::vibration)
        .field("orvane_bg", &Option::orvane_bg)
        .field("tessik_bg", &Option::tessik_bg)
        .field("another_orvane_bg", &Option::another_orvane_bg)
        .field("save_path", &Option::save_path);
}
