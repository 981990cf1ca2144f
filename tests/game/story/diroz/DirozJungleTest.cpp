// Diroz wakes in the jungle, and the soldier on the road gives her the car
// keys, with or without her water.
#include <gtest/gtest.h>

#include <algorithm>


#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/narrative/ChoiceDialogueSystem.h"
#include "game/narrative/ConversationObject.h"
#include "game/services/VolumeControl.h"
#include "game/story/diroz/DirozSoldierWaterPostAction.h"
#include "tests/game/story/diroz/DirozTestWorld.h"

using namespace diroz_test;
using game::DialogueInteractionController;

namespace {

// Plays the jungle chapter's two sequences in the shipped scene: the waking, which ends in a
// checkpoint, and the soldier's talk, which ends with the car keys. The soldier's tests share one
// fixture that starts after the intro, and they part at the water: given, kept or never found.
// Each road runs through its own dialogue panel, and the step flags and inventory are checked
// between panels because the order of these changes matters.
const std::string kWater = "بطری آب";
const std::string kCarKeys = "سوییچ ماشین پلیس";

TEST(DirozIntro, WakesHerTakesTheCameraAndSavesTheChaptersFirstCheckpoint) {
    DirozWorld w("Diroz Jungle");
    // The respawn point and facing start at values the intro must overwrite, so finding 0 and true
    // later proves that it reset them.
    w.data->RespawnPoint = 3;
    w.data->FaceRight = false;
    w.Step(2);
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_EQ(engine::Camera::Main()->orthographicSize, 3);
    EXPECT_TRUE(w.On<engine::AudioSource>("Intro Music").isPlaying());
    EXPECT_FALSE(w.Flag(kIntroFlag));

    ASSERT_TRUE(w.RunUntil([&] { return w.Flag(kIntroFlag); }, 10));
    EXPECT_EQ(w.data->CurrentSceneName, "Diroz Jungle");
    EXPECT_EQ(w.data->RespawnPoint, 0);
    EXPECT_TRUE(w.data->FaceRight);
    // The saved copy is checked apart from the live data. It must already hold the intro flag, so
    // the flag has to be set before the save is written, or a load would play the intro again.
    const game::GameDataBinary saved = DirozWorld::Saved();
    EXPECT_EQ(saved.CurrentSceneName, "Diroz Jungle");
    EXPECT_EQ(saved.RespawnPoint, 0);
    EXPECT_TRUE(saved.FaceRight);
    EXPECT_TRUE(saved.steps[kIntroFlag]);
    w.Step(2);
    EXPECT_FALSE(w.data->isOnCanvas) << "the sequence's own last step gives the game back";
}

// The camera size of 4.5 is the scene's normal view, against the 3 that the running intro sets.
TEST(DirozIntro, IsOverForGoodOnceItsFlagIsSet) {
    DirozWorld w("Diroz Jungle", 1.0 / 60, [](game::GameData& d) { d.steps[kIntroFlag] = true; });
    w.StepSeconds(1);
    EXPECT_FALSE(w.Shown("Intro Music"));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_EQ(engine::Camera::Main()->orthographicSize, 4.5f);
    EXPECT_FALSE(w.SawLog("Wake Up"));
}

// The soldier's scene, played as its dialogues' ends play it: the menu,
// the talk after it, then the water's road.
struct Soldier : DirozWorld {
    explicit Soldier(bool water)
        : DirozWorld("Diroz Jungle", 1.0 / 60, [water](game::GameData& d) {
              d.steps[kIntroFlag] = true;
              if (water) d.AddItem(kWater);
          }) {
        script = &On<game::DirozSoldierWaterPostAction>("Soldier Script");
        StepSeconds(1.5);  // past the scene's fade-in, which takes the taps while it lasts
    }
    void ThroughTheMenuAndTheTalk() {
        // Starts the script as the player's talk would, closes the menu and finishes the talk that
        // follows. A failed ASSERT leaves only this helper, so the calling test goes on and fails
        // at its own next check.
        script->DoAction();
        Step();
        ASSERT_TRUE(Shown("Soldier Menu"));
        On<game::ChoiceDialogueSystem>("Soldier Menu").Close();
        Step();
        EXPECT_FALSE(Shown("Soldier Menu"));
        ASSERT_TRUE(FinishDialogue("After Choices Dialogue Panel"));
        Step();
    }
    // Returns the conversation now set on the closing panel. The tests compare this pointer before
    // and after a choice to see whether the script has swapped the talk.
    const game::ConversationObject* Closing() {
        return On<DialogueInteractionController>("Finished Dialogue Panel").conversation.get();
    }
    game::DirozSoldierWaterPostAction* script = nullptr;
};

// The flag is set and the water removed when the first dialogue ends, but the keys come only after
// the closing one. The check between the two dialogues pins that order.
TEST(DirozSoldier, GivingTheWaterRemovesItBeforeTheKeysComeAndTheKeysGiveTheGameBack) {
    Soldier w(true);
    const game::ConversationObject* given = w.Closing();
    w.ThroughTheMenuAndTheTalk();
    ASSERT_TRUE(w.Shown("Water Pop-Up"));
    EXPECT_TRUE(w.script->popUpActive);
    w.Tap("Give Water");
    EXPECT_FALSE(w.Shown("Water Pop-Up"));
    ASSERT_TRUE(w.FinishDialogue("Has Water Dialogue Panel"));
    w.Step();
    EXPECT_TRUE(w.Flag(kSoldierFlag));
    EXPECT_FALSE(w.Holds(kWater));
    EXPECT_FALSE(w.Holds(kCarKeys));
    // Giving the water keeps the conversation the panel came with; the other two roads replace it.
    EXPECT_EQ(w.Closing(), given);
    ASSERT_TRUE(w.FinishDialogue("Finished Dialogue Panel"));
    w.Step(2);
    EXPECT_TRUE(w.Holds(kCarKeys));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.On<game::VolumeControl>("Soldier Dialogue Music").stopFade);

    // The closing talk's end comes again: no second pair of keys, no pop-up.
    w.script->DoAction();
    w.Step();
    // The inventory is a plain list that could hold the same id twice, so the keys are counted and
    // not just looked for.
    EXPECT_EQ(std::count(w.data->itemIds.begin(), w.data->itemIds.end(), kCarKeys), 1);
    EXPECT_FALSE(w.Shown("Water Pop-Up"));
}

TEST(DirozSoldier, KeepingTheWaterPlaysTheClosingTalksOtherConversation) {
    Soldier w(true);
    w.ThroughTheMenuAndTheTalk();
    w.Tap("Keep Water");
    // The swap is checked with no frame after the tap, so it happens in the button's own handler,
    // before the closing panel opens.
    EXPECT_NE(w.Closing()->name().find("Finished2"), std::string::npos);
    ASSERT_TRUE(w.FinishDialogue("Has Not Water Dialogue Panel"));
    w.Step();
    EXPECT_TRUE(w.Shown("Finished Dialogue Panel"));
    EXPECT_FALSE(w.Shown("Water Pop-Up")) << "the pop-up comes once";
    ASSERT_TRUE(w.FinishDialogue("Finished Dialogue Panel"));
    w.Step(2);
    EXPECT_TRUE(w.Holds(kCarKeys));
}

// This road needs two talks. The first sets only its own flag and stops short of the closing
// panel; the second finds that flag, skips the menu's road and opens the closing talk with the
// other conversation.
TEST(DirozSoldier, WithoutWaterSheIsToldOnceAndTheNextTalkGivesTheKeys) {
    Soldier w(false);
    const game::ConversationObject* given = w.Closing();
    w.ThroughTheMenuAndTheTalk();
    EXPECT_FALSE(w.Shown("Water Pop-Up"));
    ASSERT_TRUE(w.FinishDialogue("Cannot Find Water Dialogue Panel"));
    w.Step();
    EXPECT_TRUE(w.Flag(kCannotFindFlag));
    EXPECT_FALSE(w.Shown("Finished Dialogue Panel"));

    w.script->DoAction();  // she talks to him again
    w.Step();
    EXPECT_TRUE(w.Shown("Finished Dialogue Panel"));
    EXPECT_NE(w.Closing(), given);
    ASSERT_TRUE(w.FinishDialogue("Finished Dialogue Panel"));
    w.Step(2);
    EXPECT_TRUE(w.Holds(kCarKeys));
    EXPECT_TRUE(w.Flag(kSoldierFlag));
}

// The setup gives her no keys, so their absence after DoAction shows that a finished scene hands
// out nothing.
TEST(DirozSoldier, OnceOverTheSoldierHasNothingMoreToSay) {
    DirozWorld w("Diroz Jungle", 1.0 / 60, [](game::GameData& d) {
        d.steps[kIntroFlag] = true;
        d.steps[kSoldierFlag] = true;
    });
    w.StepSeconds(0.5);
    w.On<game::DirozSoldierWaterPostAction>("Soldier Script").DoAction();
    w.Step();
    EXPECT_FALSE(w.Shown("Soldier Menu"));
    EXPECT_FALSE(w.Holds(kCarKeys));
}

}  // namespace
