// What starts the dialogue panel: the trigger that hands it a conversation,
// the automatic lines that press continue by themselves, and the choice menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/narrative/AutomaticDialogueInteractionController.h"
#include "game/narrative/ChoiceDialogueSystem.h"
#include "game/narrative/DialogueTriggerEvent.h"
#include "game/player/CameraController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerStatus.h"
#include "tests/game/narrative/DialogueTestWorld.h"
#include "tests/game/narrative/SequenceTestSupport.h"

using namespace engine;
using dialogue_test::CountingScript;
using dialogue_test::DialogueWorld;
using narrative_test::BusRecord;

namespace {

// A component made on an inactive object, so that its creation step runs
// when `configure` has set it up and the object is activated.
template <class T, class F> T& Made(const char* name, F configure) {
    GameObject* object = GameObject::Create(name);
    // Switched off before AddComponent: on an active object the creation step would run inside
    // that call, before `configure` has set a field.
    object->SetActive(false);
    T* made = object->AddComponent<T>();
    configure(*made);
    object->SetActive(true);
    return *made;
}

// Makes the trigger for the world's panel with step 194, then lets `configure` overrule either. A
// test that depends on the step flag at creation has to write `steps[194]` before calling this.
// The lambda may capture by reference because Made runs it before returning.
game::DialogueTriggerEvent& Trigger(DialogueWorld& w, void (*configure)(game::DialogueTriggerEvent&) = nullptr) {
    return Made<game::DialogueTriggerEvent>("Trigger", [&](game::DialogueTriggerEvent& t) {
        t.dialogueObject = &w.panel->gameObject();
        t.stepIndex = 194;
        if (configure) configure(t);
    });
}

// Makes "Stranger" the follower, held by its cutscene lock so that the test
// alone decides whether she stands idle.
Animator& StrangerFollows(DialogueWorld& w, bool idle) {
    auto* follower = GameObject::Find("Stranger")->AddComponent<game::NPCFollowController>();
    follower->isOnEvent = true;
    Animator& animator = w.strangerAnimator();
    animator.SetBool("Idle", idle);
    return animator;
}

// Plays whatever the panel holds to its end by tapping continue; the panel must already be active.
// A failed ASSERT here leaves this helper alone, not the calling test, which goes on to its own
// checks.
void PlayThrough(DialogueWorld& w) {
    // `currentIndex` counts the lines brought up, so 1 means that the first line is showing; the
    // taps start from there.
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex >= 1; }, 1));
    // Twenty taps, 0.05 s apart, bound the loop, so a panel that does not finish fails the
    // assertion below and does not hang the test.
    for (int taps = 0; taps < 20 && !w.panel->hasDialogueFinished; ++taps) {
        w.Continue();
        w.StepSeconds(0.05);
    }
    ASSERT_TRUE(w.panel->hasDialogueFinished);
}

// ---- The trigger ----

TEST(DialogueTrigger, StopsTheHeroAndHandsItsConversationStepAndEndScriptToThePanel) {
    DialogueWorld w;
    w.hero->_PlayerStatus = game::PlayerStatus::walk;
    w.hero->CurrentVelocity = 3;
    game::ConversationObject* before = w.Conversation({{"Zedid", "زدید:قبلی"}});
    game::ConversationObject* talk = w.Conversation({{"Zedid", "زدید:بلیت لطفاً"}});
    // The panel starts with another conversation, so finding `talk` on it shows a replacement.
    // `before` also serves the second half, where nothing should replace it.
    w.panel->conversation = before;
    auto* script = GameObject::Create("End Script")->AddComponent<CountingScript>();
    auto& trigger = Trigger(w);
    trigger.conversation = talk;
    trigger.postAction = script;

    trigger.DoAction();
    EXPECT_EQ(w.hero->_PlayerStatus, game::PlayerStatus::idle);
    EXPECT_EQ(w.hero->CurrentVelocity, 0);
    EXPECT_EQ(w.panel->conversation.get(), talk);
    EXPECT_TRUE(w.panel->finishByPostAction);
    EXPECT_EQ(w.panel->gameDataStepIndex, 194);
    EXPECT_TRUE(w.panel->gameObject().activeSelf());
    PlayThrough(w);
    EXPECT_EQ(script->runs, 1);
    EXPECT_TRUE(w.data->steps[194]);

    // Again without an end script nor a conversation: the panel keeps its
    // conversation, and the end script left on it is not run.
    w.panel->ResetDialogue();
    w.panel->conversation = before;
    trigger.conversation = nullptr;
    trigger.postAction = nullptr;
    // The first run flagged step 194, and a panel skips a conversation whose flag is set, so the
    // second run takes an unflagged step.
    trigger.stepIndex = 193;
    trigger.DoAction();
    EXPECT_EQ(w.panel->conversation.get(), before);
    EXPECT_FALSE(w.panel->finishByPostAction);
    PlayThrough(w);
    EXPECT_EQ(script->runs, 1);
}

// The flag is written before the trigger is made, because it is read in the creation step. A new
// world per value keeps the two cases' game data apart.
TEST(DialogueTrigger, IsActivatedIsItsStepFlagWhenCreated) {
    for (bool flag : {false, true}) {
        SCOPED_TRACE(flag);
        DialogueWorld w;
        w.data->steps[194] = flag;
        EXPECT_EQ(Trigger(w).isActivated, flag);
    }
}

// The rows give the delay from DoAction to the panel's activation. Modal state and HUD change
// inside DoAction in all rows; the panel is looked at shortly before and shortly after the
// expected moment.
TEST(DialogueTrigger, WaitsWithTheModalStateRaisedForTheFollowerToStandIdleAtMostFiveSeconds) {
    struct Case {
        const char* name;
        bool follower;
        bool idleAfterOneSecond;
        double startsAfter;  // seconds after DoAction
    };
    const Case cases[] = {
        {"no follower: no wait", false, false, 0},
        {"idle after a second", true, true, 1},
        {"never idle: starts after 5 s", true, false, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogueWorld w;
        w.Spawn("CommonCanvas");
        Animator* follower = c.follower ? &StrangerFollows(w, false) : nullptr;
        w.panel->conversation = w.Conversation({{"Zedid", "زدید:صبر کن"}});
        auto& trigger = Trigger(w, [](game::DialogueTriggerEvent& t) { t.waitForNPC = true; });
        BusRecord bus;
        trigger.DoAction();
        EXPECT_TRUE(w.data->isOnCanvas);
        ASSERT_GE(bus.seen.size(), 2u);
        EXPECT_EQ(bus.seen[0], "HUD hidden");
        EXPECT_EQ(bus.seen[1], "modal on");
        if (c.startsAfter > 0) {
            w.StepSeconds(0.95);
            EXPECT_FALSE(w.panel->gameObject().activeSelf());
            if (c.idleAfterOneSecond) follower->SetBool("Idle", true);
            // For the 5 s row this steps 5 - 0.95 - 0.1 = 3.95 s, to 4.9 s in all: still waiting.
            // The 0.15 s after it reaches 5.05 s, past the limit.
            w.StepSeconds(c.startsAfter - 0.95 - 0.1);
            EXPECT_EQ(w.panel->gameObject().activeSelf(), c.idleAfterOneSecond);
            w.StepSeconds(0.15);
        }
        EXPECT_TRUE(w.panel->gameObject().activeSelf());
        // The message belongs to the wait running out, so neither a missing follower nor one who
        // turned idle in time may log it.
        EXPECT_EQ(w.SawLog("the follower is not idle after 5 s"), c.follower && !c.idleAfterOneSecond);
    }
}

TEST(DialogueTrigger, TurnsTheHeroTowardsTheFollowerOnlyWhenHeFacesTheWaySheFaces) {
    // The hero stands left of the follower, facing right.
    struct Case {
        const char* name;
        bool waitForNPC;
        bool faceNPC;
        float followerScaleX;
        bool heroFacesRightAfter;
    };
    const Case cases[] = {
        {"same way: turned", true, true, 1, false},
        {"already facing her: kept", true, true, -1, true},
        {"faceNPC alone: nothing", false, true, 1, true},
        {"waitForNPC alone: nothing", true, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DialogueWorld w;
        // Idle from the start, so DoAction ends its wait at once, and the panel and the hero's
        // direction can be checked without stepping a frame.
        StrangerFollows(w, true);
        // An x scale of 1 has her facing right, as the hero does; -1 has her facing left, which
        // leaves him as he is.
        GameObject::Find("Stranger")->transform().SetLocalScale({c.followerScaleX, 1, 1});
        ASSERT_TRUE(w.hero->IsRightFace);
        w.panel->conversation = w.Conversation({{"Zedid", "زدید:سلام"}});
        auto& trigger = Trigger(w);
        // Both flags are read when DoAction runs, so setting them after creation is enough.
        // Neither works alone: turning needs the two together.
        trigger.waitForNPC = c.waitForNPC;
        trigger.faceNPC = c.faceNPC;
        trigger.DoAction();
        EXPECT_EQ(w.hero->IsRightFace, c.heroFacesRightAfter);
        EXPECT_TRUE(w.panel->gameObject().activeSelf());
    }
}

TEST(DialogueTrigger, FinishDialogueEndsThePanelAtOnceGivesTheHeroBackAndSwitchesTheTriggerOff) {
    DialogueWorld w;
    game::Line gesture;
    gesture.hasAnimationEvent = true;
    gesture.animationParameter = "Lantern";
    // Two lines, so that FinishDialogue cuts the conversation off during its first. That line
    // carries the "Lantern" gesture, which must not be left on.
    w.panel->conversation = w.Conversation({{"Zedid", "زدید:یک", gesture}, {"Zedid", "زدید:دو"}});
    auto& trigger = Trigger(w);
    trigger.DoAction();
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    // Without this, the later check that he is enabled would also pass if the panel had left him
    // enabled throughout.
    ASSERT_FALSE(w.hero->enabled());
    trigger.FinishDialogue();
    EXPECT_TRUE(w.panel->hasDialogueFinished);
    EXPECT_FALSE(w.panel->gameObject().activeSelf());
    EXPECT_FALSE(trigger.gameObject().activeSelf());
    EXPECT_TRUE(w.hero->enabled());
    EXPECT_FALSE(w.heroAnimator().GetBool("Lantern"));
    EXPECT_TRUE(w.heroAnimator().GetBool("Idle"));
}

TEST(DialogueTrigger, APanelOfTheFollowerTakesHerAsTheOtherSpeaker) {
    DialogueWorld w;
    StrangerFollows(w, true);
    w.panel->is2ndPersonNPC = true;
    // The fixture links "Stranger" already, so the links are cleared: after Play they can only
    // have come from the follower controller.
    w.panel->_2ndPersonTransform = nullptr;
    w.panel->_2ndPersonAnimator = nullptr;
    w.Play(w.Conversation({{"Diroz", "دیروز:سلام"}}));
    GameObject* stranger = GameObject::Find("Stranger");
    EXPECT_EQ(w.panel->npcfollow.get(), stranger->GetComponent<game::NPCFollowController>());
    EXPECT_EQ(w.panel->_2ndPersonTransform.get(), &stranger->transform());
    EXPECT_EQ(w.panel->_2ndPersonAnimator.get(), &w.strangerAnimator());
}

// ---- Automatic lines ----

TEST(AutomaticLines, ContinueTheirDurationAfterEachCompleteLineAtEveryFrameRateThenSwitchOff) {
    // At 20 frames a second the upper bound for a 1 s line is 1.125 s, at 144 about 1.017 s, so a
    // wait counted in frames would fail at one of the rates.
    for (double frameTime : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frameTime);
        DialogueWorld w(frameTime);
        w.panel->conversation =
            w.Conversation({{"Zedid", "زدید:یک دو سه"}, {"Diroz", "دیروز:چهار"}, {"Zedid", "زدید:پنج"}});
        w.panel->gameObject().SetActive(true);
        auto& automatic = Made<game::AutomaticDialogueInteractionController>(
            "Automatic Lines", [&](game::AutomaticDialogueInteractionController& a) {
                a.dialogue = w.panel;
                a.dialogueLineDuration = 1;
            });

        // The time from a line's completion to the next line, for each line.
        std::vector<double> gaps;
        int index = 0;
        double completedAt = -1;
        const double until = w->time().time + 6;
        while (!w.panel->hasDialogueFinished && w->time().time < until) {
            if (w.panel->currentIndex != index) {
                // Going from 0 to 1 adds no gap, as no line has completed yet. Three lines thus
                // give two gaps, first to second and second to third; the end after the third is
                // not measured.
                if (completedAt >= 0) gaps.push_back(w->time().time - completedAt);
                index = w.panel->currentIndex;
                completedAt = -1;
                // The second line's duration is changed while it shows.
                if (index == 2) automatic.dialogueLineDuration = 0.4f;
            }
            if (index > 0 && completedAt < 0 && w.panel->lineTypeWriteCompleted) completedAt = w->time().time;
            w.Step();
        }
        ASSERT_TRUE(w.panel->hasDialogueFinished);
        ASSERT_EQ(gaps.size(), 2u);
        // The duration, then the fade-in reaching its event: a frame or two.
        // The first line counts too, though its driver was made before it came up.
        EXPECT_GE(gaps[0], 1.0 - 1e-6);
        EXPECT_LE(gaps[0], 1.0 + 2.5 * frameTime);
        // The shorter duration was set while the second line was up, so this gap shows that the
        // driver reads the field as it goes and not once at the start.
        EXPECT_GE(gaps[1], 0.4 - 1e-6);
        EXPECT_LE(gaps[1], 0.4 + 2.5 * frameTime);
        EXPECT_GE(w.panel->currentIndex, 3);
        w.Step();
        EXPECT_FALSE(automatic.gameObject().activeSelf());
    }
}

// ---- The choice menu ----

class ChoiceWorld : public DialogueWorld {
public:
    ChoiceWorld() {
        Spawn("CommonCanvas");
        menu = GameObject::Find("Main Canvas")->transform().Find("Choice Menu")
                   ->gameObject()
                   .GetComponent<game::ChoiceDialogueSystem>();
        // Reset before every choice, the panel must not skip for its flag.
        panel->useStepIndex = false;
        panel->saveStepIndex = false;
        const char* titles[] = {"قطار", "بلیت", "ساعت"};
        for (int i = 0; i < 3; ++i) {
            game::ChoiceController choice;
            choice.title = titles[i];
            // Each conversation is one line made from the choice's title, which lets Choose tell
            // from the panel's text that the tapped choice is the one playing.
            choice.choiceDialogue = Conversation({{"Zedid", std::string("زدید:") + titles[i]}});
            menu->choices.push_back(choice);
        }
    }

    // Collects the active children of the menu's content in their order. The pointers are for use
    // at once: playing a choice or reopening the menu can change the list, so callers ask again.
    std::vector<GameObject*> Buttons() {
        std::vector<GameObject*> out;
        Transform& content = *menu->content;
        for (int i = 0; i < content.childCount(); ++i)
            if (content.GetChild(i)->gameObject().activeSelf()) out.push_back(&content.GetChild(i)->gameObject());
        return out;
    }
    std::vector<std::string> Titles() {
        std::vector<std::string> out;
        for (GameObject* b : Buttons()) out.push_back(b->GetComponentInChildren<Text>()->text);
        return out;
    }
    GameObject* ButtonOf(const std::string& title) {
        for (GameObject* b : Buttons())
            if (b->GetComponentInChildren<Text>()->text == title) return b;
        return nullptr;
    }
    // Taps a choice's button and plays its one line through.
    void Choose(const std::string& title) {
        GameObject* button = ButtonOf(title);
        ASSERT_NE(button, nullptr) << title;
        // The tap goes through the input at the middle of the button's screen rectangle, and the
        // panel has to be active as soon as it returns, with the menu's background and list
        // hidden.
        TapAt(input().scriptedHooks().uiScreenRect(*button)->center());
        ASSERT_TRUE(panel->gameObject().activeSelf());
        EXPECT_FALSE(menu->bg->activeSelf());
        EXPECT_FALSE(menu->content->gameObject().activeSelf());
        EXPECT_NE(panel->lines.size(), 0u);
        EXPECT_EQ(panel->lines.front().text, "زدید:" + title);
        // The menu resets the panel as soon as it ends: its end shows as
        // the panel switching itself off.
        ASSERT_TRUE(RunUntil([&] { return panel->currentIndex >= 1; }, 1));
        // Two continues carry a one-line conversation from its first line to the panel switching
        // off.
        Continue();
        Continue();
        EXPECT_FALSE(panel->gameObject().activeSelf());
        // The menu gets a frame after the panel's end to bring its list back, so callers can look
        // at the buttons right away.
        Step();
    }
    void Open() {
        menu->gameObject().SetActive(true);
        Step();
    }

    game::ChoiceDialogueSystem* menu = nullptr;
};

TEST(ChoiceMenu, WithRemovalEachPlayedChoiceLeavesAndTheLastSetsFinishedLeavingTheMenuEmpty) {
    ChoiceWorld w;
    w.menu->removeChoicesAfterDialogueFinished = true;
    BusRecord bus;
    w.Open();
    // Order counts: the menu raises the modal state before hiding the HUD, while the trigger hides
    // the HUD first.
    EXPECT_EQ(bus.seen, (std::vector<std::string>{"modal on", "HUD hidden"}));
    EXPECT_EQ(w.Titles(), (std::vector<std::string>{"قطار", "بلیت", "ساعت"}));

    w.Choose("بلیت");
    EXPECT_EQ(w.Titles(), (std::vector<std::string>{"قطار", "ساعت"}));
    EXPECT_TRUE(w.menu->bg->activeSelf());
    EXPECT_TRUE(w.menu->content->gameObject().activeSelf());
    EXPECT_EQ(w.menu->finishedCount, 1);
    EXPECT_FALSE(w.menu->finished);

    w.Choose("قطار");
    w.Choose("ساعت");
    EXPECT_TRUE(w.menu->finished);
    EXPECT_EQ(w.menu->finishedCount, 3);
    EXPECT_TRUE(w.menu->gameObject().activeSelf());
    EXPECT_FALSE(w.menu->content->gameObject().activeSelf());
    EXPECT_FALSE(w.menu->bg->activeSelf());
}

TEST(ChoiceMenu, KeptPlayedChoicesAreTintedAndPlayAgainAndReopeningListsThemUntinted) {
    ChoiceWorld w;
    w.Open();
    const Color own = w.ButtonOf("قطار")->GetComponent<Image>()->color;
    w.Choose("قطار");
    EXPECT_EQ(w.Titles(), (std::vector<std::string>{"قطار", "بلیت", "ساعت"}));
    EXPECT_EQ(w.ButtonOf("قطار")->GetComponent<Image>()->color, w.menu->finishedColor);
    EXPECT_EQ(w.ButtonOf("بلیت")->GetComponent<Image>()->color, own);
    // The count moves with removal, so it stays 0 here although one choice has been played.
    EXPECT_EQ(w.menu->finishedCount, 0);
    w.Choose("قطار");
    w.Choose("بلیت");
    w.Choose("ساعت");
    EXPECT_FALSE(w.menu->finished) << "without removal only Close finishes the menu";
    EXPECT_TRUE(w.menu->choices[1].finished);

    w.menu->gameObject().SetActive(false);
    w.Open();
    for (GameObject* button : w.Buttons()) EXPECT_EQ(button->GetComponent<Image>()->color, own);
    EXPECT_EQ(w.Buttons().size(), 3u);
}

TEST(ChoiceMenu, ClosingRunsItsScriptGivesTheUiAndTheFollowCameraBack) {
    // `uiBack` follows `turnOnUI` alone, while `cameraBack` is true when either flag is set: the
    // first row gets the camera back without asking for it by `changeCameraToMain`.
    struct Case {
        bool turnOnUI;
        bool changeCameraToMain;
        bool uiBack;
        bool cameraBack;
    };
    const Case cases[] = {
        {true, false, true, true},
        {false, true, false, true},
        {false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.turnOnUI) + std::to_string(c.changeCameraToMain));
        ChoiceWorld w;
        auto* script = GameObject::Create("After Menu")->AddComponent<CountingScript>();
        w.menu->postAction = script;
        w.menu->turnOnUI = c.turnOnUI;
        w.menu->changeCameraToMain = c.changeCameraToMain;
        w.menu->overrideCameraPosition = true;
        auto* follow = w.mainCamera->GetComponent<game::CameraController>();
        // Taken before Open, which moves the camera to the menu's own position, (12, 4, -10)
        // below.
        const Vector3 before = follow->transform().position();
        w.Open();
        EXPECT_TRUE(follow->Disable);
        EXPECT_FALSE(follow->enabled());
        EXPECT_EQ(follow->transform().position(), Vector3(12, 4, -10));
        EXPECT_EQ(w.menu->cameraInitialPosition, before);

        // A new record after Open, so that the comparison sees what closing raises and not the
        // opening's events.
        BusRecord bus;
        w.menu->Close();
        EXPECT_TRUE(w.menu->finished);
        EXPECT_EQ(script->runs, 1);
        EXPECT_FALSE(w.menu->gameObject().activeSelf());
        const std::vector<std::string> uiBack = {"modal off", "HUD shown"};
        EXPECT_EQ(bus.seen, c.uiBack ? uiBack : std::vector<std::string>{});
        EXPECT_EQ(follow->enabled(), c.cameraBack);
        EXPECT_EQ(follow->Disable, !c.cameraBack);
        if (c.cameraBack) {
            EXPECT_EQ(follow->transform().position(), before);
        }
    }
}

TEST(ChoiceMenu, APanelThatSkipsForItsFlagLeavesTheSecondChoiceWaiting) {
    ChoiceWorld w;
    // Undoes the constructor's setting: the choices share one panel and so one step flag, which
    // the first choice sets by finishing.
    w.panel->useStepIndex = true;
    w.panel->saveStepIndex = true;
    w.Open();
    w.Choose("قطار");
    GameObject* button = w.ButtonOf("بلیت");
    ASSERT_NE(button, nullptr);
    // Tapped by hand, as Choose asserts that the panel is active after the tap, and here it has
    // already closed itself.
    w.TapAt(w.input().scriptedHooks().uiScreenRect(*button)->center());
    EXPECT_FALSE(w.panel->gameObject().activeSelf()) << "skipped: its flag was set by the first choice";
    // Two seconds, far beyond the one frame a normal return takes, show that the menu stays hidden
    // and is not just late.
    w.StepSeconds(2);
    EXPECT_FALSE(w.menu->bg->activeSelf());
    EXPECT_FALSE(w.menu->content->gameObject().activeSelf());
    EXPECT_TRUE(w.SawLog("the dialogue panel closed without ending its dialogue"));
}

}  // namespace
