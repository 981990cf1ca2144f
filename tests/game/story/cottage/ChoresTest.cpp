// The cottage's small chores, on objects made in the test.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "game/core/GameData.h"
#include "game/player/InteractionController.h"
#include "game/story/cottage/BananaBoxInteractionAction.h"
#include "game/story/cottage/Cottage2ndFloorDoorPostAction.h"
#include "game/story/cottage/CottageCutSceneAfterDialoguePostInteraction.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Tests three small story scripts one at a time, each on a few objects built in the test instead
// of a loaded scene. Fresh gives each world the shipped content with new game data, so flags set
// by one test do not reach the next. The scripts are given their fields first, then run by
// activating their object or calling DoAction, and the results are read from the objects, the step
// flags and the log.
TestWorld::Options Fresh() {
    TestWorld::Options o = TestWorld::ShippedContent();
    o.freshGameData = true;
    return o;
}

// The colliders and the interaction share one starting state, so a pair made with true and false
// stands for the interaction in use and the one waiting to replace it.
GameObject* WithColliders(const char* name, int count, bool enabled) {
    GameObject* o = GameObject::Create(name);
    for (int i = 0; i < count; ++i) o->AddComponent<BoxCollider>()->SetEnabled(enabled);
    auto* interaction = o->AddComponent<game::InteractionController>();
    interaction->SetEnabled(enabled);
    return o;
}

TEST(BananaBoxes, UnequalInteractionsSwapTheShorterCountOfCollidersAndSayWhy) {
    TestWorld w(Fresh());
    GameObject* before = WithColliders("Boxes", 3, true);
    GameObject* after = WithColliders("Boxes Moved", 2, false);
    GameObject* box = GameObject::Create("Box");
    box->transform().SetPosition({4, 1, 0});
    GameObject* holder = GameObject::Create("Push");
    holder->SetActive(false);
    auto* push = holder->AddComponent<game::BananaBoxInteractionAction>();
    push->stepIndex = 62;
    push->previousInteraction = before;
    push->nextInteraction = after;
    push->box = box;
    // Added to the box's x: 4 - 1.5 = 2.5, with y and z unchanged.
    push->xOffset = -1.5f;
    holder->SetActive(true);

    push->DoAction();
    EXPECT_EQ(box->transform().position(), (Vector3{2.5f, 1, 0}));
    const auto given = before->GetComponents<BoxCollider>();
    const auto taken = after->GetComponents<BoxCollider>();
    EXPECT_FALSE(given[0]->enabled());
    EXPECT_FALSE(given[1]->enabled());
    // With 3 colliders against 2, only the first two on each side are swapped, so the third one
    // here has no partner and keeps its state.
    EXPECT_TRUE(given[2]->enabled());
    EXPECT_TRUE(taken[0]->enabled());
    EXPECT_TRUE(taken[1]->enabled());
    EXPECT_TRUE(after->GetComponent<game::InteractionController>()->enabled());
    EXPECT_TRUE(w.SawLog("hold 3 and 2 box colliders"));
    EXPECT_TRUE(game::GameData::GetInstance()->steps[62]);
    // A second push does nothing.
    push->DoAction();
    // The first push set flag 62, which blocks the second; without that the box would be at 2.5 -
    // 1.5 = 1.
    EXPECT_EQ(box->transform().position(), (Vector3{2.5f, 1, 0}));
}

TEST(SecondFloorDoor, ItsFlagShowsTheDoorOnLoadOnlyWhileTheOtherFlagIsClear) {
    struct Case {
        bool own, other, shown;
    };
    // The door needs its own flag set and the other clear, while isActivated follows the own flag
    // alone: in the last case the script counts as done although the door stays hidden.
    for (Case c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "own " << c.own << ", other " << c.other);
        TestWorld w(Fresh());
        game::GameData* data = game::GameData::GetInstance();
        data->steps[63] = c.own;
        data->steps[61] = c.other;
        GameObject* door = GameObject::Create("Door");
        auto* interaction = door->AddComponent<game::InteractionController>();
        door->SetActive(false);
        GameObject* holder = GameObject::Create("Door Shown");
        holder->SetActive(false);
        auto* script = holder->AddComponent<game::Cottage2ndFloorDoorPostAction>();
        script->stepIndex = 63;
        script->otherStepIndex = 61;
        script->cottage2ndFloorDoor = interaction;
        // No step follows, so the script has to settle the door during activation itself.
        holder->SetActive(true);
        EXPECT_EQ(door->activeSelf(), c.shown);
        EXPECT_EQ(script->isActivated, c.own);
    }
}

TEST(WakeUpDialogueEnd, WithoutAnOpeningAboveItSaysSoAndDoesNothing) {
    TestWorld w(Fresh());
    // The object is created without a parent, so the search upwards finds no opening and DoAction
    // must end with the log line.
    auto* end = GameObject::Create("Wake-Up End")->AddComponent<game::CottageCutSceneAfterDialoguePostInteraction>();
    end->DoAction();
    EXPECT_TRUE(w.SawLog("no cottage opening among its parents"));
}

}  // namespace
