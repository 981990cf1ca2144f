/*
 * Drives sliders, buttons and scroll views through code and through simulated pointer input, and
 * checks both the resulting state and which change events are raised. Pointer tests feed events to
 * the input module and then step the world, since the widgets react during a step. Listeners push
 * what they hear into vectors, so a test can tell a silent change from an announced one. Positions
 * are screen pixels around the canvas centre at (640, 360).
 */
#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestSupport.h"

using namespace engine;
using testing_support::TestWorld;
using ui_test::MakeBox;
using ui_test::MakeCanvas;
using ui_test::MakeUi;
using ui_test::Rt;

namespace {

class WidgetTest : public ::testing::Test {
protected:
    InputModule& input() { return *world->Module<InputModule>(); }
    // Presses, moves in equal parts and releases, with a step after each event so that every move
    // is handled in its own frame. The last move has fraction 1 and lands on `to`, where the
    // release follows. The cast keeps i / steps from being an integer division, which would hold
    // the pointer at `from` until the end.
    void Drag(Vector2 from, Vector2 to, int steps = 6) {
        input().FeedPointerDown(from);
        world.Step();
        for (int i = 1; i <= steps; ++i) {
            input().FeedPointerMove(Vector2::LerpUnclamped(from, to, static_cast<float>(i) / steps));
            world.Step();
        }
        input().FeedPointerUp(to);
        world.Step();
    }
    // Declared before canvas because building the canvas needs the world.
    TestWorld world;
    GameObject* canvas = MakeCanvas(world);
};

TEST_F(WidgetTest, SettingASliderValueClampsAndNotifiesOnlyOnARealChange) {
    GameObject* track = MakeBox(world, "Slider", canvas, 0, 0, 200, 20);
    Slider* slider = track->AddComponent<Slider>();
    std::vector<float> heard;
    slider->onValueChanged.AddListener([&](float v) { heard.push_back(v); });
    slider->SetMaxValue(10);
    struct Step {
        float set;
        float value;
    };
    const Step steps[] = {{4, 4}, {4, 4}, {12, 10}, {-3, 0}, {0, 0}, {2.5f, 2.5f}};
    for (const Step& s : steps) {
        slider->SetValue(s.set);
        EXPECT_FLOAT_EQ(slider->value(), s.value);
    }
    // Six calls give four events: the second 4 changes nothing, and neither does the 0 after -3
    // was clamped to 0.
    EXPECT_EQ(heard, (std::vector<float>{4, 10, 0, 2.5f}));
    // Whole numbers round half to even; a narrower range clamps the value and says so.
    slider->SetWholeNumbers(true);
    // 2.5 lies halfway and goes to the even 2, which is a real change and so the fifth event.
    EXPECT_FLOAT_EQ(slider->value(), 2);
    // The value 2 is clamped to 1.5 and then rounded back up to 2. It ends above the maximum, but
    // as it did not change no event is raised.
    slider->SetMaxValue(1.5f);
    EXPECT_FLOAT_EQ(slider->value(), 2) << "1.5 rounds to 2 for a whole-number slider";
    // Without rounding the clamp to 1.5 takes hold, which is the sixth event.
    slider->SetWholeNumbers(false);
    EXPECT_FLOAT_EQ(slider->value(), 1.5f);
    slider->SetValueWithoutNotify(0.5f);
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(heard, (std::vector<float>{4, 10, 0, 2.5f, 2, 1.5f}));
    // A disabled slider still takes its value but raises nothing.
    slider->SetEnabled(false);
    slider->SetValue(1);
    EXPECT_FLOAT_EQ(slider->value(), 1);
    EXPECT_EQ(heard.size(), 6u);
}

TEST_F(WidgetTest, AuthoredSliderCallsTakeTheNewValueOrTheirOwn) {
    world.LoadFixtureScene("ui-slider");
    auto slider = [](const char* name) { return GameObject::Find(std::string("Canvas/") + name)->GetComponent<Slider>(); };
    EXPECT_FLOAT_EQ(slider("A")->value(), 1) << "an authored value out of range is clamped silently";
    // Had clamping A on load raised its event, B would already have taken the value 1.
    EXPECT_FLOAT_EQ(slider("B")->value(), 0);
    slider("A")->SetValue(0.7f);
    EXPECT_FLOAT_EQ(slider("B")->value(), 0.7f);
    // C was given the argument stored with its authored call, not the 0.7 that was set.
    EXPECT_FLOAT_EQ(slider("C")->value(), 0.25f);
}

TEST_F(WidgetTest, ASliderFollowsThePointerAlongItsTrackAndMovesItsFill) {
    GameObject* root = MakeBox(world, "Slider", canvas, 0, 0, 200, 20);
    root->AddComponent<Image>();
    GameObject* area = MakeUi(world, "Fill Area", root);
    Rt(area).SetAnchorMin({0, 0});
    Rt(area).SetAnchorMax({1, 1});
    // With anchors stretched from corner to corner, a zero size delta makes the area exactly as
    // large as the 200 pixel track.
    Rt(area).SetSizeDelta({0, 0});
    GameObject* fill = MakeUi(world, "Fill", area);
    Rt(fill).SetSizeDelta({0, 0});
    fill->AddComponent<Image>();
    GameObject* handle = MakeUi(world, "Handle", area);
    Rt(handle).SetSizeDelta({10, 0});
    handle->AddComponent<Image>();
    Slider* slider = root->AddComponent<Slider>();
    slider->fillRect = &Rt(fill);
    slider->handleRect = &Rt(handle);
    slider->SetMaxValue(100);
    world.Step();
    input().FeedPointerDown({640 + 50, 360});
    world.Step();
    // The track runs from x 540 to 740, so a press at 690 is 150 / 200 = 0.75 of the way: 75 out
    // of 100, with a fill 150 wide.
    EXPECT_NEAR(slider->value(), 75, 0.1);
    EXPECT_NEAR(Rt(fill).rect().width, 150, 0.1);
    EXPECT_NEAR(Rt(handle).transform().position().x, 640 + 50, 0.1);
    // x 490 is 50 pixels left of the track's start. The drag still belongs to the slider although
    // the pointer has left it.
    input().FeedPointerMove({640 - 150, 360});
    world.Step();
    input().FeedPointerUp({640 - 150, 360});
    world.Step();
    EXPECT_FLOAT_EQ(slider->value(), 0) << "dragged past the start, clamped";
}

TEST_F(WidgetTest, AButtonClicksOnlyWhileInteractable) {
    GameObject* b = MakeBox(world, "Button", canvas, 0, 0, 100, 40);
    Image* image = b->AddComponent<Image>();
    Button* button = b->AddComponent<Button>();
    button->targetGraphic = image;
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    // Press and release are both fed before the one step, so the whole click is handled in a
    // single frame.
    auto click = [&] {
        input().FeedPointerDown({640, 360});
        input().FeedPointerUp({640, 360});
        world.Step();
    };
    click();
    EXPECT_EQ(clicks, 1);
    button->SetInteractable(false);
    click();
    EXPECT_EQ(image->transitionTint(), button->disabledColor);
    // The button's own switch goes back on, so that the group added next is what refuses the
    // following click.
    button->SetInteractable(true);
    canvas->AddComponent<CanvasGroup>()->interactable = false;
    click();
    button->SetEnabled(false);
    click();
    EXPECT_EQ(clicks, 1);
}

// A vertical scroll view: a 200 x 100 viewport over 200 x 300 content, with a bar.
struct ScrollFixture {
    explicit ScrollFixture(TestWorld& world, GameObject* canvas) {
        GameObject* root = MakeBox(world, "Scroll", canvas, 0, 0, 200, 100);
        root->AddComponent<Image>();
        GameObject* content = MakeUi(world, "Content", root);
        // Anchors and pivot on the top edge make the content hang from the top of the viewport: it
        // takes the full width, and its 300 height leaves 200 to scroll.
        Rt(content).SetAnchorMin({0, 1});
        Rt(content).SetAnchorMax({1, 1});
        Rt(content).SetPivot({0.5f, 1});
        Rt(content).SetSizeDelta({0, 300});
        Rt(content).SetAnchoredPosition({0, 0});
        GameObject* bar = MakeBox(world, "Bar", canvas, 150, 0, 20, 100);
        GameObject* handle = MakeUi(world, "Handle", bar);
        handle->AddComponent<Image>();
        scrollbar = bar->AddComponent<Scrollbar>();
        scrollbar->direction = ScrollbarDirection::BottomToTop;
        scrollbar->handleRect = &Rt(handle);
        view = root->AddComponent<ScrollView>();
        view->content = &Rt(content);
        view->horizontal = false;
        view->movementType = ScrollMovement::Clamped;
        view->inertia = false;
        view->verticalScrollbar = scrollbar;
        // Linking happens on enable: authored fields come before it.
        view->SetEnabled(false);
        view->SetEnabled(true);
        // The listener keeps `this`, so the fixture must stay where it was built. Being added
        // last, it hears nothing of the setup above.
        view->onValueChanged.AddListener([this](Vector2 v) { heard.push_back(v.y); });
    }
    ScrollView* view;
    Scrollbar* scrollbar;
    std::vector<float> heard;
};

TEST_F(WidgetTest, AScrollViewRaisesItsEventForPointerMovesButNotForCodeOrLayout) {
    ScrollFixture s(world, canvas);
    world.Step();
    EXPECT_FLOAT_EQ(s.view->verticalNormalizedPosition(), 1) << "content starts at the top";
    // The bar's size is the visible share of the content, 100 / 300.
    EXPECT_NEAR(s.scrollbar->size(), 1.0f / 3, 1e-4);
    // From code: moves, raises nothing; the bar follows silently.
    s.view->SetVerticalNormalizedPosition(0.5f);
    world.Step();
    EXPECT_NEAR(s.view->verticalNormalizedPosition(), 0.5f, 1e-4);
    EXPECT_NEAR(s.scrollbar->value(), 0.5f, 1e-4);
    // The layout changing the content's size moves the position, silently.
    s.view->content->SetSizeDelta({0, 500});
    world.Step(3);
    // Covers both silent moves above, the position set from code and the resized content.
    EXPECT_TRUE(s.heard.empty());
    // A drag on the content does raise it.
    Drag({640, 360}, {640, 400});
    ASSERT_FALSE(s.heard.empty());
    EXPECT_NEAR(s.heard.back(), s.view->verticalNormalizedPosition(), 1e-4);
    // Later checks compare against this count, because the number of events one drag raises is not
    // fixed here.
    const std::size_t afterDrag = s.heard.size();
    // The bar set from code moves the view without raising the view's event.
    s.scrollbar->SetValue(1);
    world.Step();
    EXPECT_NEAR(s.view->verticalNormalizedPosition(), 1, 1e-4);
    EXPECT_EQ(s.heard.size(), afterDrag);
    // The bar dragged by the pointer does.
    Drag({640 + 150, 360 + 40}, {640 + 150, 360 - 10});
    // With content 500 high the handle is a fifth of the bar, 20 pixels. At value 1 it spans y 390
    // to 410, so the press at 400 grabs it and the pull down lowers the value.
    EXPECT_GT(s.heard.size(), afterDrag);
    EXPECT_LT(s.view->verticalNormalizedPosition(), 1);
}

TEST_F(WidgetTest, ADisabledScrollbarTakesItsValueSilentlyAndTheViewKeepsItsPlace) {
    ScrollFixture s(world, canvas);
    std::vector<float> barHeard;
    s.scrollbar->onValueChanged.AddListener([&](float v) { barHeard.push_back(v); });
    s.scrollbar->SetEnabled(false);
    s.scrollbar->SetValue(0);
    s.scrollbar->SetSize(0.43f);
    EXPECT_FLOAT_EQ(s.scrollbar->value(), 0);
    EXPECT_TRUE(barHeard.empty());
    // The step gives the view its chance to follow the bar. It must stay at 1 although the bar now
    // says 0.
    world.Step();
    EXPECT_FLOAT_EQ(s.view->verticalNormalizedPosition(), 1);
    EXPECT_TRUE(s.heard.empty());
}

}  // namespace
