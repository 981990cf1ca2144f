// The sample station's dialogues played as a player would, on its upper
// platform: the ticket window's conversation with the following companion,
// two choices of the notice board, the zone whose lines play by themselves,
// and the cabin's sequence with its lines.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/narrative/ChoiceDialogueSystem.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/narrative/SequentialEventBuilder.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// The step flag that makes the companion follow the hero.
constexpr int kFollowerFlag = 187;

class SampleWorld : public TestWorld {
public:
    explicit SampleWorld(bool withFollower = true) : TestWorld(Fresh()) {
        data = game::GameData::GetInstance();
        data->steps[kFollowerFlag] = withFollower;
        LoadScene("Station Samples");
        StepSeconds(1.5);  // the scene's fade-in
        hero = FindFirst<game::PlayerController>();
        follow = GameObject::Find("Main Camera")->GetComponent<game::CameraController>();
    }
    // Up the stairs, the follower carried along, then to `x` on the platform.
    void UpToThePlatform(float x) {
        Vector3 p = hero->transform().position();
        p.x = 20;
        hero->transform().SetPosition(p);
        Step(3);
        Tap("Stairs Up");
        StepSeconds(2.5);
        p = hero->transform().position();
        ASSERT_EQ(p.y, 7) << "on the upper platform";
        p.x = x;
        hero->transform().SetPosition(p);
        StepSeconds(1.5);  // the follower comes up to him and stands
    }
    static Options Fresh() {
        Options o = ShippedContent();
        o.freshGameData = true;
        return o;
    }
    game::DialogueInteractionController* Panel(const char* name) {
        Transform* at = GameObject::Find("Main Canvas")->transform().Find(name);
        return at ? at->gameObject().GetComponent<game::DialogueInteractionController>() : nullptr;
    }
    // Taps continue until the panel closes (two taps a line: complete, next).
    void TapThrough(game::DialogueInteractionController& panel) {
        for (int taps = 0; taps < 40 && panel.gameObject().activeSelf(); ++taps) {
            if (GameObject::Find("Continue Button")) Tap("Continue Button");
            StepSeconds(0.2);
        }
        EXPECT_FALSE(panel.gameObject().activeSelf());
    }
    void ExpectHeroFree() {
        EXPECT_FALSE(data->isOnCanvas);
        EXPECT_TRUE(hero->enabled());
        EXPECT_TRUE(follow->enabled());
        EXPECT_FALSE(follow->Disable);
        EXPECT_EQ(Camera::Main(), follow->GetComponent<Camera>());
    }

    game::GameData* data = nullptr;
    game::PlayerController* hero = nullptr;
    game::CameraController* follow = nullptr;
};

TEST(StationDialogues, TheTicketWindowPlaysTheStationConversationAndGivesEverythingBack) {
    SampleWorld w;
    game::DialogueInteractionController* panel = w.Panel("Ticket Dialogue Panel");
    ASSERT_NE(panel, nullptr);
    w.UpToThePlatform(47);
    w.Tap("Ticket Window");
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_TRUE(GameObject::Find("Cinematic Camera"));
    EXPECT_EQ(panel->_2ndPersonTransform.get(), &GameObject::Find("Diroz(Clone)")->transform()) << "the follower speaks";
    ASSERT_TRUE(w.RunUntil([&] { return !panel->dialogueText->text.empty(); }, 4)) << "after its camera step";
    w.TapThrough(*panel);
    EXPECT_TRUE(panel->hasDialogueFinished);
    EXPECT_EQ(panel->currentIndex, 6);
    EXPECT_TRUE(w.data->steps[193]);
    EXPECT_EQ(GameObject::Find("Cinematic Camera"), nullptr);
    w.ExpectHeroFree();

    // Played, the window takes no more taps: its dialogue would be skipped
    // for its flag and leave the modal state its trigger raised.
    w.Tap("Ticket Window");
    w.StepSeconds(0.5);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(panel->gameObject().activeSelf());
    EXPECT_TRUE(w.warnings().empty()) << w.warnings().front();
}

// Without the companion the window only says its line.
TEST(StationDialogues, WithoutTheCompanionTheTicketWindowStaysShut) {
    SampleWorld w(/*withFollower=*/false);
    w.UpToThePlatform(47);
    EXPECT_EQ(GameObject::Find("Diroz(Clone)"), nullptr);
    w.Tap("Ticket Window");
    w.StepSeconds(0.5);
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_FALSE(w.Panel("Ticket Dialogue Panel")->gameObject().activeSelf());
    EXPECT_FALSE(w.data->steps[193]);
    EXPECT_TRUE(w.warnings().empty()) << w.warnings().front();
}

TEST(StationDialogues, TheNoticeBoardPlaysTwoChoicesTintsThemAndClosesBackToTheGame) {
    SampleWorld w;
    game::DialogueInteractionController* panel = w.Panel("Choice Dialogue Panel");
    w.UpToThePlatform(52);
    w.Tap("Notice Board");
    auto* menu = GameObject::Find("Notice Board Menu")->GetComponent<game::ChoiceDialogueSystem>();
    ASSERT_NE(menu, nullptr);
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        w.Step();  // the rebuilt buttons are laid out
        GameObject& button = menu->content->GetChild(choice)->gameObject();
        w.TapAt(w.input().scriptedHooks().uiScreenRect(button)->center());
        ASSERT_TRUE(panel->gameObject().activeSelf());
        w.TapThrough(*panel);
        w.Step();
        EXPECT_TRUE(menu->choices[choice].finished);
        EXPECT_TRUE(w.data->isOnCanvas) << "the menu holds the game until it is closed";
    }
    EXPECT_FALSE(menu->choices[2].finished);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(menu->content->GetChild(i)->gameObject().GetComponent<Image>()->color == menu->finishedColor, i < 2) << i;
    w.Tap("Close Notice Board");
    EXPECT_TRUE(menu->finished);
    EXPECT_FALSE(menu->gameObject().activeSelf());
    w.ExpectHeroFree();
    EXPECT_TRUE(w.warnings().empty()) << w.warnings().front();
}

// Walking into the platform's zone plays its lines without a tap, once.
TEST(StationDialogues, ThePlatformZoneLinesPlayWithoutATapOnce) {
    SampleWorld w;
    game::DialogueInteractionController* panel = w.Panel("Platform Lines Panel");
    w.UpToThePlatform(54);
    Vector3 p = w.hero->transform().position();
    p.x = 56;
    w.hero->transform().SetPosition(p);
    ASSERT_TRUE(w.RunUntil([&] { return panel->gameObject().activeSelf(); }, 3));
    EXPECT_TRUE(w.data->isOnCanvas);
    ASSERT_TRUE(w.RunUntil([&] { return panel->hasDialogueFinished; }, 20));
    EXPECT_EQ(panel->currentIndex, 2);
    EXPECT_TRUE(w.data->steps[198]);
    w.ExpectHeroFree();

    p.x = 54;
    w.hero->transform().SetPosition(p);
    w.Step(3);
    p.x = 56;
    w.hero->transform().SetPosition(p);
    w.StepSeconds(0.5);
    EXPECT_FALSE(panel->gameObject().activeSelf()) << "played once";
    EXPECT_TRUE(w.warnings().empty()) << w.warnings().front();
}

// The zone by the cable runs the cabin's sequence, whose step plays its
// lines without a tap.
TEST(StationDialogues, TheCabinSequenceLinesPlayWithoutATap) {
    SampleWorld w(/*withFollower=*/false);
    game::DialogueInteractionController* panel = w.Panel("Cabin Lines Panel");
    Vector3 p = w.hero->transform().position();
    p.x = 26;
    w.hero->transform().SetPosition(p);
    ASSERT_TRUE(w.RunUntil([&] { return panel->gameObject().activeSelf(); }, 8));
    EXPECT_FALSE(w.follow->enabled());
    ASSERT_TRUE(w.RunUntil([&] { return panel->hasDialogueFinished; }, 20));
    EXPECT_EQ(panel->currentIndex, 3);
    EXPECT_TRUE(w.data->steps[194]);
    auto* sequence = GameObject::Find("Cabin Sequence")->GetComponent<game::SequentialEventBuilder>();
    ASSERT_TRUE(w.RunUntil([&] { return sequence->finished; }, 10));
    w.ExpectHeroFree();
    EXPECT_TRUE(w.warnings().empty()) << w.warnings().front();
}

}  // namespace
