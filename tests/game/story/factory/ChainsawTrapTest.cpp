// The chainsaw trap in the shipped factory: arming, Diroz's death, her
// rescue, the race between the two, and what a load finds.
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/GameOverController.h"
#include "game/player/InteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/riddles/order/RandomFigureTouchRiddleController.h"
#include "game/story/factory/ChainsawTriggerPostAction.h"
#include "game/world/ChainsawController.h"
#include "game/world/SevenSegmentController.h"
#include "tests/game/story/factory/FactoryTestWorld.h"

using namespace engine;
using factory_test::FactoryWorld;
using Outcome = game::ChainsawTriggerPostAction::Outcome;

namespace {

// Runs the armed trap to either of its two ends and checks that one excludes the other. Entering
// the zone starts a three-second arming; from then on the saw slides toward Diroz while the riddle
// can be solved, and the trap's outcome leaves Open for Killed or Saved. Tests shorten the wait by
// moving the saw to its end or marking the riddle finished, then step past each delay. The
// accessors look their objects up on each call, so they stay usable after a load, while the
// inherited hero pointer has to be found again whenever something other than Load() reloads the
// scene.
struct TrapWorld : FactoryWorld {
    using FactoryWorld::FactoryWorld;

    game::ChainsawTriggerPostAction& trap() { return On<game::ChainsawTriggerPostAction>("Chainsaw Trap"); }
    game::ChainsawController& saw() { return On<game::ChainsawController>("Chainsaw"); }
    game::RandomFigureTouchRiddleController& riddle() { return On<game::RandomFigureTouchRiddleController>("Lion Heads"); }
    game::GameOverController& gameOver() { return On<game::GameOverController>("Trap Game Over"); }
    // The first child carries the visible screen, so its state is asked and not that of the
    // controller's own object.
    bool GameOverShown() { return gameOver().transform().GetChild(0)->gameObject().activeInHierarchy(); }

    // The hero walks into the trap's zone; the trap is armed 3 s later.
    void EnterTrap() {
        // Placing him inside the zone is enough; the step lets the zone notice him.
        hero->transform().SetPosition({-17, 0, 0});
        Step();
    }
    void Armed() {
        EnterTrap();
        // 0.1 s past the arming delay, so the saw is already moving when a test goes on from here.
        StepSeconds(3.1);
    }
    // The saw at its end: it reports there in the next frame.
    void SawAtItsEnd() {
        Vector3 at = saw().transform().position();
        // Only x is taken from the end point; the saw keeps its own height and depth.
        at.x = saw().to->position().x;
        saw().transform().SetPosition(at);
    }
    // Reads the rescue dialogue through, a line at a time.
    bool ReadRescue() {
        auto& panel = On<game::DialogueInteractionController>("Rescue Dialogue Panel");
        return RunUntil([&panel] {
            // Checked before continuing, so a finished dialogue is not pressed again; a panel not
            // yet open is waited for.
            if (panel.hasDialogueFinished) return true;
            if (panel.gameObject().activeInHierarchy()) panel.OnContinueDialogue();
            return false;
        }, 30);
    }
};

TEST(ChainsawTrap, ArmsThreeSecondsAfterTheZoneWithTheGateDownAndTheCameraOnIt) {
    TrapWorld w;
    EXPECT_TRUE(w.Bool("Roll-Up Gate", "RollUp")) << "the gate stands up before";
    EXPECT_TRUE(w.Bool("Hanging Diroz", "Hang_Idle"));
    w.EnterTrap();
    EXPECT_FALSE(w.Bool("Roll-Up Gate", "RollUp"));
    EXPECT_FALSE(w.follow->enabled());
    EXPECT_FLOAT_EQ(w.follow->transform().position().x, -14);
    // A second start must not restart the delay: the saw is still expected at 2.9 + 0.2 = 3.1 s
    // from the first.
    w.trap().DoAction();  // the zone again, while it closes: nothing more
    w.StepSeconds(2.9);
    EXPECT_FALSE(w.saw().enabled());
    EXPECT_FALSE(w.trap().isArmed());

    w.StepSeconds(0.2);
    EXPECT_TRUE(w.trap().isArmed());
    EXPECT_TRUE(w.follow->enabled());
    EXPECT_TRUE(w.saw().enabled());
    EXPECT_TRUE(w.On<game::SevenSegmentController>("Countdown").enabled());
    EXPECT_TRUE(w.riddle().enabled());
    EXPECT_TRUE(w.Bool("Hanging Diroz", "Hang_Scared"));
    EXPECT_TRUE(w.Bool("Chainsaw", "On"));
    EXPECT_TRUE(w.Shown("Trap Music"));
    EXPECT_FALSE(w.Shown("Chainsaw Trap Zone"));
    EXPECT_FALSE(w.Shown("Door To The Storage"));
    // Arming also moves the respawn point, which is where a retry after her death brings the hero
    // back.
    EXPECT_EQ(w.data->RespawnPoint, factory_test::kTrapRespawn);
    EXPECT_TRUE(w.hero->isThreatened);
    EXPECT_FALSE(w.Modal());
}

TEST(ChainsawTrap, LeftAloneTheSpinningSawSlidesToHerInItsTimeAndKillsHer) {
    TrapWorld w;
    w.Armed();
    // Measured after arming, as the saw has already covered a little of its way.
    const float from = w.saw().transform().position().x;
    const float to = w.saw().to->position().x;
    // Half the way in 30 s means 60 s for the whole; the wait of 31 below covers the other half
    // with a second to spare.
    w.StepSeconds(30);
    EXPECT_NEAR(w.saw().transform().position().x, from + (to - from) / 2, 0.05f)
        << "the blade's spin leaves the slide straight";
    EXPECT_EQ(w.trap().outcome(), Outcome::Open);
    ASSERT_TRUE(w.RunUntil([&] { return w.trap().outcome() == Outcome::Killed; }, 31));
}

TEST(ChainsawTrap, TheSawAtItsEndKillsHerAndRetryBringsTheHeroBackIntoTheArmedTrap) {
    TrapWorld w;
    // One index is valid and one is out of range: the bad one must be logged and skipped without
    // keeping the good one from being set.
    w.trap().stepstoKeepTrue = {factory_test::kArmedFlag, 250};  // 250: outside the flags, skipped
    w.Armed();
    w.SawAtItsEnd();
    w.Step();
    EXPECT_EQ(w.trap().outcome(), Outcome::Killed);
    EXPECT_TRUE(w.Modal());
    // The cut to the cinematic camera falls between 0.05 and 0.15 s after the kill, so both sides
    // of it are looked at.
    w.StepSeconds(0.05);
    EXPECT_FALSE(w.Shown("Trap Cinematic Camera"));
    w.StepSeconds(0.1);
    EXPECT_TRUE(w.Shown("Trap Cinematic Camera"));
    EXPECT_FALSE(w.Shown("Main Camera"));
    EXPECT_TRUE(w.Bool("Hanging Diroz", "Death"));
    EXPECT_TRUE(w.Shown("Blood On The Floor"));
    // Now 0.05 + 0.1 + 4.8 = 4.95 s after the kill, just before the game over at about 5 s.
    w.StepSeconds(4.8);
    EXPECT_FALSE(w.GameOverShown());
    // The armed flag is set with the game over and not with the arming, so it is still clear here.
    EXPECT_FALSE(w.Flag(factory_test::kArmedFlag));

    w.StepSeconds(0.2);
    EXPECT_TRUE(w.GameOverShown());
    EXPECT_EQ(w.gameOver().respawnPoint, factory_test::kTrapRespawn);
    EXPECT_TRUE(w.Flag(factory_test::kArmedFlag));
    // It has to be in the save too, for the retry to come back to an armed trap.
    EXPECT_TRUE(FactoryWorld::SavedFlag(factory_test::kArmedFlag));
    EXPECT_FALSE(w.Flag(factory_test::kSavedFlag));
    EXPECT_TRUE(w.SawLog("index 250 is outside"));

    w.gameOver().Retry();
    w.StepSeconds(0.5);
    // The retry loaded the scene anew, so the old pointer no longer names the hero in it.
    w.hero = FindFirst<game::PlayerController>();
    EXPECT_EQ(w.ActiveScene(), "Factory");
    EXPECT_NEAR(w.hero->transform().position().x, -18, 0.5) << "at the trap's respawn point";
    EXPECT_TRUE(w.trap().isArmed());
    EXPECT_TRUE(w.saw().enabled());
    EXPECT_LT(w.saw().transform().position().x, -25) << "the saw starts again from its start";
    EXPECT_FALSE(w.Bool("Roll-Up Gate", "RollUp"));
    EXPECT_TRUE(w.Bool("Hanging Diroz", "Hang_Scared"));
}

TEST(ChainsawTrap, SolvingTheRiddleSavesHerAndTheNextLoadHasNoTrap) {
    TrapWorld w;
    w.Armed();
    auto& music = w.On<AudioSource>("Trap Music");
    // The volume is kept before the rescue starts, as the fade begins with it and not with the
    // saw's stop a second later.
    const float loud = music.volume;
    w.riddle().finished = true;
    w.Step();
    EXPECT_EQ(w.trap().outcome(), Outcome::Saved);
    EXPECT_TRUE(w.Modal());
    EXPECT_FALSE(w.hero->isThreatened);
    w.StepSeconds(0.8);
    EXPECT_FALSE(w.saw().hasTerminated) << "the saw stops a second after";

    w.StepSeconds(0.3);
    EXPECT_TRUE(w.saw().hasTerminated);
    EXPECT_FALSE(w.On<game::SevenSegmentController>("Countdown").enabled());
    EXPECT_TRUE(w.Bool("Hanging Diroz", "Sit"));
    EXPECT_FALSE(w.Bool("Hanging Diroz", "Hang_Scared"));
    EXPECT_TRUE(w.Bool("Roll-Up Gate", "RollUp"));
    EXPECT_TRUE(w.Shown("Door To The Storage"));
    // 0.8 + 0.3 = 1.1 s of fading at 0.3 a second takes off 0.33; the tolerance allows for the
    // frames around it.
    EXPECT_NEAR(music.volume, loud - 0.3f * 1.1f, 0.02f) << "0.3 a second";

    ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Rescue Dialogue Panel"); }, 5));
    EXPECT_TRUE(w.hero->IsRightFace);
    EXPECT_FALSE(music.isPlaying()) << "faded out by now";
    ASSERT_TRUE(w.ReadRescue());
    auto& follower = w.On<game::NPCFollowController>("Hanging Diroz");
    // She is released about a second after the dialogue ends, and the flag follows about a second
    // after that: clear at 1.1 s, set at 2.1 s.
    w.StepSeconds(0.9);
    EXPECT_TRUE(follower.isOnEvent);
    w.StepSeconds(0.2);
    EXPECT_FALSE(follower.isOnEvent) << "she follows";
    EXPECT_FALSE(w.Flag(factory_test::kSavedFlag));
    w.StepSeconds(1);
    EXPECT_TRUE(w.Flag(factory_test::kSavedFlag));
    EXPECT_TRUE(FactoryWorld::SavedFlag(factory_test::kSavedFlag));
    EXPECT_FALSE(w.Modal());
    EXPECT_FALSE(w.Shown("Chainsaw Trap"));

    // Loading from the flags in memory must give the rescued state without playing anything.
    w.Load();
    EXPECT_FALSE(w.Shown("Hanging Diroz"));
    EXPECT_TRUE(w.Bool("Roll-Up Gate", "RollUp"));
    EXPECT_TRUE(w.Bool("Roll-Up Gate", "Opened"));
    w.EnterTrap();
    // Longer than the three-second arming, so a trap still alive would have shown itself.
    w.StepSeconds(3.5);
    EXPECT_TRUE(w.Bool("Roll-Up Gate", "RollUp")) << "the zone does nothing after the rescue";
    EXPECT_FALSE(w.trap().isArmed());
}

// The rescue stops the saw only a second after the riddle is seen solved:
// whichever comes first decides, and the other does nothing.
TEST(ChainsawTrap, OneOutcomeWhenTheSawAndTheRiddleFinishTogether) {
    enum class Order { SolvedThenSaw, SawThenSolved, SameFrame };
    const struct {
        Order order;
        Outcome outcome;
    } rows[] = {{Order::SolvedThenSaw, Outcome::Saved}, {Order::SawThenSolved, Outcome::Killed},
                {Order::SameFrame, Outcome::Saved}};
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.order));
        TrapWorld w;
        w.Armed();
        switch (row.order) {
            case Order::SolvedThenSaw:
                w.riddle().finished = true;
                // Half a second lies inside the one-second gap: the rescue is decided but the saw
                // still runs when it reaches its end.
                w.StepSeconds(0.5);
                w.SawAtItsEnd();
                break;
            case Order::SawThenSolved:
                w.SawAtItsEnd();
                // A few frames let the saw report first, so the riddle is finished after the kill
                // has been decided.
                w.StepSeconds(0.1);
                w.riddle().finished = true;
                break;
            case Order::SameFrame:
                w.riddle().finished = true;
                // The kill is called before any frame in which the trap could see the solved
                // riddle, so the kill itself has to give way to it.
                w.trap().KillDiroz();
                break;
        }
        // Long enough for either ending to show fully: the game over comes at about 5 s, and the
        // unread rescue dialogue stays open.
        w.StepSeconds(7);
        EXPECT_EQ(w.trap().outcome(), row.outcome);
        const bool saved = row.outcome == Outcome::Saved;
        EXPECT_EQ(w.GameOverShown(), !saved);
        EXPECT_EQ(w.Bool("Hanging Diroz", "Death"), !saved);
        EXPECT_EQ(w.Bool("Hanging Diroz", "Sit"), saved);
        EXPECT_EQ(w.Shown("Rescue Dialogue Panel"), saved);
    }
}

}  // namespace
