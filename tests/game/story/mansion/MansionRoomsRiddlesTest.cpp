// The follow-ups of the mansion rooms' riddles: clocks, piano, gramophone,
// gem hand and moon door, on objects made in the test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/InteractionController.h"
#include "game/riddles/board/GearRiddleController.h"
#include "game/riddles/order/PianoRiddleController.h"
#include "game/story/mansion/ClocksRiddlePostAction.h"
#include "game/story/mansion/GramaphoneVinylPostAction.h"
#include "game/story/mansion/MoonDoorRiddlePostAction.h"
#include "game/story/mansion/PianoRiddleDonePostAction.h"
#include "game/story/mansion/ThanosHandRiddlePostAction.h"
#include "tests/game/story/mansion/MansionRoomsTestWorld.h"

using namespace engine;
using game::InteractionController;
using mansion_rooms_test::RoomsWorld;

namespace {

// Step flags for the scripts under test. kFlag is the script's own step where it is given one; the
// other two stand for flags it reads or sets beside it, kept distinct so a check can tell which
// one changed.
constexpr int kFlag = 130;
constexpr int kOtherFlag = 131;
constexpr int kThirdFlag = 132;

// Passing false makes the object start hidden, so a later check that it is active shows that the
// script turned it on.
InteractionController* Interaction(const char* name, bool active = true) {
    return RoomsWorld::Object(name, active)->AddComponent<InteractionController>();
}

// Builds the clock scene around a world that must already exist. The member initialisers create
// the objects as soon as the struct is made, but the hands, doors and script come only with Make,
// which is meant to run once. A test of the restored state sets its flag before Make, because its
// results are checked as soon as Make returns.
struct Clocks {
    RoomsWorld& w;
    std::vector<Transform*> hours{}, minutes{};
    std::vector<GameObject*> closed{}, open{};
    InteractionController* riddleInteraction = Interaction("Clocks Riddle Interaction");
    InteractionController* left = Interaction("Left Pick-Up", false);
    InteractionController* right = Interaction("Right Pick-Up", false);
    GameObject* riddle = RoomsWorld::Object("Clocks Riddle");
    game::SequentialEventBuilder* cutscene =
        RoomsWorld::Object("Clock Cutscene")->AddComponent<game::SequentialEventBuilder>();

    game::ClocksRiddlePostAction& Make(int clocks) {
        for (int i = 0; i < clocks; ++i) {
            hours.push_back(&RoomsWorld::Object("Hour")->transform());
            minutes.push_back(&RoomsWorld::Object("Minute")->transform());
            // 7 degrees matches none of the restored angles, so a hand still at 7 was not touched,
            // and even one restored to 0 is seen to have moved.
            hours.back()->SetEulerAngles({0, 0, 7});
            minutes.back()->SetEulerAngles({0, 0, 7});
        }
        for (int i = 0; i < 2; ++i) {
            closed.push_back(RoomsWorld::Object("Closed Door"));
            open.push_back(RoomsWorld::Object("Open Door", false));
        }
        // The riddle's own flag differs from the script's, so closing the riddle and ending the
        // whole moment can be checked apart.
        riddleInteraction->stepIndexRiddle = kOtherFlag;
        return w.Make<game::ClocksRiddlePostAction>("Clocks", [&](game::ClocksRiddlePostAction& s) {
            s.stepIndex = kFlag;
            // Both lists are filled in creation order, so index i names the hour and minute hand
            // of the same clock.
            for (Transform* t : hours) s.hours.push_back(t);
            for (Transform* t : minutes) s.minutes.push_back(t);
            for (GameObject* o : closed) s.closedDoors.push_back(o);
            for (GameObject* o : open) s.openDoors.push_back(o);
            s.riddle = riddle;
            s.riddleInteraction = riddleInteraction;
            s.leftItemPickUp = left;
            s.rightItemPickUp = right;
            s.cutsceneClock = cutscene;
        });
    }
    // Needs Make first, since it indexes the two doors created there. It is true only when both
    // closed doors are hidden and both open ones shown.
    bool DoorsOpen() const {
        return !closed[0]->activeSelf() && !closed[1]->activeSelf() && open[0]->activeSelf() && open[1]->activeSelf();
    }
    bool PickUpsShown() const { return left->gameObject().activeSelf() && right->gameObject().activeSelf(); }
};

// Brings an angle reported as negative into the 0 to 360 range the tables use: -100 becomes 260,
// the same direction. One turn is added, which is enough down to -360.
float Z(const Transform* t) {
    float z = t->eulerAngles().z;
    return z < 0 ? z + 360 : z;
}

// No DoAction and no time step: the flag set before Make is enough for the script to put
// everything in its final state at once.
TEST(Clocks, RestoredAfterSuccessTheHandsStandAtTheirTimesWithBothDoorsOpenAndBothPickUps) {
    RoomsWorld w;
    w.SetFlag(kFlag);
    Clocks c{w};
    game::ClocksRiddlePostAction& clocks = c.Make(4);
    EXPECT_TRUE(clocks.isActivated);
    // Read at 30 degrees an hour and 6 a minute, the pairs agree as clock times: 0 and 0 are
    // 12:00, 260 and 240 are 8:40 (8 * 30 + 20), 45 and 180 are 1:30, 85 and 300 are 2:50.
    const float hour[] = {0, 260, 45, 85};
    const float minute[] = {0, 240, 180, 300};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(Z(c.hours[i]), hour[i], 1e-3);
        EXPECT_NEAR(Z(c.minutes[i]), minute[i], 1e-3);
    }
    EXPECT_TRUE(c.DoorsOpen());
    EXPECT_TRUE(c.PickUpsShown());
}

TEST(Clocks, BeforeSuccessNothingMovesAndExtraHandsAreLeftAloneWithAWarning) {
    {
        RoomsWorld w;
        Clocks c{w};
        c.Make(4);
        EXPECT_NEAR(Z(c.hours[1]), 7, 1e-3);
        EXPECT_FALSE(c.DoorsOpen());
        EXPECT_FALSE(c.PickUpsShown());
    }
    RoomsWorld w;
    w.SetFlag(kFlag);
    Clocks c{w};
    // One clock more than the four that have times. Index 3 still gets its 85 degrees, while index
    // 4 keeps the starting 7 on both hands, so a surplus clock neither stops the others nor reads
    // past the known times.
    c.Make(5);
    EXPECT_NEAR(Z(c.hours[3]), 85, 1e-3);
    EXPECT_NEAR(Z(c.hours[4]), 7, 1e-3);
    EXPECT_NEAR(Z(c.minutes[4]), 7, 1e-3);
    EXPECT_TRUE(w.SawLog("the extra hands are left as they are"));
}

TEST(Clocks, SolvedTheRiddleClosesAfterASecondThenTheCutsceneEndsTheMomentAndGivesTheHudBack) {
    RoomsWorld w;
    Clocks c{w};
    game::ClocksRiddlePostAction& clocks = c.Make(4);
    // Stands for the riddle being open on screen, so the false at the end shows that the script
    // cleared it.
    w.data->isOnCanvas = true;
    clocks.DoAction();
    // 0.9 s and then 1.1 s bracket the one-second wait: the riddle and its flag must be unchanged
    // at the first and settled at the second.
    w.StepSeconds(0.9);
    EXPECT_TRUE(c.riddle->activeSelf());
    EXPECT_FALSE(w.Flag(kOtherFlag));
    w.StepSeconds(0.2);
    EXPECT_FALSE(c.riddle->activeSelf());
    EXPECT_TRUE(c.riddleInteraction->isRiddleDone);
    EXPECT_TRUE(w.Flag(kOtherFlag));
    // The builder was given no events here, so the cutscene is over by the same check, and what
    // follows its end, the script's flag and the HUD, can be checked without further steps.
    EXPECT_TRUE(c.cutscene->finished);
    EXPECT_TRUE(w.Flag(kFlag));
    EXPECT_TRUE(clocks.isActivated);
    EXPECT_FALSE(w.data->isOnCanvas);
}

// Builds the piano scene: the hidden door starts inactive and the riddle's interaction active, the
// reverse of what the restored state must show. Make gives the door its own step before the script
// exists, so the flag set with the door's condition can be told from the script's own.
struct Piano {
    RoomsWorld& w;
    Animator* frame = w.Animated("Woman Frame", "mansion-woman-frame");
    InteractionController* door = Interaction("Hidden Door", false);
    InteractionController* riddle = Interaction("Piano Riddle Interaction");
    game::PianoRiddleController* controller =
        RoomsWorld::Object("Piano Riddle")->AddComponent<game::PianoRiddleController>();
    game::PianoRiddleDonePostAction& Make() {
        door->stepIndex = kOtherFlag;
        return w.Make<game::PianoRiddleDonePostAction>("Piano Done", [&](game::PianoRiddleDonePostAction& s) {
            s.stepIndex = kFlag;
            s.womanFrameAnim = frame;
            s.hiddenDoorLoadLevel = door;
            s.pianoRiddle = riddle;
            s.pianoRiddleController = controller;
        });
    }
};

TEST(PianoSolved, TheRiddleClosesAtTwoSecondsAndTheHiddenDoorsConditionHoldsASecondLater) {
    RoomsWorld w;
    Piano p{w};
    game::PianoRiddleDonePostAction& done = p.Make();
    w.data->isOnCanvas = true;
    done.DoAction();
    // The checks fall at 1.9, 2.1 and 3.1 s. The first two bracket the closing at 2 s; the last
    // comes just after the further second for the door.
    w.StepSeconds(1.9);
    EXPECT_TRUE(p.riddle->gameObject().activeSelf());
    EXPECT_TRUE(p.controller->gameObject().activeSelf());
    w.StepSeconds(0.2);
    EXPECT_FALSE(p.riddle->gameObject().activeSelf());
    EXPECT_FALSE(p.controller->gameObject().activeSelf());
    EXPECT_FALSE(w.data->isOnCanvas);
    // The frame is still in its opening state when the riddle is already closed and the script's
    // flag set; the door's condition must not hold yet.
    EXPECT_EQ(std::string(p.frame->CurrentState().name), "Opening");
    EXPECT_TRUE(w.Flag(kFlag));
    EXPECT_FALSE(p.door->isSatisfied);
    w.StepSeconds(1);
    EXPECT_TRUE(p.door->isSatisfied);
    EXPECT_TRUE(w.Flag(kOtherFlag));
}

TEST(PianoSolved, RestoredTheFrameStandsOpenOnTheDoorAndTheScriptIsGone) {
    RoomsWorld w;
    w.SetFlag(kFlag);
    Piano p{w};
    game::PianoRiddleDonePostAction& done = p.Make();
    // Steps are run before the animator is read, and it must then be in Open rather than the
    // Opening of the solved path.
    w.Step(2);
    EXPECT_EQ(std::string(p.frame->CurrentState().name), "Open");
    EXPECT_TRUE(p.door->gameObject().activeSelf());
    EXPECT_FALSE(p.riddle->gameObject().activeSelf());
    // The script's object is switched off, not destroyed, so the reference can still be used here.
    EXPECT_FALSE(done.gameObject().activeSelf());
}

TEST(Gramophone, TheHelperFollowsTheRecordsFlagAndTheHookAlternatesPlayFromTheStartAndPause) {
    RoomsWorld w;
    GameObject* helper = RoomsWorld::Object("Gramophone Helper");
    // Called twice: the second call makes a fresh script on the same helper, as a later start
    // would. The sound is added to the script's own object, where the test looks it up afterwards.
    auto make = [&] {
        return &w.Make<game::GramaphoneVinylPostAction>("Gramophone", [&](game::GramaphoneVinylPostAction& s) {
            s.vinylStepIndex = kOtherFlag;
            s.gramaphoneHelper = helper;
            w.Sound(s.gameObject());
        });
    };
    game::GramaphoneVinylPostAction* g = make();
    // The helper was created active, so this shows that the script hid it at its start because the
    // record's flag was not set.
    EXPECT_FALSE(helper->activeSelf());
    w.SetFlag(kOtherFlag);
    g->DoAction();
    EXPECT_TRUE(helper->activeSelf());
    // Clearing the flag between the calls shows that PlayAudio reads it anew and hides the helper
    // again, besides starting the sound.
    w.SetFlag(kOtherFlag, false);
    g->PlayAudio();
    EXPECT_FALSE(helper->activeSelf());
    AudioSource* sound = g->gameObject().GetComponent<AudioSource>();
    EXPECT_TRUE(sound->isPlaying());

    // Half a second moves the playing position well past 0.1, so a time below 0.1 after the call
    // can only come from a restart.
    w.StepSeconds(0.5);
    g->PlayAudioHelper();  // counter 0: from the start
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_LT(sound->time(), 0.1f);
    w.StepSeconds(0.5);
    g->PlayAudioHelper();  // counter 1: pause
    EXPECT_FALSE(sound->isPlaying());
    EXPECT_EQ(g->audioCounter(), 0);
    // The pause put the counter back to 0, so this call starts the record over instead of resuming
    // near 0.5 s.
    g->PlayAudioHelper();
    EXPECT_TRUE(sound->isPlaying());
    EXPECT_LT(sound->time(), 0.1f);

    w.SetFlag(kOtherFlag);
    make();
    EXPECT_TRUE(helper->activeSelf());
}

TEST(GemHand, EachGemShowsByItsFlagAndBothOnceTheHandIsComplete) {
    struct Row {
        bool hand, red, green;
        bool redShown, greenShown;
    };
    // Columns are the hand's, red and green flags, then which gems must show. In the last row both
    // gem flags are off, so the hand's flag alone must bring out both.
    const Row rows[] = {
        {false, false, false, false, false},
        {false, true, false, true, false},
        {false, false, true, false, true},
        {true, false, false, true, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.hand << r.red << r.green);
        RoomsWorld w;
        w.SetFlag(kFlag, r.hand);
        w.SetFlag(kOtherFlag, r.red);
        w.SetFlag(kThirdFlag, r.green);
        // Each gem starts in the opposite of its expected state, so a script that did nothing
        // would fail every row, including those where a gem must be hidden.
        GameObject* red = RoomsWorld::Object("Red Gem", !r.redShown);
        GameObject* green = RoomsWorld::Object("Green Gem", !r.greenShown);
        auto& hand = w.Make<game::ThanosHandRiddlePostAction>("Gem Hand", [&](game::ThanosHandRiddlePostAction& s) {
            s.stepIndex = kFlag;
            s.stepIndexRed = kOtherFlag;
            s.stepIndexGreen = kThirdFlag;
            s.redGem = red;
            s.greenGem = green;
        });
        EXPECT_EQ(red->activeSelf(), r.redShown);
        EXPECT_EQ(green->activeSelf(), r.greenShown);
        // Completing the hand shows both gems whatever the row began with, even where neither had
        // been placed.
        hand.DoAction();
        EXPECT_TRUE(red->activeSelf() && green->activeSelf());
    }
}

// Builds the moon door scene with the way on hidden and the riddle in place. The sound pointer
// stays null until Make adds the source to the script's object, so Make must come before any use
// of it.
struct MoonDoor {
    RoomsWorld& w;
    InteractionController* doorRiddle = Interaction("Moon Door Riddle Interaction");
    GameObject* riddle = RoomsWorld::Object("Gear Riddle");
    InteractionController* goToMoonRoom = Interaction("Go To Moon Room", false);
    GameObject* fullMoon = RoomsWorld::Object("Full Moon Door", false);
    AudioSource* sound = nullptr;
    game::MoonDoorRiddlePostAction& Make() {
        RoomsWorld::Object("Gears")->transform().SetParent(&riddle->transform());
        // Gears is the riddle's only child, so GetChild(0) is that object. The controller sits
        // below the RiddleObject and not on it.
        riddle->transform().GetChild(0)->gameObject().AddComponent<game::GearRiddleController>();
        doorRiddle->RiddleObject = riddle;
        // Riddle and script share one flag here, unlike the clocks, so a single flag marks both as
        // done.
        doorRiddle->stepIndexRiddle = kFlag;
        return w.Make<game::MoonDoorRiddlePostAction>("Moon Door", [&](game::MoonDoorRiddlePostAction& s) {
            s.stepIndex = kFlag;
            s.doorRiddle = doorRiddle;
            s.goToMoonRoom = goToMoonRoom;
            s.fullMoonDoor = fullMoon;
            sound = w.Sound(s.gameObject());
        });
    }
    // The change must be complete: the riddle's interaction gone, and both the passage and the
    // full moon door shown.
    bool WayOpen() const {
        return !doorRiddle->gameObject().activeSelf() && goToMoonRoom->gameObject().activeSelf() &&
               fullMoon->activeSelf();
    }
};

TEST(MoonDoor, SolvedTheGearRiddleClosesSetsItsFlagAndTheWayToTheMoonRoomOpens) {
    RoomsWorld w;
    MoonDoor m{w};
    game::MoonDoorRiddlePostAction& door = m.Make();
    w.data->isOnCanvas = true;
    // The checks follow with no time step, so the close, the flag, the sound and the opening must
    // all happen within the call, where the clocks and the piano wait first.
    door.DoAction();
    EXPECT_FALSE(m.riddle->activeSelf());
    EXPECT_TRUE(m.doorRiddle->isRiddleDone);
    EXPECT_TRUE(w.Flag(kFlag));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(m.sound->isPlaying());
    EXPECT_TRUE(m.WayOpen());
}

TEST(MoonDoor, RestoredTheWayStandsOpenWithoutTheRiddlesCloseOrItsSound) {
    RoomsWorld w;
    w.SetFlag(kFlag);
    MoonDoor m{w};
    m.Make();
    EXPECT_TRUE(m.WayOpen());
    // isRiddleDone stays false because restoring must not run the riddle's closing, which sets it
    // in the solved case. The way is opened directly from the flag, and the sound belongs to the
    // moment of solving.
    EXPECT_FALSE(m.doorRiddle->isRiddleDone);
    EXPECT_FALSE(m.sound->isPlaying());
}

}  // namespace
