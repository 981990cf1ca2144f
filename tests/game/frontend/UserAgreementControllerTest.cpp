// The agreement screen: Continue waits for a scroll, then records the
// agreement on disk and moves on to the main menu.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Lookup.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "game/frontend/UserAgreementController.h"
#include "tests/game/frontend/FrontendTestWorld.h"

using namespace engine;
using frontend_test::FrontendWorld;

namespace {

class UserAgreementTest : public ::testing::Test {
protected:
    void SetUp() override {
        SettingsStore::SetInt("agreed", 0);
        w.LoadScene("UserAgreement");
        controller = FindFirst<game::UserAgreementController>();
        ASSERT_NE(controller, nullptr);
    }
    Button& Continue() { return *controller->continueButton; }
    Scrollbar& Bar() { return *controller->verticalScrollBar; }

    FrontendWorld w;
    game::UserAgreementController* controller = nullptr;
};

TEST_F(UserAgreementTest, ContinueIsNotTappableUntilTheTextIsScrolled) {
    EXPECT_EQ(Bar().value(), 1.0f);
    EXPECT_FALSE(Bar().enabled());
    w.Step();
    EXPECT_TRUE(Bar().enabled()) << "the scroll bar is enabled one frame after the screen is created";
    w.StepSeconds(0.5);
    // Putting the bar at the top, and the layout settling, are not a scroll.
    EXPECT_FALSE(Continue().IsInteractable());

    w.Tap("Continue");
    w.StepSeconds(3);
    EXPECT_EQ(w.ActiveScene(), "UserAgreement");
    EXPECT_EQ(SettingsStore::GetInt("agreed", -1), 0);

    Vector2 text = w.CentreOf("Agreement Scroll View");
    w.Drag(text + Vector2{0, -100}, text + Vector2{0, 100});
    EXPECT_TRUE(Continue().IsInteractable());
}

TEST_F(UserAgreementTest, ContinueStoresTheAgreementOnDiskAndLoadsTheMenuTwoSecondsAfterTheFade) {
    w.Step();
    Vector2 text = w.CentreOf("Agreement Scroll View");
    w.Drag(text + Vector2{0, -100}, text + Vector2{0, 100});
    ASSERT_TRUE(Continue().IsInteractable());
    w.StepSeconds(5);  // the text glides on for a while after the drag, and a glide is a scroll too

    w.Tap("Continue");
    EXPECT_EQ(SettingsStore::GetInt("agreed", -1), 1);
    auto file = ReadWholeFile(w.dataFolder() / "settings.json");
    ASSERT_TRUE(file.has_value()) << "the store is written to disk at once";
    auto json = nlohmann::json::parse(std::string(reinterpret_cast<const char*>(file->data()), file->size()));
    EXPECT_EQ(json.value("agreed", -1), 1);
    EXPECT_FALSE(Continue().IsInteractable());
    Animator* fader = GameObject::Find("Fade-In-Out-InScene")->GetComponent<Animator>();
    EXPECT_TRUE(fader->GetBool("out"));

    w.StepSeconds(1.9);
    EXPECT_EQ(w.ActiveScene(), "UserAgreement");
    w.StepSeconds(0.2);
    EXPECT_EQ(w.ActiveScene(), "Main Menu");
}

}  // namespace
