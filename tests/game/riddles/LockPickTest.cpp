#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Color.h"
#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameEventManager.h"
#include "game/core/InventoryItem.h"
#include "game/riddles/pick/ChestLockController.h"
#include "game/riddles/pick/DoubleTouchAssignmentController.h"
#include "game/riddles/pick/PickLockController.h"
#include "tests/game/riddles/RiddleTestWorld.h"

using namespace engine;
using game::ChestLockController;
using game::DoubleTouchAssignmentController;
using game::PickLockController;
using riddle_test::RiddleWorld;

namespace {

// One thumb's drag: from a knob's centre by an offset in screen pixels.
struct Thumb {
    int finger;
    Vector2 from;
    Vector2 by;
};

class PickWorld : public RiddleWorld {
public:
    PickWorld() {
        LoadFixtureScene("riddles-chest");
        Step();
    }
    void Open() {
        ObjectInactive("Chest Panel").SetActive(true);
        Step();
    }
    GameObject& ObjectInactive(const std::string& name) {
        for (Transform* t : Object("Canvas").transform().children())
            if (t->gameObject().name == name) return t->gameObject();
        ADD_FAILURE() << "no " << name;
        return Object("Canvas");
    }
    PickLockController& Left() { return On<PickLockController>("Left Knob"); }
    PickLockController& Right() { return On<PickLockController>("Right Knob"); }
    DoubleTouchAssignmentController& Pick() { return On<DoubleTouchAssignmentController>("Lock Pick"); }

    // Both thumbs go down, move in three steps of a third each (the first
    // already past the drag threshold) and, unless held, lift in the order given.
    void Drag(const std::vector<Thumb>& thumbs, bool lift = true) {
        for (const Thumb& t : thumbs) input().FeedTouchBegin(t.finger, t.from);
        Step();
        for (int i = 1; i <= 3; ++i) {
            for (const Thumb& t : thumbs) input().FeedTouchMove(t.finger, t.from + t.by * (i / 3.0f));
            Step();
        }
        if (!lift) return;
        for (const Thumb& t : thumbs) {
            input().FeedTouchEnd(t.finger, t.from + t.by);
            Step();
        }
    }
    void Lift(const Thumb& t) {
        input().FeedTouchEnd(t.finger, t.from + t.by);
        Step();
    }
    // A thumb on the named knob that moves it `distance` pixels at `degrees`.
    Thumb ThumbOn(int finger, const std::string& knob, float distance, float degrees) {
        const float r = degrees * Mathf::Deg2Rad;
        return {finger, CentreOf(knob), {distance * std::cos(r), distance * std::sin(r)}};
    }
};

bool Green(const PickLockController& knob) { return knob.IndicatorGreen(); }

game::InventoryItem* Item(RiddleWorld& w, const std::string& name) {
    return w->assets().Load<game::InventoryItem>("riddles/" + name);
}

std::vector<bool> CollidersEnabled(GameObject& o) {
    std::vector<bool> on;
    for (BoxCollider* box : o.GetComponents<BoxCollider>()) on.push_back(box->enabled());
    return on;
}

void SolvePick(PickWorld& w) {
    w.Drag({w.ThumbOn(0, "Left Knob", 60, 90), w.ThumbOn(1, "Right Knob", 60, 0)});
    w.Drag({w.ThumbOn(0, "Left Knob", 80, 180), w.ThumbOn(1, "Right Knob", 40, 270)});
}

// Whether a knob at a distance and angle meets a target, with the default
// tolerance (7.5 units, 38 degrees) and a tighter one.
TEST(LockPick, TargetTable) {
    struct Row {
        float tolerance, targetDistance, targetAngle, distance, angle;
        bool onTarget;
    };
    const std::vector<Row> rows = {
        {1.5f, 60, 90, 60, 90, true},      {1.5f, 60, 90, 67.5f, 90, true},  {1.5f, 60, 90, 67.6f, 90, false},
        {1.5f, 60, 90, 52.5f, 90, true},   {1.5f, 60, 90, 60, 127.9f, true}, {1.5f, 60, 90, 60, 129, false},
        {1.5f, 60, 90, 60, 52.1f, true},     {1.5f, 60, 90, 60, 51, false},    {1.5f, 60, 5, 60, 359, false},
        {1.5f, 60, 5, 60, 0, true},        {1.5f, 60, 355, 60, 1, false},    {1.0f, 60, 90, 65, 114.9f, true},
        {1.0f, 60, 90, 60, 116, false},    {1.0f, 60, 90, 65.1f, 90, false},
    };
    PickWorld w;
    w.Open();
    PickLockController& knob = w.Left();
    auto& rect = *static_cast<RectTransform*>(&knob.transform());
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "target " << row.targetDistance << "@" << row.targetAngle << " knob "
                                        << row.distance << "@" << row.angle << " tolerance " << row.tolerance);
        knob.tolerance = row.tolerance;
        knob.correctDistance = row.targetDistance;
        knob.correctAngle = row.targetAngle;
        const float r = row.angle * Mathf::Deg2Rad;
        rect.SetAnchoredPosition(Vector2{knob.center.x, knob.center.y} +
                                 Vector2{row.distance * std::cos(r), row.distance * std::sin(r)});
        knob.distance = row.distance;
        EXPECT_EQ(knob.CheckTarget(), row.onTarget);
        EXPECT_EQ(Green(knob), row.onTarget);
    }
}

// Two thumbs at once: both on target and lifted, both go on; the last lock
// solves the pick and switches both knobs off.
TEST(LockPick, TwoThumbsOnTargetAdvanceBothUntilTheLastLock) {
    PickWorld w;
    w.Open();
    w.Drag({w.ThumbOn(0, "Left Knob", 60, 90), w.ThumbOn(1, "Right Knob", 60, 0)}, false);
    EXPECT_TRUE(Green(w.Left()));
    EXPECT_TRUE(Green(w.Right()));
    EXPECT_NEAR(w.Left().distance, 60, 1e-3);
    EXPECT_EQ(w.Left().currentIndex, 0) << "held, nothing moves on";
    w.Lift(w.ThumbOn(0, "Left Knob", 60, 90));
    EXPECT_TRUE(Green(w.Left())) << "released on target it stays green while the other moves";
    EXPECT_EQ(w.Left().currentIndex, 0);
    w.Lift(w.ThumbOn(1, "Right Knob", 60, 0));
    EXPECT_EQ(w.Left().currentIndex, 1);
    EXPECT_EQ(w.Right().currentIndex, 1);
    EXPECT_EQ(w.Left().intensity.get(), &w.On<Image>("Left Lock 1"));
    EXPECT_FLOAT_EQ(w.Left().correctDistance, 80);
    EXPECT_FLOAT_EQ(w.Right().correctAngle, 270);
    EXPECT_FALSE(w.Pick().finished);
    EXPECT_EQ(static_cast<RectTransform&>(w.Left().transform()).anchoredPosition(), (Vector2{-300, 0}))
        << "a released knob is back at rest";

    w.Drag({w.ThumbOn(0, "Left Knob", 80, 180), w.ThumbOn(1, "Right Knob", 40, 270)});
    EXPECT_TRUE(w.Pick().finished);
    EXPECT_FALSE(w.Left().enabled());
    EXPECT_FALSE(w.Right().enabled());
    EXPECT_EQ(w.Left().currentIndex, 2);
}

// One knob lifted off target clears both current indicators: nothing moves
// on though the other one was on target.
TEST(LockPick, OneReleasedOffTargetResetsBoth) {
    PickWorld w;
    w.Open();
    const Thumb left = w.ThumbOn(0, "Left Knob", 60, 90);
    const Thumb right = w.ThumbOn(1, "Right Knob", 60, 120);  // 120 degrees off its target
    w.Drag({left, right}, false);
    EXPECT_TRUE(Green(w.Left()));
    EXPECT_FALSE(Green(w.Right()));
    w.Lift(right);
    EXPECT_FALSE(Green(w.Left()));
    EXPECT_FLOAT_EQ(w.Left().intensity->transform().localScale().x, 0.2f);
    w.Lift(left);
    w.Step(2);
    EXPECT_EQ(w.Left().currentIndex, 0);
    EXPECT_EQ(w.Right().currentIndex, 0);
    EXPECT_FALSE(w.Left().canGoNext);
}

// A knob dragged past its circle stays on it.
TEST(LockPick, AKnobStaysOnItsCircle) {
    PickWorld w;
    w.Open();
    w.Drag({w.ThumbOn(0, "Left Knob", 150, 0)}, false);
    const Vector2 at = static_cast<RectTransform&>(w.Left().transform()).anchoredPosition();
    EXPECT_NEAR(at.x, -200, 1e-3);
    EXPECT_NEAR(at.y, 0, 1e-3);
}

// The chest: opened, the riddle cannot be tapped; once picked it opens
// once; only its own item solves it and closes the panel.
TEST(Chest, OpensOnceWhenPickedAndItsOwnItemFinishesIt) {
    PickWorld w;
    w.TakeLog();
    w.Open();
    auto& chest = w.On<ChestLockController>("Chest Panel");
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnIsOnCanvas", "InventoryButton hidden"}));
    EXPECT_EQ(CollidersEnabled(w.Object("Chest")), (std::vector<bool>{false, false}));
    ASSERT_EQ(chest.closeButtons.size(), 2u);

    SolvePick(w);
    EXPECT_TRUE(w.Pick().finished);
    EXPECT_FALSE(chest.opened);
    w.Step();  // the chest polls the pick in the frame after
    EXPECT_TRUE(chest.opened);
    for (auto& button : chest.closeButtons) EXPECT_FALSE(button->activeSelf());
    EXPECT_TRUE(w.Object("Lock Pick").activeSelf());
    w.StepSeconds(1.05);
    EXPECT_EQ(GameObject::Find("Lock Pick"), nullptr) << "the pick is hidden 1 s after the chest opens";

    game::GameEventManager::OnPickupItemSucceeded(Item(w, "other-key"));
    game::GameEventManager::OnPickupItemSucceeded(nullptr);
    EXPECT_TRUE(w.TakeLog().empty()) << "another item is ignored";
    game::GameEventManager::OnPickupItemSucceeded(Item(w, "chest-key"));
    EXPECT_EQ(w.TakeLog(), (std::vector<std::string>{"OnIsOffCanvas", "OnIsOffCanvas",
                                                     "InventoryButton shown"}));
    EXPECT_TRUE(w.data().steps[160]);
    EXPECT_FALSE(w.ObjectInactive("Chest Panel").activeSelf());
    EXPECT_EQ(CollidersEnabled(w.Object("Chest")), (std::vector<bool>{true, true}));
}

// A panel closed before the pick hears no pick-up; opened again, it does.
TEST(Chest, ListensForThePickUpWhileOpen) {
    PickWorld w;
    w.Open();
    w.ObjectInactive("Chest Panel").SetActive(false);
    w.TakeLog();
    game::GameEventManager::OnPickupItemSucceeded(Item(w, "chest-key"));
    EXPECT_TRUE(w.TakeLog().empty());
    w.Open();
    game::GameEventManager::OnPickupItemSucceeded(Item(w, "chest-key"));
    EXPECT_TRUE(w.data().steps[160]);
}

// With fewer than two close buttons the chest hides those there are.
TEST(Chest, HidesTheCloseButtonsItHasAtMostTwo) {
    for (std::size_t count : {0u, 1u}) {
        SCOPED_TRACE(count);
        PickWorld w;
        w.Open();
        auto& chest = w.On<ChestLockController>("Chest Panel");
        const std::vector<Ref<GameObject>> all = chest.closeButtons;
        ASSERT_EQ(all.size(), 2u);
        chest.closeButtons.resize(count);
        chest.DoAction();
        EXPECT_TRUE(chest.opened);
        EXPECT_EQ(all[0]->activeSelf(), count == 0);
        EXPECT_TRUE(all[1]->activeSelf());
    }
}

}  // namespace
