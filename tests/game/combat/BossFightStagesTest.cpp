// The boss fight's stages, Dirora, the per-frame floor and immunity, the
// health bar, the watchdog, and the fight's timings at any frame rate.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/ui/Image.h"
#include "game/combat/BossFightReseter.h"
#include "game/combat/RiduController.h"
#include "game/combat/RovadHealthControlller.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "tests/game/combat/BossTestWorld.h"

using namespace engine;
using boss_test::BossWorld;
using Status = game::RovadControllerBossFight::Status;

namespace {

// Dirora: an inactive object whose child 0 is a Ridu, or a plain stand-in
// where her Ridu's own chase would get in the way.
GameObject* AddDirora(BossWorld& w, bool withRidu = true) {
    GameObject* dirora = GameObject::Create("Dirora");
    // The collider starts disabled, so a later check that it is enabled proves that the spawn
    // turned it on and not that it was on by default.
    dirora->AddComponent<CapsuleCollider>()->SetEnabled(false);
    GameObject* ghost = withRidu ? w.Spawn("Ridu", {0, 0, 0}) : GameObject::Create("Ghost");
    ghost->transform().SetParent(&dirora->transform(), false);
    dirora->SetActive(false);
    w.decision->dirora = dirora;
    // The offset is relative to Rovad and follows the side he faces: with Rovad at x 2 and the
    // hero to his left, 1.5 puts Dirora at 2 - 1.5 = 0.5.
    w.decision->diroraPosition = &BossWorld::Marker("Dirora Offset", {1.5f, 0, 0})->transform();
    return dirora;
}

// The objects start inactive, so one found active later was switched on by the fight. The index in
// the list matters: entry 0 belongs to stage 1 and entry 1 to stage 2.
std::vector<Ref<GameObject>> Hidden(const char* name, int count) {
    std::vector<Ref<GameObject>> list;
    for (int i = 0; i < count; ++i) {
        GameObject* o = GameObject::Create(name);
        o->SetActive(false);
        list.push_back(o);
    }
    return list;
}

bool Shown(const Ref<GameObject>& o) { return o->activeSelf(); }

}  // namespace

// One world is carried through the whole sequence, so each block depends on what the one before
// left behind: the follow speed raised in stage 1 is what stage 3 puts back, and the bar shown in
// stage 2 is what stage 3 replaces. The calls cannot be reordered or split without setting that
// state up again.
TEST(BossFightStages, EachStageScenePlaysInOrderAndTheLastEndsTheFight) {
    BossWorld w;
    w.Arena({-3, 0, 0}, {2, 0, 0});
    w.Machine();
    GameObject* cameraObject = GameObject::Create("Camera");
    // The camera starts at x 7, away from both places the scenes move it to (0 in stage 1, 5 in
    // stage 2), so each position check proves a move.
    cameraObject->transform().SetPosition({7, 2, -10});
    auto* camera = cameraObject->AddComponent<game::CameraController>();
    GameObject* dirora = AddDirora(w);
    game::RovadBossFightDecision* d = w.decision;
    d->rovadHead = GameObject::Create("Head");
    d->headSprites = Hidden("Head Stage", 2);
    d->bodyBloodSprite = Hidden("Blood Stage", 2);
    d->grabSliderStage0 = GameObject::Create("Bar 0");
    d->grabSliderStage1 = GameObject::Create("Bar 1");
    d->grabSliderStage2 = GameObject::Create("Bar 2");
    GameObject* barObject = GameObject::Create("Health");
    GameObject* barParent = GameObject::Create("Health Parent");
    auto* bar = barObject->AddComponent<game::RovadHealthControlller>();
    bar->healthSliderParent = barParent;
    // The hero is turned left first, so that facing right after the stage 1 scene has to come from
    // the scene itself.
    if (w.hero->IsRightFace) w.hero->FlipPlayerFace();
    // A known starting speed for the later checks: stage 1 adds 0.5 and gives 2.5, and stage 3
    // returns it to 2.
    w.config.followSpeed = 2;

    // Stage 1: a forced grab.
    d->GoToNextStage();
    // No frame has been stepped yet, so these hold as soon as the call returns: the event flag,
    // the freeze on decisions, the new bar and the camera lock are set before the timed part of
    // the scene begins.
    EXPECT_EQ(d->stageIndex, 1);
    EXPECT_TRUE(w.rovad->isOnEvent);
    EXPECT_TRUE(d->hold);
    EXPECT_EQ(d->currentGrabSlider.get(), d->grabSliderStage1.get());
    EXPECT_TRUE(camera->Disable);
    // The steps add up: the sprites are checked 0.55 s into the scene, the positions at 1.05 s and
    // the release at 1.3 s. Changing one step moves every later check of this stage.
    w.StepSeconds(0.55);
    EXPECT_FALSE(d->rovadHead->activeSelf());
    EXPECT_TRUE(Shown(d->headSprites[0]));
    EXPECT_TRUE(Shown(d->bodyBloodSprite[0]));
    w.StepSeconds(0.5);
    EXPECT_TRUE(w.hero->IsRightFace);
    // The scene places the pair for the grab half a unit either side of x 0, from -3 and 2, with
    // the camera on the midpoint.
    EXPECT_FLOAT_EQ(w.hero->transform().position().x, -0.5f);
    EXPECT_FLOAT_EQ(w.rovad->transform().position().x, 0.5f);
    EXPECT_FLOAT_EQ(cameraObject->transform().position().x, 0);
    w.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(w.config.followSpeed, 2.5f);
    EXPECT_FALSE(w.rovad->isOnEvent);
    EXPECT_TRUE(BossWorld::Fired(w.RovadGraph(), "grab", "Grab_Idle")) << "the stage's grab";

    // Stage 2: the sit, Dirora and the ceiling choice.
    d->GoToNextStage();
    EXPECT_EQ(d->stageIndex, 2);
    // The crouch status is already set when the call returns, while the sprites and positions
    // below need about a second.
    EXPECT_EQ(w.rovad->rovadStatus, Status::crouch_idle);
    w.StepSeconds(1.05);
    // Stage 2 has to hide the head sprite of stage 1 as well as show its own, or both heads would
    // be drawn together.
    EXPECT_FALSE(Shown(d->headSprites[0]));
    EXPECT_TRUE(Shown(d->headSprites[1]));
    EXPECT_TRUE(Shown(d->bodyBloodSprite[1]));
    // The two are moved to opposite sides, 5 and -5, and this time the camera goes to Rovad's side
    // rather than the midpoint.
    EXPECT_FLOAT_EQ(w.rovad->transform().position().x, 5);
    EXPECT_FLOAT_EQ(w.hero->transform().position().x, -5);
    EXPECT_FLOAT_EQ(cameraObject->transform().position().x, 5);
    EXPECT_FALSE(dirora->activeSelf());
    w.StepSeconds(2.3);
    EXPECT_EQ(d->currentGrabSlider.get(), d->grabSliderStage2.get());
    EXPECT_TRUE(dirora->activeSelf());
    // At 3.35 s into the scene Dirora is there and may be spawned again, but phase2 is still off;
    // it comes on by 5.4 s, together with the release of the camera, the modal state and the
    // decisions.
    EXPECT_TRUE(d->canSpawnDirora);
    EXPECT_FALSE(d->phase2);
    w.StepSeconds(2.05);
    EXPECT_TRUE(d->phase2);
    EXPECT_FALSE(camera->Disable);
    EXPECT_FALSE(w.data()->isOnCanvas);
    EXPECT_FALSE(w.rovad->isOnEvent);
    EXPECT_FALSE(d->hold);

    // Stage 3: without the crossbow cutscene it goes on at once.
    d->GoToNextStage();
    EXPECT_EQ(d->stageIndex, 3);
    EXPECT_FALSE(d->phase2);
    EXPECT_FLOAT_EQ(w.config.followSpeed, 2);
    // Stage 3 goes back to the stage 1 bar, so the bar does not simply follow the stage number.
    EXPECT_EQ(d->currentGrabSlider.get(), d->grabSliderStage1.get());
    EXPECT_FALSE(w.rovad->isOnEvent);
    EXPECT_EQ(w.CountLog("no crossbow cutscene"), 1);

    // The end.
    d->GoToNextStage();
    EXPECT_EQ(d->stageIndex, 4);
    EXPECT_TRUE(w.rovad->isDead);
    EXPECT_FALSE(bar->enabled());
    EXPECT_FALSE(barParent->activeSelf());
    // A call after the end still raises the index, from 4 to 5. The index therefore runs past the
    // last stage, and code that uses it to pick a list entry has to allow for that.
    d->GoToNextStage();
    EXPECT_EQ(d->stageIndex, 5);
}

TEST(BossFightStages, ALastStageThatCutAStunShortStandsRovadUpWithoutTheCrossbowCutscene) {
    BossWorld w;
    w.Arena({-6, 0, 0}, {4, 0, 0});
    w.Machine();
    // Starting from index 2 makes the next change the third stage without playing the first two
    // scenes.
    w.decision->stageIndex = 2;
    // The cooldown is twice the 1 s allowed below for Rovad to reach idle, which ties his standing
    // up to the stage change rather than to the stun running its course.
    w.rovad->stunCoolDown = 2;
    // The hero aims, so the modal state is up; the stun will close his aiming
    // without lowering it.
    w.gun->aiming = true;
    game::GameEventManager::OnIsOnCanvas();
    w.rovad->Stun();
    ASSERT_TRUE(w.RunUntil([&] { return w.rovad->rovadStatus == Status::stun_idle; }, 1));
    w.gun->health = 20;  // below the third stage's 25
    // A single frame is enough: the machine compares the health with the stage threshold and
    // changes the stage within it, even though Rovad is still in his stun.
    w.Step();
    ASSERT_EQ(w.decision->stageIndex, 3);
    EXPECT_EQ(w.CountLog("no crossbow cutscene"), 1);

    EXPECT_TRUE(w.RunUntil([&] { return w.rovad->rovadStatus == Status::idle; }, 1)) << "out of the stun";
    EXPECT_FALSE(w.data()->isOnCanvas) << "the hero can aim again";
    // Both flags are needed. With canContinue off or hold on he would stay idle, and the walk
    // checked next would not come.
    EXPECT_TRUE(w.RunUntil([&] { return w.rovad->canContinue && !w.decision->hold; }, 1)) << "the fight goes on";
    EXPECT_TRUE(w.RunUntil([&] { return w.rovad->rovadStatus == Status::walk; }, 2)) << "he walks to the hero again";
}

// The counter picks the threshold she waits for. It goes 0 to 1 at 100, 1 to 2 at 60 and 2 to 3 at
// 30, then stays at 3, so at 10 she comes again and again. The rows run in one world and their
// order matters, since each starts from the counter the last one left.
TEST(BossFightStages, DiroraComesFiveSecondsAfterEachHealthThresholdAndTheLastRepeats) {
    BossWorld w;
    w.Arena({-3, 0, 0}, {2, 0, 0});
    GameObject* dirora = AddDirora(w, /*withRidu=*/false);
    game::RovadBossFightDecision* d = w.decision;
    // The stage 2 scene is what normally allows her to come; here the flag is set by hand so that
    // no scene has to play.
    d->canSpawnDirora = true;
    w.rovad->StopMove();  // he stands, out of reach
    ASSERT_FLOAT_EQ(d->rovadHPDefault, 100);

    struct Row {
        float health;
        bool comes;
        int counterAfter;
    };
    const Row rows[] = {
        {100, true, 1}, {61, false, 1}, {60, true, 2}, {31, false, 2}, {30, true, 3},
        {11, false, 3}, {10, true, 3}, {10, true, 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "health " << row.health);
        w.gun->health = row.health;
        // 4.9 s and then 0.2 s bracket the 5 s wait. A row just above a threshold also matters for
        // the next one: after 5.1 s at health 61 she still needs a full wait at 60, so time spent
        // above the threshold does not count.
        w.StepSeconds(4.9);
        EXPECT_FALSE(dirora->activeSelf());
        w.StepSeconds(0.2);
        EXPECT_EQ(dirora->activeSelf(), row.comes);
        EXPECT_EQ(d->diroraSpawnCounter, row.counterAfter);
        if (row.comes) {
            EXPECT_TRUE(dirora->GetComponent<CapsuleCollider>()->enabled());
            EXPECT_FLOAT_EQ(dirora->transform().position().x, 2 - 1.5f) << "in front of Rovad, who faces the hero";
            EXPECT_FLOAT_EQ(dirora->transform().position().y, 0);
            // She has to be away before the next row, whose first check expects her inactive after
            // 4.9 s.
            dirora->SetActive(false);  // shot
        }
    }

    // Not while a routine runs or the machine is frozen.
    w.gun->health = 5;
    d->next = false;
    w.StepSeconds(6);
    EXPECT_FALSE(dirora->activeSelf());
    d->next = true;
    d->hold = true;
    w.StepSeconds(6);
    EXPECT_FALSE(dirora->activeSelf());

}

TEST(BossFightStages, DirorasRiduTakesRovadsTargetAndHerRemovalTakesHerAwayASecondLater) {
    BossWorld w;
    w.Arena({-3, 0, 0}, {2, 0, 0});
    w.rovad->StopMove();
    GameObject* dirora = AddDirora(w);
    game::RovadBossFightDecision* d = w.decision;
    // The direct call skips the health threshold and the 5 s wait. Immunity and the Ridu's target
    // are checked without stepping a frame, so both have to be set inside the call.
    d->SpawnDirora();
    ASSERT_TRUE(dirora->activeSelf());
    EXPECT_TRUE(d->isImmune);
    auto* ridu = dirora->transform().GetChild(0)->gameObject().GetComponent<game::RiduController>();
    EXPECT_EQ(ridu->target.get(), &w.hero->transform());
    d->RemoveDirora();
    // Immunity drops at the call while Dirora herself stays for another second: she is still
    // active at 0.9 s and gone by 1.1 s.
    EXPECT_FALSE(d->isImmune);
    w.StepSeconds(0.9);
    EXPECT_TRUE(dirora->activeSelf());
    w.StepSeconds(0.2);
    EXPECT_FALSE(dirora->activeSelf());
}

TEST(BossFightStages, RovadIsImmuneWhileDiroraStaysOrARoutineRunsAndTheShieldsShowWhere) {
    // next is false while a routine runs. Immunity follows from either cause, Dirora being active
    // or next being false. The shields follow other rules: the ceiling one also shows in the
    // crouch statuses with Dirora away, when Rovad can be hurt.
    struct Row {
        const char* name;
        bool withDirora;
        bool active;
        bool next;
        bool ceiling;
        Status status;
        bool immune, shield, ceilingShield;
    };
    const Row rows[] = {
        {"no Dirora, idle", false, false, true, false, Status::idle, false, false, false},
        {"no Dirora, a routine runs", false, false, false, false, Status::idle, true, false, false},
        {"Dirora away", true, false, true, false, Status::idle, false, false, false},
        {"Dirora away, a routine runs", true, false, false, false, Status::idle, true, false, false},
        {"Dirora on the ground", true, true, true, false, Status::walk, true, true, false},
        {"Dirora, Rovad on a ceiling", true, true, true, true, Status::ceiling_idle, true, false, true},
        {"crouching without Dirora", true, false, true, false, Status::crouch_idle, false, false, true},
        {"striking from the crouch", true, false, true, false, Status::crouch_fatal_hit, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BossWorld w;
        w.Arena({-3, 0, 0}, {2, 0, 0});
        game::RovadBossFightDecision* d = w.decision;
        d->diroraShieldEffect = GameObject::Create("Shield");
        d->shieldEffectCeiling = GameObject::Create("Shield Ceiling");
        if (row.withDirora) {
            GameObject* dirora = AddDirora(w);
            dirora->SetActive(row.active);
        }
        d->next = row.next;
        w.rovad->ceiling = row.ceiling;
        w.rovad->rovadStatus = row.status;
        // The component's own frame is called instead of stepping the world, so the status and
        // flags set above are read as they stand, before other components can change them.
        d->OnFrame();
        EXPECT_EQ(d->isImmune, row.immune);
        // The rows without Dirora leave the shields unchecked, so their false entries in the table
        // say nothing about the shields.
        if (row.withDirora) {
            EXPECT_EQ(d->diroraShieldEffect->activeSelf(), row.shield);
            EXPECT_EQ(d->shieldEffectCeiling->activeSelf(), row.ceilingShield);
        }
    }
}

TEST(BossFightStages, TheHerosFloorFlagChangesAtTheFloorsAndKeepsBetweenThem) {
    BossWorld w;
    w.Arena({-3, 0, 0}, {2, 0, 0});
    struct Row {
        float y;
        bool top;
    };
    // The order of the rows is the test, because between 0 and 3 the flag keeps its last value.
    // 1.5 stays false after 0, while 2 and 2.99 stay true after 3. Only -0.1 clears it, and 0.01
    // then keeps it cleared.
    const Row rows[] = {{0, false}, {1.5f, false}, {3, true}, {2, true}, {2.99f, true}, {-0.1f, false}, {0.01f, false}};
    for (const Row& row : rows) {
        w.hero->transform().SetPosition({-3, row.y, 0});
        w.decision->OnFrame();
        EXPECT_EQ(w.decision->isZedidTopFloor, row.top) << "at y " << row.y;
    }
}

TEST(BossFightStages, TheHealthBarFillsByTheGunsCountAndHidesDuringCutscenesUnlessAiming) {
    BossWorld w;
    w.Arena({-3, 0, 0}, {2, 0, 0});
    GameObject* parent = GameObject::Create("Health Parent");
    parent->SetActive(false);
    GameObject* fillObject = GameObject::Create("Health Fill");
    auto* fill = fillObject->AddComponent<Image>();
    GameObject* owner = GameObject::Create("Health");
    // The owner is inactive while the component is added and its fields are filled in, and is
    // activated afterwards, so the bar starts with its references in place.
    owner->SetActive(false);
    auto* bar = owner->AddComponent<game::RovadHealthControlller>();
    bar->healthSliderParent = parent;
    bar->currentHealth = fill;
    owner->SetActive(true);
    w.Step();
    EXPECT_FLOAT_EQ(bar->maxHealth, 100);
    EXPECT_TRUE(parent->activeSelf());

    struct Row {
        float health;
        float fill;
    };
    // With a maximum of 100, 50 fills half. 150 and -10 would give 1.5 and -0.1, and are held to 1
    // and 0.
    for (const Row& row : {Row{50, 0.5f}, Row{150, 1}, Row{-10, 0}, Row{0, 0}}) {
        w.gun->health = row.health;
        w.Step();
        EXPECT_FLOAT_EQ(fill->fillAmount, row.fill) << "health " << row.health;
    }

    struct Visible {
        bool modal;
        bool aiming;
        bool shown;
    };
    // The bar shows when no modal state is up, or when the hero is aiming, because aiming raises a
    // modal state of its own and the player needs the bar then.
    for (const Visible& v : {Visible{true, false, false}, Visible{true, true, true}, Visible{false, false, true}}) {
        w.data()->isOnCanvas = v.modal;
        w.gun->aiming = v.aiming;
        w.Step();
        EXPECT_EQ(parent->activeSelf(), v.shown) << "modal " << v.modal << ", aiming " << v.aiming;
    }

    // A maximum of 0 would mean dividing 30 by 0. The bar shows full instead and logs the problem
    // once.
    bar->maxHealth = 0;
    w.gun->health = 30;
    w.Step();
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    EXPECT_EQ(w.CountLog("no starting health"), 1);
}

// The frozen fight is built by hand: Rovad stopped, hold on and next off. After resetTime the
// watchdog has to undo all of that, unless one of the three conditions in the rows explains why
// the fight stands still.
TEST(BossFightStages, TheWatchdogUnfreezesTheFightEveryResetTimeButNotWhileItIsHeld) {
    struct Row {
        const char* name;
        bool onEvent;
        bool dead;
        bool heroDying;
        bool unfreezes;
    };
    const Row rows[] = {
        {"free", false, false, false, true},
        {"a stage scene holds Rovad", true, false, false, false},
        {"the fight has ended", false, true, false, false},
        {"the hero's death has begun", false, false, true, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BossWorld w;
        w.Arena({-6, 0, 0}, {6, 0, 0});
        auto* watchdog = w.rovad->gameObject().GetComponent<game::BossFightReseter>();
        ASSERT_NE(watchdog, nullptr);
        watchdog->resetTime = 2;
        // The timer is set to 0 along with the shorter reset time, so the full 2 s lie ahead; 1.9
        // s is just before the reset and 2.1 s just after.
        watchdog->timer = 0;
        w.rovad->Stop();
        w.decision->hold = true;
        w.decision->next = false;
        w.rovad->isOnEvent = row.onEvent;
        w.rovad->isDead = row.dead;
        // Only the flag is set and no death is played, so the row tests the watchdog's reading of
        // it alone.
        BossWorld::DeathOf(w.hero)->deathStarted = row.heroDying;
        w.StepSeconds(1.9);
        EXPECT_TRUE(w.decision->hold);
        w.StepSeconds(0.2);
        EXPECT_EQ(!w.decision->hold, row.unfreezes);
        EXPECT_EQ(w.decision->next, row.unfreezes);
        EXPECT_EQ(w.rovad->IsContinueStarted(), row.unfreezes);
    }
}

TEST(BossFightStages, TheFightsWaitsEndAtTheSameTimeAtEveryFrameRate) {
    // The drawn decision delay, to the decision.
    boss_test::ExpectTheSameTimeAtEveryFrameRate([](BossWorld& w, const std::function<void()>& hitch) {
        w.Arena({-6, 0, 0}, {6, 0, 0});
        // With a single entry the drawn delay is 2 s on every run; a random pick would make the
        // times differ for reasons other than the frame rate.
        w.config.aimOnRovadTimes = {2};
        game::BossFightFSMController* m = w.Machine();
        // A wait that never starts or ends returns -1, which no real duration can be. It is
        // written -1.0 because the lambda has no declared return type, so each return has to give
        // a double.
        if (!w.RunUntil([&] { return m->checkDecisionTimer; }, 2)) return -1.0;
        const double from = w->time().time;
        hitch();
        if (!w.RunUntil([&] { return !m->checkDecisionTimer; }, 4)) return -1.0;
        return w->time().time - from;
    });
    // A single teleport's own wait, from his return to his idle to `next`.
    boss_test::ExpectTheSameTimeAtEveryFrameRate([](BossWorld& w, const std::function<void()>& hitch) {
        w.Arena({-6, 0, 0}, {6, 0, 0});
        w.Spots({-2}, 0, false);
        w.decision->NormalTeleport();
        // tpDone is joined with the idle status so that the measurement starts at the idle after
        // the teleport.
        if (!w.RunUntil([&] { return w.rovad->tpDone && w.rovad->rovadStatus == Status::idle; }, 8)) return -1.0;
        const double from = w->time().time;
        hitch();
        if (!w.RunUntil([&] { return w.decision->next; }, 8)) return -1.0;
        return w->time().time - from;
    });
    // A stun and its resume after continueDelay.
    boss_test::ExpectTheSameTimeAtEveryFrameRate([](BossWorld& w, const std::function<void()>& hitch) {
        w.Arena({-6, 0, 0}, {6, 0, 0});
        w.rovad->stunCoolDown = 2;
        w.rovad->Stun();
        if (!w.RunUntil([&] { return w.rovad->rovadStatus == Status::stun_idle; }, 2)) return -1.0;
        const double from = w->time().time;
        hitch();
        if (!w.RunUntil([&] { return w.rovad->canContinue; }, 6)) return -1.0;
        return w->time().time - from;
    });
}

TEST(BossFightStages, TheTuningAStageChangedIsAsAuthoredAgainOnceTheFightIsGone) {
    BossWorld w;
    // The hero and the boss are spawned directly rather than through Arena, and the decision
    // component's own configuration is used, because the test is about values that several fights
    // share.
    w.SpawnHero({-3, 0, 0});
    GameObject* boss = w.Spawn("RovadBoss", {2, 0, 0});
    auto* d = boss->GetComponent<game::RovadBossFightDecision>();
    // This is a plain pointer that is still read after the boss is destroyed, so the configuration
    // has to outlive him.
    game::BossFightConfigurations* shipped = d->config.get();
    ASSERT_NE(shipped, nullptr);
    const float authored = shipped->followSpeed;
    const int bodyChance = shipped->bodyHurtProbability;
    d->GoToNextStage();
    // The stage 1 scene raises the speed by 1.3 s, so 1.5 s is enough for the change to be in
    // place before the boss is removed.
    w.StepSeconds(1.5);
    shipped->CheckBulletHitWithRoll(false, 100);
    EXPECT_FLOAT_EQ(shipped->followSpeed, authored + 0.5f);
    Destroy(boss);
    w.Step();
    EXPECT_FLOAT_EQ(shipped->followSpeed, authored) << "a retry starts from the authored speed";
    EXPECT_EQ(shipped->bodyHurtProbability, bodyChance);
}
