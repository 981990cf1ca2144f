// The head-figure holder of the second cabin on the shipped scene: the
// placed head, the check of the whole head riddle, the bell and the restore.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameData.h"
#include "game/riddles/heads/ChurchBellSFXController.h"
#include "game/story/cabins/PlaceHeadPostAction.h"
#include "tests/support/StoryWorld.h"

using engine::GameObject;
using game::GameData;

namespace {

// Loads the shipped scene with a chosen head pattern and flags already in the save, runs the
// placement script by hand and reads the outcome from the scene: the head's sprite, two flags, the
// object that offers the riddle and the number of bells. The first test shows that the head
// appears for each of three patterns, while the flags and the bell depend on a full match. The
// second starts with the placement flag set. Each case builds its own room, so no outcome carries
// over.
constexpr int kPlacedFlag = 33;
constexpr int kAllCorrectFlag = 45;

struct HeadRoom : testing_support::StoryWorld {
    // The setup lambda borrows both parameters by reference, so it has to run before this
    // constructor returns.
    HeadRoom(std::vector<float> current, const std::vector<int>& flags = {})
        : StoryWorld(1.0 / 60.0, [&current, &flags](GameData& d) {
              d.rotateHeadsCurrentPattern = current;
              for (int f : flags) d.steps[static_cast<std::size_t>(f)] = true;
          }) {
        LoadScene("Second-Cabin-First&SecondFloor");
        Step(3);
    }
    game::PlaceHeadPostAction& Holder() {
        return *Object("Head Placement Script").GetComponent<game::PlaceHeadPostAction>();
    }
    bool HeadShown() { return static_cast<bool>(Object("Head Figure 1").GetComponent<engine::SpriteRenderer>()->sprite); }
    bool OpenerOffered() { return Object("Head 1 Turn Spot").activeSelf(); }
    int Bells() {
        int bells = 0;
        // Counted by component, so a bell is found whatever its object is called.
        for (GameObject* o : world().ObjectOrder())
            if (o->GetComponent<game::ChurchBellSFXController>()) ++bells;
        return bells;
    }
};

// The correct pattern of the shipped game is {1, 2, 0, 0, 0}.
TEST(PlaceHeadPostAction, ADropChecksTheWholeRiddle) {
    // {1, 2, 0} agrees with the first three entries of {1, 2, 0, 0, 0} but lacks the last two, so
    // it counts as unsolved.
    const struct Row {
        const char* what;
        std::vector<float> current;
        bool solved;
    } rows[] = {
        {"heads not all turned right", {1, 0, 0, 0, 0}, false},
        {"every head turned right", {1, 2, 0, 0, 0}, true},
        {"a shorter saved pattern that agrees as far as it goes", {1, 2, 0}, false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        HeadRoom w(r.current);
        ASSERT_FALSE(w.HeadShown());
        w.Holder().DoAction();
        w.Step();
        EXPECT_TRUE(w.HeadShown());
        EXPECT_EQ(w.Holder().IsCorrect(), r.solved);
        EXPECT_EQ(w.Flag(kAllCorrectFlag), r.solved);
        EXPECT_EQ(w.Flag(kPlacedFlag), r.solved) << "its own flag only when solved on the drop";
        EXPECT_EQ(w.OpenerOffered(), !r.solved);
        EXPECT_EQ(w.Bells(), r.solved ? 1 : 0);
        w.Holder().DoAction();
        w.Step();
        EXPECT_EQ(w.Bells(), r.solved ? 1 : 0) << "the bell rings once";
    }
}

TEST(PlaceHeadPostAction, ALoadWithTheFlagShowsTheHeadAndOffersTheRiddle) {
    // The pattern is wrong, so only the flag can make the head show; the load itself neither rings
    // the bell nor sets flag 45.
    HeadRoom w({0, 0, 0, 0, 0}, {kPlacedFlag});
    EXPECT_TRUE(w.Holder().isActivated);
    EXPECT_TRUE(w.HeadShown());
    EXPECT_TRUE(w.OpenerOffered());
    EXPECT_EQ(w.Bells(), 0);
    EXPECT_FALSE(w.Flag(kAllCorrectFlag));
}

}  // namespace
