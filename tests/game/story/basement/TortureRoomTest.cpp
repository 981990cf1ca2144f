// The torture room: the spike button, the ceiling's countdown beside the
// picture quiz, the one death, the holder's pan and its restore.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/riddles/quiz/ThreePictureRiddleController.h"
#include "game/story/basement/TortureRoomPostAction.h"
#include "tests/game/story/basement/TortureRoomAndLeverWorld.h"

using namespace engine;
using namespace basement_test;
using game::InteractionController;
using game::ThreePictureRiddleController;
using game::TortureRoomPostAction;

namespace {

class TortureWorld : public BasementWorld {
public:
    explicit TortureWorld(std::initializer_list<int> flags = {}, double frameTime = 1.0 / 60.0)
        : BasementWorld("Torture Room", flags, frameTime) {
        Step(2);
    }
    TortureRoomPostAction& Room() { return On<TortureRoomPostAction>("Torture Room"); }
    ThreePictureRiddleController& Quiz() { return On<ThreePictureRiddleController>("Quiz"); }
    bool GameOverShown() { return Shown("Game Over Panel"); }
    bool PickUpsOpen() {
        for (const char* name : {"Torture Key", "Elevator Gear"}) {
            if (!On<InteractionController>(name).enabled()) return false;
            for (auto* box : Object(name).GetComponents<BoxCollider>())
                if (!box->enabled()) return false;
        }
        return true;
    }
    // Presses the button and runs until the quiz shows; returns the time it showed.
    double PressUntilTheQuizShows(float interval) {
        Quiz().spikesInterval = interval;
        Quiz().timeToAnswerEachSet = 30;
        Room().StartRiddle(true);
        EXPECT_TRUE(RunUntil([this] { return Shown("Quiz"); }, 3));
        return Time::timeAsDouble();
    }
    // The quiz's success as it reports it: finished, then the room's DoAction.
    void SolveTheQuiz() {
        Quiz().hasFinished = true;
        Room().DoAction();
    }
};

// The button: the modal state, the cinematic camera, the saved flag, and
// death about three intervals after the quiz shows, at any frame rate.
TEST(TortureRoom, TheSpikesKillAboutThreeIntervalsAfterTheQuizShows) {
    struct Case {
        double frame;
        bool hitch;
    };
    constexpr float kInterval = 2;
    for (const Case c : {Case{1.0 / 20, false}, Case{1.0 / 60, false}, Case{1.0 / 144, false}, Case{1.0 / 60, true}}) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.hitch ? " with a hitch" : ""));
        TortureWorld w({}, c.frame);
        w.Quiz().spikesInterval = kInterval;
        w.Quiz().timeToAnswerEachSet = 30;  // the quiz's own time-out comes later
        w.Room().StartRiddle(true);
        EXPECT_TRUE(w.data->isOnCanvas);
        EXPECT_TRUE(w.Shown("Torture Cinematic Camera"));
        EXPECT_FALSE(w.Shown("Main Camera"));
        EXPECT_FALSE(w.Shown("Door To The Basement"));
        EXPECT_FALSE(w.Flag(kButtonFlag)) << "saved only after half a second";
        w.StepSeconds(0.5 + c.frame);
        EXPECT_TRUE(w.Flag(kButtonFlag));
        EXPECT_TRUE(w.On<Animator>("Spikes").enabled());
        ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Quiz"); }, 3));
        const double shown = Time::timeAsDouble();
        if (c.hitch) {
            w.StepSeconds(1);
            w->Step(0.1);
        }
        ASSERT_TRUE(w.RunUntil([&] { return w.Room().deathsStarted() == 1; }, 10));
        const double died = Time::timeAsDouble() - shown;
        // Each interval takes a frame or two more than its length.
        EXPECT_NEAR(died, 3 * kInterval, 8 * c.frame + (c.hitch ? 0.1 : 0.0));
        EXPECT_FALSE(w.Shown("Quiz"));
        EXPECT_TRUE(w.Shown("Main Camera"));
        EXPECT_FALSE(w.Shown("Torture Cinematic Camera"));
        // A frame, the kill, a second, the head shot, two seconds, game over.
        w.StepSeconds(1.1);
        EXPECT_EQ(w.State("Spikes"), "Kill");
        EXPECT_EQ(w.State(FindFirst<game::PlayerController>()->gameObject().name), "Zedid Head Shot");
        EXPECT_FALSE(w.GameOverShown());
        ASSERT_TRUE(w.RunUntil([&] { return w.GameOverShown(); }, 2.2));
        EXPECT_EQ(w.Room().deathsStarted(), 1);
    }
}

// Solved before the third interval ends, even in its very last frame: no
// death; the holder opens on the key and the gear.
TEST(TortureRoom, SolvingTheQuizStopsTheSpikesEvenInTheLastFrame) {
    constexpr float kInterval = 1;
    int framesToDeath = 0;
    {
        TortureWorld w;
        w.PressUntilTheQuizShows(kInterval);
        while (w.Room().deathsStarted() == 0 && framesToDeath < 1000) {
            w.Step();
            ++framesToDeath;
        }
        ASSERT_EQ(w.Room().deathsStarted(), 1);
    }
    TortureWorld w;
    w.PressUntilTheQuizShows(kInterval);
    w.Step(framesToDeath - 1);
    ASSERT_EQ(w.Room().deathsStarted(), 0);
    w.SolveTheQuiz();
    EXPECT_FALSE(w.Room().isCountingDown());
    w.StepSeconds(4 * kInterval);
    EXPECT_EQ(w.Room().deathsStarted(), 0);
    EXPECT_FALSE(w.GameOverShown());
    EXPECT_TRUE(w.Flag(kHolderFlag));
    EXPECT_EQ(w.State("Secret Holder"), "Open");
    EXPECT_TRUE(w.PickUpsOpen());
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.Shown("Main Camera"));
    EXPECT_FALSE(w.Shown("Torture Cinematic Camera"));
    EXPECT_TRUE(w.Shown("Door To The Basement"));
    EXPECT_TRUE(w.Shown("Camera Zoom Trigger"));
    // A loss reported after the win kills no one.
    w.Room().Die();
    w.StepSeconds(3.5);
    EXPECT_EQ(w.Room().deathsStarted(), 0);
}

// The quiz played for real: six right answers open the holder.
TEST(TortureRoom, SixRightAnswersOpenTheHolder) {
    TortureWorld w;
    w.PressUntilTheQuizShows(8);
    for (int i = 0; i < ThreePictureRiddleController::kSets; ++i) {
        ASSERT_TRUE(w.RunUntil([&] { return w.Quiz().isCounting; }, 3));
        w.Quiz().Select(w.Quiz().currentWrongAnswerIndex);
    }
    ASSERT_TRUE(w.Quiz().hasFinished);
    ASSERT_TRUE(w.RunUntil([&] { return w.Flag(kHolderFlag); }, 3));
    w.StepSeconds(2.1);
    EXPECT_TRUE(w.PickUpsOpen());
    EXPECT_EQ(w.Room().deathsStarted(), 0);
}

// A lost quiz kills once: the countdown stops with it, so its third
// interval starts no second death and no second game-over screen.
TEST(TortureRoom, ALostQuizKillsOnce) {
    constexpr float kInterval = 2;
    TortureWorld w;
    w.PressUntilTheQuizShows(kInterval);
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(w.RunUntil([&] { return w.Quiz().isCounting; }, 3));
        w.Quiz().Select((w.Quiz().currentWrongAnswerIndex + 1) % 3);
    }
    ASSERT_TRUE(w.Quiz().hasLost);
    EXPECT_EQ(w.Room().deathsStarted(), 1);
    EXPECT_FALSE(w.Room().isCountingDown());
    w.StepSeconds(4 * kInterval + 3.5);
    EXPECT_EQ(w.Room().deathsStarted(), 1);
    EXPECT_TRUE(w.GameOverShown());
}

// The pan to the holder: from where the camera stands, leftward at 5.925
// units a second until x -11.85; one at or past it opens at once.
TEST(TortureRoom, ThePanToTheHolderEndsAlikeAtAnyFrameRate) {
    struct Case {
        double frame;
        bool hitch;
        float startX;
    };
    const Case cases[] = {
        {1.0 / 20, false, -6},  {1.0 / 60, false, -6},      {1.0 / 144, false, -6},
        {1.0 / 60, true, -6},   {1.0 / 60, false, -11.85f}, {1.0 / 60, false, -13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "frame " << c.frame << (c.hitch ? " with a hitch" : "") << ", from "
                                        << c.startX);
        TortureWorld w({}, c.frame);
        w.PressUntilTheQuizShows(8);
        Transform& camera = w.Object("Torture Cinematic Camera").transform();
        camera.SetPosition({c.startX, 1.5f, -10});
        const double solved = Time::timeAsDouble();
        w.SolveTheQuiz();
        EXPECT_FLOAT_EQ(camera.position().y, TortureRoomPostAction::kHolderCameraY);
        const double expected = std::max(0.0, (c.startX - TortureRoomPostAction::kHolderCameraX) /
                                                   static_cast<double>(TortureRoomPostAction::kHolderPanSpeed));
        if (expected == 0) {
            EXPECT_TRUE(w.Flag(kHolderFlag)) << "opens inside the call";
            EXPECT_FLOAT_EQ(camera.position().x, c.startX);
            continue;
        }
        if (c.hitch) {
            w.StepSeconds(0.4);
            w->Step(0.1);
        }
        ASSERT_TRUE(w.RunUntil([&] { return w.Flag(kHolderFlag); }, 3));
        EXPECT_NEAR(Time::timeAsDouble() - solved, expected, 2 * c.frame + 1e-3);
        EXPECT_LE(camera.position().x, TortureRoomPostAction::kHolderCameraX);
        EXPECT_GT(camera.position().x, TortureRoomPostAction::kHolderCameraX - 0.12f);
    }
}

// Loaded with the trap under way it re-arms at once with the modal state
// raised; loaded solved, it shows the open holder and no button.
TEST(TortureRoom, RestoresTheArmedTrapAndTheOpenHolder) {
    {
        TortureWorld w({kButtonFlag});
        EXPECT_TRUE(w.data->isOnCanvas);
        EXPECT_FALSE(w.Shown("Spike Button"));
        EXPECT_TRUE(w.Shown("Torture Cinematic Camera"));
        EXPECT_FALSE(w.Shown("Door To The Basement"));
        ASSERT_TRUE(w.RunUntil([&] { return w.Shown("Quiz"); }, 3));
        EXPECT_TRUE(w.Room().isCountingDown());
    }
    TortureWorld w({kButtonFlag, kHolderFlag});
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Shown("Spike Button"));
    EXPECT_TRUE(w.PickUpsOpen());
    EXPECT_EQ(w.State("Secret Holder"), "Open");
    EXPECT_TRUE(w.Shown("Main Camera"));
    w.StepSeconds(3);
    EXPECT_FALSE(w.Shown("Quiz"));
}

// Live and then loaded again: the same open holder.
TEST(TortureRoom, ASolvedRoomLoadsAsItWasLeft) {
    TortureWorld w;
    w.PressUntilTheQuizShows(8);
    w.SolveTheQuiz();
    ASSERT_TRUE(w.RunUntil([&] { return w.PickUpsOpen(); }, 5));
    w.LoadScene("Torture Room");
    w.Step(2);
    EXPECT_TRUE(w.PickUpsOpen());
    EXPECT_EQ(w.State("Secret Holder"), "Open");
    EXPECT_FALSE(w.Shown("Spike Button"));
    EXPECT_FALSE(w.data->isOnCanvas);
}

}  // namespace
