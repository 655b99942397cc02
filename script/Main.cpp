#include "script/Main.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/SceneTree.hpp"
#include "engine/services/Ads.hpp"
#include "script/Register.hpp"
#include "script/kit/Mount.hpp"

#include <nlohmann/json.hpp>

#include <optional>

namespace app {

using ::vantor::AdsPlugin;
using ::vantor::AnimationPlayer;
using ::vantor::Node;
using ::vantor::SoundPlayer;
using ::vantor::ValueType;

namespace {

constexpr int kMainMenu = static_cast<int>(scene::MAIN_MENU);
constexpr int kVantorSelect = static_cast<int>(scene::VANTOR_SELECT);
constexpr int kSetting = static_cast<int>(scene::SETTING);
constexpr int kGuide = static_cast<int>(scene::GUIDE);
constexpr int kGuideText = static_cast<int>(scene::GUIDE_TEXT);
constexpr int kGame = static_cast<int>(scene::GAME);
constexpr int kVessFamily = static_cast<int>(scene::VESS_FAMILY);
constexpr int kCredit = static_cast<int>(scene::CREDIT);

// The menu's sound for every way back that lands on a menu panel.
constexpr const char* kBackSound = "AudioLib/Menu_In.mp3";

bool live(const Node* n) {
    return n && !n->isQueuedForFree();
}

// A screen code as the runner prints it: the member's name, or the bare
// number for -1 (and for anything outside the table).
nlohmann::json sceneJson(int s) {
    auto name = vantorEnumTable(scene{}).nameOf(s);
    if (name.empty()) return s;
    return std::string(name);
}

// A screen code from a number or a member's name; none when it is neither.
std::optional<int> sceneFrom(const Value& v) {
    if (v.isInt()) return static_cast<int>(v.asInt());
    if (v.isText()) return vantorEnumTable(scene{}).find(v.asText());
    return std::nullopt;
}

// Another screen's field, written by name the way its own class declares
// it, so the shell needs neither the menu's nor a hero's class.
bool setScriptField(Node* n, std::string_view name, const Value& v) {
    return n && n->setField(name, v) == ::vantor::SetStatus::Ok;
}

std::optional<Value> scriptField(const Node* n, std::string_view name) {
    return n ? n->field(name) : std::nullopt;
}

void play(AnimationPlayer* p, std::string_view anim) {
    if (p) p->play(anim);
}

void setShown(Node* base, std::string_view path, bool shown) {
    if (!base) return;
    if (Node* n = base->find(path)) n->setVisible(shown);
}

} // namespace

struct Main::Impl {
    // The menu is looked up each time: it is freed while a hero screen is up
    // and built again afterwards; one queued for freeing no longer counts.
    static Node* menu(const Main& m) {
        for (const auto& c : m.node().children())
            if (c->name() == "Menu" && live(c.get())) return c.get();
        return nullptr;
    }
    static AnimationPlayer* transition(const Main& m) {
        return m.findAs<AnimationPlayer>("Transisi/Transisi");
    }
    static AnimationPlayer* fader(const Main& m) {
        return m.findAs<AnimationPlayer>("BGM/Audio_Control");
    }
    static Node* logo(const Main& m) { return m.find("Transisi/Logo_Loading"); }
    static Node* heroScreen(const Main& m) {
        Node* game = m.find("Game");
        if (!game) return nullptr;
        for (const auto& c : game->children())
            if (live(c.get())) return c.get();
        return nullptr;
    }

    // The consent-reset button stands next to the back button and shows with
    // it, so it never lies over the main menu's title or a hero screen.
    static void setBackShown(Main& m, bool shown) {
        setShown(&m.node(), "Navigasi/Back", shown);
        setShown(&m.node(), "Navigasi/Reset_Consent", shown);
    }

    static void callMenu(Main& m, std::string_view method, const Value& arg) {
        if (Node* menu = Impl::menu(m)) menu->invoke(method, std::span<const Value>(&arg, 1));
    }

    static void report(Main& m) {
        if (!m.node().inTree()) return;
        auto* obs = m.tree().observer();
        if (!obs) return;
        obs->appEvent(nlohmann::json{{"ev", "scene"},
                                     {"current", sceneJson(m.current_scene)},
                                     {"next", sceneJson(m.next_scene)}});
    }

    // The carousel, started over: its clouds run from the beginning.
    static void showCarousel(Main& m) {
        Node* menu = Impl::menu(m);
        Node* logoPanel = menu ? menu->find("Menu_Logo") : nullptr;
        if (!logoPanel) return;
        logoPanel->show();
        for (const auto& c : logoPanel->children()) {
            auto* p = dynamic_cast<AnimationPlayer*>(c.get());
            if (!p || !p->hasAnimation("Awan_Gerak")) continue;
            p->seek(0.0);
            p->play("Awan_Gerak");
            break;
        }
    }

    // Frees the hero screen and puts a fresh menu in its old place, already
    // turned to the hero that was played.
    static void rebuildMenu(Main& m) {
        Node* game = m.find("Game");
        if (game)
            for (const auto& c : game->children())
                c->queueFree();
        auto built = m.tree().instantiate("Scene/Menu");
        if (!built) return;
        std::unique_ptr<Node> fresh = std::move(*built);
        fresh->setName("Menu");
        setScriptField(fresh.get(), "current_vantor", Value(m.current_vantor));
        if (Node* old = Impl::menu(m)) old->queueFree();
        int at = game && game->parent() == &m.node() ? game->indexInParent() + 1 : -1;
        m.node().addChild(std::move(fresh), at);
    }

    // Builds the chosen hero screen, hands it the choice and mounts it under
    // Game (it uncovers the screen itself). False when there is nothing to
    // build, and then the menu stays; a screen that could not be built has
    // been reported by then.
    static bool buildHeroScreen(Main& m) {
        Node* game = m.find("Game");
        if (!game) return false;
        Node* menu = Impl::menu(m);
        kit::Hand_Over hand_over;
        hand_over.suit_key = kit::suit_key(m.Kordan_armor);
        auto endog = scriptField(menu, "endog");
        hand_over.endog = endog && endog->asBool();
        if (!kit::mount_hero_screen(m.tree(), *game, m.select_vantor, hand_over)) return false;
        if (menu) menu->queueFree();
        return true;
    }

    static void finishChange(Main& m) {
        // A change that lost its target on the way leaves the screen as it is.
        if (m.next_scene != -1) m.set_current_scene(m.next_scene);
        m.set_next_scene(-1);
        play(transition(m), "Out");
    }
};

void Main::set_current_scene(int s) {
    if (current_scene == s) return;
    current_scene = s;
    Impl::report(*this);
}

void Main::set_next_scene(int s) {
    if (next_scene == s) return;
    next_scene = s;
    Impl::report(*this);
}

std::string Main::brokenInvariant() const {
    const auto& scenes = vantorEnumTable(scene{});
    const auto name = [&](int s) {
        auto n = scenes.nameOf(s);
        return n.empty() ? std::to_string(s) : std::string(n);
    };
    if (scenes.nameOf(current_scene).empty())
        return "current_scene is " + name(current_scene) + ", not a screen";
    if (next_scene != -1 && scenes.nameOf(next_scene).empty())
        return "next_scene is " + name(next_scene) + ", not a screen";
    const bool heroUp = Impl::heroScreen(*this) != nullptr;
    if (heroUp && current_scene != kGame && next_scene != kGame)
        return "a hero screen is up on " + name(current_scene);
    if (!heroUp && current_scene == kGame && next_scene == -1)
        return "current_scene is GAME with no hero screen up";
    return {};
}

void Main::ready() {
    AdsPlugin* ads = tree().ads();
    if (ads) ads->refreshConsent();
    play(Impl::fader(*this), "In");
    // Without the plug-in nothing will ever report, so the main menu is
    // uncovered at once.
    if (!ads || !ads->start()) play(Impl::transition(*this), "Out");
}

void Main::_on_Transisi_animation_started(std::string anim_name) {
    if (anim_name != "In") return;
    Node* logo = Impl::logo(*this);
    switch (next_scene) {
    case kGame: {
        // The three family suits share the Kordan logo; Zavek has its own.
        std::string who =
            Kordan_armor == static_cast<int>(Kordan_type::Zavek) ? "Zavek" : select_vantor;
        if (logo) {
            logo->setProperty("picture", Value("Texture/Menu/Loading_" + who + ".png"));
            logo->show();
        }
        play(Impl::fader(*this), "Out");
        break;
    }
    case kVantorSelect:
        // On the way out of a hero screen the logo still has that hero's picture.
        if (current_scene == kGame && logo) logo->show();
        break;
    case kGuide:
    case kVessFamily:
        play(Impl::fader(*this), "Out");
        break;
    default:
        if (logo) logo->hide();
        break;
    }
}

void Main::_on_Transisi_animation_finished(std::string anim_name) {
    if (anim_name != "In") return;
    // An "In" nobody asked for changes nothing; it only uncovers again.
    if (next_scene == -1) {
        play(Impl::transition(*this), "Out");
        return;
    }
    Node* menu = Impl::menu(*this);
    if (menu)
        for (const auto& c : menu->children())
            if (c->kind().spatial) c->hide();
    Impl::setBackShown(*this, true);

    switch (next_scene) {
    case kMainMenu:
        setShown(menu, "Menu_Utama", true);
        setShown(menu, "Menu_Utama/Text", true);
        setShown(menu, "Menu_Utama/Frame", true);
        Impl::setBackShown(*this, false);
        break;
    case kVantorSelect:
        if (current_scene == kGame) {
            Impl::rebuildMenu(*this);
            AdsPlugin* ads = tree().ads();
            if (ads && ads->isInterstitialLoaded()) {
                // Parked until the ad is closed; the app runs on meanwhile.
                m_waitingForInterstitial = true;
                ads->showInterstitial();
                return;
            }
        }
        Impl::showCarousel(*this);
        break;
    case kSetting:
        setShown(menu, "Setting", true);
        setShown(menu, "Menu_Utama", true);
        setShown(menu, "Menu_Utama/Text", false);
        setShown(menu, "Menu_Utama/Frame", false);
        break;
    case kGuide:
        setShown(menu, "Guide", true);
        break;
    case kVessFamily:
        setShown(menu, "Vess_Family", true);
        break;
    case kGame:
        Impl::setBackShown(*this, false);
        if (!Impl::buildHeroScreen(*this)) {
            // A hero screen that cannot be built leaves the user on the
            // carousel they came from, with the music back.
            select_vantor.clear();
            Kordan_armor = static_cast<int>(Kordan_type::Kordan);
            set_next_scene(kVantorSelect);
            Impl::setBackShown(*this, true);
            Impl::showCarousel(*this);
            play(Impl::fader(*this), "In");
        }
        break;
    default:
        break;
    }
    Impl::finishChange(*this);
}

void Main::_on_Back_button_down() {
    switch (current_scene) {
    case kMainMenu:
        tree().quit();
        return;
    case kVantorSelect:
    case kSetting:
    case kGuide: {
        const bool fromGuide = current_scene == kGuide;
        set_next_scene(kMainMenu);
        Impl::callMenu(*this, "_play_audio", Value(kBackSound));
        play(Impl::transition(*this), "In");
        if (fromGuide) play(Impl::fader(*this), "In");
        return;
    }
    case kGame:
    case kVessFamily: {
        const bool fromGame = current_scene == kGame;
        set_next_scene(kVantorSelect);
        play(Impl::fader(*this), "In");
        select_vantor.clear();
        Kordan_armor = static_cast<int>(Kordan_type::Kordan);
        if (!fromGame) {
            Impl::callMenu(*this, "_play_audio", Value(kBackSound));
        } else {
            // While the interstitial is up the hero screen is already gone:
            // the request is noted and the closing ad finishes the way back.
            Node* hero = Impl::heroScreen(*this);
            if (!hero) return;
            for (const auto& c : hero->children())
                if (auto* sp = dynamic_cast<SoundPlayer*>(c.get())) sp->stop();
        }
        play(Impl::transition(*this), "In");
        return;
    }
    case kGuideText:
        Impl::callMenu(*this, "_show_guide", Value("Menu"));
        return;
    case kCredit:
        setShown(Impl::menu(*this), "Setting/Layout/Credit_Text", false);
        set_current_scene(kSetting);
        return;
    default:
        return;
    }
}

void Main::_on_Reset_Consent_button_down() {
    if (AdsPlugin* ads = tree().ads()) ads->resetConsent();
}

void Main::_on_Ads_consent_info_updated() {
    if (AdsPlugin* ads = tree().ads()) ads->loadInterstitial();
    AnimationPlayer* t = Impl::transition(*this);
    if (t && t->assignedAnimation() != "Out") t->play("Out");
}

void Main::_on_Ads_consent_info_update_failed(int /*error_code*/, std::string /*error_message*/) {
    play(Impl::transition(*this), "Out");
}

void Main::_on_Ads_interstitial_closed() {
    if (!m_waitingForInterstitial) return;
    m_waitingForInterstitial = false;
    if (AdsPlugin* ads = tree().ads()) ads->refreshConsent();
    Impl::showCarousel(*this);
    Impl::finishChange(*this);
}

} // namespace app

VANTOR_REGISTER_SCRIPT(Main) {
    using app::Main;
    using vantor::Value;
    using vantor::ValueType;
    const vantor::EnumTable* scenes = &vantorEnumTable(app::scene{});
    vantor::ScriptBinder<Main>(reg, "Main")
        .method("_on_Transisi_animation_started", &Main::_on_Transisi_animation_started)
        .method("_on_Transisi_animation_finished", &Main::_on_Transisi_animation_finished)
        .method("_on_Back_button_down", &Main::_on_Back_button_down)
        .method("_on_Reset_Consent_button_down", &Main::_on_Reset_Consent_button_down)
        .method("_on_Ads_consent_info_updated", &Main::_on_Ads_consent_info_updated)
        .method("_on_Ads_consent_info_update_failed", &Main::_on_Ads_consent_info_update_failed)
        .method("_on_Ads_interstitial_closed", &Main::_on_Ads_interstitial_closed)
        .method("set_current_scene", &Main::set_current_scene)
        .method("set_next_scene", &Main::set_next_scene)
        .field(
            "current_scene", ValueType::Enum, [](const Main& m) { return Value(m.current_scene); },
            [](Main& m, const Value& v) {
                if (auto s = app::sceneFrom(v)) m.set_current_scene(*s);
            },
            scenes)
        .field(
            "next_scene", ValueType::Enum, [](const Main& m) { return Value(m.next_scene); },
            [](Main& m, const Value& v) {
                if (auto s = app::sceneFrom(v)) m.set_next_scene(*s);
            },
            scenes)
        .field("current_vantor", &Main::current_vantor)
        .field("select_vantor", &Main::select_vantor)
        .field("Kordan_armor", &Main::Kordan_armor);
}
