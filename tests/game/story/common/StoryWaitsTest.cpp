// Bounded waits: for a condition, a dialogue's end, a step sequence's end.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/task/Routine.h"
#include "game/narrative/IDialoguePanel.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/story/common/StoryWaits.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// A dialogue panel that ends when told.
class FakeDialogue : public game::IDialoguePanel {
public:
    bool finished = false;
    bool HasDialogueFinished() const override { return finished; }
};

// What a wait gave, and when.
struct Outcome {
    int reached = -1;  // -1 still waiting, else 0 or 1
    double at = -1;    // game time it resumed
};

class Script : public Component {
public:
    // `out` is written when the wait resumes, possibly many frames later, so it has to outlive the
    // routine.
    Routine Await(game::BoundedWait wait, Outcome* out) {
        out->reached = co_await wait;
        out->at = Time::timeAsDouble();
    }
    bool ready = false;
    Routine AwaitReady(float timeout, Outcome* out) {
        // The condition reads `ready` through this component each time it is asked, so a test can
        // change the flag while the routine is waiting.
        out->reached = co_await game::WaitForCondition([this] { return ready; }, timeout, "the door");
        out->at = Time::timeAsDouble();
    }
};

struct WaitWorld : TestWorld {
    WaitWorld() { script = GameObject::Create("Story")->AddComponent<Script>(); }
    Script* script = nullptr;
};

TEST(StoryWaits, AConditionResumesTheRoutineTheFrameItHoldsOrGivesUpWithAWarningAtItsBound) {
    struct Case {
        const char* name;
        double readyAt;  // seconds; < 0 never, 0 already
        int reached;
        double resumedAt;
    };
    // The last case resumes at 3 because that is the timeout passed to AwaitReady below; the
    // others resume when the condition first holds.
    const Case cases[] = {
        {"already holds", 0, 1, 0},
        {"comes in time", 1, 1, 1},
        {"never comes", -1, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitWorld w;
        // Set before the routine starts, so the first case finds its condition true from the
        // outset.
        w.script->ready = c.readyAt == 0;
        Outcome out;
        w.script->StartRoutine(w.script->AwaitReady(3, &out));
        // Runs on to 5 s, well past the 3 s bound, so a warning repeated after giving up would
        // show in the count.
        while (Time::timeAsDouble() < 5) {
            // Adding up frame times can leave the clock a hair under 1 s; the 1e-9 keeps that from
            // putting the flag off by a frame.
            if (c.readyAt > 0 && Time::timeAsDouble() >= c.readyAt - 1e-9) w.script->ready = true;
            w.Step();
        }
        EXPECT_EQ(out.reached, c.reached);
        // Allows for the frame in which the change is noticed, plus half a frame for rounding.
        EXPECT_NEAR(out.at, c.resumedAt, 1.5 * w.frameTime());
        EXPECT_EQ(w.CountLog("gave up waiting for the door after 3 s"), c.reached ? 0 : 1);
    }
}

TEST(StoryWaits, ADialogueOrAStepSequenceIsWaitedForUntilItsFlagAndGivenUpOnceGone) {
    enum class Then { Finishes, IsDestroyed, IsNotThere };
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
        {"no dialogue", true, Then::IsNotThere, 0, "stopped waiting for the dialogue (none): it is gone"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitWorld w;
        GameObject* panel = GameObject::Create("Panel");
        // With no dialogue the wait is handed a null pointer, though the panel object itself
        // exists.
        FakeDialogue* dialogue = c.then == Then::IsNotThere ? nullptr : panel->AddComponent<FakeDialogue>();
        auto* sequence = panel->AddComponent<game::SequentialEventBuilder>();
        Outcome out;
        w.script->StartRoutine(
            w.script->Await(c.dialogue ? game::WaitForDialogue(dialogue) : game::WaitForSequence(sequence), &out));
        w.StepSeconds(1);
        // After a second only the null dialogue has been given up. The others must still be
        // waiting, so whatever ends them comes from the change made next.
        EXPECT_EQ(out.reached, c.then == Then::IsNotThere ? 0 : -1);
        // The conditional yields the chosen flag itself and not a copy, so the assignment finishes
        // whichever one is being waited for.
        if (c.then == Then::Finishes) (c.dialogue ? dialogue->finished : sequence->finished) = true;
        if (c.then == Then::IsDestroyed) Destroy(panel);
        w.Step(2);
        EXPECT_EQ(out.reached, c.reached);
        if (c.warning) {
            EXPECT_EQ(w.CountLog(c.warning), 1);
        } else {
            // A wait that ends properly must leave no warning at all, not just lack the ones
            // listed above.
            EXPECT_TRUE(w.warnings().empty());
        }
    }
}

}  // namespace
