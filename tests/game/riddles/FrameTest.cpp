#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/riddles/frame/BaseRiddle.h"
#include "game/riddles/frame/RiddleCanvasDisable.h"
#include "tests/game/riddles/RiddleTestWorld.h"

using game::BaseRiddle;
using game::RiddleCanvasDisable;
using riddle_test::RiddleWorld;

namespace {

class FrameWorld : public RiddleWorld {
public:
    FrameWorld() {
        LoadFixtureScene("riddles-frame");
        Step();
        TakeLog();
    }
};

// A riddle reports to its own interaction, which sets the riddle's flag and
// ends the modal state unless told not to; with no interaction nothing
// happens but one line in the log.
TEST(RiddleFrame, RiddleFinishedReportsToItsInteraction) {
    FrameWorld w;
    w.On<BaseRiddle>("Riddle").RiddleFinished();
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnIsOffCanvas"}));
    EXPECT_TRUE(w.On<game::InteractionController>("Riddle Interaction").isRiddleDone);
    EXPECT_TRUE(w.data().steps[175]);
    w.On<BaseRiddle>("Quiet Riddle").RiddleFinished();
    EXPECT_TRUE(w.TakeLog().empty()) << "the modal state stays";
    EXPECT_TRUE(w.On<game::InteractionController>("Quiet Interaction").isRiddleDone);
    EXPECT_TRUE(w.data().steps[176]);
    w.On<BaseRiddle>("Loose Riddle").RiddleFinished();
    w.On<BaseRiddle>("Loose Riddle").RiddleFinished();
    EXPECT_TRUE(w.TakeLog().empty());
    EXPECT_EQ(w.CountLog("no interactionController"), 1);
}

// Closing shows the inventory button and ends the modal state, and leaves
// the HUD as it is.
TEST(RiddleFrame, CloseRiddleShowsTheInventoryButtonNotTheHud) {
    FrameWorld w;
    w.On<RiddleCanvasDisable>("Riddle").CloseRiddle();
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"InventoryButton shown", "OnIsOffCanvas"}));
}

}  // namespace
