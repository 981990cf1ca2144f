// The upper floor past the laser: the piano note, Dide and the ladder, the
// dizzy spell at the wood door, the rewired corridor, the lantern that arms
// Ridu's patrol, and the elevator's call button.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/anim/Animator.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/ElevatorLoadLevel.h"
#include "game/player/InteractionController.h"
#include "game/story/mansion/DidePostAction.h"
#include "game/story/mansion/ElevatorCallPostAction.h"
#include "game/story/mansion/PianoNotePostAction.h"
#include "game/story/mansion/WeirdCorridor.h"
#include "game/story/mansion/ZedidDizzyPostAction.h"
#include "tests/game/story/mansion/UpperFloorTestWorld.h"

using namespace engine;
using namespace upper_floor_test;

namespace {

// The note sounds once, only with the butterfly key; a later visit finds
// the piano's keys gone.
TEST(PianoNote, SoundsOnceWithTheButterflyKeyOnly) {
    UpperFloorWorld w;
    auto& piano = w.On<game::PianoNotePostAction>("Piano Keys");
    auto& note = w.On<AudioSource>("Piano Keys");
    piano.DoAction();
    EXPECT_FALSE(note.isPlaying());
    EXPECT_FALSE(w.Flag(kPianoNoteFlag));

    w.Give("ButterflyKey");
    w.PutHeroAt(-20);
    w.Tap("Piano Keys");
    EXPECT_TRUE(note.isPlaying());
    EXPECT_TRUE(w.Flag(kPianoNoteFlag));
    note.Stop();
    piano.DoAction();
    EXPECT_FALSE(note.isPlaying()) << "once";

    UpperFloorWorld again({kPianoNoteFlag});
    EXPECT_FALSE(again.Shown("Piano Keys"));
}

// Dide comes only after the note; her moment is saved before it plays, and
// it leaves the ladder standing, as every later visit finds it.
TEST(Dide, ComesAfterThePianoSavedAndLeavesTheLadder) {
    {
        UpperFloorWorld w;
        w.On<game::DidePostAction>("Dide Moment").DoAction();
        EXPECT_FALSE(w.Flag(kDideFlag));
        EXPECT_FALSE(w.Shown("Dide"));
        EXPECT_FALSE(w.Shown("Ladder To The Back Hall"));
    }
    UpperFloorWorld w({kPianoNoteFlag});
    w.PutHeroAt(-23);
    EXPECT_TRUE(w.Flag(kDideFlag));
    EXPECT_TRUE(w.SavedFlag(kDideFlag)) << "saved as it starts";
    EXPECT_TRUE(w.Modal());
    EXPECT_TRUE(w.RunUntil([&] { return w.Shown("Dide"); }, 1));
    auto& talk = w.On<game::DialogueInteractionController>("Dide Dialogue Panel");
    ASSERT_TRUE(w.RunUntil([&] { return talk.gameObject().activeInHierarchy(); }, 2));
    ASSERT_TRUE(w.ReadThrough(talk));
    ASSERT_TRUE(w.RunUntil([&] { return !w.Modal(); }, 2));
    EXPECT_FALSE(w.Shown("Dide"));
    EXPECT_TRUE(w.Shown("Ladder To The Back Hall"));
    EXPECT_FALSE(w.Modal());

    for (bool seen : {false, true}) {
        SCOPED_TRACE(seen ? "after Dide" : "before Dide");
        UpperFloorWorld later(seen ? std::initializer_list<int>{kPianoNoteFlag, kDideFlag}
                                   : std::initializer_list<int>{kPianoNoteFlag});
        EXPECT_EQ(later.Shown("Ladder To The Back Hall"), seen);
        EXPECT_EQ(later.Shown("Dide Moment"), !seen);
    }
}

// The wood door: with the butterfly room's key, one dizzy spell (the hero
// held meanwhile), then the door stands open, in this visit and later ones.
TEST(DizzySpell, PlaysOnceWithTheRoomKeyAndLeavesTheDoorOpen) {
    UpperFloorWorld w;
    auto& dizzy = w.On<game::ZedidDizzyPostAction>("Dizzy Spell");
    dizzy.DoAction();
    EXPECT_FALSE(w.Modal()) << "refused without the key";

    w.Give("ButterflyRoomKey");
    w.PutHeroAt(-29.5);
    w.Tap("Wood Door Tap");
    EXPECT_TRUE(w.Modal());
    EXPECT_FALSE(w.Hero().enabled());
    ASSERT_TRUE(w.RunUntil([&] { return w.Flag(kDizzyFlag); }, 10));
    EXPECT_TRUE(dizzy.isActivated);
    EXPECT_FALSE(w.Modal());
    EXPECT_TRUE(w.Hero().enabled());
    EXPECT_TRUE(w.On<Animator>("Wood Door").GetBool("Opened"));
    EXPECT_FALSE(w.Shown("Wood Door Block"));

    w.Step();
    w.Tap("Wood Door Tap");
    EXPECT_FALSE(w.Modal()) << "a later tap with the key plays nothing";

    UpperFloorWorld again({kDizzyFlag});
    again.Step(3);
    EXPECT_TRUE(again.On<Animator>("Wood Door").GetBool("Opened"));
    EXPECT_EQ(std::string(again.On<Animator>("Wood Door").CurrentState().name), "Open");
    EXPECT_FALSE(again.Shown("Dizzy Spell"));
    EXPECT_FALSE(again.Shown("Wood Door Block"));
}

// The corridor's doors lead back into the floor once it has rewired them,
// and stay rewired at every later start.
TEST(WeirdCorridor, RewiresEveryDoorIntoTheCorridorAndStaysRewired) {
    auto expectRewired = [](UpperFloorWorld& w) {
        for (const char* name : {"Corridor Door 1", "Corridor Door 2"}) {
            SCOPED_TRACE(name);
            auto& door = w.On<game::InteractionController>(name);
            EXPECT_EQ(door.NextSceneName, kScene);
            EXPECT_EQ(door.RespawnPointIndex, 0);
            EXPECT_TRUE(door.FacingRight);
        }
    };
    UpperFloorWorld w;
    EXPECT_EQ(w.On<game::InteractionController>("Corridor Door 1").NextSceneName, "2-Sample Floor");
    w.PutHeroAt(-32);
    EXPECT_TRUE(w.Flag(kCorridorFlag));
    expectRewired(w);

    UpperFloorWorld again({kCorridorFlag});
    expectRewired(again);
}

// At each start: the lantern carried arms the patrol, unless the clocks
// are solved, which takes the lantern's script away.
TEST(RiduPatrolArming, TheLanternArmsThePatrolUntilTheClocksAreSolved) {
    struct Row {
        const char* what;
        std::vector<int> flags;
        bool patrols;
        bool lanternScript;
    };
    const Row rows[] = {
        {"no lantern", {}, false, true},
        {"the lantern carried", {kLanternFlag}, true, true},
        {"the clocks solved", {kClocksFlag}, false, false},
        {"both", {kLanternFlag, kClocksFlag}, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        UpperFloorWorld w;
        for (int f : row.flags) w.data->steps[static_cast<std::size_t>(f)] = true;
        w.LoadScene(kScene);
        const float start = w.X("Ridu");
        w.StepSeconds(3);
        EXPECT_EQ(w.X("Ridu") != start, row.patrols);
        EXPECT_EQ(w.Shown("Lantern Picked Up"), row.lanternScript);
    }
}

// Picking the lantern up in the visit sets the HUD's lantern flag and sets
// Ridu crawling.
TEST(RiduPatrolArming, PickingUpTheLanternSetsItsFlagAndRiduCrawling) {
    UpperFloorWorld w;
    const float start = w.X("Ridu");
    w.PutHeroAt(-41);
    w.Tap("Lantern");
    w.Step();
    w.Tap("PickUp Confirm");
    ASSERT_TRUE(w.RunUntil([&] { return w.Flag(kLanternFlag); }, 3));
    w.StepSeconds(3);
    EXPECT_NE(w.X("Ridu"), start);
}

// The call button calls the floor's elevator; in a scene without one it
// does nothing.
TEST(ElevatorCallButton, CallsTheScenesElevatorOrNothing) {
    UpperFloorWorld w;
    w.PutHeroAt(1.5);
    w.Tap("Call Elevator Button");
    EXPECT_TRUE(FindFirst<game::ElevatorLoadLevel>()->isCalling);

    w.LoadScene("Father's Room");
    w.Step();
    GameObject* button = GameObject::Create("Stray Call Button");
    auto* call = button->AddComponent<game::ElevatorCallPostAction>();
    call->DoAction();
    w.Step();
    EXPECT_EQ(FindFirst<game::ElevatorLoadLevel>(), nullptr);
    EXPECT_TRUE(w.warnings().empty());
}

}  // namespace
