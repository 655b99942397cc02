// What every hero screen shares: one-shot sounds, vibration, the swipe
// measure, the debug values, and the effects that remove themselves.

#include "tests/script/Another_Orvane_Support.hpp"

#include "engine/anim/AnimationPlayer.hpp"
#include "engine/assets/AssetStore.hpp"
#include "engine/audio/SoundBuffer.hpp"
#include "engine/audio/SoundPlayer.hpp"
#include "engine/scene/Button.hpp"
#include "engine/scene/Picture.hpp"
#include "script/Hero_Frame.hpp"

#include <map>

using ao_test::Screen;
using vantor::Node;
using vantor::Value;

namespace {

// Writes the field on the live script of the Option autoload, so the change is there for the next
// read. An ASSERT that fails in here returns from this helper only; the calling test carries on.
void set_option(Screen& s, const char* field, Value v) {
    Node* opt = s.h.tree().autoload("Option");
    ASSERT_TRUE(opt && opt->script());
    const vantor::FieldDef* f = opt->script()->scriptClass().findField(field);
    ASSERT_TRUE(f);
    f->set(*opt->script(), v);
}

// Length in seconds, or 0.0 when the sound does not load, which lets a caller's ASSERT_GT on a
// length stop the test instead of waiting on a meaningless time.
double length_of(Screen& s, const std::string& path) {
    auto buf = s.h.tree().assets()->loadSound(path);
    return buf ? buf->duration() : 0.0;
}

// The using-declarations make the two members public here, so the tests can call them without
// going through a scene or a named script call.
struct Probe : app::Hero_Frame {
    using Hero_Frame::play_on;
    using Hero_Frame::units_to_ms;
};

} // namespace

TEST(HeroFrameValues, SwipeStepsStrictlyPastFourHundred) {
    struct Case {
        double moved_right;
        app::Swipe_Step step;
    };
    // The limit itself does not count: 400 and -400 give NONE, while 400.0001 is enough for a
    // step. The sign picks the side, positive being TO_LEFT, and 2000 still yields a single step.
    const Case cases[] = {{0, app::Swipe_Step::NONE},      {400, app::Swipe_Step::NONE},
                          {-400, app::Swipe_Step::NONE},   {400.0001, app::Swipe_Step::TO_LEFT},
                          {401, app::Swipe_Step::TO_LEFT}, {-401, app::Swipe_Step::TO_RIGHT},
                          {2000, app::Swipe_Step::TO_LEFT}};
    for (const Case& c : cases)
        EXPECT_EQ(app::swipe_step(c.moved_right), c.step) << c.moved_right;
}

TEST(HeroFrameValues, DebugLinesShowValuesInPlainForm) {
    struct Case {
        Value v;
        const char* line;
    };
    // Whole reals print without a decimal point, so 0.0 and -401.0 read as 0 and -401, just like
    // the integer 72, while 977.5 keeps its fraction. The blank before the line break is part of
    // the expected text.
    const Case cases[] = {
        {Value(true), "Henshin : [ True ] \n"},
        {Value(false), "Henshin : [ False ] \n"},
        {Value(), "Henshin : [ Null ] \n"},
        {Value(vantor::Vec2{960, 540}), "Henshin : [ (960, 540) ] \n"},
        {Value(0.0), "Henshin : [ 0 ] \n"},
        {Value(-401.0), "Henshin : [ -401 ] \n"},
        {Value(977.5), "Henshin : [ 977.5 ] \n"},
        {Value(72), "Henshin : [ 72 ] \n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(app::debug_line("Henshin : ", c.v), c.line);
}

TEST(HeroFrameVibrate, CountsOfHundredMillisecondsOnlyWhileTheSettingIsOn) {
    Screen s;
    Node* root = s.screen();
    // This mark is used again at the end of the test, so the later count covers everything from
    // here on.
    auto m = s.mark();
    for (int n : {1, 2, 3})
        root->invoke("vibrate", std::vector<Value>{Value(n)});
    set_option(s, "vibration", Value(false));
    for (int n : {1, 2, 3})
        root->invoke("vibrate", std::vector<Value>{Value(n)});
    // The setting is read at each call.
    set_option(s, "vibration", Value(true));
    root->invoke("vibrate", std::vector<Value>{Value(1)});
    s.run("frames 1");
    std::vector<int> ms;
    for (auto& e : s.since(m, "vibrate"))
        ms.push_back(e["ms"]);
    // Counts 1, 2 and 3 give 100, 200 and 300; the three calls with the setting off leave no event
    // at all, not one of zero length; the last 100 comes from the call after it was turned on
    // again.
    EXPECT_EQ(ms, (std::vector<int>{100, 200, 300, 100}));

    // With vibration off no action buzzes, the shots included.
    set_option(s, "vibration", Value(false));
    s.to_pistol();
    auto shots = s.mark();
    s.run("press @/Senjata/PV-47/Trigger\nframes 1\nrelease\nframes 1");
    // The shot must be heard, otherwise the unchanged vibration count below would also hold for a
    // press that missed the trigger.
    EXPECT_EQ(s.count_sound(shots, "AudioLib/Kordan_Handgun.wav"), 1);
    // Counted from the first mark: the four events from above and none from the shot.
    EXPECT_EQ(s.since(m, "vibrate").size(), 4u);
}

TEST(HeroFrameVibrate, RealCountsAreCutTowardZero) {
    struct Case {
        double count;
        int ms;
    };
    // 0.999 would be 99.9 ms and is cut to 99, not rounded to 100. A negative count gives 0, never
    // a negative duration.
    for (Case c :
         {Case{1, 100}, Case{2, 200}, Case{1.5, 150}, Case{0.999, 99}, Case{0, 0}, Case{-1, 0}})
        EXPECT_EQ(Probe::units_to_ms(c.count), c.ms) << c.count;
}

TEST(HeroFramePlayAudio, TwoInOneFrameAreBothHeardInFull) {
    Screen s;
    const std::string a = "AudioLib/Weapon_Equip.mp3", b = "AudioLib/Kordan_Handgun.wav";
    const double la = length_of(s, a), lb = length_of(s, b);
    // The waits below rely on the second sound ending first.
    ASSERT_GT(la, lb);
    auto m = s.mark();
    s.screen()->invoke("play_audio", std::vector<Value>{Value(a), Value(0.0)});
    s.screen()->invoke("play_audio", std::vector<Value>{Value(b), Value(0.0)});
    Node* box = s.at("Temp_Audio_Box");
    // No frame has run since the two calls, so the players must have been added during the calls
    // themselves.
    ASSERT_EQ(box->childCount(), 2u) << "each call adds a player of its own, at once";
    auto started = s.since(m, "sound");
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[0]["frame"], started[1]["frame"]);
    // Ends 0.05 s after the shorter sound is due to finish, leaving the longer one as child 0.
    s.run("wait " + std::to_string(lb + 0.05));
    EXPECT_EQ(box->childCount(), 1u) << "the shorter one has ended and gone";
    EXPECT_TRUE(dynamic_cast<vantor::SoundPlayer*>(box->child(0))->isPlaying());
    // Together with the wait above this comes to la + 0.05 s, just past the end of the longer
    // sound.
    s.run("wait " + std::to_string(la - lb));
    EXPECT_EQ(box->childCount(), 0u);
    EXPECT_TRUE(s.since(m, "sound_stop").empty()) << "nothing was cut off";
}

TEST(HeroFramePlayAudio, AnOffsetStartsThatFarInAndItStillRemovesItself) {
    Screen s;
    const std::string path = "AudioLib/Kordan_Machine_Gun_Mag_Drop.mp3";
    const double left = length_of(s, path) - 0.41;
    // Keeps the first wait below positive, and also fails the test if the sound did not load,
    // since left would then be -0.41.
    ASSERT_GT(left, 0.1);
    auto m = s.mark();
    s.screen()->invoke("play_audio", std::vector<Value>{Value(path), Value(0.41)});
    auto started = s.since(m, "sound");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]["from"], 0.41);
    // The two waits bracket the expected end: first 0.05 s before it, then 0.05 s after it. A
    // player that timed itself by the full length, ignoring the offset, would still be there at
    // the second check.
    s.run("wait " + std::to_string(left - 0.05));
    EXPECT_EQ(s.at("Temp_Audio_Box")->childCount(), 1u);
    s.run("wait 0.1");
    EXPECT_EQ(s.at("Temp_Audio_Box")->childCount(), 0u);
}

TEST(HeroFramePlayAudio, ASoundThatCannotBeLoadedStaysSilentUnderTheBox) {
    Screen s;
    s.screen()->invoke("play_audio",
                       std::vector<Value>{Value("AudioLib/No_Such_Sound.mp3"), Value(0.0)});
    // A player with nothing to play never reaches an end that would remove it, so it is still
    // under the box after three seconds.
    s.run("wait 3");
    ASSERT_EQ(s.at("Temp_Audio_Box")->childCount(), 1u);
    EXPECT_FALSE(dynamic_cast<vantor::SoundPlayer*>(s.at("Temp_Audio_Box")->child(0))->isPlaying());
}

TEST(HeroFramePlayAudio, OneVoiceLeavesOnlyTheSecondOfTwoSounding) {
    ao_test::Harness h(ao_test::options("Test_Effects"), vantor::app::appHooks());
    ASSERT_EQ(h.bootError, "");
    Node* holder = h.tree().root()->find("Game/Holder");
    auto voice = std::make_unique<vantor::SoundPlayer>();
    voice->setName("Audio1");
    // Ownership passes to the holder, so the test keeps only a plain pointer for the checks at the
    // end.
    auto* audio1 = static_cast<vantor::SoundPlayer*>(holder->addChild(std::move(voice)));
    auto probe = std::make_unique<Probe>();
    // Taken before the move below, after which the holder owns the script and the unique_ptr is
    // empty.
    Probe* frame = probe.get();
    holder->setScript(std::move(probe));

    // Both calls name the same child, so unlike play_audio they share one player, and the second
    // start has to stop the first sound.
    frame->play_on("Audio1", "AudioLib/Weapon_Equip.mp3", 0.0);
    frame->play_on("Audio1", "AudioLib/Kordan_Handgun.wav", 0.1);
    ASSERT_EQ(h.run("frames 1"), 0);
    EXPECT_EQ(h.events("sound").size(), 2u);
    EXPECT_EQ(h.events("sound_stop").size(), 1u) << "the first is cut off by the second";
    EXPECT_TRUE(audio1->isPlaying());
    EXPECT_EQ(audio1->stream(), "AudioLib/Kordan_Handgun.wav");
    EXPECT_EQ(h.events("sound")[1]["from"], 0.1);
}

// Through the real shell: leaving stops the players directly under the
// screen's root, not the one-shots, which end when the screen is freed.
TEST(HeroFramePlayAudio, AOneShotOutlivesTheStopStepAndEndsWithTheScreen) {
    vantor::testing::HarnessOptions o;
    o.root = "Main";
    ao_test::Harness h(o, vantor::app::appHooks());
    ASSERT_EQ(h.bootError, "");
    ASSERT_EQ(h.run("ads consent-ok\nwait 2"), 0) << h.output();
    Node* main = h.tree().root();
    // Sets a field on the root's own script. As in set_option, a failed ASSERT leaves only the
    // lambda.
    auto set = [&](const char* field, Value v) {
        const vantor::FieldDef* f = main->script()->scriptClass().findField(field);
        ASSERT_TRUE(f);
        f->set(*main->script(), v);
    };
    set("select_vantor", Value("Another_Orvane"));
    set("next_scene", Value(5));
    // The fields must be set before the transition starts, because the chosen screen is put under
    // Game while the wait below runs.
    main->findAs<vantor::AnimationPlayer>("Transisi/Transisi")->play("In");
    ASSERT_EQ(h.run("wait 2.5"), 0);
    Node* hero = main->find("Game") ? main->find("Game")->child(0) : nullptr;
    ASSERT_TRUE(hero && hero->name() == "Another_Orvane") << h.output();

    hero->invoke("play_audio",
                 std::vector<Value>{Value("AudioLib/Another_Orvane_Henshin.mp3"), Value(0.0)});
    // Audio3 sits directly under the hero's root, so it gives the stop step something to stop, in
    // contrast to the one-shot one level deeper.
    hero->find("Audio3")->invoke("play", std::vector<Value>{Value(0.0)});
    // A NodeRef turns false once its node is freed, so it can still be tested after the screen has
    // gone, where a plain pointer would dangle.
    vantor::NodeRef oneShot = hero->find("Temp_Audio_Box")->child(0)->ref();
    // Only events from the back press onward are searched, so earlier stops cannot enter the list.
    std::size_t m = h.events().size();
    ASSERT_EQ(h.run("back\nframes 2"), 0);
    std::vector<std::string> stopped;
    auto all = h.events();
    for (std::size_t i = m; i < all.size(); ++i)
        if (all[i]["ev"] == "sound_stop") stopped.push_back(all[i]["player"]);
    EXPECT_EQ(stopped, std::vector<std::string>{"Main/Game/Another_Orvane/Audio3"});
    // Two frames after the back press the screen still exists, and the one-shot is still sounding
    // in it.
    ASSERT_TRUE(oneShot);
    EXPECT_TRUE(dynamic_cast<vantor::SoundPlayer*>(oneShot.get())->isPlaying());

    ASSERT_EQ(h.run("wait 1.6"), 0);
    EXPECT_FALSE(oneShot) << "gone with the screen";
}

TEST(HeroFrameEffects, CasingsFlyEachOfTheFourWaysAboutAsOften) {
    ao_test::Harness h(ao_test::options("Test_Effects", 20240), vantor::app::appHooks());
    ASSERT_EQ(h.bootError, "");
    Node* holder = h.tree().root()->find("Game/Holder");
    // With four ways the mean is 100 each; the bounds below accept 66 to 134.
    constexpr int kShots = 400;
    for (int i = 0; i < kShots; ++i) {
        auto made = h.tree().instantiate("Scene/Pelor_PV-47");
        ASSERT_TRUE(made) << made.error();
        holder->addChild(std::move(*made));
    }
    std::map<std::string, int> flights;
    // The events are read before any frame has run, so each casing must choose and start its
    // flight as it is attached.
    for (auto& e : h.events("anim_started"))
        flights[e["name"]]++;
    // Checked before the loop because flights[n] would insert a missing name with a count of zero.
    ASSERT_EQ(flights.size(), 4u);
    for (const char* n : {"Dor_0", "Dor_1", "Dor_2", "Dor_3"}) {
        EXPECT_GT(flights[n], kShots / 4 - 35) << n;
        EXPECT_LT(flights[n], kShots / 4 + 35) << n;
    }
    ASSERT_EQ(h.run("wait 1.2"), 0);
    EXPECT_EQ(holder->childCount(), 0u) << "each casing removes itself on its own timer";
}

TEST(HeroFrameEffects, EveryEffectPlaysOnceAttachedAndRemovesItself) {
    ao_test::Harness h(ao_test::options("Test_Effects"), vantor::app::appHooks());
    ASSERT_EQ(h.bootError, "");
    Node* holder = h.tree().root()->find("Game/Holder");
    // Each effect is run to its end before the next is attached, so the child counts of 1 and 0
    // speak for that prefab alone.
    for (const char* prefab :
         {"Scene/Spark", "Scene/Spark_Another_Kick", "Scene/PV-47_Spark", "Scene/Echo_Kanan",
          "Scene/Echo_Kiri", "Scene/Pelor_PV-47", "Scene/Pelor_RV-73"}) {
        auto made = h.tree().instantiate(prefab);
        ASSERT_TRUE(made) << made.error();
        Node* fx = holder->addChild(std::move(*made));
        // Only effects whose root is a particle emitter get this check; the others are judged by
        // their removal alone.
        if (auto* e = dynamic_cast<vantor::ParticleEmitter*>(fx)) {
            EXPECT_TRUE(e->emitting()) << prefab << " bursts once attached";
        }
        ASSERT_EQ(h.run("frames 1"), 0);
        EXPECT_EQ(holder->childCount(), 1u) << prefab << " is still playing";
        ASSERT_EQ(h.run("wait 1.5"), 0);
        EXPECT_EQ(holder->childCount(), 0u) << prefab << " has not removed itself";
    }
}

TEST(HeroFrameEffects, TheAspectKeeperFollowsThePictureNotTheScale) {
    ao_test::Harness h(ao_test::options("Test_Effects"), vantor::app::appHooks());
    ASSERT_EQ(h.bootError, "");
    auto* keeper = h.tree().root()->findAs<vantor::Picture>("Keeper");
    ASSERT_TRUE(keeper);
    // Reads the material afresh on each call, so the checks see the value as it stands after the
    // latest frames.
    auto aspect = [&] { return keeper->materialParam("aspek_rasio").value_or(Value()).asReal(); };
    EXPECT_DOUBLE_EQ(aspect(), 1.0);

    keeper->setScale({2, 1});
    ASSERT_EQ(h.run("frames 2"), 0);
    EXPECT_DOUBLE_EQ(aspect(), 1.0) << "a change of scale alone does nothing";
    keeper->setPicture("Texture/Ui/Spark.png");
    ASSERT_EQ(h.run("frames 1"), 0);
    // The picture change makes the keeper take up the scale set earlier: height over width, 1 / 2
    // = 0.5.
    EXPECT_DOUBLE_EQ(aspect(), 0.5);
    EXPECT_EQ(h.get("Bench/Keeper:aspek_rasio"), 0.5);

    keeper->setScale({1, 3});
    // A new region also triggers the update: the square 32 by 32 cut at scale 1 by 3 gives 3 / 1 =
    // 3.0.
    keeper->setProperty("region", Value(vantor::ValueList{0, 0, 32, 32}));
    ASSERT_EQ(h.run("frames 1"), 0);
    EXPECT_DOUBLE_EQ(aspect(), 3.0);
    keeper->setScale({1, 1});
    // A change of offset counts as well, and picks up the scale of 1 by 1 set just before it.
    keeper->setProperty("offset", Value(vantor::Vec2{4, 0}));
    ASSERT_EQ(h.run("frames 1"), 0);
    EXPECT_DOUBLE_EQ(aspect(), 1.0);
}
