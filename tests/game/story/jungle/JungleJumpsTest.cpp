// The gap jumps of the jungle, on the shipped scene's two jumps and their one timing bar.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/combat/RovadController.h"
#include "game/player/JumpController.h"
#include "game/player/SliderTimerController.h"
#include "game/services/Route.h"
#include "game/story/jungle/JumpPostAction.h"
#include "tests/game/story/jungle/JungleSceneWorld.h"

using namespace engine;
using game::JumpPostAction;
using jungle_test::JungleWorld;

namespace {

// Drives the two gap jumps by calling their post actions directly instead of playing the timing
// bar. A test builds Jumps on its world, places the hero and calls OpenBar, and DoAction then
// either starts the jump or refuses it. IsJumpAllowed goes false while a jump runs and true again
// at the landing, which is how the tests wait for the end. Both jumps share one bar, and its
// postAction says which of them it runs next, so the first jump changes what the bar does
// afterwards.
struct Jumps {
    explicit Jumps(JungleWorld& w)
        : bar(w.On<game::SliderTimerController>("Jump Timing Bar")),
          first(w.On<JumpPostAction>("Jump Over Gap 1")),
          second(w.On<JumpPostAction>("Jump Over Gap 2")),
          jump(*w.hero->gameObject().GetComponent<game::JumpController>()) {
        // The fade-in clears the modal state when it ends. Without this wait that could wipe the
        // state OpenBar raises, and the checks on isOnCanvas would mean nothing.
        w.Settle();
    }
    // These references are bound once, while Reload looks up only the hero again, so a test that
    // reloads needs a new Jumps.
    game::SliderTimerController& bar;
    JumpPostAction& first;
    JumpPostAction& second;
    game::JumpController& jump;
};

// The bar shown, the hero crouched to jump and the modal state raised, as
// the jump's interaction leaves them.
void OpenBar(JungleWorld& w, Jumps& j) {
    j.bar.gameObject().SetActive(true);
    w.hero->anim->SetBool("PreJump", true);
    w.data->isOnCanvas = true;
    w.Step();
}

TEST(JungleJumps, AChainCrossesBothGapsOnOneBarAndLandsWithTheModalStateClear) {
    JungleWorld w;
    Jumps j(w);
    w.PutHero(-4.5f, true);
    OpenBar(w, j);
    // Going through the bar's own postAction, not j.first, also tests the scene's wiring. The bar
    // is handed to the second jump at once, while the hero is still in the air.
    j.bar.postAction->DoAction();
    EXPECT_FALSE(j.bar.gameObject().activeSelf());
    EXPECT_EQ(j.bar.postAction.get(), &j.second) << "the bar runs the next jump of the chain";
    EXPECT_FALSE(j.jump.IsJumpAllowed());
    EXPECT_FLOAT_EQ(w.hero->anim->GetFloat("Jump_T"), 0.01f);
    ASSERT_TRUE(w.RunUntil([&] { return j.jump.IsJumpAllowed(); }, 5));
    EXPECT_NEAR(w.HeroX(), -1.5f, 0.05f);
    EXPECT_FALSE(w.data->isOnCanvas);

    // The first jump lands at -1.5, and the second gap is crossed from 1.5 to 5.0, so the hero is
    // set down at its near edge by hand.
    w.PutHero(1.5f, true);
    OpenBar(w, j);
    j.bar.postAction->DoAction();
    ASSERT_TRUE(w.RunUntil([&] { return j.jump.IsJumpAllowed(); }, 5));
    EXPECT_NEAR(w.HeroX(), 5.0f, 0.05f);
    EXPECT_EQ(j.bar.postAction.get(), &j.second) << "the two-way jump keeps the bar";
}

TEST(JungleJumps, ATwoWayJumpTakenFacingLeftFollowsTheForwardRouteBackwards) {
    JungleWorld w;
    Jumps j(w);
    const game::Route& forward = *j.second.route->gameObject().GetComponent<game::Route>();
    const game::Route& back = *j.second.routeRL->gameObject().GetComponent<game::Route>();
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        // Point 0 of the way back is point 3 of the way out, and point 3 is point 0. The two lists
        // must hold the very same transforms, while the child objects need only stand at equal
        // positions.
        EXPECT_EQ(back.points[static_cast<std::size_t>(k)].get(), forward.points[static_cast<std::size_t>(3 - k)].get());
        EXPECT_EQ(j.second.routeRL->GetChild(k)->position(), j.second.route->GetChild(3 - k)->position());
    }
    w.PutHero(5.0f, false);
    OpenBar(w, j);
    j.second.DoAction();
    // The hero faces left here, and that is what makes the jump hand over routeRL instead of
    // route.
    EXPECT_EQ(j.jump.routes[0].get(), j.second.routeRL.get());
    ASSERT_TRUE(w.RunUntil([&] { return j.jump.IsJumpAllowed(); }, 5));
    EXPECT_NEAR(w.HeroX(), 1.5f, 0.05f);
}

// What stops a jump before it starts: the bar's misses used up, Rovad at
// his target, or a jump already in the air.
TEST(JungleJumps, AJumpThatMayNotHappenLeavesTheHeroWhereHeStands) {
    enum class Stop { MissesUsedUp, RovadCaughtUp, InTheAir };
    struct Case {
        Stop stop;
        bool barShown, modalRaised;
    };
    // OpenBar has set both values to true, so true here means untouched. Used-up misses clear the
    // modal state and keep the bar, Rovad's arrival hides the bar and keeps the modal state, and a
    // jump in the air changes neither.
    for (Case c : {Case{Stop::MissesUsedUp, true, false}, Case{Stop::RovadCaughtUp, false, true},
                   Case{Stop::InTheAir, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.stop));
        JungleWorld w;
        Jumps j(w);
        w.PutHero(-4.5f, true);
        OpenBar(w, j);
        if (c.stop == Stop::MissesUsedUp) j.bar.maxFailedAttemptReached = true;
        if (c.stop == Stop::RovadCaughtUp) {
            auto* rovad = w.Spawn("Rovad", {30, 0, 0})->GetComponent<game::RovadController>();
            // Rovad stands at 30, far from the hero, and does not follow, so the refusal can come
            // only from reachedTarget and not from his distance.
            rovad->followTarget = false;
            rovad->reachedTarget = true;
        }
        if (c.stop == Stop::InTheAir) j.jump.jumpAllowed = false;
        j.first.DoAction();
        EXPECT_EQ(j.bar.gameObject().activeSelf(), c.barShown);
        EXPECT_EQ(w.data->isOnCanvas, c.modalRaised);
        EXPECT_EQ(j.bar.postAction.get(), &j.first);
        if (c.stop != Stop::InTheAir) {
            EXPECT_FALSE(w.hero->anim->GetBool("PreJump"));
        }
        // The wait gives a jump that started after all the time to move the hero; checked at once,
        // the position would prove nothing.
        w.StepSeconds(1.5);
        EXPECT_NEAR(w.HeroX(), -4.5f, 0.01f);
    }
}

// A jump whose flag is set runs at once when it is created, unless it does not save.
TEST(JungleJumps, ItsFlagRestoresTheJumpUnlessItDoesNotSave) {
    for (bool dontSave : {false, true}) {
        SCOPED_TRACE(dontSave);
        JungleWorld w;
        Jumps j(w);
        w.PutHero(-4.5f, true);
        w.data->steps[55] = true;
        GameObject* holder = GameObject::Create("Restored Jump");
        // The object stays inactive until its fields are filled, because the restore runs on
        // activation and needs the step index, the bar and the routes by then.
        holder->SetActive(false);
        auto* restored = holder->AddComponent<JumpPostAction>();
        restored->stepIndex = 55;
        restored->dontSave = dontSave;
        restored->slider = &j.bar.gameObject();
        restored->route = j.first.route;
        restored->routeRL = j.first.route;
        holder->SetActive(true);
        EXPECT_EQ(restored->isActivated, !dontSave);
        // A restored jump occupies the jump controller, so jumping is still allowed only where
        // dontSave made it ignore the flag.
        EXPECT_EQ(j.jump.IsJumpAllowed(), dontSave);
    }
}

TEST(JungleJumps, ARouteOfFewerThanFourPointsIsRefusedAndSaysSo) {
    JungleWorld w;
    Jumps j(w);
    GameObject* shortRoute = GameObject::Create("Short Route");
    auto* points = shortRoute->AddComponent<game::Route>();
    // Three points are one short of the four a jump needs, both in the list and among the
    // children.
    for (int k = 0; k < 3; ++k) {
        GameObject* p = GameObject::Create("P");
        p->transform().SetParent(&shortRoute->transform());
        points->points.push_back(&p->transform());
    }
    GameObject* holder = GameObject::Create("Short Jump");
    holder->SetActive(false);
    auto* script = holder->AddComponent<JumpPostAction>();
    script->dontSave = true;
    // A two-way jump builds its way back on activation, so the first message is logged before any
    // DoAction. The refusal of the jump itself comes later, as a second message.
    script->twoWay = true;
    script->slider = &j.bar.gameObject();
    script->route = &shortRoute->transform();
    script->routeRL = j.second.routeRL;
    holder->SetActive(true);
    EXPECT_TRUE(w.SawLog("the way back is not built"));

    w.PutHero(-4.5f, true);
    OpenBar(w, j);
    script->DoAction();
    EXPECT_TRUE(w.SawLog("the jump is refused"));
    // A refusal must leave the controller free and the modal state clear, or the hero could
    // neither jump again nor move on.
    EXPECT_TRUE(j.jump.IsJumpAllowed());
    EXPECT_FALSE(w.data->isOnCanvas);
}

}  // namespace
