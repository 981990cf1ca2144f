// Rovad's body in the boss fight: the hook on his graph, the move step, the
// grab and the ceiling strike, the resume latch, the teleport, the climb,
// the stun and the hits.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/BossFightGrabScript.h"
#include "game/combat/RovadControllerBossFightAnimatorBehaviour.h"
#include "game/core/PostInteractionEventBase.h"
#include "tests/game/combat/BossTestWorld.h"

using namespace engine;
using boss_test::BossWorld;
using Status = game::RovadControllerBossFight::Status;

namespace {

// Reads the flag straight from the Body2D, so it shows what the last hook or method left there.
// The component is not checked for null, so his object must carry one.
bool Kinematic(game::RovadControllerBossFight* r) { return r->gameObject().GetComponent<Body2D>()->isKinematic; }

// Calls the entry hook by hand with an info that carries only a name. The graph makes no
// transition of its own, so whatever changes afterwards comes from the hook. A new hook is made
// for each call, so nothing it keeps passes from one call to the next.
void Enter(BossWorld& w, std::string_view state) {
    game::RovadControllerBossFightAnimatorBehaviour hook;
    AnimatorStateInfo info;
    info.name = state;
    hook.OnStateEnter(*w.RovadGraph(), info, 0);
}

// The hook here is also new, so it has to be entered once before it can act on an exit. The entry
// passes a default info instead of the state's name, so the entry effects of that state are not
// mixed into what the exit does.
void Exit(BossWorld& w, std::string_view state) {
    game::RovadControllerBossFightAnimatorBehaviour hook;
    AnimatorStateInfo info;
    info.name = state;
    hook.OnStateEnter(*w.RovadGraph(), AnimatorStateInfo{}, 0);  // finds the body
    hook.OnStateExit(*w.RovadGraph(), info, 0);
}

// The grab script of the boss fight, recording what Rovad hands it.
class RecordingGrabScript : public game::PostInteractionEventBase, public game::BossFightGrabScript {
public:
    // Holds the last position handed over. The grab test compares it with the hero's place after
    // the grab has moved him.
    Vector3 ground;
    // Borrowed from the caller and still null if SetGrab has not run, so a test can tell a missing
    // hand-over from a wrong one.
    GameObject* slider = nullptr;
    int actions = 0;
    void SetGrab(Vector3 zedidGroundPosition, GameObject* sliderTimer) override {
        ground = zedidGroundPosition;
        slider = sliderTimer;
    }
    void DoAction() override { ++actions; }
    // Names the base for the engine's type description. A test must also add the class to its
    // world's registry before it attaches the script to an object.
    static void Describe(TypeBuilder<RecordingGrabScript>& t) { t.Base<game::PostInteractionEventBase>(); }
};

}  // namespace

// The table gives each state a world of its own. The checks after it share one world and run in
// order, so each sets the opposite value first where an earlier entry could already have left the
// expected one.
TEST(RovadBossBody, EnteringANamedStateSetsHisStatusAndItsFlags) {
    struct Row {
        const char* state;
        Status status;
    };
    const Row rows[] = {
        {"Idle", Status::idle},
        {"Walk", Status::walk},
        {"Walk_Guard", Status::walk_guard},
        {"Disappear", Status::teleport_dissolve},
        {"Dissolve", Status::teleport_dissolve},
        {"UnDissolve", Status::teleport_undissolve},
        {"Sit_Idle", Status::crouch_idle},
        {"Sit_Kill", Status::crouch_fatal_hit},
        {"Grab_Idle", Status::grab},
        {"Grab_Break", Status::grab_break},
        {"Ceiling_Idle", Status::ceiling_idle},
        {"Ceiling_Walk", Status::ceiling_walk},
        {"Ceiling_Grab_1", Status::ceiling_grabbing},
        {"Ceiling_Grab_Idle", Status::ceiling_grab_idle},
        {"Ceiling_Grab_Break", Status::ceiling_grab_break},
        {"Ceiling_Fall", Status::ceiling_fall},
        {"Ceiling_Fatal", Status::ceiling_fatal},
        {"Stun", Status::stun_idle},
        {"Stun_Idle", Status::stun_idle},
        {"Hit_Body", Status::take_damage_body},
        {"Hit_Body_2", Status::take_damage_body},
        {"Hit_Head", Status::take_damage_head},
        // Neither of these, nor an unknown state, changes the status.
        {"Sit_Up_To_Down", Status::ceiling_grab_break},
        {"Go_To_Ceiling", Status::ceiling_grab_break},
        {"Rovad_Sit_Stage1", Status::ceiling_grab_break},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.state);
        BossWorld w;
        w.Arena({-4, 0, 0}, {4, 0, 0});
        // A common starting status that differs from what nearly all the named states set. The
        // last three rows expect exactly this value back, which is how they show that the hook
        // left it alone.
        w.rovad->rovadStatus = Status::ceiling_grab_break;
        Enter(w, row.state);
        EXPECT_EQ(w.rovad->rovadStatus, row.status);
    }

    BossWorld w;
    w.Arena({-4, 0, 0}, {4, 0, 0});
    Animator* a = w.RovadGraph();
    game::RovadControllerBossFight* r = w.rovad;

    // Both flags are raised first, so finding them down can only be the work of the Idle entry.
    r->ceiling = true;
    r->SetKinematic(true);
    Enter(w, "Idle");
    EXPECT_FALSE(r->ceiling);
    EXPECT_FALSE(Kinematic(r));

    // A trigger stays set until a transition uses it or something resets it. Both teleport
    // triggers are raised to show that the dissolve drops them, whichever of the two started it,
    // so a leftover cannot start another teleport.
    a->SetTrigger("tp");
    a->SetTrigger("tp_ceiling");
    Enter(w, "Dissolve");
    EXPECT_FALSE(a->GetTrigger("tp"));
    EXPECT_FALSE(a->GetTrigger("tp_ceiling"));
    // Idle left him non-kinematic above, so this value comes from the dissolve.
    EXPECT_TRUE(Kinematic(r));

    Enter(w, "Sit_Kill");
    EXPECT_FLOAT_EQ(r->continueDelay, 1);
    // Sit_Kill has just left the delay at 1. Without this reset the same check after Grab_Break
    // would pass even if that entry did nothing.
    r->continueDelay = 0;
    Enter(w, "Grab_Break");
    EXPECT_FLOAT_EQ(r->continueDelay, 1);

    // walkParameter names the animator bool that his walk uses. Reaching the ceiling must put the
    // name back to Walk and also lower the guard bool, or the guarded walk would stay on in the
    // graph.
    r->walkParameter = "Walk_Guard";
    a->SetBool("Walk_Guard", true);
    Enter(w, "Ceiling_Idle");
    EXPECT_EQ(r->walkParameter, "Walk");
    EXPECT_FALSE(a->GetBool("Walk_Guard"));

    a->SetTrigger("unstun");
    Enter(w, "Stun");
    EXPECT_FALSE(a->GetTrigger("unstun"));

    a->SetTrigger("stop");
    a->SetTrigger("sit");
    Enter(w, "Sit_Up_To_Down");
    EXPECT_FALSE(a->GetTrigger("stop"));
    EXPECT_FALSE(a->GetTrigger("sit"));

    // The earlier steps do not settle this flag, so it is lowered here to make the climb's entry
    // the one that raises it.
    r->ceiling = false;
    a->SetTrigger("stop");
    Enter(w, "Go_To_Ceiling");
    EXPECT_TRUE(r->ceiling);
    EXPECT_FALSE(a->GetTrigger("stop"));
}

TEST(RovadBossBody, LeavingABreakOrAHitResumesHimAfterItsDelay) {
    struct Row {
        const char* state;
        // The exit hook looks at this as well as at the state's name: Hit_Body resumes him from
        // take_damage_body but not from grab, stun or stun_idle.
        Status status;     // while leaving
        float delay;       // continueDelay afterwards
        bool resumes;      // a resume was started
        // Added to his starting x of 4. The value -1 for Grab_Break means he ends at 3, one unit
        // back from the way he faces.
        float xMove;       // facing right (scale x > 0)
    };
    // The delay is set even in rows where no resume starts, as with 0.5 for a hit during a grab or
    // 1 for Ceiling_Fatal. So continueDelay alone does not tell whether he is about to resume;
    // IsContinueStarted does.
    const Row rows[] = {
        {"Grab_Break", Status::grab_break, 1, true, -1},
        {"Ceiling_Grab_Break", Status::ceiling_grab_break, 2, true, 0},
        {"Hit_Body", Status::take_damage_body, 0.5f, true, 0},
        {"Hit_Body_2", Status::take_damage_body, 0.5f, true, 0},
        {"Hit_Head", Status::take_damage_head, 0.5f, true, 0},
        // A hit that ends while he grabs or is stunned starts nothing.
        {"Hit_Body", Status::grab, 0.5f, false, 0},
        {"Hit_Head", Status::grab_break, 0.5f, false, 0},
        {"Hit_Body", Status::stun, 0.5f, false, 0},
        {"Hit_Body_2", Status::stun_idle, 0.5f, false, 0},
        {"Ceiling_Fatal", Status::ceiling_fatal, 1, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.state << " in status " << static_cast<int>(row.status));
        BossWorld w;
        w.Arena({-4, 0, 0}, {4, 0, 0});
        // The rows that expect no resume need a start with none under way, so he is stopped before
        // the exit is called.
        w.rovad->StopFollow();
        w.rovad->rovadStatus = row.status;
        // The sign of the x scale is his facing. It is fixed to the right here so that the step
        // back has a known direction.
        w.rovad->transform().SetLocalScale({1, 1, 1});
        Exit(w, row.state);
        EXPECT_FLOAT_EQ(w.rovad->continueDelay, row.delay);
        EXPECT_EQ(w.rovad->IsContinueStarted(), row.resumes);
        // No frame runs between the exit and this check, so the step back has to happen inside the
        // hook itself and not in a later move.
        EXPECT_FLOAT_EQ(w.rovad->transform().position().x, 4 + row.xMove);
    }

    BossWorld w;
    w.Arena({-4, 0, 0}, {4, 0, 0});
    // The mirrored case: from x 4, facing left, the step back is +1 and he ends at 5. The same
    // world is used for the checks below, which is why they expect x 5.
    w.rovad->transform().SetLocalScale({-1, 1, 1});
    w.rovad->rovadStatus = Status::grab_break;
    Exit(w, "Grab_Break");
    EXPECT_FLOAT_EQ(w.rovad->transform().position().x, 5) << "facing left he steps back to the right";

    // Lowered by hand so that the exit of UnDissolve is what reports the teleport as finished.
    w.rovad->tpDone = false;
    Exit(w, "UnDissolve");
    EXPECT_TRUE(w.rovad->tpDone);

    // The end of the climb picks the ceiling height from his floor flag: 2.5 for the lower floor
    // and 8.36 for the upper. His x must stay at 5, since only the height is set.
    for (bool top : {false, true}) {
        w.decision->isRovadTopFloor = top;
        Exit(w, "Go_To_Ceiling");
        EXPECT_FLOAT_EQ(w.rovad->transform().position().y, top ? 8.36f : 2.5f);
        EXPECT_FLOAT_EQ(w.rovad->transform().position().x, 5);
    }
}

// One frame of the move step from a given status and place.
TEST(RovadBossBody, TheMoveStepGrabsInReachOnHisLevelAndOtherwiseWalksTowardTheHerosX) {
    struct Row {
        const char* name;
        Status status;
        bool ceiling;
        Vector3 rovad;
        Vector3 hero;
        // Becomes the hero's top-floor flag below, inverted. His own flag is held at false, so
        // true here means that both are on the lower floor.
        bool heroOnHisCeilingLevel;
        const char* trigger;  // the grab's trigger, or null
        // Being in range and grabbing are separate results. On a ceiling above a hero who is on
        // the other level he is in range, yet he neither strikes nor walks.
        bool inRange;
        // Compared only in the rows where he walks, to show that an idle status turns into the
        // walking one that fits the ground or the ceiling.
        Status after;
    };
    // The reach depends on where he is. On the ground 0.5 is close enough, but on the ceiling 0.08
    // is and 0.12 is not. On the ground the height counts too: 0.2 away in x but 3 apart in y
    // gives no grab, and he walks on toward the hero's x.
    const Row rows[] = {
        {"ground, same floor, in reach", Status::walk, false, {0.5f, 0, 0}, {0, 0, 0}, true, "grab", true, Status::walk},
        {"ground, same floor, far", Status::idle, false, {5, 0, 0}, {0, 0, 0}, true, nullptr, false, Status::walk},
        {"ground, other floor below him", Status::walk, false, {0.2f, 3, 0}, {0, 0, 0}, false, nullptr, false, Status::walk},
        {"ground, other floor above him", Status::walk, false, {0.2f, 0, 0}, {0, 3, 0}, false, nullptr, false, Status::walk},
        {"ceiling idle within 0.1, hero on his level", Status::ceiling_idle, true, {0.08f, 2.5f, 0}, {0, 0, 0}, true, "ceiling_fatal", true, Status::ceiling_idle},
        {"ceiling idle within 0.1, hero on the other level", Status::ceiling_idle, true, {0.08f, 2.5f, 0}, {0, 3, 0}, false, nullptr, true, Status::ceiling_idle},
        {"ceiling walk within 0.1", Status::ceiling_walk, true, {-0.09f, 2.5f, 0}, {0, 0, 0}, true, "ceiling_fatal", true, Status::ceiling_walk},
        {"ceiling idle, 0.12 away", Status::ceiling_idle, true, {0.12f, 2.5f, 0}, {0, 0, 0}, true, nullptr, false, Status::ceiling_walk},
        {"ceiling walk, far, same height as the hero", Status::ceiling_walk, true, {3, 0, 0}, {0, 0, 0}, true, nullptr, false, Status::ceiling_walk},
        {"not a walking status", Status::grab_break, false, {0.5f, 0, 0}, {0, 0, 0}, true, nullptr, false, Status::grab_break},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BossWorld w;
        w.Arena(row.hero, row.rovad);
        w.rovad->rovadStatus = row.status;
        w.rovad->ceiling = row.ceiling;
        w.decision->isRovadTopFloor = false;
        w.decision->heroLowerFloorY = -100;  // the hero's floor flag is set by the row
        w.decision->heroUpperFloorY = 100;
        // The hero heights in the table are 0 and 3, well inside the -100 and 100 set above, so
        // the flag given here is the one the move step sees.
        w.decision->isZedidTopFloor = !row.heroOnHisCeilingLevel;
        // His own frame only, apart from the graph, which would set the
        // status from the states it enters.
        w.rovad->OnFrame();
        Animator* a = w.RovadGraph();
        EXPECT_EQ(w.rovad->isInRange, row.inRange);
        // The null test comes first because a std::string must not be built from a null pointer,
        // and null is how a row says that no grab is expected.
        EXPECT_EQ(BossWorld::Fired(a, "grab", "Grab_Idle"), row.trigger && std::string(row.trigger) == "grab");
        EXPECT_EQ(BossWorld::Fired(a, "ceiling_fatal", "Ceiling_Fatal"),
                  row.trigger && std::string(row.trigger) == "ceiling_fatal");
        EXPECT_EQ(w.decision->hold, row.trigger != nullptr) << "a grab freezes the machine";
        const float moved = std::fabs(w.rovad->transform().position().x - row.rovad.x);
        // Three things keep him in place: a grab, being in range without one, and a status that is
        // not a walking one. The remaining rows must show a step.
        const bool walks = !row.trigger && !row.inRange && row.status != Status::grab_break;
        if (walks) {
            // One frame at speed 2 covers 2 / 60, about 0.033, or the whole gap if that is
            // smaller. From 0.12 on the ceiling he therefore ends near 0.087, which a later frame
            // would find within reach.
            EXPECT_NEAR(moved, std::min(2.0f / 60, std::fabs(row.rovad.x - row.hero.x)), 1e-4);
            EXPECT_TRUE(a->GetBool("Walk"));
            EXPECT_FLOAT_EQ(a->GetFloat("walk_speed"), 1.5f);
            EXPECT_FLOAT_EQ(w.rovad->followSpeed, 2);
            EXPECT_EQ(w.rovad->rovadStatus, row.after);
        } else if (!row.trigger || std::string(row.trigger) != "grab") {
            // The ground grab is left out of this branch. The rows that reach it either strike
            // from the ceiling or do nothing, and both must leave his x alone.
            EXPECT_NEAR(moved, 0, 1e-5);
        }
    }
}

// Long frames make one step larger than the gap, which is where an unclamped move would carry him
// past the hero and make him swing from side to side.
TEST(RovadBossBody, HeNeverStepsPastTheHerosXAndWalksWithHisGuardUpWhenAsked) {
    BossWorld w(1.0 / 5);  // long frames
    // The hero is a floor above, so no grab interrupts the walk even though the gap in x is only
    // 0.3.
    w.Arena({0, 3, 0}, {0.3f, 0, 0});
    // At speed 10 a frame of 0.2 s is worth 2 units against a gap of 0.3, so the step has to be
    // cut short to end on x 0.
    w.config.followSpeed = 10;
    // The parameter name decides both the animator bool that is raised and the status he gets, so
    // both are checked after the step.
    w.rovad->walkParameter = "Walk_Guard";
    w.Step();
    EXPECT_FLOAT_EQ(w.rovad->transform().position().x, 0);
    EXPECT_EQ(w.rovad->rovadStatus, Status::walk_guard);
    EXPECT_TRUE(w.RovadGraph()->GetBool("Walk_Guard"));
    EXPECT_LT(w.rovad->transform().localScale().x, 0) << "he faces the hero: at his x he faces left";

    // On a ceiling, a frame of 0.2 s at speed 10 still ends on the hero's x, within reach.
    BossWorld c(1.0 / 5);
    c.Arena({0, 0, 0}, {1.5f, 2.5f, 0});
    c.config.followSpeed = 10;
    c.rovad->rovadStatus = Status::ceiling_idle;
    c.rovad->ceiling = true;
    c.rovad->OnFrame();
    EXPECT_FLOAT_EQ(c.rovad->transform().position().x, 0);
    EXPECT_EQ(c.rovad->rovadStatus, Status::ceiling_walk);
    // The first frame began 1.5 away and was spent on the walk. This one starts with no gap left,
    // so it strikes instead of moving.
    c.rovad->OnFrame();
    EXPECT_TRUE(BossWorld::Fired(c.RovadGraph(), "ceiling_fatal", "Ceiling_Fatal"));
}

TEST(RovadBossBody, TheGroundGrabHoldsTheHeroBesideHimClosesTheGunAndHandsOverToTheGrabScript) {
    BossWorld w;
    // The registry belongs to this world, so the type is added before the component is created on
    // his object.
    w->registry().Add<RecordingGrabScript>("RecordingGrabScript");
    w.Arena({3.5f, 0, 0}, {3, 0, 0});
    auto* script = w.rovad->gameObject().AddComponent<RecordingGrabScript>();
    w.rovad->bossFightGrabPostAction = script;
    GameObject* bar = GameObject::Create("Grab Bar Stage 0");
    w.decision->currentGrabSlider = bar;
    w.gun->aiming = true;
    w.Step();
    // The hero stood at 3.5, already within reach, and is moved out to the hold distance of 0.9
    // from Rovad's x of 3.
    EXPECT_FLOAT_EQ(w.hero->transform().position().x, 3 + 0.9f);
    EXPECT_TRUE(w.data()->isOnCanvas);
    EXPECT_EQ(w.gun->initiated, std::vector<bool>{false}) << "closed leaving the screen to the grab";
    EXPECT_EQ(w.gun->fireRateStops, 1);
    EXPECT_EQ(script->actions, 1);
    EXPECT_EQ(script->slider, bar);
    // The script receives the place the hero was moved to, 3.9, and not the 3.5 he was caught at.
    // So the move has to come before SetGrab.
    EXPECT_FLOAT_EQ(script->ground.x, 3.9f);
    EXPECT_TRUE(BossWorld::Fired(w.RovadGraph(), "grab", "Grab_Idle"));
    EXPECT_FALSE(w.rovad->canContinue);
    EXPECT_FALSE(w.hero->IsRightFace) << "the hero, turned away, is turned to face him";

    // Refused outside the walking statuses.
    BossWorld g;
    g.Arena({3.5f, 0, 0}, {3, 0, 0});
    // Distance and height are the same as in the grab that worked, and Grab is called directly
    // instead of through the move step. Only the status is left to refuse it.
    g.rovad->rovadStatus = Status::stun_idle;
    g.rovad->Grab();
    EXPECT_FALSE(BossWorld::Fired(g.RovadGraph(), "grab", "Grab_Idle"));
    EXPECT_FALSE(g.decision->hold);
}

TEST(RovadBossBody, TheCeilingStrikeKillsOnlyWithinItsReachOnTheHerosLevel) {
    struct Row {
        const char* name;
        float heroX;
        bool sameLevel;
        bool kills;
    };
    // The limit of 0.3 is inclusive and wider than the 0.1 at which the move step starts a strike,
    // so a hero who has moved a little since then is still hit. The level is a condition of its
    // own and outweighs the distance.
    const Row rows[] = {
        {"0.3 away, same level", 0.3f, true, true},
        {"0.31 away", 0.31f, true, false},
        {"in reach, other level", 0.1f, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        BossWorld w;
        w.Arena({row.heroX, 0, 0}, {0, 2.5f, 0});
        w.rovad->ceiling = true;
        // Stops him before the strike, so that a resume seen afterwards was started by the miss.
        w.rovad->StopMove();
        w.decision->isZedidTopFloor = !row.sameLevel;
        // Called with no frame run in between, so the distance judged is exactly the row's and he
        // has not walked closer.
        w.rovad->CheckFatalHitCeiling();
        game::ZedidDeathController* death = BossWorld::DeathOf(w.hero);
        EXPECT_EQ(death->deathStarted, row.kills);
        if (row.kills) {
            EXPECT_EQ(death->deathAnimationName, "Zedid_Cut_Hand");
            EXPECT_FLOAT_EQ(death->animationLength, 3);
            EXPECT_FLOAT_EQ(death->hurtAnimationDelay, 0);
        }
        // A kill leaves the machine held, and a miss must not leave it so, or the fight would stop
        // after the first strike that fails.
        EXPECT_EQ(w.decision->hold, row.kills);
        EXPECT_EQ(w.rovad->IsContinueStarted(), !row.kills) << "a miss resumes him";
    }
}

// Two things are followed here: canContinue, which says whether he may act, and the latch behind
// IsContinueStarted, which keeps a second Continue from being accepted. Setting the first by hand
// does not touch the second.
TEST(RovadBossBody, ContinueResumesOnceAfterItsDelayUntilAStopClearsTheLatch) {
    BossWorld w;
    // The hero is on another floor and 8 units away, so no grab gets in the way while the delay
    // runs.
    w.Arena({-4, 3, 0}, {4, 0, 0});
    game::RovadControllerBossFight* r = w.rovad;
    r->StopMove();
    // Both are set to the opposite of what a resume leaves, so the checks show that it releases
    // the machine and asks for the next decision.
    w.decision->hold = true;
    w.decision->next = false;
    r->continueDelay = 0.5f;
    r->Continue(false);
    EXPECT_TRUE(r->IsContinueStarted());
    // The delay is 0.5 s. After 0.45 s nothing may have changed, and the next 0.1 s takes the time
    // to 0.55, just past it.
    w.StepSeconds(0.45);
    EXPECT_FALSE(r->canContinue);
    EXPECT_TRUE(w.decision->hold);
    w.StepSeconds(0.1);
    EXPECT_TRUE(r->canContinue);
    EXPECT_FALSE(w.decision->hold);
    EXPECT_TRUE(w.decision->next);
    // The delay is used up by the resume. A later Continue runs without one unless a new value is
    // set, which the calls below rely on.
    EXPECT_FLOAT_EQ(r->continueDelay, 0);

    // Refused while the latch is set; a stop clears it.
    r->canContinue = false;
    r->Continue(false);
    w.StepSeconds(0.1);
    EXPECT_FALSE(r->canContinue);
    r->Stop();
    EXPECT_TRUE(w.RovadGraph()->GetTrigger("stop"));
    r->Continue(false);
    // A single frame is enough because the delay is now zero.
    w.Step();
    EXPECT_TRUE(r->canContinue);

    // A cutscene holds him: the delay is dropped and nothing resumes.
    r->StopFollow();
    r->isOnEvent = true;
    r->continueDelay = 3;
    r->Continue(false);
    // Checked before any frame runs, so the drop happens in the call itself and the 3 s cannot
    // come back to delay a later resume.
    EXPECT_FLOAT_EQ(r->continueDelay, 0);
    w.StepSeconds(0.5);
    EXPECT_FALSE(r->canContinue);
}

// Follows one teleport from the request to the resume. The two passes differ only in whether the
// target's height of 3 is taken or his own 0 is kept.
TEST(RovadBossBody, ATeleportLandsAtTheUndissolveWithOrWithoutTheTargetsHeight) {
    for (bool useY : {true, false}) {
        SCOPED_TRACE(useY ? "with y" : "without y");
        BossWorld w;
        w.Arena({-6, 0, 0}, {4, 0, 0});
        GameObject* to = BossWorld::Marker("To", {-1, 3, 0});
        w.rovad->StopMove();
        w.rovad->Teleport(&to->transform(), useY, "tp", true);
        // The call only begins the teleport. He is not done until the undissolve has been left, so
        // code that waits on tpDone must not take an older true for this one.
        EXPECT_FALSE(w.rovad->tpDone);
        // The limit keeps a transition that never comes from hanging the run. A failed ASSERT
        // leaves the whole test, so the second pass would not run either.
        ASSERT_TRUE(w.RunUntil([&] { return w.rovad->rovadStatus == Status::teleport_undissolve; }, 5));
        // The position is read a frame after the status changes, so that the landing has been
        // carried out.
        w.Step();
        EXPECT_FLOAT_EQ(w.rovad->transform().position().x, -1);
        EXPECT_FLOAT_EQ(w.rovad->transform().position().y, useY ? 3 : 0);
        ASSERT_TRUE(w.RunUntil([&] { return w.rovad->tpDone; }, 5));
        EXPECT_TRUE(w.RunUntil([&] { return w.rovad->canContinue; }, 1)) << "resumed when done";
    }
}

TEST(RovadBossBody, TheClimbEndsOnTheCeilingOfHisFloorAndResumesHim) {
    for (bool top : {false, true}) {
        SCOPED_TRACE(top ? "upper floor" : "lower floor");
        BossWorld w;
        w.Arena({-6, top ? 3.0f : 0.0f, 0}, {4, top ? 3.0f : 0.0f, 0});
        // The flag, not his height, is what picks the ceiling, so it has to agree with the floor
        // he is placed on.
        w.decision->isRovadTopFloor = top;
        w.rovad->GoToCeiling();
        ASSERT_TRUE(w.RunUntil([&] { return w.rovad->rovadStatus == Status::ceiling_idle; }, 5));
        EXPECT_TRUE(w.rovad->ceiling);
        EXPECT_FLOAT_EQ(w.rovad->transform().position().y, top ? 8.36f : 2.5f);
        // The body is checked one frame after he reaches the ceiling, when it should be under
        // normal physics again after the climb.
        w.Step();
        EXPECT_FALSE(Kinematic(w.rovad));
        EXPECT_TRUE(w.RunUntil([&] { return w.rovad->canContinue; }, 1));
    }
}

// The first world lets the stun run out. The second cuts it short with a change of stage and then
// waits long enough to show that the old countdown no longer acts.
TEST(RovadBossBody, AStunEndsInUnstunAndAResumeOrInTheNextStageWithoutUnstun) {
    BossWorld w;
    w.Arena({-6, 0, 0}, {4, 0, 0});
    w.rovad->stunCoolDown = 2;
    w.rovad->Stun();
    EXPECT_TRUE(w.rovad->isStuned);
    EXPECT_TRUE(w.decision->hold);
    w.rovad->Stun();  // ignored while stunned
    ASSERT_TRUE(w.RunUntil([&] { return w.rovad->rovadStatus == Status::stun_idle; }, 1));
    // Measured from the moment the graph reaches the stunned idle, not from the call to Stun. The
    // tolerance of 0.1 s takes up the transitions on either side.
    const double stunnedAt = w->time().time;
    ASSERT_TRUE(w.RunUntil([&] { return w.rovad->rovadStatus == Status::idle; }, 4));
    EXPECT_NEAR(w->time().time - stunnedAt, 2, 0.1);
    EXPECT_FALSE(w.rovad->isStuned);
    // The resume has a delay of 1 s of its own after the stun, so the limit of 1.2 leaves only a
    // small margin.
    EXPECT_TRUE(w.RunUntil([&] { return w.rovad->canContinue; }, 1.2)) << "resumed after 1 s";
    EXPECT_EQ(w.decision->stageIndex, 0);

    BossWorld s;
    s.Arena({-6, 0, 0}, {4, 0, 0});
    s.Machine();
    s.rovad->stunCoolDown = 2;
    s.gun->aiming = true;
    s.rovad->Stun();
    // Only a quarter of the 2 s stun has passed, so the countdown is still running when the stage
    // changes.
    s.StepSeconds(0.5);
    s.gun->health = 70;  // below the first stage's 75
    s.Step();
    EXPECT_EQ(s.decision->stageIndex, 1);
    EXPECT_EQ(s.gun->initiated, std::vector<bool>{false});
    EXPECT_FALSE(s.rovad->isStuned);
    // About 1.5 s of the stun were left, so 3 s would be more than enough for a countdown that was
    // still alive to end it.
    s.StepSeconds(3);
    // The graph can use up a trigger, so its absence alone would not prove that it was never
    // raised. The status check after it covers that case.
    EXPECT_FALSE(s.RovadGraph()->GetTrigger("unstun"));
    EXPECT_NE(s.rovad->rovadStatus, Status::idle) << "no unstun: he stays in the stun";
}

TEST(RovadBossBody, AHitFreezesTheMachineAndPicksItsReaction) {
    struct Row {
        bool isHead;
        Status status;
        // The reaction is an animator integer. A body hit against his guard picks one of two
        // values, so the row accepts either.
        int hitBody;  // -1: either 0 or 1
    };
    const Row rows[] = {
        {true, Status::walk, 2},
        {true, Status::walk_guard, 7},  // untouched
        {false, Status::walk_guard, -1},
    };
    for (const Row& row : rows) {
        BossWorld w;
        w.Arena({-6, 0, 0}, {4, 0, 0});
        // The value 7 is none of the reactions the rows expect to be chosen. Finding it again
        // shows that a head hit against his guard does not write the integer at all.
        w.RovadGraph()->SetInteger("hit_body", 7);
        w.rovad->rovadStatus = row.status;
        w.rovad->TakeDamage(row.isHead);
        EXPECT_TRUE(w.decision->hold);
        EXPECT_FALSE(w.rovad->canContinue);
        // No frame has run since the hit, so the graph has not yet had a chance to use the trigger
        // up.
        EXPECT_TRUE(w.RovadGraph()->GetTrigger("dmg"));
        const int h = w.RovadGraph()->GetInteger("hit_body");
        if (row.hitBody < 0) EXPECT_TRUE(h == 0 || h == 1) << h;
        else EXPECT_EQ(h, row.hitBody);
    }
}
