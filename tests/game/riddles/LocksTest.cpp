#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Light2D.h"
#include "engine/ui/Button.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/riddles/locks/FuseBoxSwitchController.h"
#include "game/riddles/locks/LockerLockController.h"
#include "game/riddles/locks/SafeRiddleController.h"
#include "game/riddles/locks/ScrewRollAnimation.h"
#include "game/riddles/locks/VentDoorPuzzle.h"
#include "tests/game/riddles/RiddleTestWorld.h"

using namespace engine;
using game::FuseBoxSwitchController;
using game::LockerLockController;
using game::SafeRiddleController;
using game::ScrewRollAnimation;
using game::VentDoorPuzzle;
using riddle_test::NotingScript;
using riddle_test::RiddleWorld;

namespace {

class LocksWorld : public RiddleWorld {
public:
    explicit LocksWorld(double frameTime = 1.0 / 60.0) : RiddleWorld(frameTime) {
        LoadFixtureScene("riddles-locks");
        Step();
    }
    LockerLockController& Lock() { return On<LockerLockController>("Digit Lock"); }
    SafeRiddleController& Safe() { return On<SafeRiddleController>("Dial"); }
    FuseBoxSwitchController& Switch() { return On<FuseBoxSwitchController>("Switch"); }
    VentDoorPuzzle& Vent() { return On<VentDoorPuzzle>("Vent Panel"); }
    int Actions() { return On<NotingScript>("Lock Script").actions; }

    // The pointer on the safe dial's circle at `degrees`.
    static Vector2 OnDial(float degrees) {
        const float r = degrees * Mathf::Deg2Rad;
        return {400 + 100 * std::cos(r), 300 + 100 * std::sin(r)};
    }
    // Presses on the dial at the first angle, drags through the others a frame each, lets go.
    void DragDial(const std::vector<float>& degrees) {
        input().FeedPointerDown(OnDial(degrees.front()));
        Step();
        Safe().SetClickedOnDial(true);
        for (std::size_t i = 1; i < degrees.size(); ++i) {
            input().FeedPointerMove(OnDial(degrees[i]));
            Step();
        }
        input().FeedPointerUp(OnDial(degrees.back()));
        Step();
    }
};

// A roll takes one second at any frame rate and lands exactly: the wheel
// stands where it started, showing the next digit; 0 rolled down is 9, 9 up is 0.
TEST(DigitLock, RollsWrapAndLandExactlyAtEveryFrameRate) {
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frame);
        LocksWorld w(frame);
        LockerLockController& lock = w.Lock();
        Transform& wheel = w.Object("Wheel 0").transform();
        lock.MoveDigitDown(0);
        lock.MoveDigitUp(1);
        EXPECT_FALSE(w.On<Button>("Down 0").interactable) << "a rolling wheel's buttons are off";
        EXPECT_FALSE(w.On<Button>("Up 1").interactable) << "the other wheel rolls at the same time";
        EXPECT_FALSE(w.AnyObject("Lock Close").activeSelf());
        w.StepSeconds(0.5);
        EXPECT_NEAR(wheel.localPosition().y, 1 - 1, 2 * frame + 1e-4) << "halfway down after half a second";
        lock.MoveDigitDown(0);  // pressed while rolling: ignored
        w.StepSeconds(0.5 + frame);
        EXPECT_EQ(lock.currentDigitsValues, (std::vector<int>{9, 0}));
        EXPECT_EQ(wheel.localPosition(), (Vector3{0, 1, 0}));
        EXPECT_TRUE(w.On<Button>("Down 0").interactable);
        EXPECT_TRUE(w.AnyObject("Lock Close").activeSelf()) << "not the code: the close button is back";
    }
}

// The code "09" is met only when the first wheel shows its leading zero;
// then, a second later, the script runs and the panel goes.
TEST(DigitLock, TheCodeWithALeadingZeroOpensOnce) {
    LocksWorld w;
    LockerLockController& lock = w.Lock();
    lock.MoveDigitUp(1);  // 0 0: not the code
    w.StepSeconds(1.1);
    EXPECT_EQ(w.Actions(), 0);
    lock.MoveDigitDown(1);  // 0 9
    w.StepSeconds(1.1);
    EXPECT_TRUE(w.Object("Digit Lock").activeSelf()) << "the panel waits a second";
    EXPECT_EQ(w.Actions(), 0);
    w.TakeLog();
    w.StepSeconds(1);
    EXPECT_EQ(w.Actions(), 1);
    EXPECT_FALSE(w.AnyObject("Digit Lock").activeSelf());
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"DoAction Lock Script", "OnCommonCanvasEnable", "OnIsOffCanvas"}));
}

// Wheel indices past the wheels are logged and ignored.
TEST(DigitLock, AWheelThatDoesNotExistIsIgnored) {
    LocksWorld w;
    w.Lock().MoveDigitUp(2);
    w.Lock().MoveDigitDown(-1);
    w.StepSeconds(1.1);
    EXPECT_EQ(w.Lock().currentDigitsValues, (std::vector<int>{0, 9}));
    EXPECT_EQ(w.CountLog("digits has no entry"), 2);
}

// Dragging turns the dial in whole steps of 36 degrees: back and forth
// below a step never turns it; a full step turns it once and ends with the
// direction of the drag.
TEST(Safe, DraggingTurnsInWholeSteps) {
    struct Row {
        std::vector<float> path;
        float angle;
        bool clockWise;
    };
    const std::vector<Row> rows = {
        {{0, 20, -10, 15, -15, 10}, 0, false},
        {{0, 20, 37}, 36, false},
        {{0, -20, -37}, 324, true},
        {{350, 10, 30}, 36, false},  // across the seam the step is small
        {{0, 30, 60, 90}, 36, false},  // what a step goes past is dropped
        {{0, 40, 80}, 72, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row.path));
        LocksWorld w;
        w.DragDial(row.path);
        EXPECT_NEAR(w.Safe().transform().localEulerZ(), row.angle, 1e-3);
        if (row.angle != 0) {
            EXPECT_EQ(w.Safe().clockWise, row.clockWise);
        }
    }
}

// The sequence: 72 counter-clockwise, then 0 clockwise. 72 reached by
// clockwise steps does not count; a stop that does not match loses nothing;
// the last entry opens the safe.
TEST(Safe, TheSequenceCountsDirectionAndKeepsProgress) {
    LocksWorld w;
    SafeRiddleController& safe = w.Safe();
    for (int i = 0; i < 8; ++i) safe.Rotate(true);  // 8 clockwise steps: 72
    EXPECT_NEAR(safe.transform().localEulerZ(), 72, 1e-3);
    EXPECT_EQ(safe.patternIndex, 0);
    for (int i = 0; i < 8; ++i) safe.Rotate(false);  // back to 0, then on to 72 counter-clockwise
    safe.Rotate(false);
    safe.Rotate(false);
    EXPECT_EQ(safe.patternIndex, 1);
    EXPECT_EQ(safe.patternsCorrect, (std::vector<bool>{true, false}));
    safe.Rotate(false);  // 108: no match, nothing lost
    safe.Rotate(true);
    safe.Rotate(true);   // 36 clockwise
    EXPECT_EQ(safe.patternIndex, 1);
    safe.Rotate(true);   // 0 clockwise
    EXPECT_EQ(safe.patternIndex, 2);
    EXPECT_TRUE(w.AnyObject("Open Safe").activeSelf());
    EXPECT_FALSE(w.AnyObject("Clockwise").activeSelf());
    EXPECT_FALSE(w.AnyObject("Counter Clockwise").activeSelf());
    EXPECT_FALSE(w.AnyObject("Safe Centre").activeSelf());
}

// The stop is read to the nearest whole degree, halves to even, and meets
// an entry within one degree.
TEST(Safe, TheStopIsReadHalvesToEven) {
    struct Row {
        float z;
        bool met;
    };
    for (const Row& row : std::vector<Row>{{72.5f, true}, {70.5f, false}, {73.5f, false}, {71.2f, true}}) {
        SCOPED_TRACE(row.z);
        LocksWorld w;
        w.Safe().transform().SetLocalEulerZ(row.z);
        w.DragDial({0});  // pressed and let go without turning: the stop is judged
        EXPECT_EQ(w.Safe().patternIndex == 1, row.met);
    }
}

// The switch works once: on, it reports the riddle, sets its flags and shows
// the solved look; 2 s later the panel goes. Pressed again it does nothing.
TEST(FuseBox, TheSwitchWorksOnce) {
    LocksWorld w;
    w.TakeLog();
    FuseBoxSwitchController& fuse = w.Switch();
    fuse.Switch();
    EXPECT_TRUE(fuse.isOpen);
    EXPECT_TRUE(w.data().steps[163]);
    EXPECT_TRUE(w.data().steps[164]);
    EXPECT_TRUE(w.data().steps[165]) << "RiddleDone";
    EXPECT_FALSE(w.AnyObject("Fuse Box").activeSelf());
    EXPECT_FALSE(w.AnyObject("Fuse Close").activeSelf());
    EXPECT_FALSE(w.AnyObject("Off Button").activeSelf());
    EXPECT_TRUE(w.AnyObject("Closed Door").activeSelf());
    EXPECT_FALSE(w.AnyObject("Opened Door").activeSelf());
    EXPECT_EQ(w.On<Light2D>("Fuse Light").color, (Color{1, 0.8f, 0.2f, 1}));
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnIsOffCanvas"}));
    EXPECT_TRUE(w.AnyObject("Fuse Box").GetComponent<game::InteractionController>()->isRiddleDone);
    fuse.Switch();
    EXPECT_TRUE(fuse.isOpen) << "a second press does nothing";
    w.StepSeconds(2.05);
    EXPECT_FALSE(w.AnyObject("Fuse Panel").activeSelf());
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnIsOffCanvas", "OnCommonCanvasEnable"}));
}

// A switch with no flags does nothing and says so once.
TEST(FuseBox, ASwitchWithoutFlagsDoesNothing) {
    LocksWorld w;
    auto& empty = w.On<FuseBoxSwitchController>("Empty Switch");
    empty.Switch();
    empty.Switch();
    EXPECT_FALSE(empty.isOpen);
    EXPECT_EQ(w.CountLog("stepIndexes is empty"), 1);
}

// Four screws open the vent a second after the last; a fifth call opens nothing more.
TEST(Vent, FourScrewsOpenItAndAFifthNothingMore) {
    LocksWorld w;
    w.TakeLog();
    for (int i = 0; i < 4; ++i) {
        w.On<ScrewRollAnimation>("Screw " + std::to_string(i)).UnRollScrew(i);
        w.On<ScrewRollAnimation>("Screw " + std::to_string(i)).UnRollScrew(i);  // turns out once
    }
    w.Step(2);
    EXPECT_EQ(w.Vent().screwsUnrolled, 4);
    EXPECT_FALSE(w.AnyObject("Vent Close").activeSelf());
    EXPECT_FALSE(w.AnyObject("Vent Shut").activeSelf());
    EXPECT_TRUE(w.AnyObject("Vent Open").activeSelf());
    EXPECT_TRUE(w.TakeLog().empty()) << "the riddle is reported a second later";
    w.StepSeconds(1.05);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnIsOffCanvas"}));
    EXPECT_TRUE(w.AnyObject("Vent").GetComponent<game::InteractionController>()->isRiddleDone);
    EXPECT_TRUE(w.data().steps[166]);
    EXPECT_FALSE(w.AnyObject("Vent").activeSelf());
    EXPECT_FALSE(w.AnyObject("Cover").activeSelf());
    EXPECT_TRUE(w.AnyObject("Vent Way").activeSelf());
    w.Vent().Unrolled(0);
    w.StepSeconds(1.05);
    EXPECT_TRUE(w.TakeLog().empty());
}

// Saved and loaded into a fresh world, the fuse shows its solved look and
// the vent stands open; the rest of the vent's state is not saved.
TEST(Locks, SolvedLooksComeBackFromTheSave) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("zedid-riddle-locks-" + std::to_string(::getpid()));
    testing_support::TestWorld::Options o = riddle_test::RiddleOptions(1.0 / 60);
    o.dataFolder = data;
    {
        RiddleWorld w(o);
        w.LoadFixtureScene("riddles-locks");
        w.Step();
        w.On<FuseBoxSwitchController>("Switch").Switch();
        for (int i = 0; i < 4; ++i) w.On<ScrewRollAnimation>("Screw " + std::to_string(i)).UnRollScrew(i);
        w.StepSeconds(2.1);
        ASSERT_TRUE(game::GameData::SaveGame().ok);
    }
    RiddleWorld fresh(o);
    const game::LoadResult loaded = game::SaveAndLoadSystem::LoadGame();
    ASSERT_EQ(loaded.state, game::SaveFileState::Readable);
    fresh.data().LoadFromGameDataBinary(loaded.get());
    fresh.LoadFixtureScene("riddles-locks");
    fresh.Step();
    EXPECT_FALSE(fresh.AnyObject("Fuse Box").activeSelf());
    EXPECT_FALSE(fresh.AnyObject("Fuse Panel").activeSelf());
    EXPECT_EQ(fresh.On<Light2D>("Fuse Light").color, (Color{1, 0.8f, 0.2f, 1}));
    EXPECT_FALSE(fresh.AnyObject("Vent Shut").activeSelf());
    EXPECT_TRUE(fresh.AnyObject("Vent Open").activeSelf());
    EXPECT_TRUE(fresh.AnyObject("Vent Way").activeSelf());
    EXPECT_EQ(fresh.On<VentDoorPuzzle>("Vent Panel").screwsUnrolled, 0);
    std::filesystem::remove_all(data);
}

}  // namespace
