// Fade out and load: the hand-over every scene change uses.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/story/common/FadeOutAndLoad.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::FadeOutAndLoad;
using game::SceneToLoad;
using game::WithoutFader;
using testing_support::TestWorld;

namespace {

// Runs FadeOutAndLoad as a routine on a component and judges it from outside, by the fader's
// animator flag, the active scene, the log and the list of loads. FadeWorld loads the scene that
// holds the fader and only then creates the owner, whose component starts the routine. The tests
// then step game time past the moment a load would be due. Where there is a wait, the first two
// look at the scene just before and just after that moment; the third removes the owner first.
class Script : public Component {};

// The brightness scene has the screen fader and sits at build index 4;
// "Main Menu" is at 3.
struct FadeWorld : TestWorld {
    FadeWorld() : TestWorld(ShippedContent()) {
        LoadScene("GamaCorrection");
        Step();
        script = GameObject::Create("Door")->AddComponent<Script>();
    }
    bool FaderOut() { return GameObject::Find("Fade-In-Out-InScene")->GetComponent<Animator>()->GetBool("out"); }
    Script* script = nullptr;
};

TEST(FadeOutAndLoad, FadesOutAtOnceAndLoadsTheSceneByNameOrBuildIndexWhenTheFadeTimeHasPassed) {
    const std::pair<const char*, SceneToLoad> targets[] = {{"by name", "Main Menu"}, {"by build index", 3}};
    for (const auto& [how, scene] : targets) {
        SCOPED_TRACE(how);
        FadeWorld w;
        w.script->StartRoutine(FadeOutAndLoad(*w.script, scene, 1.5f));
        EXPECT_TRUE(w.FaderOut());
        // 1.4 s is just short of the 1.5 s fade and 1.4 + 0.2 = 1.6 s just past it, so the load
        // has to fall between the two checks.
        w.StepSeconds(1.4);
        EXPECT_EQ(w.ActiveScene(), "GamaCorrection");
        w.StepSeconds(0.2);
        EXPECT_EQ(w.ActiveScene(), "Main Menu");
        EXPECT_TRUE(w.warnings().empty());
    }
}

TEST(FadeOutAndLoad, WithoutAFaderItWarnsNamingItsOwnerAndLoadsAfterTheWaitOrAtOnce) {
    struct Case {
        WithoutFader withoutFader;
        double loadedAfter;  // seconds
    };
    for (const Case& c : {Case{WithoutFader::WaitAnyway, 2}, Case{WithoutFader::LoadAtOnce, 0}}) {
        SCOPED_TRACE(c.loadedAfter);
        FadeWorld w;
        Destroy(GameObject::Find("Fade-In-Out-InScene"));
        w.Step();
        w.script->StartRoutine(FadeOutAndLoad(*w.script, "Main Menu", 2, c.withoutFader));
        // Counted before any further step, so the warning has to come while StartRoutine runs.
        EXPECT_EQ(w.CountLog("Door: no screen fader"), 1);
        if (c.loadedAfter > 0) {
            w.StepSeconds(c.loadedAfter - 0.1);
            EXPECT_EQ(w.ActiveScene(), "GamaCorrection");
            w.StepSeconds(0.2);
        } else {
            w.Step();
        }
        EXPECT_EQ(w.ActiveScene(), "Main Menu");
    }
}

TEST(FadeOutAndLoad, AnOwnerGoneDuringTheFadeLoadsNothing) {
    FadeWorld w;
    w.script->StartRoutine(FadeOutAndLoad(*w.script, "Main Menu", 1));
    Destroy(w.script->gameObject());
    w.StepSeconds(2);
    EXPECT_EQ(w.ActiveScene(), "GamaCorrection");
    // The one entry is FadeWorld's own load of the brightness scene; a load by the routine would
    // make it two.
    EXPECT_EQ(w.loads().size(), 1u);
}

}  // namespace
