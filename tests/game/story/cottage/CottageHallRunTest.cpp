// The shipped "Cottage Hall" played through by its authored links: the
// cage, the candles, the head-butt, the flashlight, the plank and the axe,
// then the manhole as the door down; and the same hall loaded after each.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/GameData.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/player/PlayerController.h"
#include "game/services/AudioData.h"
#include "game/story/common/AudioTriggerEventPostAction.h"
#include "game/world/UnlockingMechanicController.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Loads the shipped hall and checks it in two ways: one long test plays it from the stairs to the
// manhole, and a table of loads starts it with the flags of each moment already set. HallWorld
// wraps the steps a player would take, such as standing at an x, tapping a named object or picking
// up an item, and reads back flags and visible objects. The playthrough depends on its order,
// since each moment shows the zone or sets the flag that the next one needs.
struct HallWorld : TestWorld {
    // The callback runs after the reset and before LoadScene, so the scene's scripts find its
    // flags on their first look. Left empty, the hall starts with nothing done.
    explicit HallWorld(const std::function<void(game::GameData&)>& before = {}) : TestWorld(ShippedContent()) {
        data = game::GameData::GetInstance();
        data->ResetGameData();
        if (before) before(*data);
        LoadScene("Cottage Hall");
        hero = FindFirst<game::PlayerController>();
        Step(2);
    }
    // The hero stands at `x` on the floor he is on, and the zones there notice him.
    void StandAt(float x) {
        Vector3 at = hero->transform().position();
        at.x = x;
        hero->transform().SetPosition(at);
        Step(3);
    }
    // An object that is not found counts as hidden, and one under an inactive parent does too.
    // After renaming an object in the scene, change its name here as well, or a check that it is
    // hidden will pass without testing it.
    bool Shown(const std::string& name) {
        GameObject* o = FindAnyObject(name);
        return o && o->activeInHierarchy();
    }
    bool Flag(int index) const { return data->steps[static_cast<std::size_t>(index)]; }
    // The tap alone does not finish the pick-up: the test calls PickUpItem itself one frame later,
    // then allows a second for the rest.
    void TakeItemAt(const char* name, float x) {
        StandAt(x);
        Tap(name);
        Step();
        FindFirst<game::InventoryController>()->PickUpItem();
        StepSeconds(1);
    }
    void Downstairs() {
        StandAt(8);
        Tap("Stairs Down");
        // The lower floor is below y -10 and the upper one is tested as above -5, so neither check
        // can pass part way between. A failed ASSERT here leaves only this method, and the calling
        // test goes on.
        ASSERT_TRUE(RunUntil([this] { return hero->transform().position().y < -10 && !data->isOnCanvas; }, 10));
    }

    game::GameData* data = nullptr;
    game::PlayerController* hero = nullptr;
};

TEST(CottageHallRun, EachMomentHandsOverToTheNextByItsAuthoredLinkDownToTheManholeDoor) {
    HallWorld w;
    w.Downstairs();
    w.StandAt(6.5);
    ASSERT_TRUE(w.FindAnyObject("Crying")->GetComponent<game::AudioTriggerEventPostAction>()->AudioTriggerEvent);

    // The lock holds until the man has been spoken to.
    w.StandAt(2.9);
    w.Tap("Cage Lock");
    w.Step();
    EXPECT_TRUE(TestWorld::Shows("قفل قفس زنگ زده است. اول باید بفهمم این مرد کیست."));
    EXPECT_FALSE(w.Flag(16));
    w.StepSeconds(3);

    w.StandAt(4.5);
    w.Tap("Cage Talk");
    auto* panel = w.FindAnyObject("Cageman Dialogue Panel")->GetComponent<game::DialogueInteractionController>();
    // The condition also does the reading: each time it is asked while the panel is open, it
    // presses continue, and it returns true only once the dialogue has finished.
    ASSERT_TRUE(w.RunUntil([panel] {
        if (panel->hasDialogueFinished) return true;
        if (panel->gameObject().activeInHierarchy()) panel->OnContinueDialogue();
        return false;
    }, 30));
    w.Step(2);
    EXPECT_TRUE(w.Flag(18));
    EXPECT_TRUE(w.Flag(19));  // the crying has ended for good
    EXPECT_FALSE(w.FindAnyObject("Crying")->GetComponent<game::AudioTriggerEventPostAction>()->AudioTriggerEvent);
    EXPECT_FALSE(w.Shown("Cage Talk"));
    EXPECT_TRUE(w.Shown("Cageman Whisper"));
    EXPECT_FALSE(w.data->isOnCanvas);

    w.StandAt(2.9);
    // The same place and tap as before the talk; this time the lock gives way, which sets flag 16
    // and opens the candle zone.
    w.Tap("Cage Lock");
    w.Step();
    EXPECT_TRUE(w.Flag(16));
    EXPECT_TRUE(w.Shown("Cage Door Opened"));
    EXPECT_FALSE(w.Shown("Cage Door Closed"));
    EXPECT_TRUE(w.Shown("Candle Zone"));

    w.StandAt(1.9);  // the candle zone shows the cageman's
    EXPECT_TRUE(w.Flag(17));
    ASSERT_TRUE(w.Shown("Cageman Zone"));
    w.StandAt(1.0);  // he comes out
    EXPECT_TRUE(w.Shown("Cageman"));
    EXPECT_TRUE(w.FindAnyObject("Cageman")->GetComponent<Animator>()->GetBool("Mental"));

    w.StandAt(0.0);  // the crying's end: the axe comes down and the candles go out
    EXPECT_TRUE(w.Flag(20));
    EXPECT_TRUE(w.Shown("Axe Pick-Up"));
    // The flag marks the end of the candle sequence; 12 is only an upper limit, as the wait stops
    // once the flag is set.
    ASSERT_TRUE(w.RunUntil([&w] { return w.Flag(21); }, 12));
    EXPECT_FALSE(w.Shown("Candle 1"));
    EXPECT_TRUE(w.hero->IsRightFace);
    w.Step(2);
    EXPECT_FALSE(w.data->isOnCanvas);
    // After the candles the hero walks on by his own keys.
    const float before = w.hero->transform().position().x;
    // An enabled hero could still be stuck, so real key input has to move him more than 0.4 to the
    // left. The key is released afterwards so that it does not affect the next moments.
    w.HoldKey(Key::A);
    w.StepSeconds(0.8);
    w.ReleaseKey(Key::A);
    w.Step();
    EXPECT_TRUE(w.hero->enabled());
    EXPECT_LT(w.hero->transform().position().x, before - 0.4f);

    w.StandAt(-1.5);  // the head-butt
    EXPECT_TRUE(w.data->isOnCanvas);
    ASSERT_TRUE(w.RunUntil([&w] { return w.Flag(8); }, 10));
    EXPECT_FALSE(w.Shown("Cageman"));
    EXPECT_TRUE(w.Shown("Flashlight Pick-Up"));
    EXPECT_EQ(w.FindAnyObject("Basement Walls Left")->GetComponent<SpriteRenderer>()->sprite.get()->name(),
              "cottage-hall-side-dark");
    w.StepSeconds(1);
    EXPECT_FALSE(w.data->isOnCanvas);

    w.TakeItemAt("Flashlight Pick-Up", -8.5);
    EXPECT_TRUE(w.Flag(9));
    EXPECT_FALSE(w.Shown("Flashlight On The Bed"));

    // Back up by the door, the plank falls across it with the flashlight held.
    w.StandAt(8.5);
    w.Tap("Stairs Up");
    ASSERT_TRUE(w.RunUntil([&w] { return w.hero->transform().position().y > -5 && !w.data->isOnCanvas; }, 10));
    // The same spot on the upper floor matters only now: the head-butt and the flashlight came
    // first, and the plank's moment sets flag 28.
    w.StandAt(-6);
    EXPECT_TRUE(w.data->isOnCanvas);
    ASSERT_TRUE(w.RunUntil([&w] { return w.Flag(28); }, 5));
    w.Step();
    EXPECT_TRUE(w.Shown("Plank Across The Door"));
    EXPECT_FALSE(w.Shown("Door Candle Left"));
    EXPECT_FALSE(w.Shown("Door To The Stairway"));
    EXPECT_TRUE(w.Shown("Blocked Door"));
    // The left end of the level moves along with the blocked door, and the load test below expects
    // the same -8.5.
    EXPECT_FLOAT_EQ(w.FindAnyObject("Level End Left")->transform().position().x, -8.5f);
    EXPECT_FALSE(w.data->isOnCanvas);
    w.Downstairs();

    w.TakeItemAt("Axe Pick-Up", -6.2);
    EXPECT_TRUE(w.Flag(10));

    // The manhole: the marker game opens with the swings; a gold hit breaks it through.
    w.StandAt(-4.6);
    w.Tap("Manhole");
    w.Step();
    ASSERT_TRUE(w.Shown("Axe Game"));
    auto* marker = w.FindAnyObject("Marker")->GetComponent<game::UnlockingMechanicController>();
    // The tap is timed, not aimed: the wait stops while the marker is over gold, and the tap
    // follows with no step between. The point {5, 5} has no part in the choice.
    ASSERT_TRUE(w.RunUntil([marker] { return marker->placeName == "Gold"; }, 5));
    w.TapAt({5, 5});
    w.Step();
    EXPECT_TRUE(marker->hitGold);
    EXPECT_TRUE(w.Flag(29));
    w.StepSeconds(2.5);
    for (const char* piece : {"Broken Piece 1", "Broken Piece 2", "Broken Piece 3"}) EXPECT_TRUE(w.Shown(piece)) << piece;
    auto* manhole = w.FindAnyObject("Manhole")->GetComponent<game::InteractionController>();
    // The manhole that opened the axe game is now a way to another level, so the second tap on the
    // same object below loads First Cabin.
    EXPECT_EQ(manhole->_InteractionType, game::InteractionType::LoadLevel);
    EXPECT_FALSE(w.hero->anim->GetBool("Axe"));
    EXPECT_EQ(game::AudioData::Catalogue()->AxeOk->name(), "sfx-axe-chop");
    w.StepSeconds(1);
    w.Tap("Manhole");
    ASSERT_TRUE(w.RunUntil([&w] { return w.ActiveScene() == "First Cabin"; }, 10));
}

}  // namespace

namespace {

// Loaded after a moment, the hall looks as the moment left it.
TEST(CottageHallRun, ALoadAfterEachMomentShowsWhatItLeft) {
    // Each row's flags include those of the row before, as they would build up in play. The row's
    // two lists name what must be visible and what must be gone after the load.
    struct Row {
        const char* after;
        std::vector<int> flags;
        std::vector<const char*> shown, hidden;
    };
    const Row rows[] = {
        {"nothing yet", {}, {"Cage Talk", "Cage Door Closed", "Crying Zone", "Axe Out Of Reach", "Door To The Stairway"},
         {"Candle Zone", "Cage Door Opened", "Cageman Zone", "Axe Pick-Up", "Flashlight Pick-Up"}},
        {"the dialogue and the broken cage", {16, 18, 19},
         {"Cage Door Opened", "Candle Zone", "Broken Cage", "Cageman Whisper"},
         {"Cage Talk", "Cage Door Closed", "Crying Zone", "Creak Zone", "Cage Lock", "Paperman In The Corner"}},
        {"the cageman out, the candles out", {16, 17, 18, 19, 20, 21},
         {"Axe Pick-Up", "Head-Butt Zone"}, {"Axe On The Wall", "Axe Out Of Reach", "Cageman Zone"}},
        {"the head-butt", {16, 17, 18, 19, 20, 21, 8},
         {"Flashlight Pick-Up"}, {"Head-Butt Zone", "Candle 1", "Candle 2", "Candle 3", "Cageman", "Cageman Zone"}},
        {"the flashlight, the plank and the manhole", {16, 17, 18, 19, 20, 21, 8, 9, 10, 28, 29},
         {"Plank Across The Door", "Blocked Door", "Manhole Open"},
         {"Flashlight On The Bed", "Flashlight Pick-Up", "Door To The Stairway", "Door Candle Left", "Plank By The Door", "Axe Pick-Up"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.after);
        // The callback runs inside the constructor, so capturing row by reference is fine, and
        // each row gets a newly loaded hall.
        HallWorld w([&row](game::GameData& d) {
            for (int f : row.flags) d.steps[static_cast<std::size_t>(f)] = true;
        });
        for (const char* name : row.shown) EXPECT_TRUE(w.Shown(name)) << name;
        for (const char* name : row.hidden) EXPECT_FALSE(w.Shown(name)) << name;
        EXPECT_FALSE(w.data->isOnCanvas);
    }
    HallWorld after([](game::GameData& d) {
        // The flags of the cage and the candles are left out, so the manhole and the level's end
        // must be restored from the later flags alone.
        for (int f : {8, 9, 10, 28, 29}) d.steps[static_cast<std::size_t>(f)] = true;
    });
    auto* manhole = after.FindAnyObject("Manhole")->GetComponent<game::InteractionController>();
    EXPECT_EQ(manhole->_InteractionType, game::InteractionType::LoadLevel);
    EXPECT_EQ(manhole->NextSceneName, "First Cabin");
    EXPECT_FLOAT_EQ(after.FindAnyObject("Level End Left")->transform().position().x, -8.5f);
}

}  // namespace
