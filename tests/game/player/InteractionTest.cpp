// Tappable objects: what a tap does by kind, the gates before it, the text
// lines, the indicator, the trigger-zone road, the jump opening, and the
// scripts that rewrite an interaction.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Body2D.h"
#include "engine/physics/BoxCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/player/DressPassive.h"
#include "game/player/InteractionController.h"
#include "game/player/ZedidDressController.h"
#include "game/player/PopUpPostInteraction.h"
#include "game/player/PopUpPostInteractionSuccess.h"
#include "game/player/PromptDialoguePostAction.h"
#include "game/player/SliderTimerController.h"
#include "game/services/AudioData.h"
#include "game/story/common/AudioTriggerEventPostAction.h"
#include "tests/game/player/InteractionTestWorld.h"
#include "tests/game/player/TimingBarFixture.h"

using namespace engine;
using game::InteractionController;
using game::InteractionType;
using game::PlayerStatus;
using interaction_test::BusRecord;
using interaction_test::CountingScript;
using interaction_test::InteractionWorld;

namespace {

using Arrange = std::function<void(InteractionWorld&, InteractionController&)>;

// A line for the tests; the bubble types it out in a few steps.
const std::string kLine = "ایستگاه";

void SetFlag(InteractionWorld& w, int index, bool value = true) { w.data->steps[static_cast<std::size_t>(index)] = value; }

}  // namespace

// One tap per kind, with a script linked to run after it: what the tap
// shows, what it raises on the bus, and how often the script runs. A
// solved riddle still runs it, a riddle with a timing bar of its own
// (hasQTE) runs it twice, a stair tapped during its teleport runs it
// again, and an item's script waits for the pick-up.
TEST(Interaction, WhatATapDoesByKindAndHowOftenTheLinkedScriptRuns) {
    struct Row {
        const char* name;
        InteractionType kind;
        Arrange setup;
        int runs;
        std::vector<std::string> bus;
        const char* shown;  // an object the tap shows, or null
    };
    auto withLine = [](InteractionWorld&, InteractionController& o) { o.info = {kLine}; };
    const Row rows[] = {
        {"Text", InteractionType::Text, withLine, 1, {}, nullptr},
        {"TextAndAudio", InteractionType::TextAndAudio, withLine, 1, {}, nullptr},
        {"Audio", InteractionType::Audio,
         [](InteractionWorld&, InteractionController& o) { o.audioClip = game::AudioData::Catalogue()->cabinetOpen; },
         1, {}, nullptr},
        {"Picture", InteractionType::Picture,
         [](InteractionWorld& w, InteractionController& o) { o.PictureObject = w.Hidden("Picture"); }, 1,
         {"HUD hidden", "modal on"}, "Picture"},
        {"Riddle", InteractionType::Riddle,
         [](InteractionWorld& w, InteractionController& o) { o.RiddleObject = w.Hidden("Riddle"); }, 1, {"modal on"},
         "Riddle"},
        {"Riddle already solved", InteractionType::Riddle,
         [](InteractionWorld& w, InteractionController& o) {
             o.RiddleObject = w.Hidden("Riddle");
             o.stepIndexRiddle = 181;
             SetFlag(w, 181);
         },
         1, {}, nullptr},
        {"Riddle with hasQTE", InteractionType::Riddle,
         [](InteractionWorld& w, InteractionController& o) {
             o.RiddleObject = w.Hidden("Riddle");
             o.hasQTE = true;
         },
         2, {"modal on"}, "Riddle"},
        {"LoadLevel", InteractionType::LoadLevel,
         [](InteractionWorld&, InteractionController& o) { o.NextSceneName = "Nowhere"; }, 1, {"HUD hidden", "modal on"},
         nullptr},
        {"Item", InteractionType::Item, nullptr, 0, {"modal on"}, nullptr},
        {"Neutral", InteractionType::Neutral, nullptr, 1, {}, nullptr},
        {"Stair", InteractionType::Stair, nullptr, 1, {"HUD hidden", "modal on"}, nullptr},
        {"Stair during its teleport", InteractionType::Stair,
         [](InteractionWorld&, InteractionController& o) { o.TeleportTime = true; }, 1, {}, nullptr},
        {"Popup", InteractionType::Popup,
         [](InteractionWorld& w, InteractionController& o) { o.popup = w.Hidden("Pop-up"); }, 1,
         {"modal on", "HUD hidden"}, "Pop-up"},
        {"TriggerEvent, already fired", InteractionType::TriggerEvent,
         [](InteractionWorld& w, InteractionController& o) {
             o.stepIndex = 182;
             SetFlag(w, 182);
         },
         1, {}, nullptr},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InteractionWorld w;
        InteractionController& o = w.Object(row.kind);
        CountingScript& script = w.LinkScript(o);
        if (row.setup) row.setup(w, o);
        w.Settle();
        ASSERT_TRUE(o.InTrigger);
        BusRecord bus;
        o.Interact();
        EXPECT_TRUE(o.interacted);
        EXPECT_EQ(script.runs, row.runs);
        EXPECT_EQ(bus.seen, row.bus);
        if (row.shown) {
            EXPECT_NE(GameObject::Find(row.shown), nullptr);
        }
        EXPECT_EQ(w.uncaughtErrors(), std::vector<std::string>{});
    }
}

// Before the kind's action: the zone, the modal state and the condition.
TEST(Interaction, OutsideTheZoneNothingAndInTheModalStateOnlyTheIndicatorHides) {
    InteractionWorld w;
    InteractionController& far = w.Object(InteractionType::Neutral, {20, 0, 0}, "Far");
    CountingScript& farScript = w.LinkScript(far);
    InteractionController& near = w.Object(InteractionType::Text);
    near.info = {kLine};
    CountingScript& nearScript = w.LinkScript(near);
    GameObject* marker = GameObject::Create("Marker");
    near.Indicator = marker;
    w.Settle();
    EXPECT_FALSE(far.InTrigger);
    far.Interact();
    EXPECT_FALSE(far.interacted);
    EXPECT_EQ(farScript.runs, 0);

    EXPECT_TRUE(marker->activeSelf());
    w.data->isOnCanvas = true;
    near.Interact();
    EXPECT_FALSE(marker->activeSelf());
    EXPECT_FALSE(near.interacted);
    EXPECT_EQ(nearScript.runs, 0);
    EXPECT_FALSE(w.BubbleShown());
    w.data->isOnCanvas = false;
    w.Step(2);  // the indicator rule of the next physics step
    EXPECT_TRUE(marker->activeSelf());
}

// A door whose condition is unmet says its current line with the click and
// goes nowhere; once the lever satisfies it, the next tap opens it.
TEST(Interaction, AnUnmetConditionSaysItsLineWithTheClickAndTheSatisfiedOneOpens) {
    InteractionWorld w;
    InteractionController& door = w.Object(InteractionType::LoadLevel, {}, "Door");
    door.hasCondition = true;
    door.stepIndex = 180;
    door.info = {kLine};
    door.NextSceneName = "Nowhere";
    CountingScript& script = w.LinkScript(door);
    w.Settle();
    BusRecord bus;
    door.Interact();
    EXPECT_FALSE(door.interacted);
    EXPECT_EQ(script.runs, 0);
    EXPECT_EQ(bus.seen, std::vector<std::string>{});
    EXPECT_EQ(w.BubbleLabel().text, kLine);
    EXPECT_EQ(w.Plays(), std::vector<std::string>{"Door:ui-click"});

    door.SatisfiyCondition();
    EXPECT_TRUE(w.data->steps[180]);
    w.StepSeconds(1);  // past the line's typing
    door.Interact();
    EXPECT_TRUE(door.interacted);
    EXPECT_EQ(script.runs, 1);
    EXPECT_EQ(bus.seen, (std::vector<std::string>{"HUD hidden", "modal on"}));
}

// Shown on entering for the kinds that say or lead somewhere; for the
// others hidden and dropped for good, even after the kind changes.
TEST(Interaction, TheIndicatorRuleByKind) {
    struct Row {
        InteractionType kind;
        bool jumping;
        bool shown;
    };
    const Row rows[] = {
        {InteractionType::Text, false, true},          {InteractionType::TextAndAudio, false, true},
        {InteractionType::LoadLevel, false, true},     {InteractionType::Stair, false, true},
        {InteractionType::Riddle, true, true},         {InteractionType::Riddle, false, false},
        {InteractionType::Audio, false, false},        {InteractionType::Picture, false, false},
        {InteractionType::Item, false, false},         {InteractionType::Neutral, false, false},
        {InteractionType::Popup, false, false},        {InteractionType::TriggerEvent, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(row.kind) << (row.jumping ? ", a jump" : ""));
        InteractionWorld w;
        GameObject* marker = GameObject::Create("Marker");
        marker->SetActive(false);
        InteractionController& o = w.Object(row.kind, {6, 0, 0});
        o.isJumping = row.jumping;
        o.Indicator = marker;
        o.stepIndex = 183;
        w.Settle();
        EXPECT_FALSE(marker->activeSelf()) << "outside the zone";
        w.hero->transform().SetPosition({6, 0, 0});
        w.Step(2);
        EXPECT_TRUE(o.InTrigger);
        EXPECT_EQ(marker->activeSelf(), row.shown);
        EXPECT_EQ(o.Indicator.get() != nullptr, row.shown);
        o._InteractionType = InteractionType::Text;
        w.Step(2);
        EXPECT_EQ(marker->activeSelf(), row.shown) << "a dropped indicator never shows again";

        // A cinematic hides it while the hero stays; its end gives it back.
        game::GameEventManager::OnCinematicOn();
        EXPECT_FALSE(marker->activeSelf());
        game::GameEventManager::OnCinematicOff();
        EXPECT_EQ(marker->activeSelf(), row.shown);

        w.hero->transform().SetPosition({-6, 0, 0});
        w.Step(2);
        EXPECT_FALSE(o.InTrigger);
        EXPECT_FALSE(marker->activeSelf());
        EXPECT_EQ(o.player.get(), nullptr);
    }
}

// Lines 0, 1, 2, 0 on four taps spaced past their typing; a tap while a
// line types completes it and the next tap goes on with the following line.
TEST(Interaction, TextLinesInTurnAndATapWhileTypingCompletesTheLine) {
    InteractionWorld w;
    InteractionController& sign = w.Object(InteractionType::Text, {}, "Sign");
    sign.info = {"یک", "دو دو دو دو دو دو", "سه"};
    w.Settle();
    std::vector<std::string> shown;
    for (int tap = 0; tap < 4; ++tap) {
        sign.Interact();
        shown.push_back(w.BubbleLabel().text);
        EXPECT_TRUE(w.BubbleShown());
        ASSERT_TRUE(w.RunUntil([&] { return !w.Bubble().isTyping; }, 3));
        // Leaving the zone clears the tap, not the line.
        sign.interacted = false;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"یک", "دو دو دو دو دو دو", "سه", "یک"}));
    EXPECT_EQ(sign.textIndex, 1);

    sign.Interact();  // line 1 starts typing
    w.Step();
    ASSERT_TRUE(w.Bubble().isTyping);
    EXPECT_LT(w.BubbleLabel().maxVisibleCharacters, w.BubbleLabel().characterCount());
    sign.Interact();  // completes it
    EXPECT_FALSE(w.Bubble().isTyping);
    EXPECT_GE(w.BubbleLabel().maxVisibleCharacters, w.BubbleLabel().characterCount());
    EXPECT_EQ(w.BubbleLabel().text, "دو دو دو دو دو دو");
    EXPECT_EQ(sign.textIndex, 2);
    sign.Interact();
    EXPECT_EQ(w.BubbleLabel().text, "سه");
}

// A text without a clip of its own takes the shared click and keeps it.
TEST(Interaction, AnEmptyClipBecomesTheDefaultClickAndStays) {
    InteractionWorld w;
    InteractionController& sign = w.Object(InteractionType::Text, {}, "Sign");
    sign.info = {kLine};
    w.Settle();
    ASSERT_FALSE(sign.audioClip);
    sign.Interact();
    ASSERT_TRUE(sign.audioClip);
    EXPECT_EQ(sign.audioClip.get(), game::AudioData::Catalogue()->textInteractionClick.get());
    w.StepSeconds(1);
    sign.Interact();
    EXPECT_EQ(w.Plays(), (std::vector<std::string>{"Sign:ui-click", "Sign:ui-click"}));
    EXPECT_EQ(sign.audioClip.get(), game::AudioData::Catalogue()->textInteractionClick.get());
}

// Walking into a trigger zone runs its script, passing the zone's place and
// step index, unless its flag says it already fired (or, with a condition,
// until the flag says it may). Its hasPostAction is not consulted.
TEST(Interaction, TheTriggerZoneRoad) {
    struct Row {
        const char* name;
        bool hasCondition, flagSet, linked, passStepIndex, placeGiven;
        int runs;
    };
    const Row rows[] = {
        {"fresh zone", false, false, true, true, false, 1},
        {"already fired", false, true, true, true, false, 0},
        {"condition not met", true, false, true, true, false, 0},
        {"condition met", true, true, true, true, false, 1},
        {"own step index kept", false, false, true, false, false, 1},
        {"place given", false, false, true, true, true, 1},
        {"no script", false, false, false, true, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InteractionWorld w;
        InteractionController& zone = w.Object(InteractionType::TriggerEvent, {6, 0, 0}, "Zone");
        zone.stepIndex = 182;
        zone.hasCondition = row.hasCondition;
        zone.passStepIndex = row.passStepIndex;
        CountingScript& script = w.Script();
        script.stepIndex = 7;
        if (row.linked) zone.postAction = &script;
        Transform* place = &GameObject::Create("Place")->transform();
        if (row.placeGiven) zone.TriggerEventPosition = place;
        SetFlag(w, 182, row.flagSet);
        w.Settle();
        w.hero->transform().SetPosition({6, 0, 0});
        w.Step(2);
        EXPECT_TRUE(zone.InTrigger);
        EXPECT_EQ(script.runs, row.runs);
        if (row.hasCondition) {
            EXPECT_EQ(zone.isSatisfied, row.flagSet);
        }
        if (row.runs) {
            EXPECT_EQ(script.stepIndex, row.passStepIndex ? 182 : 7);
            EXPECT_EQ(script.actionTransform.get(), row.placeGiven ? place : &zone.transform());
        }
        if (!row.linked) {
            EXPECT_TRUE(w.SawLog("a trigger zone without a linked script"));
        }
        w.Step(10);
        EXPECT_EQ(script.runs, row.runs) << "staying runs nothing more";
    }
}


// Leaving a zone forgets the hero and the tap, and ends the sound of the
// linked script's sound trigger when the zone has hasPostAction.
TEST(Interaction, LeavingAZoneEndsItsSoundTrigger) {
    for (bool hasPostAction : {true, false}) {
        SCOPED_TRACE(hasPostAction ? "hasPostAction" : "no hasPostAction");
        InteractionWorld w;
        InteractionController& zone = w.Object(InteractionType::TriggerEvent, {}, "Zone");
        zone.stepIndex = 182;
        CountingScript& script = w.Script();
        zone.postAction = &script;
        zone.hasPostAction = hasPostAction;
        auto* sound = script.gameObject().AddComponent<game::AudioTriggerEventPostAction>();
        sound->AudioTriggerEvent = GameObject::Create("AudioTriggerEvent");
        w.Settle();
        EXPECT_EQ(script.runs, 1);
        w.hero->transform().SetPosition({10, 0, 0});
        w.Step(2);
        EXPECT_FALSE(zone.InTrigger);
        EXPECT_FALSE(zone.interacted);
        EXPECT_EQ(sound->AudioTriggerEvent.get() == nullptr, hasPostAction);
    }
}

// A jump without its own tuning raises the modal state and readies the
// hero but shows no bar; with it, the bar opens a frame later at the
// jump's red size and at the stored speed times the outfit's factor, the
// same at every opening.
TEST(Interaction, TheJumpOpening) {
    for (bool tuned : {false, true}) {
        SCOPED_TRACE(tuned ? "with its tuning" : "without its tuning");
        InteractionWorld w;
        game::DressPassive passive;  // on the outfit he wears, number 0
        passive.sliderMechanicSpeedMultiplier = 0.8f;
        w.hero->GetComponent<game::ZedidDressController>()->loadouts.at(0).passiveAbility = &passive;
        timing_bar::Bar bar(w);
        InteractionController& jump = w.Object(InteractionType::Riddle, {}, "Gap");
        jump.isJumping = true;
        jump.jumpFaceRight = false;
        jump.RiddleObject = bar.object;
        jump.jumpProperties = {40, 100, tuned};
        w.Settle();
        for (int opening = 0; opening < 2; ++opening) {
            SCOPED_TRACE(testing::Message() << "opening " << opening);
            BusRecord bus;
            jump.Interact();
            game::PlayerController* hero = w.Hero();
            EXPECT_EQ(bus.seen, std::vector<std::string>{"modal on"});
            EXPECT_EQ(hero->_PlayerStatus, PlayerStatus::jump);
            EXPECT_FALSE(hero->IsRightFace);
            EXPECT_TRUE(hero->anim->GetBool("PreJump"));
            EXPECT_EQ(bar.object->activeSelf(), tuned);
            w.Step();
            if (tuned) {
                EXPECT_FLOAT_EQ(bar.controller->speed, 80);
                EXPECT_FLOAT_EQ(bar.RedWidth(), 40);
                EXPECT_TRUE(bar.controller->enabled());
            }
            EXPECT_FLOAT_EQ(jump.jumpProperties.speed, 100) << "the stored speed never compounds";
            bar.object->SetActive(false);
            w.data->isOnCanvas = false;
            hero->_PlayerStatus = PlayerStatus::idle;
            hero->FaceRight();
        }
    }
}

// The rewrite into a pop-up interaction, from DoAction and, with its flag
// set, when the script is created.
TEST(Interaction, PromptDialoguePostActionTurnsAnInteractionIntoAPopUp) {
    struct Row {
        const char* name;
        InteractionType kind;
        bool flagAtCreation;
    };
    for (const Row row : {Row{"a riddle", InteractionType::Riddle, false}, Row{"a text", InteractionType::Text, false},
                          Row{"a riddle, flag set", InteractionType::Riddle, true}}) {
        SCOPED_TRACE(row.name);
        InteractionWorld w;
        InteractionController& o = w.Object(row.kind);
        o.info = {kLine};
        o.hasCondition = true;
        o.isSatisfied = true;
        o.stepIndexRiddle = 181;
        o.RiddleObject = w.Hidden("Riddle");
        SetFlag(w, 183, row.flagAtCreation);
        GameObject* holder = GameObject::Create("Prompt");
        holder->SetActive(false);
        auto* prompt = holder->AddComponent<game::PromptDialoguePostAction>();
        prompt->stepIndex = 183;
        prompt->interaction = &o;
        prompt->newInteractionStepIndex = 184;
        holder->SetActive(true);
        EXPECT_EQ(prompt->isActivated, row.flagAtCreation);
        if (!row.flagAtCreation) prompt->DoAction();
        const bool riddle = row.kind == InteractionType::Riddle;
        EXPECT_EQ(o._InteractionType, InteractionType::Popup);
        EXPECT_EQ(w.data->steps[181], riddle) << "a riddle is solved on the way";
        EXPECT_EQ(o.RiddleObject.get() == nullptr, riddle);
        EXPECT_FALSE(o.isRiddleDone);
        EXPECT_FALSE(o.hasCondition);
        EXPECT_FALSE(o.isSatisfied);
        EXPECT_EQ(o.stepIndex, 184);
        EXPECT_TRUE(o.info.empty());
        EXPECT_TRUE(w.data->steps[183]);
        EXPECT_TRUE(prompt->isActivated);

        o._InteractionType = InteractionType::Neutral;
        prompt->DoAction();
        EXPECT_EQ(o._InteractionType, InteractionType::Neutral) << "once activated it rewrites nothing";
    }
}

// The reports of riddles and conditions.
TEST(Interaction, RiddleDoneClearsTheModalStateOnlyWhenAskedAndOnCanvasNever) {
    InteractionWorld w;
    InteractionController& o = w.Object(InteractionType::Riddle);
    o.stepIndexRiddle = 181;
    w.Settle();
    EXPECT_TRUE(o.isOnCanvas) << "set for every riddle at creation";
    for (bool onCanvasReport : {true, false}) {
        SetFlag(w, 181, false);
        o.isRiddleDone = false;
        w.data->isOnCanvas = true;
        if (onCanvasReport) o.RiddleDoneOnCanvas();
        else o.RiddleDone();
        EXPECT_TRUE(o.isRiddleDone);
        EXPECT_TRUE(w.data->steps[181]);
        EXPECT_EQ(w.data->isOnCanvas, onCanvasReport);
        EXPECT_TRUE(o.hasInteractionFinished());
    }
    o.isOnCanvas = false;
    w.data->isOnCanvas = true;
    o.RiddleDone();
    EXPECT_TRUE(w.data->isOnCanvas) << "a riddle that keeps its screen";
}

// The two test scripts log their result and keep it in their flag.
TEST(Interaction, TheTestScriptsLogLostAndWin) {
    for (bool flagAtCreation : {false, true}) {
        SCOPED_TRACE(flagAtCreation ? "flag set at creation" : "flag clear at creation");
        InteractionWorld w;
        SetFlag(w, 182, flagAtCreation);
        SetFlag(w, 183, flagAtCreation);
        GameObject* holder = GameObject::Create("Results");
        holder->SetActive(false);
        auto* lost = holder->AddComponent<game::PopUpPostInteraction>();
        lost->stepIndex = 182;
        auto* win = holder->AddComponent<game::PopUpPostInteractionSuccess>();
        win->stepIndex = 183;
        holder->SetActive(true);
        EXPECT_EQ(w.CountLog("lost"), flagAtCreation ? 1 : 0);
        EXPECT_EQ(w.CountLog("win"), flagAtCreation ? 1 : 0);
        EXPECT_FALSE(w.data->steps[182]) << "a lost run clears its flag when the scene starts";
        EXPECT_EQ(w.data->steps[183], flagAtCreation);
        lost->DoAction();
        win->DoAction();
        EXPECT_EQ(w.CountLog("lost"), flagAtCreation ? 2 : 1);
        EXPECT_EQ(w.CountLog("win"), flagAtCreation ? 2 : 1);
        EXPECT_TRUE(w.data->steps[182]);
        EXPECT_TRUE(w.data->steps[183]);
    }
}

// What is missing is skipped with a log line; the tap goes on.
TEST(Interaction, MissingPartsAreSkippedWithALogLine) {
    struct Row {
        const char* name;
        InteractionType kind;
        Arrange setup;
        const char* logged;
    };
    const Row rows[] = {
        {"a line without a bubble", InteractionType::Text,
         [](InteractionWorld& w, InteractionController& o) {
             o.info = {kLine};
             Destroy(w.hero->GetComponent<game::UI2WorldTextController>());
         },
         "no speech bubble on the speaker"},
        {"a picture without its panel", InteractionType::Picture, nullptr, "no picture to show"},
        {"a riddle without its object", InteractionType::Riddle, nullptr, "no riddle to show"},
        {"a pop-up without its object", InteractionType::Popup, nullptr, "no pop-up to show"},
        {"hasPostAction without a script", InteractionType::Neutral,
         [](InteractionWorld&, InteractionController& o) { o.hasPostAction = true; }, "with no linked script"},
        {"a condition outside the flags", InteractionType::Neutral,
         [](InteractionWorld&, InteractionController& o) {
             o.hasCondition = true;
             o.stepIndex = 500;
         },
         "step index 500 is outside the 200 step flags"},
        {"an item without its item", InteractionType::Item, nullptr, "an item interaction without an item"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        InteractionWorld w;
        InteractionController& o = w.Object(row.kind);
        if (row.setup) row.setup(w, o);
        w.Settle();
        o.Interact();
        EXPECT_TRUE(w.SawLog(row.logged));
        EXPECT_EQ(w.uncaughtErrors(), std::vector<std::string>{});
    }
}
