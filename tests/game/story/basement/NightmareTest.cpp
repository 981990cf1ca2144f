// The nightmare in the basement corridor: Ridu's ghost walk and its one
// scream, the waking in the yard, and the corridor once it is over: Ridu
// crying by the red gem, the cutscene that frees the elevators, the gears.
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "game/story/basement/NightmareRiduJumpScare.h"
#include "game/story/basement/ZedidRiduRedGemPostAction.h"
#include "tests/game/story/basement/PendulumAndRiduTestWorld.h"

using namespace engine;
using namespace pendulum_test;

namespace {

// The x where the ghost's walk must end, whether or not he screamed on the way.
constexpr float kGhostEnd = 14;

TEST(Nightmare, TheGhostScreamsOnceAndOnlyWithinReachThenStopsOnHisMark) {
    struct Case {
        float heroAt;
        int screams;
    };
    for (const Case& c : {Case{2, 1}, Case{-18, 0}}) {
        SCOPED_TRACE(c.heroAt);
        BasementWorld w("Basement Corridor", {.flags = {kChaseEscapedFlag, kNightmareHoldsFlag}});
        w.Step(2);
        ASSERT_TRUE(w.Shown("Nightmare"));
        // Both cases first stand the hero at 2, which sets the scare going. The hero then moves to
        // the case's place, so at -18 the silence comes from distance and not from a walk that
        // never began.
        w.PutHeroAt(2);
        w.Step(2);
        auto& scare = w.On<game::NightmareRiduJumpScare>("Ridu Jump Scare");
        ASSERT_TRUE(scare.start);
        w.PutHeroAt(c.heroAt);
        auto& scream = w.On<AudioSource>("Ridu Jump Scare");
        int screams = 0;
        bool was = false;
        // The condition returns false every time, so the run lasts its full 12 seconds and its
        // result is not used. A scream is counted when the source goes from silent to playing: one
        // that sounds over many frames adds 1, and one that starts again after a silence would add
        // another.
        w.RunUntil(
            [&] {
                if (scream.isPlaying() && !was) ++screams;
                was = scream.isPlaying();
                return false;
            },
            12);
        EXPECT_EQ(screams, c.screams);
        EXPECT_EQ(scare.audioPlayed, c.screams == 1);
        EXPECT_FLOAT_EQ(w.Object("Ghost Ridu").transform().position().x, kGhostEnd);
    }
}

TEST(Nightmare, TheWakingHandsOverToTheYardsHandPrint) {
    BasementWorld w("Basement Corridor", {.flags = {kChaseEscapedFlag, kNightmareHoldsFlag}});
    w.Step(2);
    w.PutHeroAt(17);
    w.Step(2);
    // Both flags are expected within two frames of reaching the end, ahead of the yard's load,
    // which may take up to five seconds.
    EXPECT_TRUE(w.Flag(kNightmareOverFlag));
    EXPECT_TRUE(w.Flag(kYardHandPrintFlag));
    // The constructor's own load is the first entry, so a size of 2 means the waking has asked for
    // one more scene.
    ASSERT_TRUE(w.RunUntil([&] { return w.loads().size() == 2; }, 5));
    EXPECT_EQ(w.loads().back(), "Mansion Yard");
    EXPECT_EQ(w.data->RespawnPoint, 1);
}

TEST(AfterTheNightmare, RiduCriesByTheGemUntilTheCutsceneFreesTheElevators) {
    BasementWorld w("Basement Corridor", {.flags = {kChaseEscapedFlag, kNightmareHoldsFlag, kNightmareOverFlag}});
    // The flag was set before the load and is checked before any frame has run, so the load itself
    // must clear it once the nightmare is over.
    EXPECT_FALSE(w.Flag(kNightmareHoldsFlag));
    w.Step(2);
    EXPECT_FALSE(w.Shown("Nightmare"));
    EXPECT_TRUE(w.Shown("Crying Ridu"));
    EXPECT_TRUE(w.Shown("Ridu Trigger"));
    EXPECT_TRUE(w.Shown("Red Gem"));
    EXPECT_FALSE(w.Shown("Basement Elevator"));
    EXPECT_FALSE(w.Shown("Lower Elevator"));
    auto& crying = w.On<AudioSource>("Crying Ridu");
    // The crying starts about a second after the load: silent after two frames, heard after a
    // further 1.05 seconds.
    EXPECT_FALSE(crying.isPlaying());
    w.StepSeconds(1.05);
    EXPECT_TRUE(crying.isPlaying());
    EXPECT_TRUE(w.On<AudioSource>("Basement Horror Music").isPlaying());

    w.PutHeroAt(6.5f);
    w.Step(2);
    // The flag is set as the cutscene starts, while the gem's colliders are still off, so it does
    // not mean the gem can be taken yet.
    EXPECT_TRUE(w.Flag(kRedGemFlag));
    EXPECT_FALSE(crying.isPlaying());
    // These pointers belong to the scene now loaded and must not be used after the reload further
    // down.
    auto gemBoxes = w.Object("Red Gem").GetComponents<BoxCollider>();
    for (BoxCollider* box : gemBoxes) EXPECT_FALSE(box->enabled());
    EXPECT_TRUE(w.data->isOnCanvas);
    // The gem stays out of reach for the cutscene's two seconds, then comes within it.
    w.StepSeconds(1.9);
    for (BoxCollider* box : gemBoxes) EXPECT_FALSE(box->enabled());
    ASSERT_TRUE(w.RunUntil([&] { return gemBoxes.front()->enabled(); }, 1));
    for (BoxCollider* box : gemBoxes) EXPECT_TRUE(box->enabled());
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Shown("Basement Elevator"));
    EXPECT_TRUE(w.Shown("Lower Elevator"));
    EXPECT_FALSE(w.Shown("Crying Ridu"));
    // Once is all: a second call changes nothing.
    w.On<game::ZedidRiduRedGemPostAction>("Ridu And The Red Gem").DoAction();
    w.Step();
    for (BoxCollider* box : gemBoxes) EXPECT_TRUE(box->enabled());

    // The reload must rebuild the end state from the flags alone: Ridu and his trigger stay away,
    // while the gem, not yet taken, is still there.
    w.LoadScene("Basement Corridor");
    w.Step(2);
    EXPECT_FALSE(w.Shown("Crying Ridu"));
    EXPECT_FALSE(w.Shown("Ridu Trigger"));
    EXPECT_TRUE(w.Shown("Red Gem"));
    EXPECT_TRUE(w.Shown("Basement Elevator"));
    EXPECT_FALSE(w.Shown("Nightmare"));
}

TEST(AfterTheNightmare, TheFreedGemIsTakenByATapOnItsSprite) {
    BasementWorld w("Basement Corridor", {.flags = {kChaseEscapedFlag, kNightmareOverFlag}});
    w.Step(2);
    w.PutHeroAt(6.5f);
    w.Step(2);
    // Outlasts the two-second cutscene, so the gem's colliders are on again before the hero moves
    // up to it and taps.
    w.StepSeconds(2.5);
    w.PutHeroAt(9);
    w.Step(2);
    w.Tap("Red Gem");
    w.Step(2);
    ASSERT_NE(w.FindAnyObject("PickUp Confirm"), nullptr);
    w.Tap("PickUp Confirm");
    w.StepSeconds(0.5);
    // The bag is asked by the item's stored name, so this text has to change along with the
    // item's.
    EXPECT_TRUE(w.data->HasItem("سنگ سرخ"));
}

// After the nightmare the way back to the red gem runs down the basement:
// its right end and the corridor's left end open on each other, and both
// doors stay shut before the nightmare is over.
TEST(AfterTheNightmare, TheBasementAndTheCorridorOpenOnEachOther) {
    struct Case {
        const char* scene;
        float doorX;
        const char* door;
        const char* leadsTo;
        int spawn;
    };
    for (const Case& c : {Case{"0-Basement", 37.2f, "Door To The Basement Corridor", "Basement Corridor", 2},
                          Case{"Basement Corridor", -18.6f, "Door To The Basement", "0-Basement", 3}}) {
        for (bool over : {false, true}) {
            SCOPED_TRACE(std::string(c.scene) + (over ? " after" : " before"));
            BasementWorld w(c.scene, {.flags = {}});
            // The scene is already loaded when the flag changes, so the door has to follow a value
            // set after its creation.
            w.data->steps[kNightmareOverFlag] = over;
            w.Step(2);
            w.PutHeroAt(c.doorX);
            w.Step(2);
            // Counting from here leaves out the world's own load. The shut door gets the same four
            // seconds as the open one, so its unchanged count is not just a check made too early.
            const std::size_t loads = w.loads().size();
            w.Tap(c.door);
            w.StepSeconds(4);
            if (!over) {
                EXPECT_EQ(w.loads().size(), loads);
                continue;
            }
            ASSERT_GT(w.loads().size(), loads);
            EXPECT_EQ(w.loads().back(), c.leadsTo);
            // The spawn is the arrival point in the scene the door leads to: leaving the basement
            // at 37.2 gives point 2 in the corridor, and the way back gives point 3.
            EXPECT_EQ(w.data->RespawnPoint, c.spawn);
        }
    }
}

TEST(ElevatorGears, TheRiddlesSuccessFitsTheGearsAndAReloadKeepsThem) {
    BasementWorld w("Basement Corridor", {});
    w.Step(2);
    EXPECT_FALSE(w.Shown("Elevator Gears"));
    w.PutHeroAt(11.5f);
    w.Step(2);
    w.Tap("Elevator Gear Box");
    ASSERT_TRUE(w.Shown("Gear Panel"));
    w.Tap("Gear Fit");
    w.Tap("Gear Fit");
    // The success takes effect about a second after the last tap: at 0.9 seconds the flag is still
    // unset, at 1.1 it is set and the panel has closed.
    w.StepSeconds(0.9);
    EXPECT_FALSE(w.Flag(kGearsFlag));
    w.StepSeconds(0.2);
    EXPECT_TRUE(w.Flag(kGearsFlag));
    EXPECT_FALSE(w.Shown("Gear Panel"));
    EXPECT_FALSE(w.Shown("Elevator Gear Box"));
    EXPECT_TRUE(w.Shown("Elevator Gears"));
    EXPECT_FALSE(w.data->isOnCanvas);

    // Loading again shows that the fitted gears come from the saved flag and not from objects left
    // switched on by the riddle.
    w.LoadScene("Basement Corridor");
    w.Step(2);
    EXPECT_TRUE(w.Shown("Elevator Gears"));
    EXPECT_FALSE(w.Shown("Elevator Gear Box"));
}

}  // namespace
