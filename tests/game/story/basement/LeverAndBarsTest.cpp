// The basement's bars before the torture room, and the lever of the timed door.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/player/InteractionController.h"
#include "game/story/basement/LeverPostAction.h"
#include "game/story/basement/LeverUIGuide.h"
#include "game/story/basement/TortureRoomBarPostAction.h"
#include "game/world/TimedDoorController.h"
#include "tests/game/story/basement/TortureRoomAndLeverWorld.h"

using namespace engine;
using namespace basement_test;
using game::InteractionController;
using game::LeverPostAction;
using game::TimedDoorController;

namespace {

// The look a load gives the bars and the door in, per flag.
TEST(TortureRoomBars, RestoreTheBarsAndTheDoorFromTheirFlags) {
    struct Row {
        const char* name;
        std::vector<int> flags;
        bool firstOpen;
        const char* secondBar;
        bool door;
    };
    const Row rows[] = {
        {"none", {}, false, "Closed", false},
        {"first bar", {kThroughTheDoorFlag}, true, "Closed", false},
        {"second bar", {kSecondBarFlag}, false, "Open", false},
        {"both", {kThroughTheDoorFlag, kSecondBarFlag}, true, "Open", true},
        {"both, after the nightmare", {kThroughTheDoorFlag, kSecondBarFlag, kNightmareFlag}, false, "Closed", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BasementWorld w("0-Basement", {});
        for (int f : row.flags) w.data->steps[static_cast<std::size_t>(f)] = true;
        w.LoadScene("0-Basement");
        w.Step(2);
        EXPECT_EQ(w.Object("First Bar").transform().position() == w.Object("First Bar Open Position").transform().position(),
                  row.firstOpen);
        EXPECT_EQ(w.State("Second Bar"), row.secondBar);
        EXPECT_EQ(w.Shown("Door To The Torture Room"), row.door);
    }
}

// The crank turned: its flag, the second bar, the crank's riddle done, and
// the door in once the first bar is open too.
TEST(TortureRoomBars, TheCrankOpensTheSecondBarAndTheDoorWhenTheFirstIsOpen) {
    for (bool firstOpen : {false, true}) {
        SCOPED_TRACE(firstOpen ? "first bar open" : "first bar shut");
        BasementWorld w("0-Basement", {});
        if (firstOpen) {
            w.data->steps[kThroughTheDoorFlag] = true;
            w.LoadScene("0-Basement");
        }
        w.Step(2);
        w.On<InteractionController>("Crank Lever").postAction->DoAction();
        w.Step(2);
        EXPECT_TRUE(w.Flag(kSecondBarFlag));
        EXPECT_TRUE(w.On<InteractionController>("Crank Lever").isRiddleDone);
        EXPECT_EQ(w.State("Second Bar"), "Open");
        EXPECT_EQ(w.Shown("Door To The Torture Room"), firstOpen);
    }
}

class LeverWorld : public BasementWorld {
public:
    explicit LeverWorld(std::initializer_list<int> flags = {}) : BasementWorld("0-Basement", flags) { Step(2); }
    LeverPostAction& Lever() { return On<LeverPostAction>("Lever"); }
    TimedDoorController& Door() { return On<TimedDoorController>("Timed Door"); }
    float DoorY() { return Door().transform().localPosition().y; }
    bool SocketTapsPull() { return On<InteractionController>("Lever Socket").hasPostAction; }
};

// Placed (the dropped item's road), then pulled: the cutscene lifts the door and
// lets it close; a pull while it closes is ignored, one after it has closed
// pulls again, and none pulls once the hero is through.
TEST(Lever, PlacedThenPulledOnlyOnceTheDoorHasClosed) {
    LeverWorld w;
    ASSERT_FALSE(w.Shown("Placed Lever"));
    // The want icon's drop satisfies the socket and runs the script.
    w.On<InteractionController>("Lever Socket").SatisfiyCondition();
    w.On<InteractionController>("Lever Socket").hasPostAction = false;
    w.Lever().DoAction();
    EXPECT_TRUE(w.Flag(kLeverPlacedFlag));
    EXPECT_TRUE(w.Shown("Placed Lever"));
    EXPECT_TRUE(w.SocketTapsPull());
    EXPECT_FLOAT_EQ(w.DoorY(), 0) << "placing pulls nothing";

    w.Lever().DoAction();
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Lever().canRestartNow());
    EXPECT_FLOAT_EQ(w.DoorY(), w.Door().doorEdge.y);
    ASSERT_TRUE(w.RunUntil([&] { return !w.data->isOnCanvas; }, 5)) << "the cutscene ends";
    w.StepSeconds(1);
    const float closing = w.DoorY();
    ASSERT_LT(closing, w.Door().doorEdge.y);
    w.Lever().DoAction();
    w.Step();
    EXPECT_LT(w.DoorY(), closing) << "a pull while the door closes is ignored";

    ASSERT_TRUE(w.RunUntil([&] { return w.Lever().canRestartNow(); }, 10));
    EXPECT_TRUE(w.Door().isDoorClosdCompletely);
    EXPECT_FALSE(w.On<engine::Animator>("Placed Lever").GetBool("Opened"));
    w.Lever().DoAction();
    // Its steps ran before, so the cutscene passes at once and the door is
    // already on its way down.
    EXPECT_NEAR(w.DoorY(), w.Door().doorEdge.y, 0.02) << "pulled again";
    ASSERT_TRUE(w.RunUntil([&] { return w.Lever().canRestartNow(); }, 10));

    w.data->steps[kThroughTheDoorFlag] = true;
    w.Lever().DoAction();
    EXPECT_FLOAT_EQ(w.DoorY(), 0) << "through the door: no more pulls";
    EXPECT_TRUE(w.Lever().canRestartNow());
}

// Without the cutscene the door starts at once and the lever can be pulled
// again at any time; the guide shows and hides once the hero is in reach.
TEST(Lever, WithoutTheCutsceneTheDoorStartsAtOnceAndTheGuideHidesInReach) {
    LeverWorld w({kLeverPlacedFlag});
    w.Lever().SetUseCutScene(false);
    w.Lever().DoAction();
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Lever().canRestartNow());
    EXPECT_FALSE(w.Door().isDoorClosdCompletely);
    EXPECT_TRUE(w.Shown("Lever Guide"));
    EXPECT_TRUE(w.Shown("Guide Camera"));
    w.Step(3);
    EXPECT_TRUE(w.Shown("Lever Guide")) << "the hero is far";
    auto& guide = w.On<game::LeverUIGuide>("Lever");
    Transform& hero = *guide.target.get();
    Vector3 at = hero.position();
    at.x = guide.guideEndPositions - guide.distanceThreshold + 0.05f;
    hero.SetPosition(at);
    w.Step();
    EXPECT_FALSE(w.Shown("Lever Guide"));
    EXPECT_FALSE(w.Shown("Guide Camera"));
}

// Loaded placed, the lever shows and the socket's taps pull it; before,
// a tap on the empty socket only tells what is missing.
TEST(Lever, LoadedPlacedTheSocketPullsIt) {
    {
        LeverWorld w;
        auto& socket = w.On<InteractionController>("Lever Socket");
        socket.InTrigger = true;
        socket.Interact();
        EXPECT_FALSE(w.Lever().isActivated) << "no lever without the item";
    }
    LeverWorld w({kLeverPlacedFlag});
    EXPECT_TRUE(w.Lever().isActivated);
    EXPECT_TRUE(w.Shown("Placed Lever"));
    EXPECT_TRUE(w.SocketTapsPull());
    w.Lever().DoAction();
    EXPECT_FALSE(w.Lever().canRestartNow()) << "a pull, not a second placing";
}

}  // namespace
