// The dialogue sample scene played as a player would: the ticket window's
// conversation with the following companion, two choices of the notice board, and the cabin's
// sequence whose lines play by themselves.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/PostActionStart.h"
#include "game/narrative/ChoiceDialogueSystem.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// Loads the sample scene and drives it by tapping named objects, so triggers, panels, cameras and
// hero work together as in play. A test opens a conversation, taps it through or lets it run, and
// then uses ExpectHeroFree to check that control came back. The constructor looks up the shared
// data, hero and follow camera after the scene is loaded, and the tests read them through these
// fields. Each test also ends by requiring that no warning was logged.
class SampleWorld : public TestWorld {
public:
    SampleWorld() : TestWorld(Fresh()) {
        LoadScene("Dialogue Samples");
        StepSeconds(1.5);  // the scene's fade-in
        data = game::GameData::GetInstance();
        hero = FindFirst<game::PlayerController>();
        follow = GameObject::Find("Main Camera")->GetComponent<game::CameraController>();
    }
    // Static because its result is passed to the base constructor, before this object's own
    // members exist.
    static Options Fresh() {
        Options o = ShippedContent();
        // A step flag left over from earlier play would make its conversation skip, so each world
        // starts from new data.
        o.freshGameData = true;
        return o;
    }
    game::DialogueInteractionController* Panel(const char* name) {
        // Searched for through the canvas's transform, as a panel is inactive until its
        // conversation opens it. The result is null when the canvas has no such child.
        Transform* at = GameObject::Find("Main Canvas")->transform().Find(name);
        return at ? at->gameObject().GetComponent<game::DialogueInteractionController>() : nullptr;
    }
    // Taps continue until the panel closes (two taps a line: complete, next).
    void TapThrough(game::DialogueInteractionController& panel) {
        // The limit of 40 taps, 0.2 seconds apart, turns a panel that never closes into a failed
        // check after 8 seconds instead of an endless loop.
        for (int taps = 0; taps < 40 && panel.gameObject().activeSelf(); ++taps) {
            // The control may not be there at the moment, so a round without it only lets time
            // pass.
            if (GameObject::Find("Continue Button")) Tap("Continue Button");
            StepSeconds(0.2);
        }
        EXPECT_FALSE(panel.gameObject().activeSelf());
    }
    // Everything a conversation takes away has to be back: the modal state, the hero's control,
    // the follow camera and its place as the main camera.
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

TEST(DialogueSamples, TheTicketWindowPlaysTheStationConversationAndGivesEverythingBack) {
    SampleWorld w;
    game::DialogueInteractionController* panel = w.Panel("Ticket Dialogue Panel");
    ASSERT_NE(panel, nullptr);
    w.Tap("Ticket Window");
    EXPECT_TRUE(panel->gameObject().activeSelf());
    EXPECT_TRUE(w.data->isOnCanvas);
    EXPECT_TRUE(GameObject::Find("Cinematic Camera"));
    EXPECT_EQ(panel->_2ndPersonTransform.get(), &GameObject::Find("Diroz")->transform()) << "the follower speaks";
    // Waits for text and not for the panel, since the first line stays blank until its camera step
    // is over.
    ASSERT_TRUE(w.RunUntil([&] { return !panel->dialogueText->text.empty(); }, 4)) << "after its camera step";
    w.TapThrough(*panel);
    EXPECT_TRUE(panel->hasDialogueFinished);
    // The index ends at the number of lines taken, so all six were played.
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
    // The message is evaluated only when the check fails, so front() is read only when there is a
    // warning.
    EXPECT_TRUE(w.warnings().empty()) << w.warnings().front();
}

TEST(DialogueSamples, TheNoticeBoardPlaysTwoChoicesTintsThemAndClosesBackToTheGame) {
    SampleWorld w;
    game::DialogueInteractionController* panel = w.Panel("Choice Dialogue Panel");
    w.Tap("Notice Board");
    auto* menu = GameObject::Find("Notice Board Menu")->GetComponent<game::ChoiceDialogueSystem>();
    ASSERT_NE(menu, nullptr);
    for (int choice : {0, 1}) {
        SCOPED_TRACE(choice);
        w.Step();  // the rebuilt buttons are laid out
        // Fetched anew for each choice because the menu rebuilds its buttons, and one kept from
        // the last round could be gone.
        GameObject& button = menu->content->GetChild(choice)->gameObject();
        w.TapAt(w.input().scriptedHooks().uiScreenRect(button)->center());
        ASSERT_TRUE(panel->gameObject().activeSelf());
        w.TapThrough(*panel);
        // One more frame after the panel closes lets the menu take note that the choice is
        // finished.
        w.Step();
        EXPECT_TRUE(menu->choices[choice].finished);
        EXPECT_TRUE(w.data->isOnCanvas) << "the menu holds the game until it is closed";
    }
    EXPECT_FALSE(menu->choices[2].finished);
    // The first two buttons must have the finished colour and the third must not, which is what i
    // < 2 says.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(menu->content->GetChild(i)->gameObject().GetComponent<Image>()->color == menu->finishedColor, i < 2) << i;
    w.Tap("Close Notice Board");
    EXPECT_TRUE(menu->finished);
    EXPECT_FALSE(menu->gameObject().activeSelf());
    w.ExpectHeroFree();
    EXPECT_TRUE(w.warnings().empty()) << w.warnings().front();
}

TEST(DialogueSamples, TheCabinSequenceLinesPlayWithoutATap) {
    SampleWorld w;
    game::DialogueInteractionController* panel = w.Panel("Cabin Ride Panel");
    // Started by its action and not by a tap, and no tap follows: the lines have to move on by
    // themselves.
    GameObject::Find("Cabin Sequence")->GetComponent<game::PostActionStart>()->DoAction();
    ASSERT_TRUE(w.RunUntil([&] { return panel->gameObject().activeSelf(); }, 3));
    EXPECT_FALSE(w.follow->enabled());
    ASSERT_TRUE(w.RunUntil([&] { return panel->hasDialogueFinished; }, 20));
    EXPECT_EQ(panel->currentIndex, 3);
    // This conversation has a flag of its own, apart from the ticket window's 193, so playing one
    // does not skip the other.
    EXPECT_TRUE(w.data->steps[194]);
    w.StepSeconds(1.5);  // the camera comes back to the hero
    w.ExpectHeroFree();
    EXPECT_TRUE(w.warnings().empty()) << w.warnings().front();
}

}  // namespace
