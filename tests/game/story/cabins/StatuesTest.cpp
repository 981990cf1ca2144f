// The second cabin's statue riddle on the shipped scene: the sockets, the
// two cutscenes, the saved pattern and the restores.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/core/InventoryItem.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/story/cabins/HandSignTouchedPostAction.h"
#include "game/story/cabins/StatuePickUpSuccessPostAction.h"
#include "game/story/cabins/StatuePlacementPostAction.h"
#include "game/world/ItemPlacementFromInventory.h"
#include "tests/support/StoryWorld.h"

using engine::GameObject;
using game::GameData;
using game::ItemPlacementFromInventory;
using game::StatuePlacementPostAction;

namespace {

// Plays the statue riddle on the shipped scene by imitating drags, take-backs and a touch of the
// hand, then compares the riddle's own record with the save and with what is shown. A statue's
// position in this table is its number in every pattern here, and statue i belongs in socket i; -1
// marks an empty socket. A full right pattern leads to the first cutscene, touching the hand leads
// to the second, and the second sets the door flag. The timed tests step through each cutscene in
// small stretches, so their checks depend on the order of the steps. The restore tests start from
// a prepared save instead of playing up to it.
const std::vector<std::string> kStatues = {"پری قرمز", "اردک سبز", "عبادتگاه بنفش", "اژدهای نارنجی"};
constexpr int kDoorFlag = 47;
const char* const kScene = "Second-Cabin-First&SecondFloor";

struct StatueRoom : testing_support::StoryWorld {
    // `saved` is the statue pattern of the save the scene loads from.
    explicit StatueRoom(std::vector<int> saved = {-1, -1, -1, -1}, const std::vector<int>& flags = {},
                        double frameTime = 1.0 / 60.0)
        : StoryWorld(frameTime, [&saved, &flags](GameData& d) {
              // The hero holds the statues that stand in no socket.
              d.itemIds.clear();
              // A statue missing from the pattern goes to the hero, so {7, 1, -5, -1} leaves
              // statues 0, 2 and 3 in the inventory and {0, 1, 2, 3} leaves none.
              for (int i = 0; i < 4; ++i)
                  if (std::find(saved.begin(), saved.end(), i) == saved.end())
                      d.itemIds.push_back(kStatues[static_cast<std::size_t>(i)]);
              d.statueCurrentPattern = saved;
              for (int f : flags) d.steps[static_cast<std::size_t>(f)] = true;
          }) {
        LoadScene(kScene);
        Step(3);
    }
    StatuePlacementPostAction& Riddle() { return *Object("Statue Riddle").GetComponent<StatuePlacementPostAction>(); }
    ItemPlacementFromInventory& Socket(int s) {
        return *Object("Statue Socket " + std::to_string(s)).GetComponent<ItemPlacementFromInventory>();
    }
    // Each pairing of socket and statue has an object of its own: statue 1 in socket 0 is "Socket
    // 0 Statue 1".
    bool LookShown(int socket, int statue) {
        return Object("Socket " + std::to_string(socket) + " Statue " + std::to_string(statue)).activeSelf();
    }
    // A statue dragged from the slots and let go over a socket.
    void Drop(int socket, int statue) {
        // Sets the dragged name and the hover directly, so the pointer position {5, 5} need not
        // lie over the socket. The name and the hover come before the release, and press and
        // release fall in separate frames. The name is cleared at the end so that nothing counts
        // as dragged afterwards.
        auto* inventory = engine::FindFirst<game::InventoryController>();
        inventory->DragItemName = kStatues[static_cast<std::size_t>(statue)];
        Socket(socket).OnPointerOverEnter();
        input().FeedPointerDown({5, 5});
        Step();
        input().FeedPointerUp({5, 5});
        Step();
        inventory->DragItemName.clear();
    }
    // The take-back: the socket's pick-up offers the statue and it is taken.
    void TakeBack(int socket) {
        // The item comes from the take-back object itself, so the test offers whatever the riddle
        // stored there and not a statue it names.
        auto* pickUp = Object("Statue Socket " + std::to_string(socket) + " Take Back")
                           .GetComponent<game::InteractionController>();
        engine::FindFirst<game::InventoryController>()->PickUpItemPopUp(pickUp->item);
        Step();
        Tap("PickUp Confirm");
        Step(3);
    }
    bool Holds(int statue) {
        const auto& held = data->itemIds;
        return std::find(held.begin(), held.end(), kStatues[static_cast<std::size_t>(statue)]) != held.end();
    }
    // The flag's index is read from the item, and a statue without an item counts as not set.
    bool ItemFlag(int statue) {
        const game::InventoryItem* item = data->GetItemById(kStatues[static_cast<std::size_t>(statue)]);
        return item && data->steps[static_cast<std::size_t>(item->stepIndex)];
    }
    // Needs the lit object on and the unlit one off. A false result therefore also covers both
    // being shown or both hidden.
    bool LightLit(int light) {
        const std::string n = "Statue Light " + std::to_string(light);
        return Object(n + " Lit").activeSelf() && !Object(n + " Unlit").activeSelf();
    }
    void DropAllRight() {
        for (int s = 0; s < 4; ++s) Drop(s, s);
    }
};

TEST(StatuePlacementPostAction, TheNameAndIndexTables) {
    StatueRoom w;
    StatuePlacementPostAction& riddle = w.Riddle();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(riddle.GetStatueSpriteRendererIndex(kStatues[static_cast<std::size_t>(i)]), i);
        EXPECT_EQ(StatuePlacementPostAction::GetStatueItemNameByIndex(i), kStatues[static_cast<std::size_t>(i)]);
    }
    // An unknown or empty name gives 0, which is also the first statue's index, so the result
    // alone cannot tell the two apart.
    EXPECT_EQ(riddle.GetStatueSpriteRendererIndex("مجسمهٔ سبز"), 0) << "a name that is no statue";
    EXPECT_EQ(riddle.GetStatueSpriteRendererIndex(""), 0);
    // Both sides of the range 0 to 3 give an empty name.
    EXPECT_EQ(StatuePlacementPostAction::GetStatueItemNameByIndex(4), "");
    EXPECT_EQ(StatuePlacementPostAction::GetStatueItemNameByIndex(-1), "");
}

// Each drop shows its statue and is noted in the sockets, the save and the
// statue's flag; a wrong one keeps the pattern wrong, and taking it back
// empties the socket everywhere, so it can be placed again.
TEST(StatuePlacementPostAction, WrongSocketAndTakeBack) {
    StatueRoom w;
    w.Drop(0, 1);
    EXPECT_TRUE(w.LookShown(0, 1));
    EXPECT_FALSE(w.LookShown(0, 0));
    // Indexed by socket with the statue as value: socket 0 holds statue 1.
    EXPECT_EQ(w.Riddle().placed, (std::vector<int>{1, -1, -1, -1}));
    EXPECT_EQ(w.data->statueCurrentPattern, (std::vector<int>{1, -1, -1, -1}));
    EXPECT_TRUE(w.ItemFlag(1));
    EXPECT_FALSE(w.Holds(1));
    EXPECT_TRUE(w.Shown("Statue Socket 0 Take Back"));
    // Socket 1 gets statue 0 and the others their own, which makes {1, 0, 2, 3}: every socket is
    // full, yet the riddle is not solved.
    for (int s = 1; s < 4; ++s) w.Drop(s, s == 1 ? 0 : s);
    w.Step(2);
    EXPECT_FALSE(w.Riddle().correct) << "two statues stand swapped";
    EXPECT_FALSE(w.Shown("Bloody Hand"));

    w.TakeBack(0);
    EXPECT_EQ(w.Riddle().placed[0], -1);
    EXPECT_EQ(w.data->statueCurrentPattern[0], -1);
    EXPECT_FALSE(w.ItemFlag(1));
    EXPECT_TRUE(w.Holds(1));
    EXPECT_FALSE(w.LookShown(0, 1));
    // The index here is the socket number 0, although the statue just taken back was number 1.
    EXPECT_EQ(w.Object("Statue Socket 0 Take Back Script")
                  .GetComponent<game::StatuePickUpSuccessPostAction>()
                  ->statueIndex,
              0)
        << "its socket again after the call";
}

// The last right statue plays the first light once: the hand shows, the
// statues are fixed, the scene camera comes back and the modal state clears.
TEST(StatuePlacementPostAction, AllRightLightsTheFirstLightOnce) {
    // The same checkpoints have to hold at each frame rate, so the cutscene must run on time and
    // not on a count of frames.
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frame);
        StatueRoom w({-1, -1, -1, -1}, {}, frame);
        w.DropAllRight();
        EXPECT_TRUE(w.Riddle().correct);
        EXPECT_TRUE(w.Shown("Bloody Hand"));
        EXPECT_FALSE(w.Shown("Hand Smear"));
        // The checkpoints fall about 1.5, 2.1 and 3.7 s after the last drop: before the light,
        // just after it, and after the camera has returned.
        w.StepSeconds(1.5);
        EXPECT_TRUE(w.Shown("Statue Cutscene Camera"));
        EXPECT_FALSE(w.Shown("Main Camera"));
        EXPECT_TRUE(w.data->isOnCanvas);
        EXPECT_FLOAT_EQ(w.Object("Statue Cutscene Camera").GetComponent<engine::Camera>()->orthographicSize, 0.5f);
        EXPECT_FALSE(w.LightLit(1)) << "not before 2 s";
        w.StepSeconds(0.6);
        EXPECT_TRUE(w.LightLit(1));
        w.StepSeconds(1.6);
        EXPECT_TRUE(w.Shown("Main Camera"));
        EXPECT_FALSE(w.Shown("Statue Cutscene Camera"));
        EXPECT_FALSE(w.data->isOnCanvas);
        EXPECT_FALSE(w.Riddle().cutSceneStarted);
        // Solving the riddle takes away both the sockets and their take-backs, so a right pattern
        // can no longer be broken up.
        for (int s = 0; s < 4; ++s) {
            EXPECT_FALSE(w.Shown("Statue Socket " + std::to_string(s)));
            EXPECT_FALSE(w.Shown("Statue Socket " + std::to_string(s) + " Take Back"));
        }
        // Raises the finished mark by hand and waits another 3 s: neither cutscene starts from it,
        // since the hand has not been touched.
        w.Riddle().firstCutsceneFinished = true;
        w.StepSeconds(3);
        EXPECT_FALSE(w.data->isOnCanvas) << "played once";
        EXPECT_FALSE(w.LightLit(2));
        EXPECT_FALSE(w.data->steps[kDoorFlag]);
    }
}

// Touching the hand opens the barred door in the second cutscene: second
// light, the door view, "Open", the camera back where it was, the flag.
TEST(StatuePlacementPostAction, TheHandOpensTheDoor) {
    // Loading a solved pattern skips the first cutscene, so the clock below counts from the touch
    // alone.
    StatueRoom w({0, 1, 2, 3});
    ASSERT_TRUE(w.LightLit(1));
    // A copy, taken before the cutscene moves the camera.
    const engine::Vector3 before = w.Object("Main Camera").transform().position();
    w.Object("Bloody Hand Script").GetComponent<game::HandSignTouchedPostAction>()->DoAction();
    EXPECT_TRUE(w.Riddle().handTouched);
    EXPECT_TRUE(w.Riddle().cutSceneStarted);
    // A drop that reaches the script while the cutscene runs changes nothing.
    w.Socket(0).placedItem = engine::AssetRef<game::InventoryItem>(w.data->GetItemById(kStatues[3]));
    // Socket 0 now offers statue 3, but its record has to stay 0 in both the riddle and the save.
    w.Riddle().DoAction();
    EXPECT_EQ(w.Riddle().placed[0], 0);
    EXPECT_EQ(w.data->statueCurrentPattern[0], 0);
    EXPECT_TRUE(w.data->isOnCanvas);
    // From here the checks fall at 1.1 s (second light), 2.1 s (main camera back), 3.1 s (at the
    // door view, door still shut), 4.1 s (door open), 8.7 s (flag still clear) and 9.1 s (flag
    // set). Changing one wait shifts all the later ones.
    w.StepSeconds(1.1);
    EXPECT_TRUE(w.LightLit(2));
    w.StepSeconds(1.0);
    EXPECT_TRUE(w.Shown("Main Camera"));
    EXPECT_FALSE(w.Shown("Statue Cutscene Camera"));
    w.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(w.Object("Main Camera").transform().position().x, w.Object("Door View").transform().position().x);
    EXPECT_FALSE(w.Object("Barred Door").GetComponent<engine::Animator>()->GetBool("Open"));
    w.StepSeconds(1.0);
    EXPECT_TRUE(w.Object("Barred Door").GetComponent<engine::Animator>()->GetBool("Open"));
    w.StepSeconds(4.6);
    EXPECT_FALSE(w.data->steps[kDoorFlag]) << "not before 9 s";
    w.StepSeconds(0.4);
    EXPECT_TRUE(w.data->steps[kDoorFlag]);
    EXPECT_TRUE(w.Riddle().isActivated);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Shown("Door To The Jungle"));
    // Only near its old place, so the camera may settle up to 3 units away.
    EXPECT_NEAR(w.Object("Main Camera").transform().position().x, before.x, 3.0) << "back by the hero";
}

// What a load shows, from the saved pattern and the door's flag.
TEST(StatuePlacementPostAction, Restores) {
    {
        SCOPED_TRACE("all right, hand not touched");
        StatueRoom w({0, 1, 2, 3});
        EXPECT_TRUE(w.LightLit(1));
        EXPECT_FALSE(w.LightLit(2));
        EXPECT_TRUE(w.Shown("Bloody Hand"));
        EXPECT_FALSE(w.Shown("Hand Smear"));
        for (int s = 0; s < 4; ++s) {
            EXPECT_TRUE(w.LookShown(s, s));
            EXPECT_FALSE(w.Shown("Statue Socket " + std::to_string(s) + " Take Back")) << "fixed";
        }
        // Longer than the 2 s the first light takes when played, so a cutscene started by the load
        // would be noticed.
        w.StepSeconds(3);
        EXPECT_FALSE(w.data->isOnCanvas) << "no cutscene";
        EXPECT_FALSE(w.Riddle().cutSceneStarted);
    }
    {
        SCOPED_TRACE("after the door");
        // The pattern is empty, so the four statues shown below come from the door flag alone,
        // which outranks the pattern.
        StatueRoom w({-1, -1, -1, -1}, {kDoorFlag});
        EXPECT_TRUE(w.LightLit(1));
        EXPECT_TRUE(w.LightLit(2));
        for (int s = 0; s < 4; ++s) {
            EXPECT_TRUE(w.LookShown(s, s));
            EXPECT_FALSE(w.Shown("Statue Socket " + std::to_string(s)));
        }
        EXPECT_TRUE(w.Shown("Door To The Jungle"));
        EXPECT_FALSE(w.Shown("Barred Door"));
        EXPECT_FALSE(w.Shown("Statue Plinth Note"));
        EXPECT_FALSE(w.Shown("Hand Smear"));
        EXPECT_FALSE(w.Shown("Statue Riddle"));
    }
    {
        SCOPED_TRACE("saved entries that name no statue read as empty");
        // 7 and -5 lie outside 0 to 3 and become -1, while the valid 1 beside them is kept.
        StatueRoom w({7, 1, -5, -1});
        EXPECT_EQ(w.Riddle().placed, (std::vector<int>{-1, 1, -1, -1}));
        EXPECT_FALSE(w.Socket(0).placedItem);
        // Asserted because the next line reads through the reference.
        ASSERT_TRUE(w.Socket(1).placedItem);
        EXPECT_EQ(w.Socket(1).placedItem->itemName, kStatues[1]);
        EXPECT_TRUE(w.LookShown(1, 1));
        EXPECT_TRUE(w.Shown("Statue Socket 1 Take Back"));
        // The setup passes no flags, so the statue's flag follows from the pattern on load.
        EXPECT_TRUE(w.ItemFlag(1));
        EXPECT_FALSE(w.Shown("Statue Socket 0 Take Back"));
    }
}

// Live and reloaded, the room looks the same at each stage.
TEST(StatuePlacementPostAction, LiveThenReloadLooksTheSame) {
    StatueRoom w;
    w.Drop(2, 2);
    // The same world loads the scene again, so only what the save data holds can bring statue 2
    // back.
    w.LoadScene(kScene);
    w.Step(3);
    EXPECT_TRUE(w.LookShown(2, 2));
    EXPECT_TRUE(w.Socket(2).placedItem);
    w.Drop(0, 0);
    w.Drop(1, 1);
    w.Drop(3, 3);
    // Lets the first cutscene run out before the hand is touched; the 10 s after the touch
    // likewise outlast the second one's 9 s.
    w.StepSeconds(4);
    w.Riddle().HandTouch();
    w.StepSeconds(10);
    ASSERT_TRUE(w.data->steps[kDoorFlag]);
    // Statue 2 was placed before the reload and the others after it, and together they count as
    // one solved pattern.
    EXPECT_EQ(w.data->statueCurrentPattern, (std::vector<int>{0, 1, 2, 3}));
    w.LoadScene(kScene);
    w.Step(3);
    EXPECT_TRUE(w.LightLit(1));
    EXPECT_TRUE(w.LightLit(2));
    EXPECT_TRUE(w.Shown("Door To The Jungle"));
}

}  // namespace
