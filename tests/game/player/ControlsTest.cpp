// The on-screen buttons and the keys, as press and release scripts.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/combat/PlayerAimController.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/MovementButtons.h"
#include "game/player/PlayerController.h"
#include "tests/game/player/HeroTestWorld.h"

using namespace engine;
using game::GameEventManager;
using game::MovementButtons;
using game::PlayerController;
using game::PlayerStatus;
using hero_test::HeroWorld;

namespace {

// Puts the HUD and the hero into a new world for each test and runs one frame, so a script starts
// with him standing. The world is a member and is built before the constructor's body spawns
// anything into it; hero and the buttons belong to it and must not be used beyond it.
class ControlsTest : public ::testing::Test {
protected:
    ControlsTest() {
        w.Spawn("CommonCanvas");
        w.Spawn("Hero");
        hero = w.Hero();
        w.Step();
    }
    MovementButtons& Button(const char* name) {
        return *GameObject::Find(std::string("CommonCanvas(Clone)/Movement Panel/") + name)->GetComponent<MovementButtons>();
    }
    // Calls the button's handler directly, without the screen or a hit test; the last test covers
    // that path.
    void Press(const char* name) { Button(name).OnPointerDown(data); }
    void Release(const char* name) { Button(name).OnPointerUp(data); }
    // Both parts must be enabled, since either could be switched without the other.
    bool Offered(const char* name) {
        MovementButtons& b = Button(name);
        return b.image->enabled() && b.button->enabled();
    }

    HeroWorld w;
    PlayerController* hero = nullptr;
    PointerEventData data;
};

}  // namespace

// The releases change his status inside the call, so they are checked before the next frame. Speed
// and the run button's visibility follow on the frame after. With right still held, letting go of
// run drops him to walking and not to idle.
TEST_F(ControlsTest, HoldRightThenRunThenLetGoOfEach) {
    Press("Right Button");
    w.Step();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::walk);
    EXPECT_TRUE(Offered("Run Button"));
    Press("Run Button");
    w.Step();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::run);
    Release("Run Button");
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::walk);
    w.Step();
    EXPECT_FLOAT_EQ(hero->CurrentVelocity, hero->WalkSpeed);
    Release("Right Button");
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::idle);
    w.Step();
    EXPECT_FALSE(Offered("Run Button"));
}

TEST_F(ControlsTest, RunButtonFollowsFacingAndKeepsItsButtonDuringARun) {
    MovementButtons& run = Button("Run Button");
    Press("Left Button");
    w.Step();
    EXPECT_EQ(run.image->sprite, run.runLeftSprite);
    Press("Run Button");
    w.Step();
    EXPECT_TRUE(Offered("Run Button"));
    // Left is still held here, and the later press decides the facing. The picture must change
    // even though he is already running.
    Press("Right Button");
    w.Step();
    EXPECT_EQ(run.image->sprite, run.runRightSprite);
}

// While the lantern is lit (no run) the run button is not offered, but
// Left Shift still starts a run from the keyboard.
TEST_F(ControlsTest, LitLanternHidesRunButtonButNotTheRunKey) {
    hero->UseLantern();
    // Time for the lantern to be lit; the bool is asserted because the rest of the test depends on
    // it.
    w.StepSeconds(0.3);
    ASSERT_TRUE(hero->anim->GetBool("Lantern"));
    w.HoldKey(Key::D);
    w.Step();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::walk);
    EXPECT_FALSE(Offered("Run Button"));
    w.HoldKey(Key::LeftShift);
    w.Step();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::run);
    // D is still held, so he falls back to walking instead of stopping.
    w.ReleaseKey(Key::LeftShift);
    w.Step();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::walk);
}

TEST_F(ControlsTest, ReleasingAMoveButtonWhileExhaustedKeepsHimExhausted) {
    Press("Right Button");
    hero->CurrentEnergyTime = 0;
    hero->NoEnergyNow();
    Release("Right Button");
    // Released without having been pressed: a stray release must not end the exhaustion either.
    Release("Run Button");
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::noEnergy);
}

// Letting go of A while D is still held stops him; D must be pressed again.
TEST_F(ControlsTest, KeysLetGoOfOneDirectionStops) {
    w.HoldKey(Key::D);
    w.Step();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::walk);
    EXPECT_TRUE(hero->IsRightFace);
    w.HoldKey(Key::A);
    w.Step();
    EXPECT_FALSE(hero->IsRightFace);
    w.ReleaseKey(Key::A);
    w.Step();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::idle);
    // D has been down all along. Half a second shows that a key already held is not taken up again
    // later.
    w.StepSeconds(0.5);
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::idle);
    w.ReleaseKey(Key::D);
    w.Step();
    // The right arrow stands in for D, which shows that either key starts a walk to the right.
    w.HoldKey(Key::RightArrow);
    w.Step();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::walk);
    // Shift with no direction held ends in Idle.
    w.HoldKey(Key::LeftShift);
    w.Step();
    ASSERT_EQ(hero->_PlayerStatus, PlayerStatus::run);
    // Both keys go up before the same frame, so he ends in idle and does not stay in a walk.
    w.ReleaseKey(Key::RightArrow);
    w.ReleaseKey(Key::LeftShift);
    w.Step();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::idle);
}

TEST_F(ControlsTest, LanternAndAimButtonsAreOfferedByTheirStepFlagsFromIdle) {
    MovementButtons& lantern = Button("Lantern Button");
    MovementButtons& aim = Button("Aim Button");
    // A frame with both flags still off, to show that standing idle is not enough for either
    // button.
    w.Step();
    EXPECT_FALSE(Offered("Lantern Button"));
    EXPECT_FALSE(Offered("Aim Button"));
    // Each button names its own flag through its index field, so the test follows the prefab's
    // setting instead of fixing a number.
    w.data->steps[static_cast<std::size_t>(lantern.stepIndexLantern)] = true;
    w.data->steps[static_cast<std::size_t>(aim.stepIndexGun)] = true;
    w.Step();
    EXPECT_TRUE(Offered("Lantern Button"));
    EXPECT_TRUE(Offered("Aim Button"));
    EXPECT_EQ(lantern.image->sprite, lantern.lanternDefault);
    Press("Lantern Button");
    w.StepSeconds(0.3);
    EXPECT_EQ(lantern.image->sprite, lantern.lanternOff);
    // Walking hides both buttons although their flags stay set.
    Press("Right Button");
    w.Step();
    EXPECT_FALSE(Offered("Lantern Button"));
    EXPECT_FALSE(Offered("Aim Button"));
}

// Aim while the lit lantern is in hand from idle: the lantern goes out and
// the pistol aims in the same press.
TEST_F(ControlsTest, AimPressPutsTheLanternOutAndAims) {
    auto* pistol = hero->gameObject().AddComponent<game::PlayerAimController>();
    Press("Aim Button");
    EXPECT_TRUE(pistol->startAiming) << "without a lit lantern it only aims";
    // A second Aim takes the aiming back. The check after it matters, because startAiming left on
    // would make the final expectation pass without the press.
    pistol->Aim();
    ASSERT_FALSE(pistol->startAiming);
    hero->UseLantern();
    w.StepSeconds(0.3);
    ASSERT_TRUE(hero->anim->GetBool("Lantern"));
    // No frame runs between this press and the checks, so the lantern goes out and the aiming
    // starts within the one call.
    Press("Aim Button");
    EXPECT_FALSE(hero->anim->GetBool("Lantern"));
    EXPECT_TRUE(pistol->startAiming);
}

TEST_F(ControlsTest, PanelSlidesAwayInTheModalStateAndTheMaskFollowsTheMovementEvents) {
    // The button's animator is the one that slides the panel. The events reach it within the call,
    // so no frame is stepped, and "down" and "up" are swapped together so that one is on at a
    // time.
    Animator& panel = *Button("Right Button").animator;
    GameEventManager::OnIsOnCanvas();
    EXPECT_TRUE(panel.GetBool("down"));
    EXPECT_FALSE(panel.GetBool("up"));
    GameEventManager::OnIsOffCanvas();
    EXPECT_FALSE(panel.GetBool("down"));
    EXPECT_TRUE(panel.GetBool("up"));

    Image& mask = *GameObject::Find("CommonCanvas(Clone)/Movement Panel/Buttons Mask")->GetComponent<Image>();
    EXPECT_FALSE(mask.enabled());
    GameEventManager::OnMovementsDisable();
    EXPECT_TRUE(mask.enabled());
    GameEventManager::OnMovementsEnable();
    EXPECT_FALSE(mask.enabled());
}

// A real press on the screen reaches the right button through the UI.
TEST_F(ControlsTest, PointerOnTheRightButtonWalksTheHero) {
    RectTransform* rect = dynamic_cast<RectTransform*>(&Button("Right Button").transform());
    ASSERT_NE(rect, nullptr);
    auto corners = rect->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the button.
    const Vector2 centre{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    // Fed in as input, so the UI has to find the button under this point by itself. The press
    // lasts through the frames below until the pointer goes up at the same place.
    w.input().FeedPointerDown(centre);
    w.StepSeconds(0.5);
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::walk);
    EXPECT_GT(hero->transform().position().x, 0);
    w.input().FeedPointerUp(centre);
    w.Step();
    EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::idle);
}
