// The factory's other moments in the shipped scene: the claw, the box lift,
// the moon bar door, the lamps and the stealth flag, live and restored.
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostActionStart.h"
#include "game/player/InteractionController.h"
#include "game/player/ObjectDrop.h"
#include "game/story/factory/BarDoorMoonPlacementPostAction.h"
#include "game/story/factory/BoxLiftFirstFloorPostAction.h"
#include "game/story/factory/MagneticClawPostAction.h"
#include "game/story/factory/StealthAndLightsPosAction.h"
#include "tests/game/story/factory/FactoryTestWorld.h"

using namespace engine;
using factory_test::FactoryWorld;

namespace {

// Plays the factory's smaller set pieces in the loaded scene and then loads it again, or starts it
// with flags already set, to see the same state restored. The flags are the link between them: the
// box lift sets the one that puts the box on the claw, and the claw's own flag decides whether the
// boxes are broken. Timed runs are checked on both sides of each delay. Scripts are looked up by
// name when needed, since a load replaces them.
game::MagneticClawPostAction& Claw(FactoryWorld& w) { return w.On<game::MagneticClawPostAction>("Magnetic Claw Run"); }

TEST(MagneticClaw, WithoutTheBoxItMakesAFourteenSecondEmptyRunThatCanBeRepeated) {
    FactoryWorld w;
    EXPECT_FALSE(w.Shown("Loaded Box"));
    // The second pass proves that an empty run leaves nothing behind that would block or change
    // the next one.
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Claw(w).DoAction();
        w.Step();
        EXPECT_TRUE(w.Modal());
        EXPECT_TRUE(w.Shown("Claw Camera"));
        EXPECT_FALSE(w.Shown("Main Camera"));
        EXPECT_TRUE(w.Bool("Magnetic Claw", "NoBox"));
        EXPECT_FALSE(Claw(w).canDoAction);
        // If this started a second run, the camera would still be on the claw when the first one
        // ends.
        Claw(w).DoAction();  // a tap while it runs: nothing
        w.StepSeconds(1.05);
        // The parameter is dropped again after about a second, while the run goes on.
        EXPECT_FALSE(w.Bool("Magnetic Claw", "NoBox"));
        // 1.05 + 12.8 = 13.85 s keeps the claw's camera; 0.2 more makes 14.05 s and the run is
        // over.
        w.StepSeconds(12.8);
        EXPECT_TRUE(w.Shown("Claw Camera"));
        w.StepSeconds(0.2);
        EXPECT_FALSE(w.Shown("Claw Camera"));
        EXPECT_TRUE(w.Shown("Main Camera"));
        EXPECT_FALSE(w.Modal());
        EXPECT_TRUE(Claw(w).canDoAction);
        EXPECT_TRUE(w.Shown("Boxes In The Way"));
        // An empty run must not set the flag, or later loads would show boxes broken that never
        // were.
        EXPECT_FALSE(w.Flag(factory_test::kClawFlag));
    }
}

TEST(MagneticClaw, WithTheBoxItBreaksTheBoxesOnceAndLaterLoadsShowThemBroken) {
    // The box flag is set before the scene loads, because the loaded box is expected from the
    // first frame on.
    FactoryWorld w(1.0 / 60.0, [](game::GameData& d) { d.steps[factory_test::kBoxFlag] = true; });
    EXPECT_TRUE(w.Shown("Loaded Box"));
    Claw(w).DoAction();
    w.Step();
    EXPECT_FALSE(w.follow->enabled());
    // Compared while the shot is on: by the end of the run the x of this field has been changed to
    // the hero's.
    EXPECT_EQ(w.follow->transform().position(), Claw(w).cameraPos);
    w.StepSeconds(1.05);
    EXPECT_FALSE(w.Bool("Magnetic Claw", "KeepMoving"));
    // 1.05 + 5.9 = 6.95 s, just before the boxes break at 7 s; the next 0.1 s crosses that moment.
    w.StepSeconds(5.9);
    EXPECT_TRUE(w.Shown("Boxes In The Way"));
    w.StepSeconds(0.1);
    EXPECT_FALSE(w.Shown("Boxes In The Way"));
    EXPECT_FALSE(w.Shown("Boxes Block"));
    EXPECT_FALSE(w.Shown("Loaded Box"));
    EXPECT_TRUE(w.Shown("Broken Boxes"));
    w.StepSeconds(1.5);
    EXPECT_TRUE(w.follow->enabled());
    EXPECT_FALSE(w.follow->Disable);
    // The camera is handed back at the hero's own x, so the follow takes over where he stands.
    EXPECT_FLOAT_EQ(Claw(w).cameraPos.x, w.hero->transform().position().x);
    EXPECT_TRUE(w.Flag(factory_test::kClawFlag));
    EXPECT_FALSE(w.Modal());

    w.Load();
    // With the animator off, nothing animates the claw away from the end position it is put at.
    EXPECT_FALSE(w.On<Animator>("Magnetic Claw").enabled());
    EXPECT_EQ(w.Object("Magnetic Claw").transform().position(), Claw(w).clawEndPos);
    EXPECT_FALSE(w.Shown("Boxes In The Way"));
    EXPECT_FALSE(w.Shown("Boxes Block"));
    EXPECT_TRUE(w.Shown("Broken Boxes"));
    // The claw flag survives the load, so a further tap must not even open the modal state.
    Claw(w).DoAction();
    w.Step();
    EXPECT_FALSE(w.Modal()) << "no second run";
}

TEST(BoxLift, SetsItsFlagAtOnceLiftsTheBoxAndALoadShowsItUp) {
    FactoryWorld w;
    auto& lift = w.On<game::BoxLiftFirstFloorPostAction>("Box Lift");
    lift.DoAction();
    // Checked before any frame has passed: the flag does not wait for the lift's second of delay
    // or its animation.
    EXPECT_TRUE(w.Flag(factory_test::kBoxFlag));
    w.Step();
    EXPECT_TRUE(w.Modal());
    EXPECT_FALSE(w.follow->enabled());
    // The box starts up about a second in: not yet at 0.9 s, moving at 1.1 s.
    w.StepSeconds(0.9);
    EXPECT_FALSE(w.Bool("Lift Box", "Lift"));
    w.StepSeconds(0.2);
    EXPECT_TRUE(w.Bool("Lift Box", "Lift"));
    w.StepSeconds(3);
    EXPECT_TRUE(w.follow->enabled());
    EXPECT_FALSE(w.Modal());

    w.Load();
    EXPECT_FALSE(w.On<Animator>("Lift Box").enabled());
    // The script is looked up again, as the reference taken before the load belongs to the old
    // scene.
    EXPECT_EQ(w.Object("Lift Box").transform().position(), w.On<game::BoxLiftFirstFloorPostAction>("Box Lift").upPosition);
}

// Stands in for the moon holder and for the player taking the moon back. It keeps only the world
// and finds the rest by name on each call.
struct MoonDoor {
    FactoryWorld& w;
    game::BarDoorMoonPlacementPostAction& script() { return w.On<game::BarDoorMoonPlacementPostAction>("Moon Bar Door Script"); }
    game::InteractionController& door() { return w.On<game::InteractionController>("Door Behind The Bars"); }
    Vector3 bars() { return w.Object("Bars").transform().position(); }
    Vector3 open() { return w.Object("Bars Open Position").transform().position(); }
    // What the holder does with the moon dropped on it.
    void Place() {
        // The door's condition comes first, since it is what sets the moon flag; the script then
        // opens the bars and shows the placed moon.
        door().SatisfiyCondition();
        door().hasPostAction = false;
        script().DoAction();
    }
    // The moon taken back from the holder.
    void TakeBack() {
        w.Step();
        // The pick-up is announced with the very item the moon's interaction holds. A frame passes
        // on either side, so the placing has settled before and the closing is done after.
        game::GameEventManager::OnPickupItemSucceeded(w.On<game::InteractionController>("Moon Pick-Up").item.get());
        w.Step();
    }
};

TEST(MoonBarDoor, TakingTheMoonBackClosesAndUnsatisfiesAndPlacingItAgainReopens) {
    FactoryWorld w;
    MoonDoor m{w};
    // The closed position is read before the moon is placed, as there is no marker for it as there
    // is for the open one.
    const Vector3 closed = m.bars();
    m.Place();
    EXPECT_EQ(m.bars(), m.open());
    EXPECT_TRUE(w.Shown("Placed Moon"));
    EXPECT_TRUE(w.Shown("Moon Pick-Up"));
    EXPECT_TRUE(w.Flag(factory_test::kMoonFlag)) << "through the door's condition";
    // Two rounds, because a listener or counter left over from the first would only show in the
    // second.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        m.TakeBack();
        EXPECT_EQ(m.bars(), closed);
        EXPECT_FALSE(w.Shown("Placed Moon"));
        EXPECT_FALSE(w.Shown("Moon Pick-Up"));
        EXPECT_FALSE(w.Flag(factory_test::kMoonFlag));
        EXPECT_FALSE(m.door().isSatisfied);
        // Placing had switched this off; it must be on again, or the door would not return to its
        // first state.
        EXPECT_TRUE(m.door().hasPostAction);
        EXPECT_TRUE(w.Shown("Moon Want"));
        m.Place();
        EXPECT_EQ(m.bars(), m.open());
        // The same count after each placing shows that nothing piles up from round to round.
        EXPECT_EQ(m.script().pickUpInteractionEventCounterStart, 1);
    }
}

TEST(MoonBarDoor, ALoadShowsTheMoonInPlaceOrTheDoorSealed) {
    const struct {
        bool placed, passed;
    } rows[] = {{false, false}, {true, false}, {true, true}};
    // The middle row has the moon lying in its holder; the last has the hero already through, so
    // the bars are closed again and the moon is out of reach.
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << "placed " << row.placed << ", passed " << row.passed);
        FactoryWorld w(1.0 / 60.0, [&](game::GameData& d) {
            d.steps[factory_test::kMoonFlag] = row.placed;
            d.steps[factory_test::kMoonDoorFlag] = row.passed;
        });
        MoonDoor m{w};
        EXPECT_EQ(m.bars() == m.open(), row.placed && !row.passed);
        EXPECT_EQ(w.Shown("Placed Moon"), row.placed && !row.passed);
        EXPECT_EQ(w.Shown("Moon Pick-Up"), row.placed && !row.passed);
        EXPECT_EQ(w.Shown("Moon Want"), !row.placed) << "a fulfilled want hides its holder";
        // One count for a moon waiting to be taken back and none otherwise, which is also the
        // value the live placing leaves.
        EXPECT_EQ(m.script().pickUpInteractionEventCounterStart, row.placed && !row.passed ? 1 : 0);
        if (row.passed) {
            EXPECT_TRUE(m.door().hasCondition);
            EXPECT_FALSE(m.door().hasPostAction);
        } else if (row.placed) {
            // Taking it back straight after a load must work as it does live, though nothing was
            // placed in this session.
            m.TakeBack();
            EXPECT_TRUE(w.Shown("Moon Want")) << "the moon can be placed again";
            EXPECT_NE(m.bars(), m.open());
        }
    }
}

TEST(FactoryLights, TheLampsBurnOnlyOnceTheGeneratorRunsAndTheStealthFlagIsPlain) {
    // Both flags take the same value, so the lamps and the copied field can be checked against one
    // variable.
    for (bool generator : {false, true}) {
        SCOPED_TRACE(generator);
        FactoryWorld w(1.0 / 60.0, [&](game::GameData& d) {
            d.steps[factory_test::kGeneratorFlag] = generator;
            d.steps[factory_test::kLightsOffFlag] = generator;
        });
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(w.On<Light2D>("Fluorescent Lamp Strip " + std::to_string(i)).enabled(), generator) << i;
        EXPECT_EQ(w.Shown("Door Button Light"), generator);

        auto& stealth = w.On<game::StealthAndLightsPosAction>("Stealth And Lights");
        EXPECT_EQ(stealth.areLightsOn, generator) << "the lights-off flag, copied";
        EXPECT_FALSE(stealth.isActivated);
        // Moved into the zone by hand; the field was still false before, so it is the zone that
        // sets it and the flag.
        w.hero->transform().SetPosition({-7, 0, 0});
        w.Step(2);
        EXPECT_TRUE(stealth.isActivated) << "through its zone";
        EXPECT_TRUE(w.Flag(factory_test::kStealthFlag));
    }
}

}  // namespace
