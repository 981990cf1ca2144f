// Rovad the chaser: following, the kill and the boss-mode grab, teleports,
// the hooks on his graph, stillness after a teleport, and the stun.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/AimController.h"
#include "game/combat/RovadBossFightDecision.h"
#include "game/combat/RovadController.h"
#include "game/core/GameData.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerStatus.h"
#include "tests/game/combat/ChaseTestWorld.h"

using namespace engine;
using chase_test::ChaseWorld;
using game::PlayerController;
using game::RovadController;
using RStatus = game::RovadController::RovadStatus;

namespace {


// Counts how often the grab hands over. A count, unlike a flag, also shows a grab that runs again
// while he still holds the hero.
class CountingScript : public game::PostInteractionEventBase {
public:
    int actions = 0;
    void DoAction() override { ++actions; }
    static void Describe(TypeBuilder<CountingScript>& t) { t.Base<game::PostInteractionEventBase>(); }
};

}  // namespace

// The hero at x 0.5 stands within his reach (0.8) from x 0 or x 1.
TEST(RovadChase, TheContactKillsWithTheDeathThatMatchesTheFacingsOrNothing) {
    struct Row {
        const char* name;
        float rovadX;
        bool heroFacesRight;
        float heroY;
        bool useTargetY;
        // Null also ends the row early, after the checks that the hero is unharmed and that Rovad
        // has not moved.
        const char* rovadBool;  // null: no kill
        const char* heroState;
    };
    // What counts is whether the two face each other. From x 0 he looks right at a hero who also
    // looks right, so he comes from behind and the pair is Kill2 and Death2. With the hero flipped
    // they are face to face and it is Kill and Death. Height matters only with useTargetY, where
    // 0.05 is still the same floor and 3 is not.
    const Row rows[] = {
        {"from behind, hero turned away", 0, true, 0, false, "Kill2", "Death2"},
        {"from behind, hero facing him", 0, false, 0, false, "Kill", "Death"},
        {"from the right, hero facing him", 1, true, 0, false, "Kill", "Death"},
        {"from the right, hero turned away", 1, false, 0, false, "Kill2", "Death2"},
        {"another floor with useTargetY", 0.5f, true, 3, true, nullptr, nullptr},
        {"another floor without useTargetY", 0, true, 3, false, "Kill2", "Death2"},
        {"at his x he faces left: facing the hero", 0.5f, true, 0, false, "Kill", "Death"},
        {"same floor with useTargetY", 0, true, 0.05f, true, "Kill2", "Death2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ChaseWorld w;
        PlayerController* hero = w.SpawnHero({0.5f, row.heroY, 0});
        // The hero starts out facing right, so only the other rows need the flip.
        if (!row.heroFacesRight) hero->FlipPlayerFace();
        RovadController* rovad = w.SpawnRovad({row.rovadX, 0, 0});
        rovad->useTargetY = row.useTargetY;
        // Long enough for the contact and for the hero's animator to enter the death state, which
        // is checked by name below.
        w.StepSeconds(0.5);
        if (!row.rovadBool) {
            EXPECT_NE(rovad->rovadStatus, RStatus::kill);
            // Compared exactly: even one small step toward the hero would show here.
            EXPECT_EQ(ChaseWorld::X(rovad), row.rovadX) << "in reach: he does not walk either";
            EXPECT_TRUE(hero->enabled());
            continue;
        }
        EXPECT_EQ(rovad->rovadStatus, RStatus::kill);
        EXPECT_TRUE(rovad->anim->GetBool(row.rovadBool));
        EXPECT_TRUE(hero->anim->CurrentState().IsName(row.heroState));
        EXPECT_FALSE(hero->enabled());
        EXPECT_TRUE(w.data()->isOnCanvas);
        EXPECT_TRUE(w.data()->cancelUIMechanics);
    }
}

TEST(RovadChase, KillAndGrabAreRefusedOutsideIdleAndWalk) {
    // In each of these he is already busy, and a kill or grab on top would take over a state that
    // something else has to finish.
    for (RStatus status : {RStatus::kill, RStatus::teleporting, RStatus::stun, RStatus::grab, RStatus::crouch}) {
        SCOPED_TRACE(static_cast<int>(status));
        ChaseWorld w;
        PlayerController* hero = w.SpawnHero({0.5f, 0, 0});
        RovadController* rovad = w.SpawnRovad();
        // No frame runs after this, so the status is still the row's when the two methods are
        // called directly.
        rovad->rovadStatus = status;
        rovad->Kill();
        // Kill is tried in the plain chase and Grab in boss mode, where it belongs, so that the
        // status is what refuses each of them.
        rovad->isOnBossFightMode = true;
        rovad->Grab();
        EXPECT_EQ(rovad->rovadStatus, status);
        EXPECT_TRUE(hero->enabled());
        EXPECT_FALSE(w.data()->isOnCanvas);
    }
}

TEST(RovadChase, HeWalksTowardHisTargetAtHisSpeedFacingIt) {
    ChaseWorld w;
    PlayerController* hero = w.SpawnHero({-10, 0, 0});
    RovadController* rovad = w.SpawnRovad({0, 0, 0});
    // No frame has run yet, so he has his target from the moment he is spawned.
    EXPECT_EQ(rovad->target.get(), &hero->transform());
    rovad->followSpeed = 2;
    w.StepSeconds(1);
    // Speed 2 for one second takes him from 0 to -2. The tolerance leaves room for a frame that
    // does not move him.
    EXPECT_NEAR(ChaseWorld::X(rovad), -2, 0.05f);
    EXPECT_EQ(rovad->rovadStatus, RStatus::walk);
    EXPECT_TRUE(rovad->anim->GetBool("Walk2"));
    EXPECT_LT(rovad->transform().localScale().x, 0);
    // The hero is put on the other side, and one frame must be enough to turn him. The sign of his
    // x scale is his facing.
    hero->transform().SetPosition({10, 0, 0});
    w.Step();
    EXPECT_GT(rovad->transform().localScale().x, 0);
}

TEST(RovadChase, TheBossModeGrabHoldsTheHeroBesideHimAndClosesTheGunQuietly) {
    ChaseWorld w;
    w->registry().Add<CountingScript>("CountingScript");
    auto* gun = GameObject::Create("Boss Gun")->AddComponent<game::AimController>();
    PlayerController* hero = w.SpawnHero({5, 0.3f, 0});
    gun->player = hero;
    // The gun is opened by hand, with the reload bool raised as well, so that each of the three
    // has something for the grab to close.
    gun->startAiming = true;
    gun->canShoot = true;
    hero->anim->SetBool("Reload", true);
    RovadController* rovad = w.SpawnRovad({0, 0, 0});
    auto* script = GameObject::Create("Grab Script")->AddComponent<CountingScript>();
    rovad->isOnBossFightMode = true;
    rovad->bossFightGrabPostAction = script;
    rovad->targetKillDistance = 0.8f;
    // The first frame runs with following off, so he settles without walking. He is then still at
    // x 0 when the hero is put within reach, which makes the hold position exact.
    rovad->followTarget = false;
    w.Step();
    rovad->followTarget = true;
    hero->transform().SetPosition({0.5f, 0.3f, 0});
    w.Step();
    EXPECT_EQ(rovad->rovadStatus, RStatus::grab);
    // The hero is caught 0.5 away and moved out to 0.8, the same distance as targetKillDistance.
    // His height goes from 0.3 to Rovad's 0.
    EXPECT_EQ(hero->transform().position().x, 0.8f);
    EXPECT_EQ(hero->transform().position().y, 0) << "on his floor";
    EXPECT_FALSE(hero->IsRightFace) << "turned to face him";
    EXPECT_TRUE(rovad->anim->GetBool("Boss Fight"));
    EXPECT_TRUE(rovad->anim->GetBool("Grab"));
    EXPECT_EQ(hero->_PlayerStatus, game::PlayerStatus::grab);
    // Closed without clearing the modal state, and its wait between shots stopped.
    EXPECT_FALSE(gun->startAiming);
    EXPECT_FALSE(gun->canShoot);
    EXPECT_FALSE(hero->anim->GetBool("Reload"));
    EXPECT_EQ(script->actions, 1);
    EXPECT_TRUE(w.data()->isOnCanvas);
    // The hero stays within reach all this time. The grab status is what keeps each further frame
    // from grabbing and running the script again.
    w.StepSeconds(0.5);
    EXPECT_EQ(script->actions, 1) << "a second contact does nothing";
}

TEST(RovadChase, FastTeleportsLandOnTheMarkerPlusTheOffsetsThroughOneMarkerObject) {
    ChaseWorld w;
    w.SpawnHero({-30, 0, 0});
    RovadController* rovad = w.SpawnRovad({0, 0, 0.25f});
    GameObject* spot = ChaseWorld::Marker("Spot", {5, 2, 7});
    w.Step();

    // The large y and z would show at once if they were added. The result takes x 5 + 0.5 from
    // marker and offset, y 2 from the marker and z 0.25 from himself.
    rovad->offset = {0.5f, 9, 9};
    rovad->FastTeleport(&spot->transform(), true);
    EXPECT_EQ(rovad->rovadStatus, RStatus::teleporting);
    EXPECT_EQ(rovad->transform().position(), (Vector3{5.5f, 2, 0.25f})) << "only x of offset; his own z";

    rovad->rovadStatus = RStatus::teleporting;
    // Both offsets add up in x: 5 + 1.3 + 0.5 is 6.8, and with -1.3 it is 4.2. Going back and
    // forth shows that each landing is worked out from the marker and not from the one before.
    for (float dx : {1.3f, -1.3f, 1.3f}) {
        rovad->FastTeleport(&spot->transform(), false, {dx, 0, 0});
        EXPECT_NEAR(ChaseWorld::X(rovad), 5 + dx + 0.5f, 1e-5);
        EXPECT_EQ(rovad->transform().position().y, 2);
    }
    w->FrameOrder();
    int markers = 0;
    // Four teleports have run by now. Counting by part of the name finds helper objects whatever
    // else the name holds, and one is the limit, so the helper has to be reused and not created
    // anew.
    for (GameObject* o : w->ObjectOrder())
        if (o->name.find("Teleport Marker") != std::string::npos) ++markers;
    EXPECT_EQ(markers, 1);
}

TEST(RovadChase, ADissolveMovesHimAtItsEndAndHeStandsStillAfterTheUndissolve) {
    ChaseWorld w;
    PlayerController* hero = w.SpawnHero({-20, 0, 0});
    RovadController* rovad = w.SpawnRovad({0, 0, 0});
    rovad->activationDelay = 0.6f;
    rovad->followSpeed = 2;
    GameObject* spot = ChaseWorld::Marker("Spot", {-12, 0, 0});
    // At speed 2 this walk brings him to about -0.4, which is where the dissolve has to leave him
    // until it ends.
    w.StepSeconds(0.2);
    rovad->SetTeleportAnimation();
    // The target may be set after the animation is started, because he is moved only when the
    // dissolve ends.
    rovad->teleportTarget = &spot->transform();
    EXPECT_FALSE(rovad->followTarget);
    const float before = ChaseWorld::X(rovad);
    ASSERT_TRUE(w.RunUntil([&] { return rovad->anim->CurrentState().IsName("UnDissolve"); }, 2));
    EXPECT_EQ(ChaseWorld::X(rovad), -12) << "moved as the dissolve ended";
    EXPECT_LT(std::fabs(before - (-0.4f)), 0.05f);
    ASSERT_TRUE(w.RunUntil([&] { return rovad->rovadStatus == RStatus::idle; }, 2));
    const double resumed = w->time().time;
    EXPECT_TRUE(rovad->followTarget);
    // The first change of x marks the end of the stillness. followTarget is already true by then,
    // so the wait is kept apart from that flag.
    ASSERT_TRUE(w.RunUntil([&] { return ChaseWorld::X(rovad) != -12; }, 2));
    // Expects activationDelay, 0.6 s, give or take two frames, since both ends are only noticed at
    // whole frames.
    EXPECT_NEAR(w->time().time - resumed, 0.6, 2 * w.frameTime() + 1e-4);
    (void)hero;
}

TEST(RovadChase, TheHooksOnHisGraphSetHimUpOnEntryAndResumeHimOnExit) {
    ChaseWorld w;  // no hero: he follows no one, so only the hooks move his state
    RovadController* rovad = w.SpawnRovad();
    w.Step();
    Animator* graph = rovad->anim.get();
    // Play moves the graph at once to the given state, and the step lets the hooks run. Entering
    // one state also leaves the one before it, so the order of these calls decides which exit
    // hooks are tested.
    auto enter = [&](const char* state) {
        graph->Play(state);
        w.Step();
    };

    rovad->rovadStatus = RStatus::walk;
    enter("Idle_Rovad");
    EXPECT_EQ(rovad->rovadStatus, RStatus::idle);

    for (const char* state : {"Rovad_Hurt01", "Rovad_Take_Damage_head_01", "Rovad_Grab"}) {
        SCOPED_TRACE(state);
        // Raised again on each pass, since the state before has just switched it off.
        rovad->followTarget = true;
        enter(state);
        EXPECT_FALSE(rovad->followTarget);
    }
    EXPECT_TRUE(rovad->isOnEvent);
    // Out of the grab through its break: following again, after the stillness.
    rovad->rovadStatus = RStatus::grab;
    enter("Grab Break");
    enter("Idle_Rovad");
    EXPECT_FALSE(rovad->isOnEvent);
    EXPECT_TRUE(rovad->followTarget);
    EXPECT_EQ(rovad->rovadStatus, RStatus::idle);

    rovad->followTarget = false;
    enter("Walk2");
    EXPECT_TRUE(rovad->followTarget);

    graph->SetBool("Crouch", true);
    enter("Chainsaw Man");
    EXPECT_FALSE(rovad->followTarget);
    EXPECT_FALSE(graph->GetBool("Crouch"));
    EXPECT_TRUE(rovad->GetComponent<Body2D>()->isKinematic);
    // Its exit belongs to the boss fight: without its decision state nothing changes.
    enter("Idle_Rovad");
    EXPECT_FALSE(rovad->followTarget);
    // With it, the strike's end hands back to the fight.
    auto* decision = rovad->gameObject().AddComponent<game::RovadBossFightDecision>();
    // All three fields get the opposite of what the strike's end should leave, so each check below
    // shows a real change.
    decision->next = false;
    decision->hasCrouchDecisionScheduled = true;
    decision->startedToMakeDecision = true;
    enter("Chainsaw Man");
    enter("Idle_Rovad");
    EXPECT_TRUE(decision->next);
    EXPECT_FALSE(decision->hasCrouchDecisionScheduled);
    EXPECT_FALSE(decision->startedToMakeDecision);
    EXPECT_TRUE(rovad->followTarget);
    EXPECT_FALSE(rovad->GetComponent<Body2D>()->isKinematic);
    // The fight's component is taken off so that the remaining states are tested on the plain
    // chaser again.
    engine::Destroy(decision);

    graph->SetBool("Ceiling", true);
    graph->SetBool("Ceiling_Fall", true);
    enter("Ceiling_Fall");
    EXPECT_FALSE(graph->GetBool("Ceiling"));
    EXPECT_FALSE(graph->GetBool("Ceiling_Fall"));

    enter("UnDissolve");
    EXPECT_TRUE(rovad->sfx->isPlaying());

    graph->SetBool("Walk_Guard", true);
    enter("Walk_Guard");
    // The bool is raised before the state is entered and checked only after it is left, so this
    // second call is what runs the exit.
    enter("Idle_Rovad");
    EXPECT_FALSE(graph->GetBool("Walk_Guard"));
}

TEST(RovadChase, AStunHoldsHimForItsCoolDownAndASecondStunDoesNotExtendIt) {
    ChaseWorld w;
    w.SpawnHero({-20, 0, 0});
    RovadController* rovad = w.SpawnRovad();
    rovad->stunCoolDown = 1;
    w.Step();
    rovad->Stun();
    // Read right after the stun begins and used twice: he must be exactly here while it lasts, and
    // to the left of it once he follows again.
    const float x = ChaseWorld::X(rovad);
    EXPECT_EQ(rovad->rovadStatus, RStatus::stun);
    EXPECT_TRUE(rovad->isOnEvent);
    w.StepSeconds(0.5);
    // Comes halfway through. If it started the countdown again, he would be held until 1.5 s, but
    // the checks below expect him free just after 1 s.
    rovad->Stun();
    EXPECT_EQ(ChaseWorld::X(rovad), x);
    // The extra frame makes sure that the countdown has been seen to end, even if the summed frame
    // times fall just short of 1 s.
    w.StepSeconds(0.5 + w.frameTime());
    EXPECT_NE(rovad->rovadStatus, RStatus::stun);
    EXPECT_FALSE(rovad->isOnEvent);
    EXPECT_FALSE(rovad->anim->GetBool("Stun"));
    w.Step();
    EXPECT_LT(ChaseWorld::X(rovad), x) << "following again";
}

TEST(RovadChase, WithNoHeroOrCompanionHeSaysSoOnceAndStandsStill) {
    ChaseWorld w;
    RovadController* rovad = w.SpawnRovad();
    // A second is many frames, so a message repeated on each of them would raise the count well
    // above one.
    w.StepSeconds(1);
    EXPECT_EQ(rovad->target.get(), nullptr);
    EXPECT_EQ(ChaseWorld::X(rovad), 0);
    EXPECT_EQ(w.CountLog("no hero or companion to follow"), 1);
}

// He reaches a hero standing still at the same time whatever the frame
// rate. The time runs from his first step: each frame tests the distance
// before it moves him, so a run's frames add a fixed latency of their own.
TEST(RovadChase, TheKillTimeDoesNotDependOnTheFrameRate) {
    // The helper runs this body at several frame rates and compares the times it returns. A
    // negative result means that he did not start walking or did not reach the hero within the
    // limit.
    chase_test::ExpectTheSameTimeAtEveryFrameRate([](ChaseWorld& w, const std::function<void()>& hitch) {
        w.SpawnHero({6, 0, 0});
        RovadController* rovad = w.SpawnRovad();
        // He has 6 - 1 = 5 units to walk at speed 2, so about 2.5 s, far below the limit of 10.
        rovad->followSpeed = 2;
        rovad->targetKillDistance = 1;
        if (!w.RunUntil([&] { return rovad->rovadStatus == RStatus::walk; }, 1)) return -1.0;
        const double start = w->time().time;
        // Called after the start is noted, so that any disturbance it causes falls inside the
        // measured time.
        hitch();
        if (!w.RunUntil([&] { return rovad->rovadStatus == RStatus::kill; }, 10)) return -1.0;
        return w->time().time - start;
    });
}
