// The last cutscene and the credits: the game counts as finished the
// moment they start, and their end is the main menu, without the HUD.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "game/player/SceneInitializer.h"
#include "game/story/ending/FinalCutsceneRovadPostAction.h"
#include "game/story/ending/PostCreditsPostAction.h"
#include "tests/game/story/ending/EndingTestWorld.h"

using namespace ending_test;

namespace {

bool AnySoundPlaying() {
    for (engine::AudioSource* source : engine::FindAll<engine::AudioSource>())
        if (source->isPlaying()) return true;
    return false;
}

}  // namespace

TEST(Credits, TheFinishedGameIsSavedAsTheCreditsStartBeforeAnyTimeHasPassed) {
    EndingWorld w("Credits");
    EXPECT_FALSE(w.Flag(kGameFinishedFlag));
    w.Step();
    EXPECT_TRUE(w.Flag(kGameFinishedFlag));
    EXPECT_TRUE(w.SavedFlag(kGameFinishedFlag)) << "quitting now still counts";
}

TEST(Credits, ThePostCreditsStepsStartOnTheFirstFrameAfterTheDuration) {
    for (double frame : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frame);
        EndingWorld w("Credits", {.frameTime = frame});
        const float duration = w.On<game::PostCreditsPostAction>("Post Credits").duration;
        // The start's own frame counts; the frame after the count reaches
        // the duration ends the credits.
        int counting = 0;
        for (float counted = 0; counted < duration; counted += static_cast<float>(frame)) ++counting;
        w.Step(counting);
        EXPECT_TRUE(w.Shown("Credits"));
        w.Step();
        EXPECT_FALSE(w.Shown("Credits"));
    }
}

TEST(Credits, TheEndOfTheGameRemovesTheHudSilencesEverythingAndOpensTheMainMenuFiveSecondsLater) {
    EndingWorld w("Credits");
    w.Step(2);
    ASSERT_NE(engine::GameObject::Find(game::SceneInitializer::kHudInstanceName), nullptr);
    w.On<engine::AudioSource>("Credits Music").Play();
    w.On<game::PostCreditsPostAction>("Post Credits").EndOfGame();
    w.Step();
    EXPECT_EQ(engine::GameObject::Find(game::SceneInitializer::kHudInstanceName), nullptr);
    EXPECT_FALSE(w.On<engine::AudioSource>("Credits Music").isPlaying());
    EXPECT_TRUE(w.On<engine::AudioSource>("Post Credits").isPlaying()) << "its own sound plays over the fade";
    w.StepSeconds(4.9);
    EXPECT_EQ(w.ActiveScene(), "Credits");
    ASSERT_TRUE(w.RunUntil([&] { return w.ActiveScene() == "Main Menu"; }, 0.3));
}

TEST(Credits, TheWholeRollEndsInTheMainMenu) {
    EndingWorld w("Credits");
    ASSERT_TRUE(w.RunUntil([&] { return w.ActiveScene() == "Main Menu"; }, 20));
    EXPECT_EQ(engine::GameObject::Find(game::SceneInitializer::kHudInstanceName), nullptr);
}

TEST(FinalCutscene, RovadsLastLookMovesTheTimelineOnWhichShowsTheCreditsAndFadesIntoThem) {
    EndingWorld w("Final Cutscene");
    w.Step(2);
    w.StepSeconds(3);
    EXPECT_EQ(w.State("Final Cutscene"), "Rovad") << "nothing moves on by itself";
    w.On<game::FinalCutsceneRovadPostAction>("Rovad Last Look").DoAction();
    w.StepSeconds(1.5);
    EXPECT_TRUE(w.Shown("Credits Holder"));
    EXPECT_TRUE(w.Shown("End Credit"));
    w.StepSeconds(11);
    EXPECT_FALSE(AnySoundPlaying()) << "the fade is silent";
    EXPECT_EQ(w.ActiveScene(), "Final Cutscene");
    ASSERT_TRUE(w.RunUntil([&] { return w.ActiveScene() == "Credits"; }, 3));
}

// The last look's script keeps no flag of its own, so a game played from the
// first scene on (flag 0 set long ago) must not count it as already done.
TEST(FinalCutscene, TappingRovadMovesTheTimelineOnInAGamePlayedFromTheStart) {
    EndingWorld w("Final Cutscene", {.flags = {0}});
    w.Step(2);
    w.StepSeconds(1);
    w.Tap("Rovad");
    w.StepSeconds(0.5);
    EXPECT_EQ(w.State("Final Cutscene"), "Ending");
}
