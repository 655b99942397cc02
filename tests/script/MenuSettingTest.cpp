// The settings screen, the credit panel and the suit-family picker.

#include "tests/script/MenuFixture.hpp"

#include "engine/services/ConfigFile.hpp"

#include <cstdint>
#include <limits>

using menutest::MenuTest;
using menutest::Panel;

namespace {

// Drives the settings screen and the family picker by scripted presses and compares up to three
// views of a setting: the live field on the Option autoload, the value in config.cfg, and the
// picture or switch face on screen. SettingTest supplies the helpers that read the first two, and
// FamilyTest reuses its press helper on another panel. A test that calls boot itself has to show
// the panel and run a frame again before it looks at anything. The table test in the middle needs
// no scene, as it calls two static outfit functions directly.
constexpr int kGame = 5, kCredit = 7;
const char* const kClick = "AudioLib/PV47 & LN38 Empy.mp3";

// Takes the outfit number, 1 to 8, and not the picture index, which is one lower: outfit 5 has
// index 4 and the picture Baju_5.jpg.
std::string baju(int n) {
    return "Texture/Normal_Body/Baju_" + std::to_string(n) + ".jpg";
}

class SettingTest : public MenuTest {
  protected:
    void SetUp() override {
        MenuTest::SetUp();
        show(Panel::Setting);
        frames(1);
    }
    // The path is relative to Main/Menu. Press and release each get a frame of their own, so the
    // tap has gone through both by the time this returns and its result can be checked on the next
    // line.
    void press(const std::string& path) {
        run("press Main/Menu/" + path + "\nframes 1\nrelease\nframes 1");
    }
    ::vantor::Value option(const std::string& field) {
        // Reads the live value through the script's registered fields. The name must be one of
        // those, because the result of the lookup is dereferenced directly.
        auto* opt = h->tree().autoload("Option");
        return opt->script()->scriptClass().findField(field)->get(*opt->script());
    }
    // Goes through the registered setter without a tap, so a test can begin from a value of its
    // choice.
    void setOption(const std::string& field, const ::vantor::Value& v) {
        auto* opt = h->tree().autoload("Option");
        opt->script()->scriptClass().findField(field)->set(*opt->script(), v);
    }
    /// What the settings file on disk holds under section/key now.
    std::optional<::vantor::Value> saved(const char* section, const char* key) {
        // The file is loaded afresh at each call, so a change that has only reached memory does
        // not show up here.
        auto doc = ::vantor::ConfigFile::load(dataDir / "config.cfg");
        // An empty optional never equals an expected Value, so a file that cannot be loaded fails
        // the caller's comparison.
        if (!doc) return std::nullopt;
        return doc->get(section, key);
    }
};

TEST_F(SettingTest, MenuStartSavesTheFourDefaults) {
    ASSERT_NE(h->tree().autoload("Option"), nullptr);
    // Nothing has been pressed yet, so these values must have been written while the menu started.
    EXPECT_EQ(saved("system", "vibration"), ::vantor::Value(true));
    EXPECT_EQ(saved("background", "orvane"), ::vantor::Value(5));
    EXPECT_EQ(saved("background", "tessik"), ::vantor::Value(3));
    EXPECT_EQ(saved("background", "another_orvane"), ::vantor::Value(8));
    EXPECT_EQ(picture("Setting/Layout/Normal_Body_Select/Orvane"), baju(5));
    EXPECT_EQ(picture("Setting/Layout/Normal_Body_Select/Tessik"), baju(3));
    EXPECT_EQ(picture("Setting/Layout/Normal_Body_Select/Another_Orvane"), baju(8));
    EXPECT_TRUE(at("Setting/Layout/Vibration/On")->visible());
    EXPECT_FALSE(at("Setting/Layout/Vibration/Off")->visible());
    EXPECT_FALSE(at("Setting/Layout/Credit_Text")->visible());
}

// Each flip of the switch shows one face, holds at once and is on disk at once.
TEST_F(SettingTest, VibrationSwitchFlipsSavesAndShowsOneFace) {
    // The switch starts on, so three taps give off, on, off.
    for (bool expected : {false, true, false}) {
        SCOPED_TRACE(expected);
        press("Setting/Layout/Vibration_Switch");
        EXPECT_EQ(option("vibration"), ::vantor::Value(expected));
        EXPECT_EQ(saved("system", "vibration"), ::vantor::Value(expected));
        EXPECT_EQ(at("Setting/Layout/Vibration/On")->visible(), expected);
        EXPECT_EQ(at("Setting/Layout/Vibration/Off")->visible(), !expected);
    }
    EXPECT_EQ(sounds(), (std::vector<std::string>{kClick, kClick, kClick}));
    // Flipping the switch must not request a screen from the shell.
    EXPECT_TRUE(shell().writes.empty());
}

// Left from 1 gives 8 and Right from 8 gives 1 for each hero; every tap is
// on disk at once and the thumbnail shows picture n for outfit n.
TEST_F(SettingTest, OutfitPickersWrapAndSaveAtEveryTap) {
    // The hero names the picture node, field is the name in the Option script, and key is the
    // entry in the [background] section, which lacks the _bg ending.
    struct Case {
        const char* hero;
        const char* field;
        const char* key;
    };
    const Case cases[] = {{"Orvane", "orvane_bg", "orvane"},
                          {"Tessik", "tessik_bg", "tessik"},
                          {"Another_Orvane", "another_orvane_bg", "another_orvane"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hero);
        const std::string base = std::string("Setting/Layout/Normal_Body_Select/") + c.hero;
        // Starting at 2 puts a wrap into each direction: left gives 1, 8, 7, then right gives 8,
        // 1, 2, back where it began.
        setOption(c.field, ::vantor::Value(2));
        struct Step {
            const char* side;
            int expect;
        };
        for (const Step s : {Step{"Left", 1}, Step{"Left", 8}, Step{"Left", 7}, Step{"Right", 8},
                             Step{"Right", 1}, Step{"Right", 2}}) {
            press(base + "_Body_" + s.side);
            EXPECT_EQ(option(c.field), ::vantor::Value(s.expect)) << s.side;
            EXPECT_EQ(saved("background", c.key), ::vantor::Value(s.expect)) << s.side;
            EXPECT_EQ(picture(base), baju(s.expect)) << s.side;
        }
    }
    // Three heroes with six taps each, and one sound per tap.
    EXPECT_EQ(sounds().size(), 18u);
}

// Whatever number reaches the screen, it shows one of the eight pictures,
// the nearest one, and a tap steps on from the picture shown.
TEST(MenuOutfit, AnyNumberPicksOneOfTheEightPictures) {
    using V = ::vantor::Value;
    // The index counts from 0, while left and right are outfit numbers from 1 to 8. For 12, the
    // nearest outfit is 8: index 7, left 7, and right wraps to 1.
    struct Case {
        V number;
        int index; // picture index shown
        int left, right;
    };
    // The ends of the range catch a step taken before the number is brought into 1 to 8, since max
    // + 1 and min - 1 overflow a signed integer.
    const std::int64_t big = std::numeric_limits<std::int64_t>::max();
    const std::int64_t small = std::numeric_limits<std::int64_t>::min();
    // A real with a whole value counts as a number, so 4.0 is outfit 4. A fraction such as 2.7 is
    // not rounded but falls back to outfit 3: index 2, left 2, right 4.
    const Case cases[] = {
        {V(1), 0, 8, 2},
        {V(8), 7, 7, 1},
        {V(5), 4, 4, 6},
        {V(0), 0, 8, 2},
        {V(9), 7, 7, 1},
        {V(12), 7, 7, 1},
        {V(-3), 0, 8, 2},
        {V(4.0), 3, 3, 5},
        {V(big), 7, 7, 1},
        {V(small), 0, 8, 2},
        {V(1e300), 7, 7, 1},
        // Not an outfit number at all: the hero's default outfit.
        {V(2.7), 2, 2, 4},
        {V("six"), 2, 2, 4},
        {V(true), 2, 2, 4},
        {V(), 2, 2, 4},
        {V(std::numeric_limits<double>::quiet_NaN()), 2, 2, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number.toDisplayString());
        // Fallback outfit 3, as for Tessik.
        EXPECT_EQ(app::Menu::outfit_index(c.number, 3), c.index);
        EXPECT_EQ(app::Menu::outfit_step(c.number, 3, -1), c.left);
        EXPECT_EQ(app::Menu::outfit_step(c.number, 3, +1), c.right);
    }
}

TEST_F(SettingTest, OutfitNumbersOutsideOneToEightFromTheFileAreShownSafely) {
    boot("[system]\nvibration=false\n[background]\norvane=12\ntessik=0\nanother_orvane=-3\n");
    show(Panel::Setting);
    frames(1);
    EXPECT_FALSE(at("Setting/Layout/Vibration/On")->visible());
    EXPECT_TRUE(at("Setting/Layout/Vibration/Off")->visible());
    EXPECT_EQ(picture("Setting/Layout/Normal_Body_Select/Orvane"), baju(8));
    EXPECT_EQ(picture("Setting/Layout/Normal_Body_Select/Tessik"), baju(1));
    EXPECT_EQ(picture("Setting/Layout/Normal_Body_Select/Another_Orvane"), baju(1));
    // The step starts from the 8 on screen and not from the stored 12, so it wraps to 1, and that
    // replaces the 12 on disk.
    press("Setting/Layout/Normal_Body_Select/Orvane_Body_Right");
    EXPECT_EQ(option("orvane_bg"), ::vantor::Value(1));
    EXPECT_EQ(saved("background", "orvane"), ::vantor::Value(1));
    // The stored 0 is shown as 1, so one step left wraps to 8.
    press("Setting/Layout/Normal_Body_Select/Tessik_Body_Left");
    EXPECT_EQ(option("tessik_bg"), ::vantor::Value(8));
    EXPECT_EQ(saved("background", "tessik"), ::vantor::Value(8));
}

TEST_F(SettingTest, OutfitValuesOfTheWrongTypeInTheFileAreShownSafely) {
    // Each entry can be read but has the wrong type for its setting: a number for the switch, and
    // a string, a boolean and a fraction for the outfits.
    boot("[system]\nvibration=7\n[background]\norvane=\"red\"\ntessik=true\nanother_orvane=2.5\n");
    show(Panel::Setting);
    frames(1);
    // Which picture a wrong type leads to is left open here; it only has to be one of the eight.
    for (const char* hero : {"Orvane", "Tessik", "Another_Orvane"}) {
        const std::string shown = picture(std::string("Setting/Layout/Normal_Body_Select/") + hero);
        bool one_of_eight = false;
        for (int n = 1; n <= 8; ++n)
            one_of_eight |= shown == baju(n);
        EXPECT_TRUE(one_of_eight) << hero << ": " << shown;
    }
    // Exactly one face of the switch, whatever the file said.
    EXPECT_NE(at("Setting/Layout/Vibration/On")->visible(),
              at("Setting/Layout/Vibration/Off")->visible());
    // Already the first tap must turn the stored boolean into a whole number from 1 to 8, and the
    // second goes on from there.
    for (const char* side : {"Left", "Right"}) {
        press(std::string("Setting/Layout/Normal_Body_Select/Tessik_Body_") + side);
        const auto v = option("tessik_bg");
        ASSERT_TRUE(v.isInt()) << side;
        EXPECT_GE(v.asInt(), 1);
        EXPECT_LE(v.asInt(), 8);
    }
}

// The credit panel opens over the settings with no sound and no cover.
TEST_F(SettingTest, CreditOpensWithoutTransition) {
    press("Setting/Layout/Credit");
    EXPECT_TRUE(at("Setting/Layout/Credit_Text")->isVisibleInTree());
    EXPECT_TRUE(at("Setting")->visible());
    // An ASSERT, because the next line reads the first entry.
    ASSERT_EQ(shell().writes.size(), 1u);
    EXPECT_EQ(shell().writes[0].field, "current_scene");
    EXPECT_EQ(shell().current_scene, kCredit);
    // The panel is opened by writing current_scene directly. With next_scene still at -1, no
    // covered change of screen has been requested.
    EXPECT_EQ(shell().next_scene, -1);
    EXPECT_TRUE(sounds().empty());
    EXPECT_TRUE(started("Main/Transisi/Transisi").empty());
    // While it is up, the settings' buttons underneath take no touch.
    press("Setting/Layout/Normal_Body_Select/Orvane_Body_Right");
    press("Setting/Layout/Vibration_Switch");
    // Both are still the start-up defaults, so neither tap got through.
    EXPECT_EQ(option("orvane_bg"), ::vantor::Value(5));
    EXPECT_EQ(option("vibration"), ::vantor::Value(true));
}

// ----- suit-family picker ---------------------------------------------------------------

class FamilyTest : public SettingTest {
  protected:
    // Calls the set-up of MenuTest and skips that of SettingTest, so the settings panel is not
    // opened before the picker.
    void SetUp() override {
        MenuTest::SetUp();
        show(Panel::Family);
        frames(1);
    }
    // The family indexes the names directly and must be 0, 1 or 2. Family 1 has no helmet, so
    // there only the hidden node is checked; for the others the file name ends in the number, such
    // as VF_Menu_2.jpg.
    void expectShows(int family) {
        const char* names[] = {"Kordan", "Taviro", "Lunmar"};
        auto* text = dynamic_cast<::vantor::Label*>(at("Vess_Family/Navigasi/Text"));
        // A failed ASSERT leaves this helper only; the test that called it goes on.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), names[family]);
        EXPECT_EQ(at("Vess_Family/Helm")->visible(), family != 1);
        if (family != 1) {
            EXPECT_EQ(picture("Vess_Family/Helm"),
                      "Texture/Menu/VF_Menu_" + std::to_string(family) + ".jpg");
        }
    }
};

TEST_F(FamilyTest, PickerWrapsBothWaysAndTaviroHasNoHelmet) {
    expectShows(0);
    struct Step {
        const char* button;
        int family;
    };
    for (const Step s :
         {Step{"Kordan_Left", 2}, Step{"Kordan_Left", 1}, Step{"Kordan_Left", 0},
          Step{"Kordan_Right", 1}, Step{"Kordan_Right", 2}, Step{"Kordan_Right", 0}}) {
        SCOPED_TRACE(s.button);
        press(std::string("Vess_Family/Navigasi/") + s.button);
        EXPECT_EQ(menu()->current_Kordan, s.family);
        expectShows(s.family);
    }
    EXPECT_EQ(sounds(), std::vector<std::string>(6, "AudioLib/RV-73 Reload.mp3"));
    EXPECT_TRUE(shell().writes.empty());
}

TEST_F(FamilyTest, ConfirmingASuitOpensTheSuitScreenWithThatKey) {
    for (int family : {0, 1, 2}) {
        SCOPED_TRACE(family);
        // A new boot for each suit puts the picker back at 0, so as many taps to the right as the
        // family number land on that suit.
        boot();
        show(Panel::Family);
        frames(1);
        for (int i = 0; i < family; ++i)
            press("Vess_Family/Navigasi/Kordan_Right");
        press("Vess_Family/Kordan_Button");
        // The key is the same for all three suits; the number in Kordan_armor tells them apart.
        EXPECT_EQ(shell().select_vantor, "Kordan");
        EXPECT_EQ(shell().Kordan_armor, family);
        EXPECT_EQ(shell().next_scene, kGame);
        // Only the last sound is compared, because the taps on the arrow have made sounds before
        // it.
        EXPECT_EQ(sounds().back(), "AudioLib/Menu_Kordan_Select.mp3");
        EXPECT_EQ(started("Main/Transisi/Transisi"), std::vector<std::string>{"In"});
        // The picker keeps its suit; only a fresh menu starts again at 0.
        EXPECT_EQ(menu()->current_Kordan, family);
    }
}

} // namespace
