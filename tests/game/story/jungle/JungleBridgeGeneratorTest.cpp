// The generator that powers the bridge's lever, and the bridge it assembles.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light2D.h"
#include "game/player/InteractionController.h"
#include "game/story/jungle/BridgeInteractionActivation.h"
#include "game/story/jungle/BridgePostAction.h"
#include "game/story/jungle/GeneratorActivationPostAction.h"
#include "game/world/UnlockingMechanicController.h"
#include "tests/game/story/jungle/JungleSceneWorld.h"

using namespace engine;
using jungle_test::JungleWorld;
using jungle_test::kBridgeFlag;
using jungle_test::kGeneratorFlag;

namespace {

// Checks how two step flags tie the generator to the bridge: the bridge script may run while the
// generator's flag is set and the bridge's own is not. A setup such as WithPower writes flags
// before the scene loads, so the scripts start from them. The tests call DoAction directly, step
// the scene through time and read cameras, lights, flags and the modal state. Where Reload
// follows, the scene is built again from the same game state, so what it then shows has to come
// from the flags.
void WithPower(game::GameData& d) { d.steps[kGeneratorFlag] = true; }

TEST(JungleBridge, TheBridgeRunsOnlyWhileTheLeverHasPowerAndTheBridgeIsNotDone) {
    struct Case {
        bool power, done, bridgeEnabled, checkEnabled;
    };
    // The bridge is expected on only for power without done, and the lever's check is its exact
    // opposite. The last case shows that a finished bridge goes off although the lever itself
    // stays satisfied.
    for (Case c : {Case{false, false, false, true}, Case{true, false, true, false}, Case{true, true, false, true}}) {
        SCOPED_TRACE(testing::Message() << "power " << c.power << ", done " << c.done);
        JungleWorld w([&](game::GameData& d) {
            d.steps[kGeneratorFlag] = c.power;
            d.steps[kBridgeFlag] = c.done;
        });
        w.Step();
        EXPECT_EQ(w.On<game::BridgePostAction>("Bridge").enabled(), c.bridgeEnabled);
        EXPECT_EQ(w.On<game::BridgeInteractionActivation>("Bridge Lever").enabled(), c.checkEnabled);
        EXPECT_EQ(w.On<game::InteractionController>("Bridge Lever").isSatisfied, c.power);
    }
    // Power coming while the scene runs lets the bridge run from the next frame.
    JungleWorld w;
    // A first frame without power makes the flag change arrive in a running scene, so this is not
    // just the load-time case again.
    w.Step();
    w.data->steps[kGeneratorFlag] = true;
    w.Step();
    EXPECT_TRUE(w.On<game::BridgePostAction>("Bridge").enabled());
    EXPECT_FALSE(w.On<game::BridgeInteractionActivation>("Bridge Lever").enabled());
}

// The defaulted comparison goes member by member, so a field added here at once becomes part of
// the reload check.
struct BridgeLook {
    Vector3 left, right;
    bool lightsOn, leverOpened, blockShown, scriptEnabled;
    bool operator==(const BridgeLook&) const = default;
};
BridgeLook LookOf(JungleWorld& w) {
    auto& bridge = w.On<game::BridgePostAction>("Bridge");
    // The values fill the struct in its declaration order, so a reordered field must move here
    // too. The lights count as on only when both are.
    return {bridge.leftSide->localPosition(),
            bridge.rightSide->localPosition(),
            bridge.bridgeLights[0]->enabled() && bridge.bridgeLights[1]->enabled(),
            w.On<Animator>("Bridge Lever").GetBool("Opened"),
            w.Shown("Ravine Block"),
            bridge.enabled()};
}

TEST(JungleBridge, TheLeverAssemblesTheBridgeOnItsTimelineAndAReloadShowsTheSameBridge) {
    JungleWorld w(WithPower);
    w.Settle();
    auto& bridge = w.On<game::BridgePostAction>("Bridge");
    bridge.DoAction();
    EXPECT_TRUE(w.data->isOnCanvas);
    // The waits add up from DoAction and bracket each event: the main camera is on at 1.4 s and
    // off at 1.6 s, the first light off at 2.4 s and on at 2.6 s, the flag still clear at 3.5 s.
    // Changing one wait shifts all the later checks.
    w.StepSeconds(1.4);
    EXPECT_TRUE(w.Shown("Main Camera"));
    w.StepSeconds(0.2);
    EXPECT_FALSE(w.Shown("Main Camera"));
    EXPECT_TRUE(w.Shown("Bridge Camera"));
    w.StepSeconds(0.8);
    EXPECT_FALSE(bridge.bridgeLights[0]->enabled());
    w.StepSeconds(0.2);
    EXPECT_TRUE(bridge.bridgeLights[0]->enabled());
    w.StepSeconds(0.9);
    EXPECT_FALSE(w.Flag(kBridgeFlag));
    // "Assemble" runs 2 s and ends in the call that finishes the moment.
    ASSERT_TRUE(w.RunUntil([&] { return w.Flag(kBridgeFlag); }, 3));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Shown("Main Camera"));
    EXPECT_FALSE(w.Shown("Bridge Camera"));
    w.Step();
    const BridgeLook live = LookOf(w);
    EXPECT_FALSE(live.blockShown);
    EXPECT_FALSE(live.scriptEnabled);
    EXPECT_NEAR(live.left.x, -0.75f, 0.01f);

    w.Reload();
    w.Step();
    BridgeLook restored = LookOf(w);
    EXPECT_TRUE(restored.leverOpened);
    EXPECT_FALSE(w.On<Animator>("Bridge").enabled());
    restored.leverOpened = live.leverOpened;  // the live lever ends in its pulled state instead
    EXPECT_EQ(restored, live);
}

// Counts entries into the "Generator" state, not frames spent in it, so one long pull counts once.
// The action runs a single time before the first frame; a pull already under way at the call would
// count as a new one.
int GeneratorPulls(JungleWorld& w, const std::function<void()>& during, double seconds) {
    int pulls = 0;
    bool inState = false;
    during();
    for (double t = 0; t < seconds; t += w.frameTime()) {
        w.Step();
        const bool now = w.hero->anim->CurrentState().IsName("Generator");
        if (now && !inState) ++pulls;
        inState = now;
    }
    return pulls;
}

TEST(JungleGenerator, EveryTapPullsTheCordUntilTheGameIsWonAndTheGeneratorRunsThreeAndAHalfSecondsLater) {
    JungleWorld w;
    w.Settle();
    auto& generator = w.On<game::GeneratorActivationPostAction>("Generator Switch");
    auto& marker = *generator.generatorRiddleController;
    GameObject& gold = w.Object("Gold");
    gold.transform().SetLocalPosition({0, -5, 0});  // off the marker's circle: a tap misses
    generator.DoAction();
    w.StepSeconds(2.1);
    EXPECT_TRUE(w.Shown("Generator Starter"));
    EXPECT_NEAR(w.HeroX(), 8.6f, 0.01f);
    EXPECT_TRUE(w.hero->IsRightFace);

    // Misses and the win use the same screen point, so the result depends on where the gold lies
    // and not on where the tap lands.
    const Vector2 anywhere{640, 600};
    EXPECT_EQ(GeneratorPulls(w, [&] { w.TapAt(anywhere); }, 2.2), 1);
    EXPECT_EQ(GeneratorPulls(w, [&] { w.TapAt(anywhere); }, 2.2), 1);
    EXPECT_FALSE(generator.finished);
    // Gold under the marker: the next tap wins.
    gold.transform().SetPosition(marker.transform().position());
    // The gold was moved by hand, so two frames pass for the overlap to register before the tap.
    w.Step(2);
    EXPECT_EQ(GeneratorPulls(w, [&] { w.TapAt(anywhere); }, 0.7), 1);
    EXPECT_TRUE(marker.hitGold);
    EXPECT_TRUE(generator.finished);
    EXPECT_EQ(GeneratorPulls(w, [&] { w.TapAt(anywhere); }, 0.7), 0) << "no pull once the game is won";

    // The two 0.7 s windows since the winning tap have used 1.4 s. This wait stops at 3.35 s, just
    // before the 3.5 s mark, and the next one ends at 3.65 s, just after it.
    w.StepSeconds(3.5 - 1.4 - 0.15);
    EXPECT_FALSE(w.Flag(kGeneratorFlag));
    w.StepSeconds(0.3);
    EXPECT_TRUE(w.Flag(kGeneratorFlag));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Shown("Generator Lamp"));
    EXPECT_TRUE(w.On<AudioSource>("Generator").isPlaying());
    EXPECT_FALSE(w.Shown("Generator Switch"));
    EXPECT_FALSE(w.Shown("Generator Starter"));

    w.Reload();
    // No frame is stepped after the reload, so the running generator must already be in place when
    // the load returns.
    EXPECT_TRUE(w.Shown("Generator Lamp"));
    EXPECT_TRUE(w.On<AudioSource>("Generator").isPlaying());
    EXPECT_TRUE(w.On<Animator>("Generator").enabled());
    EXPECT_FALSE(w.Shown("Generator Switch"));
}

}  // namespace
