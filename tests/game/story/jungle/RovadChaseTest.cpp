// Rovad's chase through the jungle: the Virizi cutscene that lets him loose,
// its replay after a death, the stone trap that stops him and the stealth
// hunt near the factory.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/Camera.h"
#include "game/combat/RovadAttackDodgeController.h"
#include "game/combat/RovadController.h"
#include "game/player/GameOverController.h"
#include "game/player/PlayerController.h"
#include "game/story/jungle/RovadSecondTriggerPostAction.h"
#include "game/story/jungle/RovadViriziCutscenePostAction.h"
#include "game/story/jungle/StealthRovadKillsZedidPostAction.h"
#include "game/story/jungle/StoneTrapTriggerPostAction.h"
#include "tests/game/story/jungle/JungleSceneWorld.h"

using namespace engine;
using namespace jungle_test;
using game::RovadController;

namespace {

// Follows Rovad through the Virizi cutscene, the stone trap and the stealth hunt, and checks what
// a load shows after each. Step flags carry the state: the condition flag without the Virizi flag
// replays the cutscene, and the hunt flag without the hunt-over flag puts the hunters back. The
// tests call the post actions directly and then step time to just before and just after an event.
// The cutscene hands its new chaser to the trap and the dodge zone, so a trap test that skips it
// must supply a Rovad itself.
game::RovadViriziCutscenePostAction& Cutscene(JungleWorld& w) {
    return w.On<game::RovadViriziCutscenePostAction>("Virizi Cutscene");
}

TEST(ViriziCutscene, RovadKillsViriziThenChasesTheHeroWithTheChaseSpeeds) {
    JungleWorld w;
    w.Settle();
    // Starts at 3 so that the move to 4 can be seen.
    w.data->RespawnPoint = 3;
    auto& cutscene = Cutscene(w);
    cutscene.DoAction();
    EXPECT_EQ(w.data->RespawnPoint, 4) << "the first run moves the respawn point";
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Shown("Cutscene Rovad"));
    EXPECT_NEAR(w.Object("Cutscene Rovad").transform().position().x, 28, 0.01f);
    // The camera changes about 1 s in and the kill follows about 1 s later; the extra 0.05 s puts
    // both checks just past the event.
    w.StepSeconds(1.05);
    EXPECT_FALSE(w.Shown("Main Camera"));
    EXPECT_TRUE(w.Shown("Virizi Camera"));
    w.StepSeconds(1.0);
    EXPECT_TRUE(w.On<Animator>("Virizi").GetBool("Death"));
    EXPECT_TRUE(w.On<Animator>("Cutscene Rovad").GetBool("Kill Virizi"));
    // The Rovad in the cutscene is not the one that chases: no active controller may exist until
    // the cutscene is over.
    EXPECT_EQ(FindFirst<RovadController>(), nullptr);

    // Virizi's death animation ends the cutscene; the chase starts 3 s later.
    ASSERT_TRUE(w.RunUntil([&] { return w.Flag(kViriziFlag); }, 10));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_NEAR(w.HeroX(), 24.5f, 0.3f);
    EXPECT_EQ(w.hero->deathRetry.respawnPoint, 4);
    // A death clears the Virizi flag but leaves the condition flag set. That pair, together with
    // respawn point 4, is the state the retry test below loads, and it is what makes the cutscene
    // play again.
    EXPECT_EQ(w.hero->deathRetry.stepsToFalse, std::vector<int>{kViriziFlag});
    EXPECT_TRUE(w.hero->isThreatened);
    EXPECT_TRUE(w.Flag(kViriziConditionFlag));
    EXPECT_TRUE(w.Shown("Main Camera"));
    EXPECT_FALSE(w.Shown("Virizi"));
    EXPECT_EQ(w.FindAnyObject("Cutscene Rovad"), nullptr);
    EXPECT_TRUE(w.Shown("Rovad Teleports"));
    EXPECT_TRUE(w.Shown("Stone Trap Approach"));
    EXPECT_TRUE(w.Shown("Rovad Dodge Zone"));
    RovadController* chaser = FindFirst<RovadController>();
    ASSERT_NE(chaser, nullptr);
    EXPECT_FLOAT_EQ(chaser->followSpeed, 2.2f);
    EXPECT_FLOAT_EQ(chaser->walkSpeedMultiplier, 1.5f);
    // The multiplier is checked in the animation graph as well, since the field alone would not
    // show that the walk animation got it.
    EXPECT_FLOAT_EQ(chaser->Graph()->GetFloat("Walk2_Speed_Mult"), 1.5f);
    // Both scripts need the Rovad created just now; without the reference the trap would skip his
    // dissolve.
    EXPECT_EQ(w.On<game::StoneTrapTriggerPostAction>("Stone Trap Script").rovad.get(), chaser);
    EXPECT_EQ(w.On<game::RovadAttackDodgeController>("Rovad Dodge Zone").rovad.get(), chaser);
}

TEST(ViriziCutscene, ARetryReplaysTheCutsceneASecondAfterTheStartWithoutMovingTheRespawnPoint) {
    JungleWorld w([](game::GameData& d) {
        d.steps[kViriziConditionFlag] = true;
        d.RespawnPoint = 4;
    });
    // The hero is held from the load until the replay begins about 1 s later, so he cannot walk
    // off in between.
    EXPECT_FALSE(w.hero->enabled());
    w.StepSeconds(0.9);
    EXPECT_FALSE(w.Shown("Cutscene Rovad"));
    w.StepSeconds(0.2);
    EXPECT_TRUE(w.Shown("Cutscene Rovad"));
    EXPECT_TRUE(w.hero->enabled());
    EXPECT_TRUE(w.data->isOnCanvas);
    // The game was loaded with 4, so a replay that wrote 4 again would go unnoticed. Changing the
    // value to 2 in the middle of the cutscene makes such a write visible.
    w.data->RespawnPoint = 2;
    ASSERT_TRUE(w.RunUntil([&] { return w.Flag(kViriziFlag); }, 10));
    EXPECT_EQ(w.data->RespawnPoint, 2);
    EXPECT_NE(FindFirst<RovadController>(), nullptr);
}

TEST(ViriziCutscene, OnceDoneTheSceneLoadsWithVirizisPlaceEmpty) {
    JungleWorld w([](game::GameData& d) {
        // Both flags are set, so this also shows that the done flag outranks the condition flag
        // that asks for a replay.
        d.steps[kViriziFlag] = true;
        d.steps[kViriziConditionFlag] = true;
    });
    EXPECT_FALSE(w.Shown("Virizi"));
    EXPECT_FALSE(w.Shown("Cutscene Rovad"));
    EXPECT_FALSE(w.Shown("Rovad Teleports"));
    EXPECT_TRUE(w.Shown("Near The Factory Trigger"));
    // A replay would begin after about 1 s, so this wait is long enough to catch one.
    w.StepSeconds(1.5);
    EXPECT_EQ(FindFirst<RovadController>(), nullptr);
    EXPECT_TRUE(w.hero->enabled());
}

TEST(StoneTrap, TheStonesFallOnceOnRovadBlockTheWayAndAreThereAfterAReload) {
    JungleWorld w;
    w.Settle();
    auto& trap = w.On<game::StoneTrapTriggerPostAction>("Stone Trap Script");
    auto* rovad = w.Spawn("Rovad", {45, 0, 0})->GetComponent<RovadController>();
    // He must stay where he was put, and he is given to the trap by hand because the cutscene that
    // does so was not played.
    rovad->followTarget = false;
    trap.rovad = rovad;
    Camera* camera = Camera::Main();
    const float size = camera->orthographicSize;
    trap.DoAction();
    EXPECT_TRUE(w.Flag(kStoneTrapFlag));
    EXPECT_EQ(w.data->RespawnPoint, 5);
    EXPECT_FALSE(rovad->enabled());
    EXPECT_TRUE(w.data->isOnCanvas);
    w.StepSeconds(0.9);
    EXPECT_TRUE(rovad->gameObject().activeSelf());
    w.StepSeconds(0.2);
    EXPECT_FALSE(rovad->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4.5f);
    EXPECT_TRUE(w.On<Animator>("Stone Trap").GetBool("Fall"));
    EXPECT_FALSE(w.Shown("Fallen Stones Block"));
    // Flag reads the running game and SavedFlag the written save. The first is set as soon as the
    // trap fires; the save is still without it at 1.1 s and has it by 2.1 s, when the stones block
    // the way.
    EXPECT_FALSE(w.SavedFlag(kStoneTrapFlag));
    w.StepSeconds(1.0);
    EXPECT_TRUE(w.Shown("Fallen Stones Block"));
    EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.hero->enabled());
    EXPECT_TRUE(w.SavedFlag(kStoneTrapFlag));

    // A second run would write 5 here again, so the 1 that stays proves that nothing ran.
    w.data->RespawnPoint = 1;
    trap.DoAction();
    EXPECT_EQ(w.data->RespawnPoint, 1) << "the trap fires once";

    w.Reload();
    EXPECT_TRUE(w.Shown("Fallen Stones Block"));
    // The live fall uses "Fall" and the reload uses "Fell", so the stones are restored as already
    // lying there.
    EXPECT_TRUE(w.On<Animator>("Stone Trap").GetBool("Fell"));
}

TEST(StoneTrap, WithoutItsRovadTheStonesStillFallAndTheDissolveIsSkipped) {
    JungleWorld w;
    w.Settle();
    w.On<game::StoneTrapTriggerPostAction>("Stone Trap Script").DoAction();
    EXPECT_TRUE(w.SawLog("the dissolve is skipped"));
    w.StepSeconds(2.1);
    EXPECT_TRUE(w.Shown("Fallen Stones Block"));
    EXPECT_TRUE(w.SavedFlag(kStoneTrapFlag));
}

struct HuntLook {
    bool stealth, factoryRovad, approach, threatened, capsule, box;
    bool operator==(const HuntLook&) const = default;
};
// Gathers what the hunt changes into one value, so that a live scene and a loaded one can be
// compared whole. Both stealth hunters must be shown for the first field, and the hero's two
// colliders are read apart because the hunt swaps his box for the capsule.
HuntLook HuntOf(JungleWorld& w) {
    return {w.Shown("Stealth Rovad West") && w.Shown("Stealth Rovad East"),
            w.Shown("Rovad At The Factory"),
            w.Shown("Near The Factory Trigger"),
            w.hero->isThreatened,
            w.hero->gameObject().GetComponent<CapsuleCollider>()->enabled(),
            w.hero->gameObject().GetComponent<BoxCollider>()->enabled()};
}

TEST(StealthHunt, ALoadPutsTheHuntBackOnlyWhileItIsUnderWay) {
    struct Case {
        bool begun, over;
        HuntLook look;
    };
    // Before the hunt only the trigger is there, with the box collider on. Under way, the hunters,
    // the threat and the capsule replace it. Once over, the hero is back to normal but the trigger
    // does not return.
    for (Case c : {Case{false, false, {false, false, true, false, false, true}},
                   Case{true, false, {true, true, false, true, true, false}},
                   Case{true, true, {false, false, false, false, false, true}}}) {
        SCOPED_TRACE(testing::Message() << "begun " << c.begun << ", over " << c.over);
        JungleWorld w([&](game::GameData& d) {
            d.steps[kHuntFlag] = c.begun;
            d.steps[kHuntOverFlag] = c.over;
        });
        // Compared with no frame stepped, so the load itself has to put the hunt in place.
        EXPECT_EQ(HuntOf(w), c.look);
    }
}

TEST(StealthHunt, TheSecondTriggerShowsTheHuntersSavesAndLeavesTheLookAReloadRestores) {
    // From a save made after the chase: the hero is not threatened yet.
    JungleWorld w([](game::GameData& d) { d.steps[kViriziFlag] = d.steps[kViriziConditionFlag] = true; });
    w.Settle();
    EXPECT_FALSE(w.hero->isThreatened);
    GameObject* chase = w.Spawn("Rovad", {40, 0, 0});
    // Keeps the chasing Rovad from reaching the hero before the trigger removes him.
    chase->GetComponent<RovadController>()->followTarget = false;
    auto& hunt = w.On<game::RovadSecondTriggerPostAction>("Stealth Hunt");
    hunt.DoAction();
    EXPECT_TRUE(w.Flag(kViriziFlag)) << "the Virizi cutscene counts as done";
    EXPECT_EQ(w.data->RespawnPoint, 8);
    EXPECT_TRUE(w.Shown("Rovad At The Factory"));
    EXPECT_TRUE(w.Shown("Stealth Rovad West"));
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_FALSE(w.hero->enabled());
    w.Step();
    EXPECT_EQ(w.FindAnyObject("Rovad"), nullptr) << "the chase's Rovad gives way";
    Camera* camera = Camera::Main();
    const float size = camera->orthographicSize;
    // The camera is close in on x 66 about 2 s after the call and back to its old size by about 4
    // s. The flag is still clear then and is set and saved by about 5 s, when the hero is free
    // again.
    w.StepSeconds(2.05);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 1.89f);
    EXPECT_NEAR(camera->transform().position().x, 66, 0.01f);
    w.StepSeconds(2.0);
    EXPECT_FLOAT_EQ(camera->orthographicSize, size);
    EXPECT_FALSE(w.Flag(kHuntFlag));
    w.StepSeconds(1.0);
    EXPECT_TRUE(w.Flag(kHuntFlag));
    EXPECT_TRUE(w.SavedFlag(kHuntFlag));
    EXPECT_TRUE(w.hero->enabled());
    EXPECT_TRUE(w.Shown("Hunt Dialogue Panel"));
    EXPECT_FALSE(w.Shown("Near The Factory Trigger"));
    EXPECT_FALSE(w.Shown("Rovad Teleports"));
    // Taken after the hunt has begun for real, so the reload is measured against the played result
    // and not against a fixed table.
    const HuntLook live = HuntOf(w);

    w.Reload();
    EXPECT_EQ(HuntOf(w), live);
}

TEST(StealthHunt, BeingCaughtBringsRovadAtOnceBesideTheHeroOnHisSide) {
    struct Case {
        float heroX;
        float rovadX;
    };
    // Rovad appears 1.3 units away, to the right of a hero at 60 (61.3) and to the left of one at
    // 90 (88.7). The hero faces right both times, so his position and not his facing decides the
    // side.
    for (Case c : {Case{60, 61.3f}, Case{90, 88.7f}}) {
        SCOPED_TRACE(c.heroX);
        JungleWorld w([](game::GameData& d) { d.steps[kHuntFlag] = true; });
        w.Settle();
        w.PutHero(c.heroX, true);
        auto& caught = w.On<game::StealthRovadKillsZedidPostAction>("Caught In The Hunt");
        caught.DoAction();
        EXPECT_EQ(w.hero->deathRetry.respawnPoint, 8);
        EXPECT_TRUE(w.data->isOnCanvas);
        EXPECT_FALSE(w.Shown("Rovad At The Factory"));
        EXPECT_FALSE(w.Shown("Hunting Rovad"));
        // The hunter is still hidden right after the call and comes about 1 s later; the two extra
        // frames allow for the rounding of the wait.
        w.StepSeconds(1.0);
        w.Step(2);
        ASSERT_TRUE(w.Shown("Hunting Rovad"));
        RovadController& hunter = w.On<RovadController>("Hunting Rovad");
        EXPECT_EQ(hunter.target.get(), &w.hero->transform());
        // Placed beside him, then a step or two on towards him.
        EXPECT_NEAR(hunter.transform().position().x, c.rovadX, 0.15f);
    }
}

TEST(StealthHunt, CaughtTheHeroDiesIntoTheGameOverAndRetryPutsTheHuntBack) {
    JungleWorld w([](game::GameData& d) { d.steps[kHuntFlag] = true; });
    w.Settle();
    w.PutHero(60, true);
    w.On<game::StealthRovadKillsZedidPostAction>("Caught In The Hunt").DoAction();
    ASSERT_TRUE(w.RunUntil([&] { return w.FindAnyObject("Retry") != nullptr; }, 15))
        << "Rovad's kill ends in the game over, not in a frozen hero";
    EXPECT_EQ(FindFirst<game::GameOverController>()->respawnPoint, 8);

    w.Tap("Retry");
    // The first load is already in the list, so a second entry means that the retry has loaded the
    // scene. The hero is asked for too, since the scene must be there before it can be read.
    ASSERT_TRUE(w.RunUntil([&] { return w.loads().size() > 1 && FindFirst<game::PlayerController>(); }, 5));
    // The game loaded this scene itself, without Reload, so the world's hero pointer has to be
    // renewed by hand.
    w.hero = FindFirst<game::PlayerController>();
    EXPECT_NEAR(w.HeroX(), 56, 0.01f);
    EXPECT_TRUE(w.Shown("Stealth Rovad West"));
    EXPECT_TRUE(w.hero->isThreatened);
}

TEST(StealthHunt, TheFactoryDoorEndsTheHuntBeforeItsSave) {
    JungleWorld w([](game::GameData& d) { d.steps[kHuntFlag] = true; });
    w.Settle();
    w.PutHero(84.5f, true);
    // Two frames let the scene take in the hero's new place by the door before the tap.
    w.Step(2);
    w.Tap("Factory Door");
    // The flag is set by the tap itself, before the scene changes, and is therefore part of the
    // save that is checked in the factory.
    EXPECT_TRUE(w.Flag(kHuntOverFlag));
    ASSERT_TRUE(w.RunUntil([&] { return w.ActiveScene() == "Factory"; }, 5));
    EXPECT_TRUE(w.SavedFlag(kHuntOverFlag));

    // Goes back to the jungle with both hunt flags set, which is the third case of the load test
    // above, reached here by playing.
    w.Reload();
    EXPECT_FALSE(w.Shown("Stealth Rovad West")) << "a way back from the factory meets no hunters";
    EXPECT_FALSE(w.hero->isThreatened);
}

}  // namespace
