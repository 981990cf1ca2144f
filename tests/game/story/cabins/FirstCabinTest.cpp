// The first cabin: the radio, the mannequin's dialogue and fall, the rocking
// chair with the girl's la-la, and the mannequins that move.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/story/cabins/GirlLalaPostAction.h"
#include "game/story/cabins/MannequinFallPostAction.h"
#include "game/story/cabins/RockingChairAnimationPostAction.h"
#include "game/story/cabins/ZedidChangeDressPostActionFirstCabin.h"
#include "tests/game/story/cabins/CabinsTestWorld.h"

using namespace engine;
using namespace cabins_test;
using game::GameData;

namespace {

// World x positions in the order the playthrough visits them, from left to right. Each must stay
// inside its zone in the First Cabin scene.
constexpr float kRadioX = -6;
constexpr float kMannequinX = -2.6f;
constexpr float kChairX = 2.6f;
constexpr float kSecondZoneX = 7;

// Presses Continue again and again until the dialogue reports its end, for at most 30 s. The end
// is checked first, so a finished dialogue is not pressed again, and a panel that is not active is
// left alone.
bool ReadThrough(CabinsWorld& w, game::DialogueInteractionController& panel) {
    return w.RunUntil(
        [&panel] {
            if (panel.hasDialogueFinished) return true;
            if (panel.gameObject().activeInHierarchy()) panel.OnContinueDialogue();
            return false;
        },
        30);
}

// The zone is opened by enabling its collider, so the collider is what gets checked, not whether
// the object is active.
bool SecondZoneOpen(CabinsWorld& w) { return w.Object("Mannequins Zone").GetComponent<BoxCollider>()->enabled(); }

// What the player sees. The radio's spent zone is left out: the restore
// leaves it standing, and its own flag keeps it from firing again.
const std::vector<std::string> kLook = {"Mannequin Text",     "Flame 1",           "Flame 2",
                                        "Mannequin Apart 1",  "Mannequin Apart 2", "Mannequin Closer 1",
                                        "Mannequin Closer 2", "Mannequin All 1",   "Door To The Cabins"};

// Keyed by name, so two looks can be compared with a single ==, and a failure prints which objects
// differ.
std::map<std::string, bool> Look(CabinsWorld& w) {
    std::map<std::string, bool> shown;
    for (const std::string& name : kLook) shown[name] = w.Shown(name);
    return shown;
}

}  // namespace

TEST(FirstCabin, TheDialogueWaitsForTheRadioAndItsEndTurnsTheMannequin) {
    CabinsWorld w("First Cabin");
    auto& script = w.On<game::ZedidChangeDressPostActionFirstCabin>("Mannequin Dialogue");
    auto& panel = w.On<game::DialogueInteractionController>("Mannequin Dialogue Panel");

    // Called by hand with the radio's flag unset. The script must leave the panel closed and must
    // not hook itself to it.
    script.DoAction();
    EXPECT_FALSE(panel.gameObject().activeSelf()) << "before the radio the mannequin says nothing";
    EXPECT_FALSE(panel.postAction);

    w.StandAt(kRadioX);
    EXPECT_TRUE(w.Flag(kRadioFlag));
    EXPECT_TRUE(w.On<AudioSource>("Radio").isPlaying());
    // The radio is what opens the mannequins' zone further on; until it has played, walking there
    // does nothing.
    EXPECT_TRUE(SecondZoneOpen(w));
    EXPECT_FALSE(w.Shown("Radio Zone"));

    w.StandAt(kMannequinX);
    ASSERT_TRUE(panel.gameObject().activeSelf());
    // The script makes itself the panel's post action, which gives the end of the dialogue a way
    // back to it. Its flag is therefore still unset while the panel is open.
    EXPECT_EQ(panel.postAction.get(), &script);
    EXPECT_FALSE(w.Flag(kDialogueFlag));

    ASSERT_TRUE(ReadThrough(w, panel));
    // A frame for what follows the last line: the flag, the turn and the voice all belong to the
    // end of the talk, not to its start.
    w.Step();
    EXPECT_TRUE(w.Flag(kDialogueFlag));
    EXPECT_TRUE(w.On<Animator>("Mannequin").GetBool("Rotate"));
    EXPECT_TRUE(w.On<AudioSource>("Girl Voice").isPlaying());
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Shown("Mannequin Dialogue"));
}

// Each script does nothing before its condition flag, acts once it is set,
// and, called again, acts again only when it keeps no guard.
struct GateCase {
    // Becomes the end of the test's name in gtest, so it may hold only letters, digits and
    // underscores.
    const char* name;
    // The flag the test sets by hand to open the gate.
    int condition;
    // The flag that must be set once the script has acted. For the la-la it is the same as the
    // condition, so there the test sets it itself and only acted tells whether the script ran.
    int own;
    // True when a further call acts again although the script's own flag is already set.
    bool repeats;
    std::function<void(CabinsWorld&)> call;
    std::function<bool(CabinsWorld&)> acted;
    // Wipes the trace that acted looks for, so that a second act can be told from what is left of
    // the first.
    std::function<void(CabinsWorld&)> forget;
};

class FirstCabinGate : public testing::TestWithParam<GateCase> {};

TEST_P(FirstCabinGate, ActsOnlyOnceItsConditionHolds) {
    const GateCase& c = GetParam();
    CabinsWorld w("First Cabin");
    // No frame is stepped anywhere in this test, so a trigger set by the call is still there to be
    // read by acted.
    c.call(w);
    EXPECT_FALSE(c.acted(w));
    EXPECT_FALSE(w.Flag(c.own));

    w.data->steps[static_cast<std::size_t>(c.condition)] = true;
    c.call(w);
    EXPECT_TRUE(c.acted(w));
    EXPECT_TRUE(w.Flag(c.own));

    // Without this the first call's trigger or sound would still be there, and a script that acts
    // once would seem to repeat.
    c.forget(w);
    c.call(w);
    EXPECT_EQ(c.acted(w), c.repeats);
}

// The three conditions form a chain: the dialogue's flag lets the mannequin fall, the fall's flag
// lets the chair rock, and the chair's flag lets the girl sing. Only the fall acts again on a
// second call.
INSTANTIATE_TEST_SUITE_P(
    FirstCabin, FirstCabinGate,
    testing::Values(
        GateCase{"MannequinFallsEveryTime", kDialogueFlag, kFallFlag, true,
                 [](CabinsWorld& w) { w.On<game::MannequinFallPostAction>("Mannequin Falls").DoAction(); },
                 [](CabinsWorld& w) { return w.On<Animator>("Mannequin").GetTrigger("Fall"); },
                 [](CabinsWorld& w) { w.On<Animator>("Mannequin").ResetTrigger("Fall"); }},
        GateCase{"ChairRocksOnce", kFallFlag, kChairFlag, false,
                 [](CabinsWorld& w) { w.On<game::RockingChairAnimationPostAction>("Chair Rocks").DoAction(); },
                 [](CabinsWorld& w) { return w.On<Animator>("Rocking Chair").GetTrigger("Move"); },
                 [](CabinsWorld& w) { w.On<Animator>("Rocking Chair").ResetTrigger("Move"); }},
        GateCase{"LaLaSingsOnce", kChairFlag, kChairFlag, false,
                 [](CabinsWorld& w) { w.On<game::GirlLalaPostAction>("Girl La-La").DoAction(); },
                 [](CabinsWorld& w) { return w.On<AudioSource>("Girl Voice").isPlaying(); },
                 [](CabinsWorld& w) { w.On<AudioSource>("Girl Voice").Stop(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FirstCabin, TheChairsZoneBlowsTheCandlesOutAndTheGirlSingsWithIt) {
    // The chair's condition is set beforehand, so the test can begin at the chair without the
    // radio, the talk or the fall.
    CabinsWorld w("First Cabin", [](GameData& d) { d.steps[kFallFlag] = true; });
    w.StandAt(kChairX);
    EXPECT_TRUE(w.Flag(kChairFlag));
    EXPECT_FALSE(w.Shown("Flame 1"));
    EXPECT_FALSE(w.Shown("Flame 2"));
    EXPECT_FALSE(w.On<Light2D>("Candle Light 1").enabled());
    EXPECT_FALSE(w.On<Light2D>("Candle Light 2").enabled());
    // The la-la waits for the chair's flag, which was unset when the hero arrived. Hearing it now
    // shows that one entry into the zone runs the chair first and the song after it.
    EXPECT_TRUE(w.On<AudioSource>("Girl Voice").isPlaying());
}

TEST(FirstCabin, ACandleWithoutItsLightGoesOutAndTheGapIsLogged) {
    CabinsWorld w("First Cabin", [](GameData& d) { d.steps[kFallFlag] = true; });
    auto& chair = w.On<game::RockingChairAnimationPostAction>("Chair Rocks");
    // Takes the second light off the script's list only; the light itself stays in the scene. With
    // two candles against one light, both flames must still go out, while the unlisted light stays
    // on.
    chair.candleLights2D.pop_back();
    chair.DoAction();
    EXPECT_FALSE(w.Shown("Flame 1"));
    EXPECT_FALSE(w.Shown("Flame 2"));
    EXPECT_FALSE(w.On<Light2D>("Candle Light 1").enabled());
    EXPECT_TRUE(w.On<Light2D>("Candle Light 2").enabled());
    EXPECT_TRUE(w.SawLog("2 candles but 1 candle lights"));
}

TEST(FirstCabin, TheMannequinsMoveThenAllOfThemShowBetweenTwoBlinks) {
    CabinsWorld w("First Cabin");
    Camera* camera = Camera::Main();
    const float size = camera->orthographicSize;
    // The radio comes first because it enables the collider of the second zone.
    w.StandAt(kRadioX);
    w.StandAt(kSecondZoneX);
    EXPECT_TRUE(w.Shown("Mannequin Closer 1"));
    EXPECT_FALSE(w.Shown("Mannequin Apart 1"));
    EXPECT_TRUE(w.Shown("Door To The Cabins"));
    EXPECT_FALSE(w.On<AudioSource>("Radio").isPlaying());
    EXPECT_TRUE(w.data->isOnCanvas);

    // Counted from the hero's stop in the zone: at 1.2 s the camera is close and all the
    // mannequins show, at 3.8 s the earlier view is back, and at 4.8 s the canvas state is over
    // and the flag is set.
    w.StepSeconds(1.2);
    EXPECT_EQ(camera->orthographicSize, 1.8f);
    EXPECT_TRUE(w.Shown("Mannequin All 1"));
    EXPECT_FALSE(w.Shown("Mannequin Closer 1"));
    w.StepSeconds(2.6);
    EXPECT_EQ(camera->orthographicSize, size);
    EXPECT_FALSE(w.Shown("Mannequin All 1"));
    EXPECT_TRUE(w.Shown("Mannequin Closer 1"));
    EXPECT_TRUE(w.data->isOnCanvas);
    w.StepSeconds(1);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Flag(kMannequinsFlag));
    EXPECT_FALSE(w.Shown("All Mannequins"));

    // Entering the zone again starts nothing.
    w.StandAt(kSecondZoneX - 3);
    w.StandAt(kSecondZoneX);
    EXPECT_FALSE(w.data->isOnCanvas);
}

TEST(FirstCabin, RadioRestoresAloneAndBothInstancesHideOnceTheMannequinsAreDone) {
    {
        // The inner scope destroys this world before the next one is built, so the two never exist
        // together.
        CabinsWorld w("First Cabin", [](GameData& d) { d.steps[kRadioFlag] = true; });
        EXPECT_FALSE(w.Shown("Radio Zone"));
        EXPECT_TRUE(SecondZoneOpen(w));
        EXPECT_FALSE(w.On<AudioSource>("Radio").isPlaying()) << "a restore plays nothing";
        // With only the radio done, the mannequins still stand apart and the door is hidden; those
        // changes belong to the second flag.
        EXPECT_TRUE(w.Shown("Mannequin Apart 1"));
        EXPECT_FALSE(w.Shown("Door To The Cabins"));
    }
    // Both flags are set, as they would be after the real sequence, which cannot start without the
    // radio.
    CabinsWorld w("First Cabin", [](GameData& d) { d.steps[kRadioFlag] = d.steps[kMannequinsFlag] = true; });
    EXPECT_FALSE(w.Shown("Radio Plays"));
    EXPECT_FALSE(w.Shown("Mannequins Moved"));
    EXPECT_FALSE(w.Shown("All Mannequins"));
    EXPECT_TRUE(w.Shown("Mannequin Closer 1"));
    EXPECT_FALSE(w.Shown("Mannequin Apart 1"));
    EXPECT_FALSE(w.Shown("Mannequin All 1"));
    EXPECT_TRUE(w.Shown("Door To The Cabins"));
}

TEST(FirstCabin, PlayedThroughThenReloadedItLooksTheSame) {
    CabinsWorld w("First Cabin");
    w.StandAt(kRadioX);
    w.StandAt(kMannequinX);
    ASSERT_TRUE(ReadThrough(w, w.On<game::DialogueInteractionController>("Mannequin Dialogue Panel")));
    w.Step();
    // Called directly instead of standing in a zone. It has to come after the talk, whose flag it
    // needs, and before the chair, which needs the fall's flag.
    w.On<game::MannequinFallPostAction>("Mannequin Falls").DoAction();
    w.StandAt(kChairX);
    w.StandAt(kSecondZoneX);
    // Longer than the mannequins' sequence of about 4.8 s, so the look below is taken once
    // everything has come to rest.
    w.StepSeconds(5);
    ASSERT_TRUE(w.Flag(kMannequinsFlag));
    const auto live = Look(w);

    w.LoadScene("First Cabin");
    w.Step();
    // The reload has to rebuild this look from the flags alone, without playing any of the scenes
    // again.
    EXPECT_EQ(Look(w), live);
    // The restored mannequin has turned (mirrored) and lies in its fallen pose.
    const Transform& mannequin = w.Object("Mannequin").transform();
    EXPECT_LT(mannequin.localScale().x, 0);
    EXPECT_EQ(mannequin.position(), w.Object("Mannequin Fallen Pose").transform().position());
}
