#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/PlayerController.h"
#include "game/world/UnlockingMechanicController.h"
#include "game/world/UnlockingMechanicTest.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using game::UnlockingMechanicController;
using testing_support::TestWorld;

namespace {

class CountingScript : public game::PostInteractionEventBase {
public:
    int actions = 0;
    void DoAction() override { ++actions; }
    static void Describe(TypeBuilder<CountingScript>& t) { t.Base<game::PostInteractionEventBase>(); }
};

TestWorld::Options Fresh(double frameTime) {
    TestWorld::Options o;
    o.frameTime = frameTime;
    o.freshGameData = true;
    return o;
}

// The game under a parent object: a pivot at the origin, the marker 2 units
// above it with a trigger circle, three circles and three plain squares plus
// a "Gold" one, placed on the marker's circle at the given angles (degrees,
// counter-clockwise from +x) unless left off it.
class MarkerWorld : public TestWorld {
public:
    explicit MarkerWorld(double frameTime = 1.0 / 60.0) : TestWorld(Fresh(frameTime)) {
        world().registry().Add<CountingScript>("CountingScript");
        game = GameObject::Create("Marker Game");
        script = GameObject::Create("Script")->AddComponent<CountingScript>();
        GameObject* pivot = GameObject::Create("Pivot");
        pivot->transform().SetParent(&game->transform());
        GameObject* markerObject = GameObject::Create("Marker");
        markerObject->transform().SetParent(&game->transform());
        markerObject->transform().SetPosition({0, 2, 0});
        auto* body = markerObject->AddComponent<Body2D>();
        body->isKinematic = true;
        body->gravityScale = 0;
        auto* circle = markerObject->AddComponent<CircleCollider>();
        circle->isTrigger = true;
        circle->radius = 0.2f;
        marker = markerObject->AddComponent<UnlockingMechanicController>();
        marker->pivot = &pivot->transform();
        marker->speed = 90;
        marker->postAction = script;
        for (int i = 0; i < 3; ++i) {
            auto* image = GameObject::Create("Circle " + std::to_string(i))->AddComponent<Image>();
            marker->unlockCircles.push_back(image);
        }
        for (const char* name : {"Square A", "Square B", "Square C", "Gold"}) {
            GameObject* square = GameObject::Create(name);
            square->transform().SetPosition({100, 100, 0});  // off the circle until placed
            auto* box = square->AddComponent<BoxCollider>();
            box->isTrigger = true;
            box->size = {0.3f, 0.3f};
            marker->squares.push_back(square);
        }
        marker->OnClickHappened.Subscribe([this] { ++clicks; });
    }

    GameObject* Square(int i) { return marker->squares[static_cast<std::size_t>(i)].get(); }
    // Puts square i on the marker's circle at `degrees`.
    void Place(int i, float degrees) {
        const float r = degrees * Mathf::Deg2Rad;
        Square(i)->transform().SetPosition({2 * std::cos(r), 2 * std::sin(r), 0});
    }
    // The marker's angle about the pivot, counter-clockwise from +x, in [0, 360).
    float MarkerAngle() const {
        Vector3 p = marker->transform().position();
        float a = std::atan2(p.y, p.x) * Mathf::Rad2Deg;
        return a < 0 ? a + 360 : a;
    }
    // As if the marker lay over square i now.
    void Over(int i) {
        marker->inTrigger = true;
        marker->placeName = Square(i)->name;
        marker->placeObject = Square(i);
    }
    std::vector<bool> Lit() const {
        std::vector<bool> lit;
        for (const auto& c : marker->unlockCircles) lit.push_back(c->color == Color::green());
        return lit;
    }
    void Tap() { TapAt({10, 10}); }

    GameObject* game = nullptr;
    UnlockingMechanicController* marker = nullptr;
    CountingScript* script = nullptr;
    int clicks = 0;
};

// What one tap does, by where the marker is and what came before.
TEST(MarkerGame, TapTable) {
    struct Row {
        const char* name;
        int litBefore;   // plain hits made first, each followed by its pause
        int over;        // square under the marker at the tap; -1 none
        int clicks;      // OnClickHappened raised by the tap
        std::vector<bool> lit;
        int circleIndex;
        bool done, hitGold, pause, incorrectHit;
        int wins;
    };
    const std::vector<Row> rows = {
        {"plain", 0, 0, 1, {true, false, false}, 1, false, false, true, false, 0},
        {"last plain", 2, 2, 1, {true, true, true}, 3, true, false, true, false, 1},
        {"gold", 1, 3, 1, {true, true, true}, 1, true, true, true, false, 1},
        {"miss", 2, -1, 1, {false, false, false}, 0, false, false, false, true, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MarkerWorld w;
        w.marker->speed = 0;
        w.Step();
        for (int i = 0; i < row.litBefore; ++i) {
            w.Over(i);
            w.Tap();
            w.StepSeconds(2.1);
        }
        w.clicks = 0;
        if (row.over >= 0) w.Over(row.over);
        else w.marker->inTrigger = false;
        w.Tap();
        EXPECT_EQ(w.clicks, row.clicks);
        EXPECT_EQ(w.Lit(), row.lit);
        EXPECT_EQ(w.marker->circleIndex, row.circleIndex);
        EXPECT_EQ(w.marker->done, row.done);
        EXPECT_EQ(w.marker->hitGold, row.hitGold);
        EXPECT_EQ(w.marker->Pause, row.pause);
        EXPECT_EQ(w.marker->incorrectHit, row.incorrectHit);
        EXPECT_EQ(w.script->actions, row.wins);
        if (row.over >= 0) {
            EXPECT_FALSE(w.Square(row.over)->activeSelf()) << "a hit hides its square";
        } else {
            for (int i = 0; i < 4; ++i) EXPECT_TRUE(w.Square(i)->activeSelf()) << "a miss shows every square";
            EXPECT_EQ(w.marker->badHits, 1);
        }

        // The 2 s after the tap take no taps; a pause or a miss ends after them.
        w.Over(1);
        w.StepSeconds(1);
        w.Tap();
        EXPECT_EQ(w.clicks, row.clicks) << "a tap during the pause counts for nothing";
        w.StepSeconds(1.1);
        EXPECT_FALSE(w.marker->Pause);
        EXPECT_FALSE(w.marker->incorrectHit);
        // After a win taps raise nothing, and the game's parent is hidden 3 s after it.
        w.Tap();
        EXPECT_EQ(w.clicks, row.clicks + (row.done ? 0 : 1));
        w.StepSeconds(1);
        EXPECT_EQ(w.game->activeSelf(), !row.done);
        EXPECT_EQ(w.script->actions, row.wins);
    }
}

// Real overlaps: the marker turns clockwise onto a square, a tap then lights
// a circle and hides the square; a tap over nothing is a miss. Restart keeps
// the count of misses.
TEST(MarkerGame, TheMarkerMeetsTheSquaresItTurnsOntoAndRestartKeepsBadHits) {
    MarkerWorld w;
    w.Place(0, 45);  // 45 degrees clockwise from the marker's start at 90
    w.Step();
    EXPECT_FALSE(w.marker->inTrigger);
    ASSERT_TRUE(w.RunUntil([&] { return w.marker->inTrigger; }, 1));
    EXPECT_NEAR(w.MarkerAngle(), 45, 12);  // the shapes meet a little before the centres
    EXPECT_EQ(w.marker->placeName, "Square A");
    w.Tap();
    EXPECT_EQ(w.Lit(), (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(w.Square(0)->activeSelf());
    w.StepSeconds(0.1);
    EXPECT_FALSE(w.marker->inTrigger) << "the hidden square's exit clears the overlap";

    // The marker stands through the pause; a restart would show the square
    // under it again, so it is taken off the circle for the misses.
    w.Square(0)->transform().SetPosition({100, 100, 0});
    w.StepSeconds(2);
    w.Tap();
    EXPECT_EQ(w.marker->badHits, 1);
    w.StepSeconds(2.1);
    w.Tap();
    EXPECT_EQ(w.marker->badHits, 2);
    w.marker->Restart();
    EXPECT_EQ(w.marker->badHits, 2);
    EXPECT_EQ(w.marker->circleIndex, 0);
    EXPECT_TRUE(w.Square(0)->activeSelf());
}

// The marker turns by speed times the frame time: after 2 s it stands at the
// same angle, within one frame's step, at any frame rate and across a hitch.
TEST(MarkerGame, AngleAfterTwoSecondsIsTheSameAtEveryFrameRate) {
    for (double dt : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        for (bool hitch : {false, true}) {
            SCOPED_TRACE(testing::Message() << "dt " << dt << (hitch ? " with a hitch" : ""));
            MarkerWorld w(dt);
            w.marker->speed = 40;
            const float start = w.MarkerAngle();
            w.world().Step(dt);  // creation frame (turns too)
            int frames = 0;
            while (Time::time() < 2 - 1e-6) {
                w.world().Step(hitch && frames == 5 ? 0.25 : dt);
                ++frames;
            }
            const float expected = Mathf::Repeat(start - 40 * static_cast<float>(Time::time()), 360);
            EXPECT_NEAR(w.MarkerAngle(), expected, 1e-2);
            EXPECT_NEAR(w.MarkerAngle(), Mathf::Repeat(start - 80, 360), 40 * dt + 1e-3);
        }
    }
}

// The hero is put at the spot he must stand on, facing the game.
TEST(MarkerGame, HasChangePosPlacesTheHeroByWhereHeStands) {
    struct Row {
        float x;
        float expectedX;
        bool faceRight;
    };
    // Spots at x 2 and 6; the hero starts facing right except where noted.
    for (Row row : {Row{0, 2, true}, Row{4, 2, true}, Row{8, 6, false}, Row{2, 2, true}, Row{6, 6, true}}) {
        SCOPED_TRACE(testing::Message() << "hero at " << row.x);
        TestWorld w(Fresh(1.0 / 60));
        auto* hero = GameObject::Create("Hero")->AddComponent<game::PlayerController>();
        hero->transform().SetPosition({row.x, 0, 0});
        GameObject* left = GameObject::Create("L");
        left->transform().SetPosition({2, 1, 0});
        GameObject* right = GameObject::Create("R");
        right->transform().SetPosition({6, 1, 0});
        GameObject* holder = GameObject::Create("Game");
        holder->SetActive(false);
        auto* game = holder->AddComponent<UnlockingMechanicController>();
        game->hasChangePos = true;
        game->player = hero;
        game->playerTransformL = &left->transform();
        game->playerTransformR = &right->transform();
        holder->SetActive(true);
        EXPECT_FLOAT_EQ(hero->transform().position().x, row.expectedX);
        EXPECT_EQ(hero->IsRightFace, row.faceRight);
    }
}

// The tuning panel shows the speed without stopping the game; a change stops
// it and sets the speed; StartAgain runs it again.
TEST(MarkerGame, TuningPanelSetsTheSpeed) {
    MarkerWorld w;
    auto* slider = GameObject::Create("Slider")->AddComponent<Slider>();
    slider->SetMaxValue(500);
    auto* text = GameObject::Create("Value")->AddComponent<Text>();
    GameObject* panelObject = GameObject::Create("Panel");
    panelObject->SetActive(false);
    auto* panel = panelObject->AddComponent<game::UnlockingMechanicTest>();
    panel->SpeedSlider = slider;
    panel->SpeedValue = text;
    panel->controller = w.marker;
    panelObject->SetActive(true);
    EXPECT_FLOAT_EQ(slider->value(), 90);
    EXPECT_TRUE(w.marker->enabled());

    slider->SetValue(120.5f);
    EXPECT_FALSE(w.marker->enabled());
    EXPECT_FLOAT_EQ(w.marker->speed, 120.5f);
    EXPECT_EQ(text->text, "120.5");
    w.marker->done = true;
    panel->StartAgain();
    EXPECT_TRUE(w.marker->enabled());
    EXPECT_FALSE(w.marker->done);
}

}  // namespace
