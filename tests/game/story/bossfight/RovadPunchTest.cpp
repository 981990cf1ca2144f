// The hero punches the dazed Rovad, talks with Diroz, takes Rovad's hand
// and walks on with her; and the arena restored after the final punch.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/InteractionController.h"
#include "game/player/InventoryController.h"
#include "game/player/NPCFollowController.h"
#include "game/world/UnlockingMechanicController.h"
#include "game/story/common/FindInventory.h"
#include "tests/game/story/bossfight/BossWayInWorld.h"
#include "tests/game/story/bossfight/CrossbowAndPunchTestWorld.h"

using namespace crossbow_test;
using engine::Vector3;

namespace {

bool Near(const Vector3& a, const Vector3& b) {
    return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
}

// Rovad stands dazed with the punch on him, as the last moment leaves him.
void Dazed(CrossbowWorld& w) {
    w.rovad->SetEnabled(false);
    w.decision->SetEnabled(false);
    w.rovad->Graph()->Play("Rovad_Last moment_Idle");
    w.Object("Punch Rovad").SetActive(true);
    w.hero->transform().SetPosition({4.5f, 0, 0});
    if (w.hero->IsRightFace) w.hero->FlipPlayerFace();
    w.Step(2);
}

void Tap(CrossbowWorld& w) { w.TapAt({200, 200}); }

TEST(RovadPunch, TheTapOnRovadTakesThePunchingStanceAndEveryTapOfTheGameIsOnePunch) {
    CrossbowWorld w;
    Dazed(w);
    w.Tap("Punch Rovad");
    EXPECT_TRUE(w.Modal());
    EXPECT_FALSE(w.Shown("Punch Rovad"));
    EXPECT_TRUE(w.hero->IsRightFace);
    EXPECT_TRUE(Near(w.hero->transform().position(), w.At("Punching Position")));
    EXPECT_EQ(w.HeroState(), "Zedid_Punch_Idle");
    EXPECT_EQ(w.RovadState(), "Rovad_Punch_Idle");
    ASSERT_TRUE(w.Shown("Punching Game"));
    for (int punch = 0; punch < 3; ++punch) {
        SCOPED_TRACE(testing::Message() << "punch " << punch);
        Tap(w);
        EXPECT_EQ(w.HeroState(), "Zedid_Punch");
        EXPECT_EQ(w.RovadState(), "Rovad_Punch");
        // No tap, no punch: both are back in their stance.
        w.StepSeconds(2.5);
        EXPECT_EQ(w.HeroState(), "Zedid_Punch_Idle");
        EXPECT_EQ(w.RovadState(), "Rovad_Punch_Idle");
    }
    EXPECT_FALSE(w.Flag(kPunchFlag));
}

TEST(RovadPunch, TheFinalPunchMarksTheFightOverThenPlacesBothForTheTalkWhichGivesTheInventoryBack) {
    CrossbowWorld w;
    Dazed(w);
    w.Tap("Punch Rovad");
    // The game's win.
    auto& game = w.On<game::UnlockingMechanicController>("Marker");
    ASSERT_EQ(game.postAction.get(), w.punch);
    w.punch->DoAction();
    w.punch->DoAction();
    w.Step();
    EXPECT_EQ(w.HeroState(), "Zedid_Punch_Final");
    EXPECT_EQ(w.RovadState(), "Rovad_Punch_Final");
    EXPECT_TRUE(w.On<engine::AudioSource>("Punch Sound").isPlaying());
    w.StepSeconds(4.85);
    EXPECT_FALSE(w.Flag(kPunchFlag));
    w.StepSeconds(0.2);
    EXPECT_TRUE(w.Flag(kPunchFlag));

    w.StepSeconds(1);
    EXPECT_TRUE(Near(w.hero->transform().position(), w.At("Zedid After The Punch")));
    EXPECT_FALSE(w.hero->IsRightFace);
    EXPECT_EQ(w.HeroState(), "Idle");
    auto& diroz = w.On<game::NPCFollowController>("Diroz With The Crossbow");
    EXPECT_TRUE(Near(diroz.transform().position(), w.At("Diroz After The Punch")));
    EXPECT_EQ(w.DirozState(), "Idle");
    EXPECT_FALSE(diroz.enabled());
    EXPECT_TRUE(diroz.isOnEvent);
    EXPECT_EQ(diroz.player.get(), &w.hero->transform());
    EXPECT_TRUE(w.Shown("Rovad's Knife"));
    EXPECT_TRUE(w.Shown("Rovad's Hand"));
    EXPECT_FALSE(w.Shown("After The Punch Dialogue Panel"));

    w.StepSeconds(1);
    auto& talk = w.On<game::DialogueInteractionController>("After The Punch Dialogue Panel");
    ASSERT_TRUE(w.Shown("After The Punch Dialogue Panel"));
    game::InventoryController* inventory = game::FindInventory();
    ASSERT_NE(inventory, nullptr);
    inventory->InventoryButtonSetActive(false);
    ASSERT_TRUE(w.ReadThrough(talk));
    w.Step();
    EXPECT_TRUE(inventory->InventoryButton->activeSelf());
    EXPECT_FALSE(w.Modal());
}

TEST(RovadPunch, TakingRovadsHandWalksOnWithDirozAndSavesTheWalkOnState) {
    CrossbowWorld w;
    w.punch->SetUpForDialogue();
    w.data->RespawnPoint = 3;
    w.data->FaceRight = true;
    // Without the knife the hand stays where it is.
    w.hero->transform().SetPosition(w.At("Rovad's Hand"));
    w.Step(2);
    w.Tap("Rovad's Hand");
    w.StepSeconds(1.5);
    EXPECT_FALSE(w.Modal());
    EXPECT_FALSE(w.Flag(kDirozFollowsFlag));

    // The knife put to his hand: the want's hook.
    w.On<game::InteractionController>("Rovad's Hand").SatisfiyCondition();
    w.punch->RovadHandObtained();
    EXPECT_TRUE(w.Modal());
    w.StepSeconds(1.05);
    const Vector3 near = w.At("Near The Elevator");
    EXPECT_TRUE(Near(w.hero->transform().position(), near));
    EXPECT_FALSE(w.hero->IsRightFace);
    auto& diroz = w.On<game::NPCFollowController>("Diroz With The Crossbow");
    EXPECT_TRUE(Near(diroz.transform().position(), near - Vector3{1.5f, 0, 0}));
    EXPECT_TRUE(diroz.enabled());
    EXPECT_FALSE(diroz.isOnEvent);
    EXPECT_EQ(diroz.player.get(), &w.hero->transform());
    ASSERT_EQ(w.hero->PlayarBoundaries.size(), 2u);
    EXPECT_EQ(w.hero->PlayarBoundaries[0].get(), &w.Object("New Right Boundary").transform());
    EXPECT_EQ(w.hero->PlayarBoundaries[1].get(), &w.Object("New Left Boundary").transform());
    EXPECT_FALSE(w.Shown("Left Side Block"));
    EXPECT_TRUE(w.On<engine::SpriteRenderer>("Left Side Wall").enabled());
    EXPECT_TRUE(w.On<engine::SpriteRenderer>("Left Side Elevator Door").enabled());
    EXPECT_TRUE(w.Modal());

    // The HUD back after 1 s, then a frame and half a second before the hand and the save.
    w.StepSeconds(1.05);
    EXPECT_FALSE(w.Modal());
    EXPECT_FALSE(w.data->HasItem("دست روود"));
    w.StepSeconds(0.55);
    EXPECT_TRUE(w.data->HasItem("دست روود"));
    EXPECT_TRUE(w.Flag(kPunchFlag));
    EXPECT_TRUE(w.Flag(kDirozFollowsFlag));
    const game::GameDataBinary saved = w.Saved();
    EXPECT_EQ(saved.RespawnPoint, 0);
    EXPECT_FALSE(saved.FaceRight);
    EXPECT_TRUE(saved.steps[kDirozFollowsFlag]);
    EXPECT_TRUE(saved.steps[kPunchFlag]);
}

// Live then reloaded, the level has the same bounds; the walk-on is not replayed.
TEST(RovadPunch, RestoredAfterTheFinalPunchTheNewBoundsAndTheSoundHookComeBackButNotTheWalkOn) {
    CrossbowWorld w({.flags = {kPunchFlag}});
    ASSERT_EQ(w.hero->PlayarBoundaries.size(), 2u);
    EXPECT_EQ(w.hero->PlayarBoundaries[0].get(), &w.Object("New Right Boundary").transform());
    EXPECT_EQ(w.hero->PlayarBoundaries[1].get(), &w.Object("New Left Boundary").transform());
    EXPECT_TRUE(w.On<engine::AudioSource>("Punch Sound").isPlaying());
    EXPECT_TRUE(w.Shown("Left Side Block"));
    EXPECT_FALSE(w.Shown("Diroz With The Crossbow"));
    EXPECT_FALSE(w.Modal());
    // The game no longer punches.
    w.Object("Punching Game").SetActive(true);
    w.Step();
    Tap(w);
    EXPECT_NE(w.HeroState(), "Zedid_Punch");
}

}  // namespace

// The shipped arena after the punch, as a player meets it: the talk is read
// by taps on its Continue button, and the knife dragged from the backpack
// reaches the want over Rovad's hand.
namespace {

using boss_way_in_test::BossWayInWorld;

TEST(RovadPunchInTheArena, TheTalkAfterThePunchIsReadByTapsOnItsContinueButton) {
    BossWayInWorld w("Boss Fight", {boss_way_in_test::kFightSetUpFlag});
    w.StepSeconds(2);
    auto& talk = w.On<game::DialogueInteractionController>("After The Punch Dialogue Panel");
    talk.gameObject().SetActive(true);
    ASSERT_TRUE(w.RunUntil(
        [&] {
            if (w.FindAnyObject("Continue Button")) w.Tap("Continue Button");
            return talk.hasDialogueFinished;
        },
        30));
}

// The pointer is over the first collider under it: nothing but the want may
// lie under its middle, or the dragged knife is never offered to it.
TEST(RovadPunchInTheArena, NothingButTheKnifeWantLiesUnderItsMiddle) {
    BossWayInWorld w("Boss Fight", {boss_way_in_test::kFightSetUpFlag});
    w.StepSeconds(2);
    w.Object("Rovad's Hand").SetActive(true);
    w.Step();
    const engine::Vector3 at = w.Object("Knife Want").transform().position();
    for (const engine::Collider* under :
         engine::Physics2D::OverlapPointAll({at.x, at.y}, engine::LayerMask::Everything()))
        EXPECT_EQ(under->gameObject().name, "Knife Want");
}

}  // namespace
