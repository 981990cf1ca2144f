// The endless-runner mini game on its own scene: jumping, the obstacle
// pool, speed-ups, the score texts, the contact that ends a run and the way
// back, and the same run at three frame rates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Body2D.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/frontend/MiniGameObstacleManager.h"
#include "game/frontend/MiniGameObstacleMovement.h"
#include "game/frontend/MiniGameParallax.h"
#include "game/frontend/MiniGamePlayerController.h"
#include "game/frontend/MiniGamePropsMovement.h"
#include "tests/game/frontend/FrontendTestWorld.h"

using namespace engine;
using namespace game;
using frontend_test::FrontendWorld;

namespace {

// Loads the mini game and keeps its runner and obstacle manager at hand. Both pointers refer to
// objects of that scene, so a test must not use them after leaving it.
class MiniGameWorld : public FrontendWorld {
public:
    explicit MiniGameWorld(double frameTime = 1.0 / 60.0) : FrontendWorld(Rate(frameTime)) {
        LoadScene("MiniGame");
        runner = FindFirst<MiniGamePlayerController>();
        manager = FindFirst<MiniGameObstacleManager>();
    }
    // Static, because the frame time has to be in the options before the base class is built.
    static Options Rate(double frameTime) {
        Options options = ShippedContent();
        options.frameTime = frameTime;
        return options;
    }

    void PressSpace() {
        // The key is held for exactly one frame. The step lets the game see the press, and the
        // release is fed afterwards so that the next press counts as a new one.
        InputModule::Current()->FeedKeyDown(Key::Space);
        Step();
        InputModule::Current()->FeedKeyUp(Key::Space);
    }
    Body2D& body() { return *runner->rb; }
    std::string Shown(const char* name) { return GameObject::Find(name)->GetComponent<Text>()->text; }
    // Keeps the runner above everything, so a run goes on without a contact.
    void LiftRunnerOutOfTheWay() {
        // Gravity and speed are both cleared before the move, otherwise the runner would drop or
        // drift back into the obstacles' way.
        body().gravityScale = 0;
        body().velocity = {};
        runner->transform().SetPosition({0, 20, 0});
    }

    MiniGamePlayerController* runner = nullptr;
    MiniGameObstacleManager* manager = nullptr;
};

TEST(MiniGame, TheRunnerJumpsOnlyFromTheGround) {
    MiniGameWorld w;
    ASSERT_TRUE(w.RunUntil([&] { return w.runner->isGrounded; }, 1));
    w.PressSpace();
    // Read right after the frame of the press, while the full jump speed still shows.
    EXPECT_FLOAT_EQ(w.body().velocity.y, w.runner->jump) << "a jump from the ground";
    EXPECT_FLOAT_EQ(w.body().velocity.x, w.runner->moveSpeed);
    ASSERT_TRUE(w.RunUntil([&] { return !w.runner->isGrounded; }, 0.2));
    w.StepSeconds(0.1);
    // Taken 0.1 s after leaving the ground, when gravity has already slowed the rise. A second
    // jump would lift the speed back to the full jump value, so a lower speed after Space shows
    // that it was ignored.
    const float rising = w.body().velocity.y;
    w.PressSpace();
    EXPECT_LT(w.body().velocity.y, rising) << "Space in the air does nothing";
    ASSERT_TRUE(w.RunUntil([&] { return w.runner->isGrounded; }, 2)) << "lands again";
    EXPECT_GE(w.runner->transform().position().y, w.runner->groundHeight);
    // A second full jump shows that landing really makes the runner ready again.
    w.PressSpace();
    EXPECT_FLOAT_EQ(w.body().velocity.y, w.runner->jump);
}

TEST(MiniGame, ObstaclesComeFromThePoolAfterTheFirstGapAndReturnAtTheExit) {
    MiniGameWorld w;
    MiniGameObstacleManager& m = *w.manager;
    // Copied first, because the manager draws a new gap into the same field when this one ends.
    const float firstGap = m.timeBetweenSpawn;
    w.StepSeconds(firstGap - 0.1);
    EXPECT_TRUE(m.workingObstacles.empty());
    // The wait stops 0.1 s before the gap ends, and 0.15 s more passes it by 0.05 s.
    w.StepSeconds(0.15);
    ASSERT_EQ(m.workingObstacles.size(), 1u);
    GameObject* first = m.workingObstacles.front().get();
    EXPECT_TRUE(first->activeSelf());
    // At the starting speed of 6 an obstacle covers at most 0.9 in 0.15 s, so it must be within
    // 1.0 of the spawn point.
    EXPECT_NEAR(first->transform().position().x, m.spawnPoint->position().x, 1.0) << "sent within the last 0.15 s";
    // There are five obstacles in all, so with one on its way four are left.
    EXPECT_EQ(m.obstaclePool.size(), 4u);
    EXPECT_GE(m.timeBetweenSpawn, 1.0f);
    EXPECT_LE(m.timeBetweenSpawn, 2.0f);

    // A contact would stop the game's time, and the obstacle would then never reach the exit.
    w.LiftRunnerOutOfTheWay();
    ASSERT_TRUE(w.RunUntil([&] { return !first->activeSelf(); }, 6)) << "back in the pool at the exit";
    // A returned obstacle joins the pool at the back.
    EXPECT_EQ(m.obstaclePool.back().get(), first);
    EXPECT_LT(first->transform().position().x, -7);

    // Returned twice, it is still in the pool once.
    const std::size_t pooled = m.obstaclePool.size();
    m.GoBackToPool(first);
    EXPECT_EQ(m.obstaclePool.size(), pooled);
}

TEST(MiniGame, AnEmptyPoolSendsNothingButDrawsTheNextGap) {
    MiniGameWorld w;
    MiniGameObstacleManager& m = *w.manager;
    for (auto& o : m.obstaclePool) o->SetActive(false);
    m.obstaclePool.clear();
    // Drawn gaps lie between 1 and 2, so 0.5 cannot be mistaken for a new draw.
    m.timeBetweenSpawn = 0.5f;
    w.StepSeconds(0.55);
    EXPECT_TRUE(m.workingObstacles.empty());
    // Finds only active obstacles, so null means that none is on the screen.
    EXPECT_EQ(FindFirst<MiniGameObstacleMovement>(), nullptr);
    EXPECT_NE(m.timeBetweenSpawn, 0.5f);
    EXPECT_GE(m.timeBetweenSpawn, 1.0f);
    // Had the timer not restarted, it would stand at about 0.55 here.
    EXPECT_LT(m.timer, 0.1f) << "the gap starts again";
}

TEST(MiniGame, ASpeedUpMakesEveryObstacleTheGroundAndThePropsFaster) {
    MiniGameWorld w;
    MiniGameObstacleManager& m = *w.manager;
    // A chance of 1 makes every period end in a speed-up, so the expected speeds are exact: one
    // more 0.5 for each second.
    m.speedUpChance = 1;
    m.speedUpPeriod = 1;
    m.speedUp = 0.5f;
    w.LiftRunnerOutOfTheWay();
    auto speeds = [&] {
        std::vector<float> all;
        // Reads the waiting and the moving obstacles together, so the list has five entries
        // wherever each one is at the moment.
        for (auto* list : {&m.obstaclePool, &m.workingObstacles})
            for (auto& o : *list) all.push_back(o->GetComponent<MiniGameObstacleMovement>()->speed);
        return all;
    };
    const float ground = m.groundParallax->speed;
    // Just short of the first period, so all five still have the starting speed of 6.
    w.StepSeconds(0.9);
    EXPECT_EQ(speeds(), std::vector<float>(5, 6.0f));
    w.StepSeconds(0.2);  // past one period, every obstacle still waiting
    EXPECT_EQ(speeds(), std::vector<float>(5, 6.5f));
    EXPECT_FLOAT_EQ(m.groundParallax->speed, ground + 0.5f);
    // Now about 2.1 s in. Two speed-ups of 0.5 take 6 to 7, for the pooled obstacles and the
    // moving one alike.
    w.StepSeconds(1.0);  // past two periods, with the first obstacle on its way
    EXPECT_EQ(m.workingObstacles.size(), 1u);
    EXPECT_EQ(speeds(), std::vector<float>(5, 7.0f));
    // The props move at the ground's speed, so two speed-ups put them 1.0 above its starting
    // value.
    for (MiniGamePropsMovement* prop : FindAll<MiniGamePropsMovement>())
        EXPECT_FLOAT_EQ(prop->speed, ground + 1.0f) << prop->gameObject().name;
    // The background scrolls at its own pace.
    EXPECT_FLOAT_EQ(GameObject::Find("Background")->GetComponent<MiniGameParallax>()->speed, 1.5f);
}

TEST(MiniGame, TheScoreShowsTruncatedAndTheBestScoreFollowsIt) {
    struct Case {
        const char* what;
        float score;
        int bestBefore;
        const char* record;
        const char* top;
    } cases[] = {
        {"a first run", 12.9f, 0, "Record: 12", "Top Score: 12"},
        {"below the best", 12.9f, 20, "Record: 12", "Top Score: 20"},
        {"past the best", 25.5f, 20, "Record: 25", "Top Score: 25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MiniGameWorld w;
        GameData::GetInstance()->MiniGameTopScore = c.bestBefore;
        // With the multiplier at 0 the frame adds nothing, so the text shows the score set here:
        // 12.9 is cut to 12, not rounded to 13.
        w.runner->scoreMultiplier = 0;
        w.runner->score = c.score;
        w.Step();
        EXPECT_EQ(w.Shown("Record"), c.record);
        EXPECT_EQ(w.Shown("Top Score"), c.top);
    }
    // A run with the scene's own multiplier, where the score really grows and the best score has
    // to keep up with it.
    MiniGameWorld w;
    w.StepSeconds(1);
    EXPECT_EQ(w.Shown("Record"), "Record: " + std::to_string(static_cast<int>(w.runner->score)));
    EXPECT_EQ(GameData::GetInstance()->MiniGameTopScore, static_cast<int>(w.runner->score)) << "follows each frame";
}

TEST(MiniGame, AnObstacleEndsTheRunWithTimeStoppedUntilTheMiniGameIsLeft) {
    MiniGameWorld w;
    ASSERT_TRUE(w.RunUntil([&] { return Time::timeScale() == 0; }, 6)) << "the first obstacle reaches the runner";
    EXPECT_TRUE(w.SawLog("Dead"));
    // Copied because it is needed after the scene with the runner has been left.
    const float score = w.runner->score;
    EXPECT_GT(score, 5);
    // Frames still run while the game's time stands still, so a score counted by frames would grow
    // here.
    w.StepSeconds(1);
    EXPECT_EQ(w.runner->score, score) << "the game is frozen";
    EXPECT_EQ(GameData::GetInstance()->MiniGameTopScore, static_cast<int>(score));

    // The button has to react while time is stopped, as there is no other way out in this test.
    w.Tap("Back Button");
    w.Step();
    EXPECT_EQ(w.ActiveScene(), "Main Menu");
    EXPECT_EQ(Time::timeScale(), 1) << "time runs again after the mini game";
    const float before = Time::time();
    w.StepSeconds(0.5);
    // The tolerance of 0.02 s is a little more than one frame at 60 a second.
    EXPECT_NEAR(Time::time() - before, 0.5, 0.02);
    EXPECT_EQ(GameData::GetInstance()->MiniGameTopScore, static_cast<int>(score)) << "kept for the rest of the run";
}

// Ten seconds of play at 20, 60 and 144 frames a second, each with one
// 100 ms frame: the score and every obstacle agree within one frame's movement.
TEST(MiniGame, TheSameRunAtEveryFrameRate) {
    struct Result {
        float score;
        std::vector<float> obstacles;  // x of each obstacle on its way, in order
    };
    auto play = [](double frameTime) {
        MiniGameWorld w(frameTime);
        // Without contacts, time never stops and each run covers the full ten seconds.
        w.LiftRunnerOutOfTheWay();
        w.StepSeconds(3);
        w.world().Step(0.1);  // a hitch
        // Three seconds, the 0.1 s frame and these 6.9 s add up to ten at every frame rate.
        w.StepSeconds(10 - 3 - 0.1);
        Result r{w.runner->score, {}};
        for (auto& o : w.manager->workingObstacles) r.obstacles.push_back(o->transform().position().x);
        return r;
    };
    const Result reference = play(1.0 / 60);
    // With no obstacle on its way the loop below would compare nothing and still pass.
    ASSERT_FALSE(reference.obstacles.empty());
    for (double frameTime : {1.0 / 20, 1.0 / 144}) {
        SCOPED_TRACE(frameTime);
        const Result r = play(frameTime);
        // Works out to 8 / 20 = 0.4 units, the furthest an obstacle can be off when it was sent
        // one frame earlier or later.
        const float oneFrame = 8 * static_cast<float>(1.0 / 20);  // the fastest obstacle over the longest frame
        // The score grows by 5 a second, so one frame at 20 a second is worth 0.25.
        EXPECT_NEAR(r.score, reference.score, 5 * 1.0 / 20);
        // Must stop the test on a mismatch, because the loop uses one index for both lists. Equal
        // counts also need the same gaps to be drawn in each run.
        ASSERT_EQ(r.obstacles.size(), reference.obstacles.size());
        for (std::size_t i = 0; i < r.obstacles.size(); ++i) EXPECT_NEAR(r.obstacles[i], reference.obstacles[i], oneFrame) << i;
    }
}

}  // namespace
