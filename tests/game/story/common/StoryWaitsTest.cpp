// Bounded waits: for a condition, a dialogue's end, a step sequence's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/story/common/StoryWaits.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Stand in for the dialogue panel and the step sequence once they are built.
class FakeDialogue : public Component {
public:
    bool hasDialogueFinished = false;
    static void Describe(TypeBuilder<FakeDialogue>& t) {
        t.Base<Component>();
        t.Field("hasDialogueFinished", &FakeDialogue::hasDialogueFinished);
    }
};
class FakeSequence : public Component {
public:
    bool finished = false;
    static void Describe(TypeBuilder<FakeSequence>& t) {
        t.Base<Component>();
        t.Field("finished", &FakeSequence::finished);
    }
};

// What a wait gave, and when.
struct Outcome {
    int reached = -1;  // -1 still waiting, else 0 or 1
    double at = -1;    // game time it resumed
};

class Script : public Component {
public:
    Routine Await(game::BoundedWait wait, Outcome* out) {
        out->reached = co_await wait;
        out->at = Time::timeAsDouble();
    }
    bool ready = false;
    Routine AwaitReady(float timeout, Outcome* out) {
        out->reached = co_await game::WaitForCondition([this] { return ready; }, timeout, "the door");
        out->at = Time::timeAsDouble();
    }
};

struct WaitWorld : TestWorld {
    WaitWorld() {
        registry().Add<FakeDialogue>("DialogueInteractionController");
        registry().Add<FakeSequence>("SequentialEventBuilder");
        script = GameObject::Create("Story")->AddComponent<Script>();
    }
    Registry& registry() { return world().registry(); }
    Script* script = nullptr;
};

TEST(StoryWaits, AConditionResumesTheRoutineTheFrameItHoldsOrGivesUpWithAWarningAtItsBound) {
    struct Case {
        const char* name;
        double readyAt;  // seconds; < 0 never, 0 already
        int reached;
        double resumedAt;
    };
    const Case cases[] = {
        {"already holds", 0, 1, 0},
        {"comes in time", 1, 1, 1},
        {"never comes", -1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitWorld w;
        w.script->ready = c.readyAt == 0;
        Outcome out;
        w.script->StartRoutine(w.script->AwaitReady(3, &out));
        while (Time::timeAsDouble() < 5) {
            if (c.readyAt > 0 && Time::timeAsDouble() >= c.readyAt - 1e-9) w.script->ready = true;
            w.Step();
        }
        EXPECT_EQ(out.reached, c.reached);
        EXPECT_NEAR(out.at, c.resumedAt, 1.5 * w.frameTime());
        EXPECT_EQ(w.CountLog("gave up waiting for the door after 3 s"), c.reached ? 0 : 1);
    }
}

TEST(StoryWaits, ADialogueOrAStepSequenceIsWaitedForUntilItsFlagAndGivenUpOnceGone) {
    enum class Then { Finishes, IsDestroyed, IsNoSuchPanel };
    struct Case {
        const char* name;
        bool dialogue;  // else a step sequence
        Then then;
        int reached;
        const char* warning;
    };
    const Case cases[] = {
        {"dialogue ends", true, Then::Finishes, 1, nullptr},
        {"sequence ends", false, Then::Finishes, 1, nullptr},
        {"dialogue destroyed", true, Then::IsDestroyed, 0, "stopped waiting for the dialogue Panel: it is gone"},
        {"sequence destroyed", false, Then::IsDestroyed, 0, "stopped waiting for the step sequence Panel"},
        {"not a dialogue", true, Then::IsNoSuchPanel, 0, "stopped waiting for the dialogue Panel: it is gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitWorld w;
        GameObject* panel = GameObject::Create("Panel");
        Component* target = nullptr;
        if (c.then == Then::IsNoSuchPanel) target = panel->AddComponent<Script>();
        else if (c.dialogue) target = panel->AddComponent<FakeDialogue>();
        else target = panel->AddComponent<FakeSequence>();
        Outcome out;
        w.script->StartRoutine(
            w.script->Await(c.dialogue ? game::WaitForDialogue(target) : game::WaitForSequence(target), &out));
        w.StepSeconds(1);
        EXPECT_EQ(out.reached, c.then == Then::IsNoSuchPanel ? 0 : -1);
        if (c.then == Then::Finishes) {
            if (c.dialogue) static_cast<FakeDialogue*>(target)->hasDialogueFinished = true;
            else static_cast<FakeSequence*>(target)->finished = true;
        }
        if (c.then == Then::IsDestroyed) Destroy(panel);
        w.Step(2);
        EXPECT_EQ(out.reached, c.reached);
        if (c.warning) {
            EXPECT_EQ(w.CountLog(c.warning), 1);
        } else {
            EXPECT_TRUE(w.warnings().empty());
        }
    }
}

}  // namespace
