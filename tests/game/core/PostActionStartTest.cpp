#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/PostActionStart.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::GameData;
using game::PostActionStart;
using game::PostInteractionEventBase;
using testing_support::TestWorld;

namespace {

// The target of the fixture's authored calls: notes the text each call passes.
class CallRecorder : public Component {
public:
    std::vector<std::string> notes;
    void Note(std::string what) { notes.push_back(std::move(what)); }
    static void Describe(TypeBuilder<CallRecorder>& t) {
        t.Base<Component>();
        t.Method("Note", &CallRecorder::Note);
    }
};

// A story script of the shape every subclass has: only DoAction of its own.
class CountingScript : public PostInteractionEventBase {
public:
    int actions = 0;
    void DoAction() override { ++actions; }
    static void Describe(TypeBuilder<CountingScript>& t) { t.Base<PostInteractionEventBase>(); }
};

class PostActionStartTest : public ::testing::Test {
protected:
    PostActionStartTest() {
        // The fixtures hold no resource "GameData": start from a fresh default state.
        world->assets().Adopt("resources/GameData", std::make_unique<GameData>());
        world->registry().Add<CallRecorder>("CallRecorder");
        world->registry().Add<CountingScript>("CountingScript");
    }
    // Loads the fixture with step flag 7 as given and runs its first frame.
    void Load(bool flag) {
        GameData::GetInstance()->steps[7] = flag;
        world.LoadFixtureScene("postaction-start");
        world.Step();
    }
    std::vector<std::string>& notes() { return FindFirst<CallRecorder>()->notes; }
    PostActionStart& Script(const char* name) { return *GameObject::Find(name)->GetComponent<PostActionStart>(); }

    TestWorld world;
};

TEST_F(PostActionStartTest, StartCallsFollowTheStepFlagHasConditionAndDeactiveIfConditionDone) {
    // Object order in the fixture: defaults (hasCondition), everyStart (no
    // condition), untilDone (no condition, deactivated once done), never
    // (condition and deactivated once done).
    struct Case {
        bool flag;
        std::vector<std::string> ran;
    };
    const std::vector<Case> cases = {
        {false, {"everyStart", "untilDone"}},
        {true, {"defaults", "everyStart"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag ? "flag set" : "flag clear");
        Load(c.flag);
        world.Step(3);  // the start calls run once, not every frame
        EXPECT_EQ(notes(), c.ran);
        for (const char* name : {"defaults", "everyStart", "untilDone", "never"})
            EXPECT_EQ(Script(name).isActivated, c.flag) << name;
    }
}

TEST_F(PostActionStartTest, DoActionRunsItsCallsUnlessCheckIsOnCanvasMeetsTheModalState) {
    Load(false);
    struct Case {
        const char* script;
        const char* method;  // called by name, as authored calls and animation events do
        bool modal;
        std::vector<std::string> ran;
    };
    const std::vector<Case> cases = {
        {"defaults", "DoAction", true, {"defaults.do"}},
        {"guarded", "DoAction", false, {"guarded.do"}},
        {"guarded", "DoAction", true, {}},
        {"guarded", "OnDoActionTriggerEvent", true, {"guarded.do"}},
        // chain's authored call names DoAction on the story-script base.
        {"chain", "DoAction", false, {"guarded.do", "chain.do"}},
        {"chain", "DoAction", true, {"chain.do"}},
        {"empty", "DoAction", false, {}},
        {"defaults", "OnPostActionTriggerEvent", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.script << "." << c.method << " modal " << c.modal);
        notes().clear();
        GameData::GetInstance()->isOnCanvas = c.modal;
        EXPECT_TRUE(world->registry().Invoke(Script(c.script), c.method, Variant{}));
        EXPECT_EQ(notes(), c.ran);
    }
    EXPECT_TRUE(world.warnings().empty());
}

TEST_F(PostActionStartTest, TheBaseCreationStepCopiesTheStepFlagAndAuthoredDoActionReachesASubclass) {
    struct Case {
        int stepIndex;
        bool flag;  // written at stepIndex when it is a valid index
        bool isActivated;
        bool warns;
    };
    const int flags = static_cast<int>(GameData::GetInstance()->steps.size());
    const std::vector<Case> cases = {
        {3, true, true, false},
        {3, false, false, false},
        {-1, true, false, true},
        {flags, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stepIndex);
        auto& steps = GameData::GetInstance()->steps;
        if (c.stepIndex >= 0 && c.stepIndex < flags) steps[static_cast<std::size_t>(c.stepIndex)] = c.flag;
        const std::size_t warningsBefore = world.warnings().size();
        GameObject* object = GameObject::Create("script");
        object->SetActive(false);
        auto* script = object->AddComponent<CountingScript>();
        script->stepIndex = c.stepIndex;
        object->SetActive(true);  // created now
        EXPECT_EQ(script->isActivated, c.isActivated);
        EXPECT_EQ(world.warnings().size() > warningsBefore, c.warns);
        EXPECT_TRUE(world->registry().Invoke(*script, "DoAction", Variant{}));
        EXPECT_EQ(script->actions, 1);
    }
}

}  // namespace
