#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/physics/BoxCollider.h"
#include "game/riddles/dials/ArcherRiddleController.h"
#include "game/riddles/dials/ClockHandController.h"
#include "game/riddles/dials/ClockHandRotation.h"
#include "game/riddles/dials/ClocksRiddleController.h"
#include "game/riddles/dials/DoorBarRiddle.h"
#include "game/riddles/dials/FanBladeRotationController.h"
#include "game/riddles/dials/FanbladeRiddleController.h"
#include "game/riddles/dials/GramaphoneHandleRiddle.h"
#include "tests/game/riddles/RiddleTestWorld.h"

using namespace engine;
using game::ArcherRiddleController;
using game::ClockHandRotation;
using game::ClocksRiddleController;
using game::DoorBarRiddle;
using game::FanbladeRiddleController;
using game::FanBladeRotationController;
using game::GramaphoneHandleRiddle;
using riddle_test::NotingScript;
using riddle_test::RiddleWorld;

namespace {

class DialsWorld : public RiddleWorld {
public:
    explicit DialsWorld(double frameTime = 1.0 / 60.0) : RiddleWorld(frameTime) {
        LoadFixtureScene("riddles-dials");
        Step();
    }
    int Actions(const std::string& script) { return On<NotingScript>(script).actions; }
    // A point `radius` from `centre` at `degrees`.
    static Vector2 Around(Vector2 centre, float degrees, float radius = 100) {
        const float r = degrees * Mathf::Deg2Rad;
        return centre + Vector2{radius * std::cos(r), radius * std::sin(r)};
    }
    void Show(const std::string& name) {
        AnyObject(name).SetActive(true);
        Step();
    }
};

TEST(Archer, UprightIsTheNearestWholeDegreeOnAFullTurn) {
    struct Row {
        float z;
        bool upright;
    };
    for (const Row& row : std::vector<Row>{{359.6f, true}, {0.5f, true}, {1.5f, false}, {0, true}, {359.4f, false}, {22.5f, false}})
        EXPECT_EQ(ArcherRiddleController::Upright(row.z), row.upright) << row.z;
}

// A selected plate turns its group; once all stand upright the script runs,
// once. Ok before that reports nothing.
TEST(Archer, SolvedOnceWhenEveryPlateStandsUpright) {
    DialsWorld w;
    auto& archer = w.On<ArcherRiddleController>("Archer");
    archer.Ok();
    w.Step();
    EXPECT_EQ(w.Actions("Archer Script"), 0) << "Ok on an unsolved riddle does nothing";
    archer.SelectUp();  // plate 1: group 1, counter-clockwise, turns only its first two
    archer.DoRotation();
    EXPECT_NEAR(w.Object("Plate 1").transform().localEulerZ(), 315, 1e-3);
    EXPECT_NEAR(w.Object("Plate 2").transform().localEulerZ(), 337.5, 1e-3);
    EXPECT_NEAR(w.Object("Plate 0").transform().localEulerZ(), 337.5, 1e-3);
    archer.ResetRotations();
    archer.SelectDown();  // back to plate 0: group 0, clockwise
    archer.DoRotation();
    EXPECT_FALSE(archer.finished);
    w.Step();
    EXPECT_TRUE(archer.finished);
    EXPECT_EQ(w.Actions("Archer Script"), 1);
    archer.Ok();
    w.Step(3);
    EXPECT_EQ(w.Actions("Archer Script"), 1) << "success is reported once";
}

TEST(Clocks, AHandShowsItsAnswerInWholeDegreesModulo360) {
    struct Row {
        float z, answer;
        bool shows;
    };
    const std::vector<Row> rows = {{-30, 330, true}, {359.7f, 0, true}, {330, 330, true}, {29.5f, 30, true},
                                   {30.5f, 30, true}, {31.5f, 30, false}, {2.5f, 2, true}, {0.4f, 359, false}};
    for (const Row& row : rows) EXPECT_EQ(ClocksRiddleController::Shows(row.z, row.answer), row.shows) << row.z;
}

// A drag of 70 degrees in one frame turns the hand one step of 30, the hour
// hand 2.5, and the clock drawn in the scene the same; once all four clocks
// are right the hands freeze and the script runs.
TEST(Clocks, HandsTurnInStepsAndFreezeWhenSolved) {
    DialsWorld w;
    auto& clocks = w.On<ClocksRiddleController>("Clocks");
    auto& hand = w.On<ClockHandRotation>("Minute 0");
    const Vector2 face{200, 300};
    w.input().FeedPointerDown(DialsWorld::Around(face, 0));
    w.Step();
    hand.Clicked();
    w.input().FeedPointerMove(DialsWorld::Around(face, 70));
    w.Step();
    EXPECT_NEAR(hand.transform().localEulerZ(), 30, 1e-3);
    EXPECT_NEAR(w.Object("Hour 0").transform().localEulerZ(), 2.5f, 1e-3);
    EXPECT_NEAR(w.Object("Scene Minute 0").transform().localEulerZ(), 30, 1e-3);
    EXPECT_NEAR(w.Object("Scene Hour 0").transform().localEulerZ(), 2.5f, 1e-3);
    EXPECT_FLOAT_EQ(hand.accumulated, 0) << "the excess is dropped";

    clocks.lDone = clocks.rDone = clocks.rrDone = true;
    w.input().FeedPointerMove(DialsWorld::Around(face, 101));  // 31 more: the second step, answer 60 / 5
    w.Step();
    EXPECT_NEAR(hand.transform().localEulerZ(), 60, 1e-3);
    EXPECT_TRUE(clocks.llDone);
    EXPECT_FALSE(clocks.canContinue);
    EXPECT_EQ(w.Actions("Clocks Script"), 1);
    w.input().FeedPointerMove(DialsWorld::Around(face, 170));
    w.Step();
    EXPECT_NEAR(hand.transform().localEulerZ(), 60, 1e-3) << "frozen";
}

// The stand-alone hand reads its direction from the quarter zones named 1
// to 4; any other collider it meets is not a zone and changes nothing.
TEST(ClockHand, OnlyQuarterZonesTellTheDirection) {
    DialsWorld w;
    auto& hand = w.On<game::ClockHandController>("Stand Hand");
    auto enter = [&](const std::string& zone) { hand.OnTriggerEnter(w.On<BoxCollider>(zone)); };
    enter("1");
    enter("4");
    EXPECT_EQ(hand.quarter, (std::vector<int>{1, 4}));
    EXPECT_TRUE(hand.MovesClockwise());
    enter("5");
    enter("Rim");
    EXPECT_EQ(hand.quarter, (std::vector<int>{1, 4}));
    enter("1");
    EXPECT_FALSE(hand.MovesClockwise()) << "4 to 1 is counter-clockwise";
}

class DoorBarWorld : public DialsWorld {
public:
    DoorBarWorld() {
        Show("Door Bar Screen");
        input().FeedPointerDown(Around(centre, 0));
        Dial().SetClickedOnDial(true);
        Step();
    }
    DoorBarRiddle& Dial() { return On<DoorBarRiddle>("Door Bar Dial"); }
    float BarY() { return AnyObject("Bar").transform().localPosition().y; }
    void TurnTo(float degrees) {
        input().FeedPointerMove(Around(centre, degrees));
        Step();
    }
    const Vector2 centre{400, 300};
};

// Forward the bar rises 0.01 a frame, back it sinks, never below its rest.
TEST(DoorBar, TheBarFollowsTheDialAndStopsAtItsRest) {
    DoorBarWorld w;
    EXPECT_FALSE(w.AnyObject("Main Camera").activeSelf());
    EXPECT_TRUE(w.AnyObject("Cinematic Camera").activeSelf());
    for (float d : {5.f, 10.f, 15.f}) w.TurnTo(d);
    EXPECT_NEAR(w.BarY(), 0.446f, 1e-4);
    for (float d : {10.f, 5.f, 2.f, 1.f, 0.f}) w.TurnTo(d);
    EXPECT_FLOAT_EQ(w.BarY(), DoorBarRiddle::kBarRest);
    w.TurnTo(10);
    w.Dial().Close();
    EXPECT_FLOAT_EQ(w.BarY(), DoorBarRiddle::kBarRest) << "closed unsolved, the bar drops";
    EXPECT_TRUE(w.AnyObject("Main Camera").activeSelf());
    EXPECT_FALSE(w.AnyObject("Cinematic Camera").activeSelf());
    EXPECT_FALSE(w.AnyObject("Door Bar Screen").activeSelf());
}

// Past the top the bar is set to it exactly, the script runs and the riddle closes.
TEST(DoorBar, PassingTheTopSolvesIt) {
    DoorBarWorld w;
    Transform& bar = w.AnyObject("Bar").transform();
    bar.SetLocalPosition({0, 3.765f, 0});
    w.data().steps[170] = true;  // as the bar's script marks its moment
    w.TakeLog();
    w.TurnTo(5);
    w.Step();
    EXPECT_FLOAT_EQ(w.BarY(), DoorBarRiddle::kBarTop);
    EXPECT_EQ(w.Actions("Bar Script"), 1);
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"DoAction Bar Script", "OnCommonCanvasEnable", "OnIsOffCanvas"}));
    EXPECT_FALSE(w.AnyObject("Door Bar Screen").activeSelf());
    EXPECT_TRUE(w.AnyObject("Main Camera").activeSelf());
}

// Let go inside 125-135 degrees the crank locks, the record plays and the
// riddle closes after its time; outside it stays open and red.
TEST(Gramophone, OnlyAReleaseInTheWindowPlaysTheRecord) {
    struct Row {
        float degrees;
        bool plays;
    };
    for (const Row& row : std::vector<Row>{{124.9f, false}, {125.05f, true}, {134.95f, true}, {135.1f, false}}) {
        SCOPED_TRACE(row.degrees);
        DialsWorld w;
        w.Show("Gramophone");
        auto& crank = w.On<GramaphoneHandleRiddle>("Gramophone");
        const Vector2 at = DialsWorld::Around({400, 300}, row.degrees);
        w.input().FeedPointerDown(at);
        crank.Clicked();
        w.Step();
        EXPECT_EQ(w.On<Image>("Song Light").color, row.plays ? (Color{0, 1, 0, 1}) : (Color{1, 0, 0, 1}));
        w.input().FeedPointerUp(at);
        w.Step();
        EXPECT_EQ(crank.ok, row.plays);
        EXPECT_EQ(w.data().steps[168], row.plays);
        EXPECT_EQ(w.AnyObject("Crank Close").activeSelf(), !row.plays);
        w.TakeLog();
        w.StepSeconds(2.05);
        EXPECT_EQ(w.AnyObject("Gramophone").activeSelf(), !row.plays);
        EXPECT_EQ(w.AnyObject("Replay").activeSelf(), row.plays);
        if (row.plays) {
            EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"DoAction Record Script", "OnCommonCanvasEnable", "OnIsOffCanvas"}));
        }
    }
}

// Switched off at full speed the fan takes 70 s to stop at any frame rate;
// the riddle's flag follows it, and holds only with the marker inside.
TEST(Fan, StopsInSeventySecondsAndSolvesOnlyOnTheMarker) {
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frame);
        DialsWorld w(frame);
        w.Show("Fan Riddle");
        auto& fan = w.On<FanBladeRotationController>("Fan");
        auto& riddle = w.On<FanbladeRiddleController>("Fan Riddle");
        fan.TurnOnOff();
        EXPECT_TRUE(fan.coolDown);
        EXPECT_FALSE(fan.canClick);
        w.StepSeconds(69.9);
        EXPECT_GT(fan.currentSpeed, 0);
        w.StepSeconds(0.1 + 2 * frame);
        EXPECT_EQ(fan.currentSpeed, 0);
        EXPECT_FALSE(w.data().steps[169]) << "stopped off the marker";
        EXPECT_NEAR(w.Object("Scene Fan").transform().localEulerZ(), fan.transform().localEulerZ(), 1e-3);
        fan.isInTrigger = true;
        w.Step();
        EXPECT_TRUE(w.data().steps[169]);
        EXPECT_TRUE(riddle.isFinished);
        EXPECT_FALSE(fan.canClick);
        w.StepSeconds(1.05);
        EXPECT_FALSE(w.AnyObject("Fan Riddle").activeSelf());
        EXPECT_FALSE(w.AnyObject("Fan Interaction").activeSelf());
    }
}

}  // namespace
