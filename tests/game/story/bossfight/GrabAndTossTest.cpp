// The third jump into Rovad's grab, the toss onto the planks and the
// fight's set-up; the set-up again on a reload, and not once the fight is over.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/combat/RovadControllerBossFight.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidRandomAnimationController.h"
#include "game/story/bossfight/GrabAndTossCutsceneController.h"
#include "game/story/bossfight/ZedidJumpGrabTossCutscene.h"
#include "tests/game/story/bossfight/BossWayInWorld.h"

using namespace boss_way_in_test;

namespace {

std::string State(BossWayInWorld& w, const std::string& name) {
    return std::string(w.On<engine::Animator>(name).CurrentState().name);
}

// What the fight's set-up leaves, to compare the live end with a reload.
struct FightLook {
    float heroX;
    bool rovadShown, cutsceneRovadShown, decisionsShown, fallingShown, musicShown, heroEnabled, randomIdle;
    float cameraOffsetX;
    bool cameraFollows;
    bool operator==(const FightLook&) const = default;
};
FightLook LookOfFight(BossWayInWorld& w) {
    auto& hero = w.On<game::PlayerController>("Zedid");
    return {hero.transform().position().x, w.Shown("Rovad"), w.Shown("Cutscene Rovad"),
            w.Shown("Boss Fight Decisions"), w.Shown("Falling Objects"), w.Shown("VFX And Music"), hero.enabled(),
            w.On<game::ZedidRandomAnimationController>("Zedid").enabled(),
            w.On<game::CameraController>("Main Camera").offsetFromTarget.x,
            !w.On<game::CameraController>("Main Camera").Disable};
}

TEST(GrabAndToss, TheJumpPlacesBothAtTheGapThenGrabTossAndTheFightSetUpOnTheClock) {
    FightLook live;
    {
        BossWayInWorld w("Boss Fight", {kDoorFlag, kScaleFlag, kAfterFightWalkFlag});
        w.StepSeconds(2);
        auto& hero = w.On<game::PlayerController>("Zedid");
        hero.transform().SetPosition({-39, 0.1f, 0});
        hero.FaceLeft();
        const float rovadY = w.Y("Cutscene Rovad");
        auto& camera = w.On<game::CameraController>("Main Camera");

        w.On<game::ZedidJumpGrabTossCutscene>("Third Jump Into The Grab").DoAction();
        EXPECT_TRUE(w.data->isOnCanvas);
        EXPECT_FALSE(BossWayInWorld::HudShown());
        EXPECT_TRUE(hero.IsRightFace);
        EXPECT_TRUE(hero.anim->GetBool("PreJump"));
        EXPECT_TRUE(camera.Disable);
        EXPECT_TRUE(hero.isOnEvent);

        // 0.5 s, the fade, 1 s: both at the gap, the hero facing left.
        w.StepSeconds(1.52);
        EXPECT_FALSE(hero.anim->GetBool("PreJump"));
        EXPECT_FLOAT_EQ(hero.transform().position().x, -40);
        EXPECT_FLOAT_EQ(hero.transform().position().y, 0.1f);
        EXPECT_FLOAT_EQ(w.X("Cutscene Rovad"), -39.03f);
        EXPECT_FLOAT_EQ(w.Y("Cutscene Rovad"), rovadY);
        EXPECT_FLOAT_EQ(camera.transform().position().x, -40);
        EXPECT_FALSE(hero.IsRightFace);
        EXPECT_FALSE(hero.enabled());
        EXPECT_FALSE(w.Shown("Cutscene Rovad"));
        EXPECT_FALSE(w.Flag(kThirdJumpFlag));

        w.StepSeconds(0.75);
        EXPECT_TRUE(w.Shown("Cutscene Rovad"));
        EXPECT_TRUE(w.Flag(kThirdJumpFlag));
        w.Step(2);
        EXPECT_EQ(State(w, "Cutscene Rovad"), "Grab");

        // The toss, 4.5 s after the grab.
        w.StepSeconds(4.4);
        EXPECT_FALSE(w.Shown("Planks Broken"));
        w.StepSeconds(0.15);
        EXPECT_TRUE(w.Shown("Planks Broken"));
        const auto& grab = w.On<game::GrabAndTossCutsceneController>("Grab And Toss");
        EXPECT_FLOAT_EQ(hero.transform().localScale().x, grab.playerScale.x);
        EXPECT_FLOAT_EQ(hero.transform().position().x, w.X("Toss Position Hero"));
        EXPECT_FLOAT_EQ(camera.transform().position().x, w.X("Toss Position Camera"));
        w.StepSeconds(0.3);
        EXPECT_EQ(State(w, "Zedid"), "Idle_Fear2");

        // 4.5 s, 5 s and the fade's second: the fight is set up and saved.
        w.StepSeconds(10.3);
        EXPECT_FALSE(w.Shown("Rovad"));
        w.StepSeconds(0.15);
        EXPECT_TRUE(w.Shown("Rovad"));
        EXPECT_FALSE(w.Flag(kAfterFightWalkFlag));
        EXPECT_TRUE(w.Flag(kFightSetUpFlag));
        EXPECT_TRUE(BossWayInWorld::Saved().steps[kFightSetUpFlag]);
        EXPECT_FALSE(BossWayInWorld::Saved().steps[kAfterFightWalkFlag]);
        EXPECT_EQ(w.On<game::RovadControllerBossFight>("Rovad").target.get(), &hero.transform());
        EXPECT_EQ(hero.PlayarBoundaries[0].get(), &w.Object("Lower Floor End Right").transform());
        EXPECT_EQ(hero.PlayarBoundaries[1].get(), &w.Object("Lower Floor End Left").transform());
        EXPECT_FALSE(hero.isOnEvent);
        live = LookOfFight(w);
        EXPECT_EQ(live, (FightLook{w.X("Hero Starting Position"), true, false, true, true, true, true, false, 3, true}));
        // He is free to move from the frame he is placed.
        EXPECT_NEAR(w.X("Rovad"), w.X("Rovad Starting Position"), 0.5);
        EXPECT_TRUE(w.data->isOnCanvas);
        w.StepSeconds(1);
        EXPECT_FALSE(w.data->isOnCanvas);
        EXPECT_FALSE(BossWayInWorld::HudShown());
    }
    // A reload with the set-up saved sets the fight up the same way, once.
    BossWayInWorld again("Boss Fight", {kDoorFlag, kScaleFlag, kThirdJumpFlag, kFightSetUpFlag, kAfterFightWalkFlag});
    again.Step(2);
    EXPECT_FALSE(again.Flag(kAfterFightWalkFlag));
    EXPECT_EQ(LookOfFight(again), live);
    EXPECT_FALSE(again.Shown("Third Jump Into The Grab"));
    EXPECT_FALSE(again.Shown("Third Jump"));
    EXPECT_TRUE(again.Shown("Third Jump Crossed"));
    auto& hero = again.On<game::PlayerController>("Zedid");
    hero.transform().SetPosition({-5, 0, 0});
    again.StepSeconds(1);
    EXPECT_FLOAT_EQ(hero.transform().position().x, -5);
}

TEST(GrabAndToss, OnceTheFightIsOverTheSetUpOnlyPutsItselfAway) {
    BossWayInWorld w("Boss Fight", {kFightSetUpFlag, kFightOverFlag, kAfterFightWalkFlag});
    w.Step(2);
    EXPECT_FALSE(w.Shown("Grab And Toss"));
    EXPECT_FALSE(w.Shown("Rovad"));
    EXPECT_FALSE(w.Shown("Boss Fight Decisions"));
    EXPECT_FALSE(w.Shown("Falling Objects"));
    EXPECT_TRUE(w.Flag(kAfterFightWalkFlag));
    EXPECT_FLOAT_EQ(w.On<game::CameraController>("Main Camera").offsetFromTarget.x, 2);
}

// The routine runs once a scene: a second start of it changes nothing.
TEST(GrabAndToss, ASecondStartOfTheCutsceneIsIgnored) {
    BossWayInWorld w("Boss Fight", {kDoorFlag, kScaleFlag});
    w.StepSeconds(2);
    auto& grab = w.On<game::GrabAndTossCutsceneController>("Grab And Toss");
    grab.StartCutscene(true);
    EXPECT_TRUE(w.data->isOnCanvas);
    w.StepSeconds(8);
    grab.StartCutscene(true);
    w.StepSeconds(7.4);
    EXPECT_TRUE(w.Shown("Rovad"));
    auto& hero = w.On<game::PlayerController>("Zedid");
    hero.transform().SetPosition({-5, 0, 0});
    w.StepSeconds(12);
    // The fight is on and may shove him; a second set-up would put him back at -2.
    EXPECT_NEAR(hero.transform().position().x, -5, 0.5);
}

// Missing links are logged and their steps skipped; the fight is still set
// up and the hero given back on time.
TEST(GrabAndToss, WithoutItsCameraOrStagesTheCutsceneStillEndsInTheFight) {
    BossWayInWorld w("Boss Fight", {kDoorFlag, kScaleFlag});
    w.StepSeconds(2);
    auto& grab = w.On<game::GrabAndTossCutsceneController>("Grab And Toss");
    grab.cinematicCamera = nullptr;
    grab.jumpAndGrabMidAir = nullptr;
    grab.tossToPlanks = nullptr;
    grab.StartCutscene(true);
    w.StepSeconds(16.4);
    EXPECT_TRUE(w.Shown("Rovad"));
    EXPECT_TRUE(w.Flag(kFightSetUpFlag));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.On<game::PlayerController>("Zedid").enabled());
    EXPECT_EQ(w.CountLog("stage; skipped"), 2);
    EXPECT_EQ(w.CountLog("the shake is skipped"), 2);
}

}  // namespace
