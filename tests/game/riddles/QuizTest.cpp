#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/riddles/quiz/ThreePictureRiddleController.h"
#include "game/story/basement/TortureRoomPostAction.h"
#include "tests/game/riddles/RiddleTestWorld.h"

using namespace engine;
using game::ThreePictureRiddleController;
using riddle_test::NotingScript;
using riddle_test::RiddleWorld;

namespace {

class QuizWorld : public RiddleWorld {
public:
    explicit QuizWorld(double frameTime = 1.0 / 60.0, bool withRoom = true) : RiddleWorld(frameTime) {
        LoadFixtureScene("riddles-quiz");
        // The torture room's script, beside the linked one: the quiz kills through it.
        if (withRoom) Object("Quiz Script").AddComponent<game::TortureRoomPostAction>();
    }
    // Deaths the room's script was asked for.
    int Deaths() {
        auto* room = AnyObject("Quiz Script").GetComponent<game::TortureRoomPostAction>();
        return room ? room->deathsStarted() : 0;
    }
    ThreePictureRiddleController& Quiz() { return *AnyObject("Quiz").GetComponent<ThreePictureRiddleController>(); }
    void Open() {
        AnyObject("Quiz").SetActive(true);
        Step();
    }
    // Waits for the next set's countdown, then taps the right or a wrong picture.
    void Answer(bool right) {
        ASSERT_TRUE(RunUntil([this] { return Quiz().isCounting; }, 3));
        const int differs = Quiz().currentWrongAnswerIndex;
        Quiz().Select(right ? differs : (differs + 1) % 3);
    }
    std::string Timer() { return On<Text>("Quiz Timer").text; }
    int Actions() { return On<NotingScript>("Quiz Script").actions; }
};

// The scenarios: six right at once; two wrong then two right in the second
// pass; a third wrong entry loses; one wrong, then wrong and right, wins
// with one copy of the set left to ask.
TEST(Quiz, RightAndWrongAnswersWinOrLose) {
    struct Row {
        const char* name;
        std::vector<bool> answers;
        bool won;
        std::size_t wrongLeft;
    };
    const std::vector<Row> rows = {
        {"six right", {true, true, true, true, true, true}, true, 0},
        {"two wrong, then two right", {false, false, true, true, true, true, true, true}, true, 0},
        {"two wrong, then a wrong", {false, true, false, true, true, true, false}, false, 3},
        {"one wrong, then wrong and right", {true, false, true, true, true, true, false, true}, true, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QuizWorld w;
        w.Open();
        for (bool right : row.answers) {
            ASSERT_FALSE(w.Quiz().hasFinished || w.Quiz().hasLost) << "ended early";
            w.Answer(right);
        }
        EXPECT_EQ(w.Quiz().hasFinished, row.won);
        EXPECT_EQ(w.Quiz().hasLost, !row.won);
        EXPECT_EQ(w.Quiz().wrongAnswers.size(), row.wrongLeft);
        EXPECT_EQ(w.Actions(), row.won ? 1 : 0);
        EXPECT_EQ(w.TakeLog(), row.won ? std::vector<std::string>{"DoAction Quiz Script"} : std::vector<std::string>{});
        EXPECT_EQ(w.Deaths(), row.won ? 0 : 1);
        if (std::string(row.name) == "six right") {
            EXPECT_EQ(w.Quiz().currentIndexInWrong, -1) << "no second pass";
        }
        // Over for good: later taps change nothing.
        w.StepSeconds(1.5);
        w.Quiz().Select(w.Quiz().currentWrongAnswerIndex);
        EXPECT_TRUE(w.TakeLog().empty());
    }
}

// Taps between two sets are not judged: six quick taps on the first set
// count once, and the next set comes after the pause.
TEST(Quiz, TapsInThePauseBetweenSetsAreIgnored) {
    QuizWorld w;
    w.Open();
    const int differs = w.Quiz().currentWrongAnswerIndex;
    for (int i = 0; i < 6; ++i) w.Quiz().Select(differs);
    EXPECT_EQ(w.Quiz().numberOfCorrectAnswers, 1);
    EXPECT_FALSE(w.Quiz().hasFinished);
    EXPECT_FALSE(w.On<SpriteRenderer>("Left World").enabled()) << "hidden in the pause";
    w.StepSeconds(0.9);
    w.Quiz().Select(0);
    w.Quiz().Select(1);
    EXPECT_EQ(w.Quiz().numberOfCorrectAnswers, 1);
    EXPECT_TRUE(w.Quiz().wrongAnswers.empty());
    w.StepSeconds(0.2);
    EXPECT_TRUE(w.Quiz().isCounting);
    EXPECT_EQ(w.Quiz().currentIndex, 1);
    EXPECT_TRUE(w.On<SpriteRenderer>("Left World").enabled());
}

// A set shows its differing picture once and the other twice, on the
// screen and in the world alike.
TEST(Quiz, ASetShowsTheDifferingPictureOnce) {
    QuizWorld w;
    w.Open();
    const auto& quiz = w.Quiz();
    const ThreePictureRiddleController::PictureSet& set = quiz.currentOrder[0];
    const char* images[] = {"Left Picture", "Middle Picture", "Right Picture"};
    const char* world[] = {"Left World", "Middle World", "Right World"};
    for (int i = 0; i < 3; ++i) {
        const auto& expected = i == quiz.currentWrongAnswerIndex ? set.wrong : set.correct;
        EXPECT_EQ(w.On<Image>(images[i]).sprite.get(), expected.get()) << i;
        EXPECT_EQ(w.On<SpriteRenderer>(world[i]).sprite.get(), expected.get()) << i;
    }
}

// The countdown's texts a second apart, each with a tick, for whole and
// half starts.
TEST(Quiz, CountdownTextsAndTicks) {
    struct Row {
        float start;
        std::vector<std::string> texts;
    };
    const std::vector<Row> rows = {
        {5, {"5", "4", "3", "2", "1", "0"}},
        {7.5f, {"7.5", "6.5", "5.5", "4.5", "3.5", "2.5", "1.5", "0.5", "-0.5"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.start);
        QuizWorld w;
        w.Quiz().timeToAnswerEachSet = row.start;
        w.Open();
        std::vector<std::string> seen = {w.Timer()};
        std::vector<double> at = {0};
        const double opened = Time::timeAsDouble();
        for (int frame = 0; frame < 60 * 10 && !w.Quiz().hasLost; ++frame) {
            w.Step();
            if (w.Timer() != seen.back()) {
                seen.push_back(w.Timer());
                at.push_back(Time::timeAsDouble() - opened);
            }
        }
        EXPECT_EQ(seen, row.texts);
        // Each wait of a second may end up to a frame late.
        for (std::size_t i = 1; i < at.size(); ++i)
            EXPECT_NEAR(at[i], static_cast<double>(i), 0.01 + static_cast<double>(i) / 60) << seen[i];
        int ticks = 0;
        for (const AudioEvent& e : w.world().Module<AudioModule>()->nullDevice()->log())
            if (e.kind == AudioEventKind::Play && e.object == "Quiz") ++ticks;
        EXPECT_EQ(ticks, static_cast<int>(row.texts.size()) - 1 + 1) << "a tick a second, then the time-out sound";
    }
}

// No tap: the hero dies one play of the clip (0.5 s) after the count
// reaches 0, at any frame rate and through a long frame.
TEST(Quiz, RunningOutKillsOneClipAfterZero) {
    struct Run {
        double frameTime;
        bool hitch;
    };
    for (const Run run : {Run{1.0 / 20, false}, Run{1.0 / 60, false}, Run{1.0 / 144, false}, Run{1.0 / 60, true}}) {
        SCOPED_TRACE(testing::Message() << run.frameTime << (run.hitch ? " with a hitch" : ""));
        QuizWorld w(run.frameTime);
        w.Open();
        const double opened = Time::timeAsDouble();
        if (run.hitch) {
            w.StepSeconds(2.2);
            w->Step(0.25);
        }
        ASSERT_TRUE(w.RunUntil([&] { return w.Quiz().countDownTimer <= 0; }, 8));
        const double zero = Time::timeAsDouble() - opened;
        EXPECT_NEAR(zero, 5.0, 5 * run.frameTime + (run.hitch ? 0.25 : 0.0));
        w.TakeLog();
        ASSERT_TRUE(w.RunUntil([&] { return w.Quiz().hasLost; }, 3));
        const double died = Time::timeAsDouble() - opened;
        EXPECT_GE(died, zero + 0.5 - 1e-6);
        EXPECT_LE(died, zero + 0.5 + 2 * run.frameTime + 1e-6);
        EXPECT_EQ(w.Deaths(), 1);
        EXPECT_FALSE(w.Quiz().hasFinished);
    }
}

// Without the room's script a loss just stops.
TEST(Quiz, ALossWithoutTheRoomStopsSilently) {
    QuizWorld w(1.0 / 60, false);
    w.Open();
    for (bool right : {false, false, false}) w.Answer(right);
    EXPECT_TRUE(w.Quiz().hasLost);
    EXPECT_TRUE(w.TakeLog().empty());
    EXPECT_EQ(w.Deaths(), 0);
}

// The shuffle is a permutation drawn from the world's seed: the same seed
// gives the same order, and a later opening shuffles again.
TEST(Quiz, TheShuffleIsASeededPermutation) {
    std::vector<std::vector<int>> orders;
    for (int run = 0; run < 2; ++run) {
        QuizWorld w;
        w->random().Seed(7);
        w.Open();
        std::vector<int> order = w.Quiz().order;
        std::vector<int> sorted = order;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<int>{0, 1, 2, 3, 4, 5}));
        for (int i = 0; i < 6; ++i) EXPECT_EQ(w.Quiz().currentOrder[i].correct.get(), w.Quiz().pictureSet[order[i]].correct.get());
        orders.push_back(order);
    }
    EXPECT_EQ(orders[0], orders[1]);
    QuizWorld w;
    std::vector<int> values = {0, 1, 2, 3, 4, 5};
    bool moved = false;
    for (int i = 0; i < 20 && !moved; ++i) {
        ThreePictureRiddleController::Shuffle(values);
        moved = values != std::vector<int>{0, 1, 2, 3, 4, 5};
    }
    EXPECT_TRUE(moved);
}

// Too few sets, or an order entry outside 0 to 5, keep the quiz shut.
TEST(Quiz, BadSetsKeepTheQuizShut) {
    {
        QuizWorld w;
        w.Quiz().pictureSet.resize(5);
        w.Open();
        EXPECT_FALSE(w.Quiz().isCounting);
        EXPECT_TRUE(w.SawLog("fewer than six sets"));
        w.Quiz().Select(0);
        EXPECT_EQ(w.Quiz().numberOfCorrectAnswers, 0);
    }
    {
        QuizWorld w;
        w.Quiz().order = {0, 1, 2, 3, 4, 9};
        w.Open();
        EXPECT_FALSE(w.Quiz().isCounting);
        EXPECT_TRUE(w.SawLog("outside 0 to 5"));
    }
}

}  // namespace
