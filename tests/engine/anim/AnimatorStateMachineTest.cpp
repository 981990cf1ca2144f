#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "tests/engine/anim/AnimTestTypes.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using anim_test::RegisterTestTypes;
using testing_support::TestWorld;

namespace {

// Hook notes ("<frame> enter Walk") with their frames made relative to `from`
// ("+6 enter Walk"). Built by appending: GCC 12 warns falsely about a
// literal joined to a string in optimized builds.
std::vector<std::string> RelativeTo(const std::vector<std::string>& notes, long from) {
    std::vector<std::string> out;
    for (const std::string& l : notes) {
        const long frame = std::stol(l.substr(0, l.find(' ')));
        std::string note = "+";
        note += std::to_string(frame - from);
        note += l.substr(l.find(' '));
        out.push_back(note);
    }
    return out;
}

class AnimatorStateMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        anim_test::g_log = &log;
        RegisterTestTypes(world.world());
        world.LoadFixtureScene("anim-transitions");
        hero = GameObject::Find("Hero")->GetComponent<Animator>();
        ASSERT_NE(hero, nullptr);
        world.Step();  // enters the default state
    }
    void TearDown() override { anim_test::g_log = nullptr; }

    // The hook notes since `from`, their frames made relative to it: "+6 exit Walk".
    std::vector<std::string> Since(long from) const { return RelativeTo(log, from); }
    long NextFrame() { return world->time().frameCount + 1; }

    std::vector<std::string> log;
    TestWorld world;
    Animator* hero = nullptr;
};

TEST_F(AnimatorStateMachineTest, TheDefaultStateIsEnteredOnTheFirstStep) {
    TestWorld fresh;
    std::vector<std::string> own;
    anim_test::g_log = &own;
    RegisterTestTypes(fresh.world());
    fresh.LoadFixtureScene("anim-transitions");
    Animator* a = GameObject::Find("Hero")->GetComponent<Animator>();
    EXPECT_TRUE(a->CurrentState().IsName("Idle"));
    EXPECT_TRUE(own.empty());
    fresh.Step();
    EXPECT_EQ(anim_test::WithoutFrames(own), std::vector<std::string>{"enter Idle"});
    anim_test::g_log = &log;
}

// Each row drives the parameters into a start state, changes one thing and
// lists the hooks of the frames that follow, relative to the first of them.
TEST_F(AnimatorStateMachineTest, TransitionTableFiresEnterAtTheStartAndExitAtTheEndOfEachTransition) {
    struct Case {
        const char* name;
        std::function<void(Animator&)> reach;  // then run until the log is quiet
        std::function<void(Animator&)> change;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"bool true, duration 0: both at once", nullptr, [](Animator& a) { a.SetBool("Walk", true); },
         {"+0 enter Walk", "+0 exit Idle"}},
        {"bool false, duration 0.1 s: exit six frames later", [](Animator& a) { a.SetBool("Walk", true); },
         [](Animator& a) { a.SetBool("Walk", false); }, {"+0 enter Idle", "+6 exit Walk"}},
        {"trigger, then exit time 1 of a 0.5 s clip", nullptr, [](Animator& a) { a.SetTrigger("Jump"); },
         {"+0 enter Jump", "+0 exit Idle", "+30 enter Idle", "+30 exit Jump"}},
        {"int equal to the threshold", nullptr, [](Animator& a) { a.SetInteger("Stage", 3); },
         {"+0 enter Staged", "+0 exit Idle"}},
        {"int not equal: nothing", nullptr, [](Animator& a) { a.SetInteger("Stage", 2); }, {}},
        {"any state, duration 0.05 s", [](Animator& a) { a.SetBool("Walk", true); },
         [](Animator& a) { a.SetTrigger("Hurt"); }, {"+0 enter Hurt", "+3 exit Walk"}},
        // Idle loops once a second; Bored set at 0.7 s waits for the loop's next 0.5 s mark.
        {"exit time 0.5 on a looping state waits for the next pass", nullptr,
         [](Animator& a) { a.SetBool("Bored", true); }, {"+47 enter Fidget", "+47 exit Idle"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld fresh;
        std::vector<std::string> own;
        anim_test::g_log = &own;
        RegisterTestTypes(fresh.world());
        fresh.LoadFixtureScene("anim-transitions");
        Animator& a = *GameObject::Find("Hero")->GetComponent<Animator>();
        fresh.Step(42);  // Idle entered, 0.7 s into it
        if (c.reach) {
            c.reach(a);
            fresh.Step(20);
        }
        own.clear();
        c.change(a);
        const long from = fresh->time().frameCount + 1;
        fresh.Step(60);
        const std::vector<std::string> got = RelativeTo(own, from);
        // The Hurt state goes back to Idle after its own second; only the first second matters here.
        EXPECT_EQ(got, c.expected);
    }
    anim_test::g_log = &log;
}

TEST_F(AnimatorStateMachineTest, ATriggerStaysSetUntilATransitionConsumesItOnce) {
    hero->SetBool("Walk", true);
    world.Step();
    hero->SetTrigger("Jump");  // Walk has no transition on Jump
    world.Step(5);
    EXPECT_TRUE(hero->GetTrigger("Jump"));
    hero->SetBool("Walk", false);
    world.Step(8);  // back in Idle, where Jump is taken at once
    EXPECT_TRUE(hero->CurrentState().IsName("Jump"));
    EXPECT_FALSE(hero->GetTrigger("Jump"));
    world.Step(40);  // Jump ends back in Idle and stays there
    EXPECT_TRUE(hero->CurrentState().IsName("Idle"));
    int jumps = 0;
    for (const std::string& l : log) jumps += l.ends_with(" enter Jump");
    EXPECT_EQ(jumps, 1);

    hero->SetTrigger("Jump");
    hero->ResetTrigger("Jump");
    world.Step(3);
    EXPECT_TRUE(hero->CurrentState().IsName("Idle"));
}

TEST_F(AnimatorStateMachineTest, PlayRestartsTheStatePlayingInTheNextStep) {
    world.Step(10);
    log.clear();
    hero->Play("Idle");
    EXPECT_TRUE(log.empty());
    const long frame = NextFrame();
    world.Step();
    EXPECT_EQ(Since(frame), (std::vector<std::string>{"+0 exit Idle", "+0 enter Idle"}));
    EXPECT_NEAR(hero->CurrentState().normalizedTime, 1.0 / 60, 1e-5);

    // During a transition, both ends exit before the played state enters.
    hero->SetBool("Walk", true);
    world.Step();
    hero->SetBool("Walk", false);
    world.Step();
    ASSERT_TRUE(hero->IsInTransition());
    log.clear();
    hero->Play("Staged");
    world.Step();
    EXPECT_EQ(anim_test::WithoutFrames(log), (std::vector<std::string>{"exit Walk", "exit Idle", "enter Staged"}));
    EXPECT_FALSE(hero->IsInTransition());
}

TEST_F(AnimatorStateMachineTest, DisablingKeepsTheStateAndEnablingStartsFromTheDefaultState) {
    hero->SetBool("Walk", true);
    world.Step();
    hero->SetEnabled(false);
    hero->SetBool("Walk", false);
    world.Step(20);
    EXPECT_TRUE(hero->CurrentState().IsName("Walk"));  // no evaluation while disabled
    log.clear();
    hero->SetBool("Walk", true);
    hero->SetEnabled(true);
    EXPECT_TRUE(hero->CurrentState().IsName("Idle"));
    EXPECT_TRUE(hero->GetBool("Walk"));  // parameters are kept
    world.Step();
    EXPECT_EQ(anim_test::WithoutFrames(log), (std::vector<std::string>{"enter Idle", "enter Walk", "exit Idle"}));

    // Re-activating the object does the same.
    hero->SetBool("Walk", false);
    world.Step(10);
    hero->SetBool("Walk", true);
    world.Step();
    hero->gameObject().SetActive(false);
    hero->gameObject().SetActive(true);
    log.clear();
    hero->SetBool("Walk", false);
    world.Step();
    EXPECT_EQ(anim_test::WithoutFrames(log), std::vector<std::string>{"enter Idle"});
}

TEST_F(AnimatorStateMachineTest, RebindResetsParametersAndState) {
    hero->SetInteger("Stage", 3);
    world.Step();
    ASSERT_TRUE(hero->CurrentState().IsName("Staged"));
    hero->Rebind();
    EXPECT_TRUE(hero->CurrentState().IsName("Idle"));
    EXPECT_EQ(hero->GetInteger("Stage"), 1);
}

TEST_F(AnimatorStateMachineTest, UnknownOrMistypedParametersWarnOncePerAnimatorAndParameterAndChangeNothing) {
    const std::size_t before = world.warnings().size();
    hero->SetBool("Run", true);
    hero->SetBool("Run", true);
    EXPECT_FALSE(hero->GetBool("Run"));
    EXPECT_EQ(hero->GetFloat("Walk"), 0.0f);
    hero->SetFloat("Walk", 1);
    hero->SetTrigger("Walk");
    EXPECT_FALSE(hero->GetBool("Walk"));
    hero->Play("Nowhere");
    hero->Play("Nowhere");
    ASSERT_EQ(world.warnings().size(), before + 3);
    EXPECT_NE(world.warnings()[before].find("\"Run\""), std::string::npos);
    EXPECT_NE(world.warnings()[before + 1].find("it is a bool, not a float"), std::string::npos);
    EXPECT_NE(world.warnings()[before + 2].find("\"Nowhere\""), std::string::npos);

    // Another animator warns for itself.
    GameObject* other = GameObject::Create("Other");
    Animator* second = other->AddComponent<Animator>();
    second->SetController(hero->controller.get());
    second->SetBool("Run", true);
    EXPECT_EQ(world.warnings().size(), before + 4);
}

TEST_F(AnimatorStateMachineTest, ParametersListNamesAndKindsInAuthoredOrder) {
    const auto& p = hero->parameters();
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[0].name, "Walk");
    EXPECT_EQ(p[2].type, AnimatorControllerParameterType::Int);
    EXPECT_EQ(p[4].type, AnimatorControllerParameterType::Trigger);
}

TEST_F(AnimatorStateMachineTest, AuthoredCallsReachTheAnimatorByName) {
    Registry& r = world->registry();
    EXPECT_TRUE(r.Invoke(*hero, "SetTrigger", Variant{std::string("Jump")}));
    world.Step();
    EXPECT_TRUE(hero->CurrentState().IsName("Jump"));
    EXPECT_TRUE(r.Invoke(*hero, "Play", Variant{std::string("Staged")}));
    world.Step();
    EXPECT_TRUE(hero->CurrentState().IsName("Staged"));
}

}  // namespace
