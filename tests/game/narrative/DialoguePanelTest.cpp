// The dialogue panel: how a line is shown and typed, the road of a
// conversation from its start to its end, the speaker camera, line
// animations, camera-step lines, the end countdown and bad authored data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Key.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/narrative/CameraEvent.h"
#include "game/narrative/DialogueLine.h"
#include "game/narrative/DialogueMusicController.h"
#include "game/narrative/TypewriteEffect.h"
#include "game/player/CameraController.h"
#include "tests/game/narrative/DialogueTestWorld.h"
#include "tests/game/narrative/SequenceTestSupport.h"

using namespace engine;
using dialogue_test::CountingScript;
using dialogue_test::DialogueWorld;
using dialogue_test::Said;
using game::DialogueLine;
using narrative_test::BusRecord;

namespace {

// The panel tests each build a DialogueWorld, set fields on its panel, hand it a conversation
// through Play and then advance time with Step, StepSeconds or RunUntil before reading the panel,
// text, animators and cameras. The panel's currentIndex goes up as a line is taken, so waiting for
// it to reach 2 means the second line has begun. Continue stands for a tap: on a line still typing
// it shows the whole line, on a complete one it asks for the next line or ends the conversation.
// The Format tests need no world and check the text and colour rules alone.
game::Line Animated(const char* parameter, bool forOther = false, bool trigger = false) {
    game::Line line;
    line.hasAnimationEvent = true;
    line.animationParameter = parameter;
    line.isFor2ndPerson = forOther;
    line.isTrigger = trigger;
    return line;
}

// Sets only the request for a camera step. The step itself comes from the panel's cameraEvent,
// which the test has to link.
game::Line WithCameraStep() {
    game::Line line;
    line.hasCameraMovement = true;
    return line;
}

// Four letters, which is where the first visible count of 5 comes from: the name plus one line
// break.
constexpr const char* kZedidFA = "زدید";

TEST(DialogueLineFormat, NameColourBoldBodyAndTheFirstVisibleCount) {
    game::Character zedid;
    zedid.fullNameFA = kZedidFA;
    // One channel for each rule: 0.5 gives 127.5, which rounds to 128 or 80 in hex, 1.2 clamps to
    // FF and -0.3 clamps to 00.
    zedid.characterColor = Color(0.5f, 1.2f, -0.3f);
    struct Case {
        const char* text;
        bool speaker;
        const char* shown;
        int firstVisible;
    };
    // The text is split at colons: the first part is the name, the second the body, and parts
    // after that are dropped. With a speaker the count stays 5 even where the line carries no name
    // of its own, because it is taken from the character's full name. Without a colon the line
    // breaks fall inside the bold tag.
    const Case cases[] = {
        {"زدید:سلام", true, "<color=#80FF00><b>زدید</b></color>\n\nسلام", 5},
        {"سلام", true, "<color=#80FF00><b>\n\n</b></color>سلام", 5},
        {"زدید:یک:دو:سه", true, "<color=#80FF00><b>زدید</b></color>\n\nیک", 5},
        {":تنها", true, "<color=#80FF00><b></b></color>\n\nتنها", 5},
        {"زدید:", true, "<color=#80FF00><b>زدید</b></color>\n\n", 5},
        // Only an importer's in-memory line lacks a speaker: no colour, its own name shows at once.
        {"کسی:سلام", false, "<b>کسی</b>\n\nسلام", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The speaker is null only in the last case, where the count comes from the three letters
        // before the colon plus one.
        game::Line line(c.speaker ? AssetRef<game::Character>(&zedid) : nullptr, c.text);
        const DialogueLine::Shown shown = DialogueLine(line).Format();
        EXPECT_EQ(shown.text, c.shown);
        EXPECT_EQ(shown.firstVisible, c.firstVisible);
    }
}

TEST(DialogueLineFormat, ColourChannelsClampAndRoundHalfToEven) {
    struct Case {
        Color colour;
        const char* hex;
    };
    // Each channel is clamped to 0..1, multiplied by 255 and rounded. In the last case 0.9098
    // gives 231.999, so 232 or E8.
    const Case cases[] = {
        {Color(0.5f, 1.2f, 0), "80FF00"},
        {Color(-1, 0, 1), "0000FF"},
        // 126.5 and 125.5 round to the even neighbour, not away from zero.
        {Color(126.5f / 255.0f, 125.5f / 255.0f, 1.5f / 255.0f), "7E7E02"},
        {Color(0.9098f, 0.7725f, 0.2784f), "E8C547"},
    };
    for (const Case& c : cases) EXPECT_EQ(game::NameColourHex(c.colour), c.hex);
}

// ---- Typing ----

TEST(DialogueTyping, StepsOfTheSpeedEveryTenthOfASecondTheSameAtEveryFrameRate) {
    // A tenth of a second is 2 frames at the first rate, 6 at the second and 14.4 at the third, so
    // the last one catches typing that counts whole frames instead of time.
    for (double frameTime : {1.0 / 20, 1.0 / 60, 1.0 / 144}) {
        SCOPED_TRACE(frameTime);
        DialogueWorld w(frameTime);
        w.data->characterPerFrameDialogue = 3;
        // 4 letters of name, two line breaks and 13 of body: 19 characters.
        w.Play(w.Conversation({{"Zedid", "زدید:یک دو سه چهار"}}));
        // The text stays empty until the fade-in brings the line, so typing time is measured from
        // here and not from Play.
        ASSERT_TRUE(w.RunUntil([&] { return !w.text().text.empty(); }, 1));
        EXPECT_EQ(w.panel->characterPerFrameSpeed, 3);
        EXPECT_EQ(w.text().characterCount(), 19);
        // Taken once the line is laid out, so that a later rise can only come from typing.
        const int layouts = w.text().layoutCount();
        std::vector<int> seen;
        std::vector<bool> complete;
        // The half step puts each reading midway between two typing steps, at 0.05, 0.15 and so
        // on, where a frame of rounding cannot change the count.
        w.StepSeconds(0.05);
        for (int step = 0; step < 6; ++step) {
            seen.push_back(w.text().maxVisibleCharacters);
            complete.push_back(w.panel->hasLineTypeWriteCompleted());
            w.StepSeconds(0.1);
        }
        // 5 at once (the name and a line break), then 3 more each step; the
        // step that shows the last characters also marks the line complete.
        EXPECT_EQ(seen, (std::vector<int>{5, 8, 11, 14, 17, 20}));
        EXPECT_EQ(complete, (std::vector<bool>{false, false, false, false, false, true}));
        EXPECT_EQ(w.text().layoutCount(), layouts) << "typing never lays the line out again";
    }
}

TEST(DialogueTyping, ContinueWhileTypingShowsTheWholeLineAndASpeedBelowOneReadsAsOne) {
    DialogueWorld w;
    // A speed of 0 would never reach the end of a line, so the panel raises it to 1 for itself.
    w.data->characterPerFrameDialogue = 0;
    w.Play(w.Conversation({{"Zedid", "زدید:یک دو سه چهار"}, {"Diroz", "دیروز:بله"}}));
    ASSERT_TRUE(w.RunUntil([&] { return !w.text().text.empty(); }, 1));
    EXPECT_EQ(w.panel->characterPerFrameSpeed, 1);
    w.StepSeconds(0.25);
    // Two steps of one character have passed, at 0.1 and 0.2 seconds: 5 + 2 = 7.
    EXPECT_EQ(w.text().maxVisibleCharacters, 7);
    w.Continue();
    // A tap sets the count to exactly the 19 characters, unlike stepped typing, which may run past
    // them.
    EXPECT_EQ(w.text().maxVisibleCharacters, 19);
    EXPECT_TRUE(w.panel->lineTypeWriteCompleted);
    // The completing tap must not also move on, or the player would lose the line being read.
    EXPECT_EQ(w.panel->currentIndex, 1);
    // Complete: the next tap fades the next line in, laid out once.
    const int layouts = w.text().layoutCount();
    w.Continue();
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 2; }, 1));
    EXPECT_EQ(w.text().text, "<color=#6FB3E0><b>دیروز</b></color>\n\nبله");
    // The count follows the new speaker's name: five letters and a line break.
    EXPECT_EQ(w.text().maxVisibleCharacters, 6);
    EXPECT_EQ(w.text().layoutCount(), layouts + 1);
}

TEST(DialogueTyping, ANewLineStopsTheTypewriterOfTheLineBefore) {
    DialogueWorld w;
    // The first line has 11 characters and the second 30, so a typewriter left over from the first
    // would reach its own end long before the second line is typed.
    w.Play(w.Conversation({{"Zedid", "زدید:یک دو"}, {"Zedid", "زدید:یک دو سه چهار پنج شش هفت"}}));
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    w.StepSeconds(0.15);
    // The fade-in's event comes again before the first line is typed out.
    w.panel->ShowLineText();
    EXPECT_EQ(w.panel->currentIndex, 2);
    // The first line's typewriter would have ended by now, marking the new
    // (longer) line complete at its last step.
    w.StepSeconds(0.6);
    EXPECT_FALSE(w.panel->lineTypeWriteCompleted);
    // The count still below the total shows that the second line is being typed by its own
    // typewriter and was not completed by the other.
    EXPECT_LT(w.text().maxVisibleCharacters, w.text().characterCount());
}

TEST(DialogueTyping, ShowLineTextWithNoLineLeftDoesNothingAndSaysSo) {
    DialogueWorld w;
    w.Play(w.Conversation({{"Zedid", "زدید:تنها"}}));
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    const std::string shown = w.text().text;
    // The index already equals the number of lines, so there is nothing at it to read. The call
    // has to return before it changes the index or the text.
    w.panel->ShowLineText();
    EXPECT_EQ(w.panel->currentIndex, 1);
    EXPECT_EQ(w.text().text, shown);
    EXPECT_TRUE(w.SawLog("ShowLineText with no line left"));
}

// ---- From start to end ----

TEST(DialogueRoad, AOneLineConversationFromItsStartToItsEnd) {
    DialogueWorld w;
    // The start and end events and isOnCanvas depend on this shared HUD being there, so it is
    // spawned before Play.
    w.Spawn("CommonCanvas");
    // Made before Play so that it also hears the events of the start.
    BusRecord bus;
    auto* script = GameObject::Create("End Script")->AddComponent<CountingScript>();
    w.panel->postAction = script;
    w.panel->finishByPostAction = true;
    w.Play(w.Conversation({{"Zedid", "زدید:فانوس کجاست؟", Animated("Lantern")}}));
    // The order counts: the HUD goes before the modal state comes on, and the end undoes them in
    // reverse.
    EXPECT_EQ(bus.seen, (std::vector<std::string>{"HUD hidden", "modal on"}));
    EXPECT_TRUE(w.data->isOnCanvas);
    GameObject* music = w.MusicCopy();
    ASSERT_NE(music, nullptr);
    auto* musicSource = music->GetComponent<AudioSource>();
    EXPECT_TRUE(musicSource->isPlaying());
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    // An animated hero line switches his controller off, so that input cannot fight the gesture.
    EXPECT_FALSE(w.hero->enabled());

    // The first tap completes the line and gives the hero back.
    w.StepSeconds(0.1);
    w.Continue();
    EXPECT_TRUE(w.panel->lineTypeWriteCompleted);
    // This is the conversation's last line, so completing it already frees the hero while the
    // panel is still open. After an earlier line he stays held.
    EXPECT_TRUE(w.hero->enabled());
    EXPECT_FALSE(w.heroAnimator().GetBool("Lantern"));
    EXPECT_FALSE(w.heroAnimator().GetBool("CutsceneGesture"));
    EXPECT_TRUE(w.heroAnimator().GetBool("Idle"));
    EXPECT_TRUE(w.panel->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(musicSource->volume, 0.6f);

    // The next one ends it.
    w.mainCamera->GetComponent<game::CameraController>()->SetEnabled(false);
    w.Continue();
    EXPECT_EQ(bus.seen, (std::vector<std::string>{"HUD hidden", "modal on", "modal off", "HUD shown"}));
    EXPECT_FALSE(w.data->isOnCanvas);
    EXPECT_TRUE(w.mainCamera->GetComponent<game::CameraController>()->enabled());
    // The flag at the panel's step index records that the conversation was played. A start that
    // finds it set skips the conversation.
    EXPECT_TRUE(w.data->steps[193]);
    EXPECT_TRUE(w.panel->hasDialogueFinished);
    EXPECT_EQ(script->runs, 1);
    EXPECT_FALSE(w.panel->gameObject().activeSelf());

    // The music fades to silence in its fade time, then its copy goes.
    w.StepSeconds(0.75);
    // Half of the fade has passed: 0.6 falls to 0.3 at 0.75 seconds, so the whole fade takes 1.5.
    // The tolerance covers a frame either way.
    EXPECT_NEAR(musicSource->volume, 0.3f, 0.02f);
    w.StepSeconds(0.8);
    EXPECT_EQ(w.MusicCopy(), nullptr);
    // The script runs once at the end of the dialogue, and the end of the music fade does not run
    // it again.
    EXPECT_EQ(script->runs, 1);
}

// No CommonCanvas is spawned here, so the conversation plays but neither raises its start events
// nor marks the game as on a canvas.
TEST(DialogueRoad, WithoutTheSharedHudTheStartRaisesNothing) {
    DialogueWorld w;
    BusRecord bus;
    w.Play(w.Conversation({{"Zedid", "زدید:سلام"}}));
    EXPECT_TRUE(bus.seen.empty());
    EXPECT_FALSE(w.data->isOnCanvas);
}

TEST(DialogueRoad, SkippedForItsFlagItClosesRaisingNothingAndAPlayedPanelEndsAtOnce) {
    DialogueWorld w;
    w.Spawn("CommonCanvas");
    game::ConversationObject* talk = w.Conversation({{"Zedid", "زدید:سلام"}});
    {
        BusRecord bus;
        // Set before Play, so the panel closes before it raises anything or starts music. It does
        // not count as finished either: no line was shown.
        w.data->steps[193] = true;
        w.Play(talk);
        EXPECT_FALSE(w.panel->gameObject().activeSelf());
        EXPECT_FALSE(w.panel->hasDialogueFinished);
        EXPECT_EQ(w.panel->currentIndex, 0);
        EXPECT_TRUE(bus.seen.empty());
        EXPECT_EQ(w.MusicCopy(), nullptr);
    }
    // Played once (flag off now), then enabled again without ResetDialogue.
    w.data->steps[193] = false;
    // Keeps the end from setting the flag again. The second start is then stopped by
    // hasDialogueFinished alone and not by the skip tested above.
    w.panel->saveStepIndex = false;
    w.Play(talk);
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    w.Continue();
    w.Continue();
    ASSERT_TRUE(w.panel->hasDialogueFinished);
    BusRecord again;
    // Enabled directly, with the conversation it still holds, as Play is not needed to start it.
    w.panel->gameObject().SetActive(true);
    EXPECT_FALSE(w.panel->gameObject().activeSelf());
    // Unlike the skip for the flag, a finished panel goes through its start and its end at once,
    // so the events come in matched pairs and no modal state is left on.
    EXPECT_EQ(again.seen, (std::vector<std::string>{"HUD hidden", "modal on", "modal off", "HUD shown"}));

    // ResetDialogue makes it play again.
    w.panel->ResetDialogue();
    EXPECT_FALSE(w.panel->hasDialogueFinished);
    EXPECT_EQ(w.panel->currentIndex, 0);
    // The reset drops the conversation too, so it has to be given again before the panel can play.
    EXPECT_EQ(w.panel->conversation, nullptr);
    w.Play(talk);
    EXPECT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
}

TEST(DialogueRoad, TheEndCountdownEndsItAfterFourSecondsOfFrameTimeGivingTheHeroBack) {
    DialogueWorld w;
    // Two lines, so that the countdown is seen to end the conversation with a line still to come.
    w.Play(w.Conversation({{"Zedid", "زدید:صبر کن", Animated("Lantern")}, {"Zedid", "زدید:دوم"}}));
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    ASSERT_FALSE(w.hero->enabled());
    // Held down on the continue control: the countdown runs while held.
    const Vector2 at = w.CentreOf("Continue Button");
    w.input().FeedPointerDown(at);
    // The readings stand on both sides of the limit: still open at 3.9 seconds, closed at 4.05.
    w.StepSeconds(3.9);
    EXPECT_TRUE(w.panel->gameObject().activeSelf());
    w.StepSeconds(0.15);
    EXPECT_FALSE(w.panel->gameObject().activeSelf());
    EXPECT_TRUE(w.panel->hasDialogueFinished);
    EXPECT_TRUE(w.hero->enabled());
    EXPECT_TRUE(w.heroAnimator().GetBool("Idle"));
    EXPECT_FALSE(w.heroAnimator().GetBool("CutsceneGesture"));
    w.input().FeedPointerUp(at);
    w.Step();

    // Let go before the end: no end.
    w.panel->ResetDialogue();
    // The countdown's end set the flag like any other end, so the next conversation would be
    // skipped without this.
    w.data->steps[193] = false;
    w.Play(w.Conversation({{"Zedid", "زدید:سلام"}}));
    w.panel->StartCount();
    w.StepSeconds(2);
    w.panel->StopCount();
    // Five seconds have passed since StartCount but only two were counted, so the four-second
    // limit is not reached.
    w.StepSeconds(3);
    EXPECT_TRUE(w.panel->gameObject().activeSelf());
}

TEST(DialogueRoad, TheContinueControlReachesTheCanvasCornerWhateverThePanelsSize) {
    DialogueWorld w;
    w.Play(w.Conversation({{"Zedid", "زدید:سلام"}}));
    auto& button = static_cast<RectTransform&>(GameObject::Find("Continue Button")->transform());
    auto& canvas = static_cast<RectTransform&>(GameObject::Find("Main Canvas")->transform());
    // Corner 0 is the lower left and corner 2 the one opposite it. The control has to stretch to
    // the canvas without moving its own start.
    EXPECT_EQ(button.GetWorldCorners()[2], canvas.GetWorldCorners()[2]);
    auto& holder = static_cast<RectTransform&>(*button.parent()->parent());
    EXPECT_EQ(button.GetWorldCorners()[0], holder.GetWorldCorners()[0]) << "its lower-left corner stays";
}

// ---- Speaker camera ----

TEST(DialogueCamera, TheCameraTargetOfEachSpeaker) {
    struct Case {
        const char* speaker;
        bool useCameraYPosition;
        Vector3 target;
    };
    // The hero stands at x -2, the stranger at (4, 0.5); the cinematic
    // camera starts at y 1.5.
    const Case cases[] = {
        {"Zedid", false, {-2, 1.5f, -10}},
        {"Zedid", true, {-2, 1.5f, -10}},
        {"Diroz", false, {4, 1.5f, -10}},
        {"Diroz", true, {4, 0.5f, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.speaker) + (c.useCameraYPosition ? " own y" : " camera y"));
        DialogueWorld w;
        w.panel->is2PersonConversation = true;
        // Without one take the camera cuts, so its full position can be compared as soon as the
        // line begins.
        w.panel->isOneTake = false;
        w.panel->useCameraYPosition = c.useCameraYPosition;
        // Far from both speakers, so a camera that failed to move cannot pass for one on its
        // target.
        w.cinematic->transform().SetPosition({20, 1.5f, -10});
        w.Play(w.Conversation({{c.speaker, "x:سلام"}}));
        ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
        EXPECT_EQ(w.cinematic->transform().position(), c.target);
        EXPECT_FALSE(w.mainCamera->gameObject().activeSelf());
        EXPECT_TRUE(w.cinematic->gameObject().activeSelf());
        // Only one of the two cameras is active at a time, and Camera::Main has to answer with
        // that one.
        EXPECT_EQ(Camera::Main(), w.cinematic);
        EXPECT_TRUE(w.panel->GetComponent<AudioSource>()->isPlaying()) << "the camera-move sound";
    }
}

TEST(DialogueCamera, AGlideCoversATenthOfTheWayEachFrameAndANewSpeakerMidwayJumps) {
    DialogueWorld w;
    w.panel->is2PersonConversation = true;
    w.Play(w.Conversation({{"Diroz", "دیروز:یک"}, {"Zedid", "زدید:دو"}, {"Diroz", "دیروز:سه"}}));
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    // From x 0 towards the stranger's 4: the first tenth in the frame the line shows.
    EXPECT_FLOAT_EQ(w.cinematic->transform().position().x, 0.4f);
    EXPECT_TRUE(w.panel->isLerping);
    w.Step();
    EXPECT_FLOAT_EQ(w.cinematic->transform().position().x, 0.4f + 0.36f);
    // The hero speaks while the camera still glides: it jumps to him.
    w.Continue();
    w.Continue();
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 2; }, 1));
    // A glide is not redirected midway: the camera goes straight to the new speaker and the glide
    // is over.
    EXPECT_EQ(w.cinematic->transform().position(), Vector3(-2, 1.5f, -10));
    EXPECT_FALSE(w.panel->isLerping);
    // The next change of speaker glides again, and stops within 0.2 without snapping.
    w.Continue();
    w.Continue();
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 3; }, 1));
    EXPECT_TRUE(w.panel->isLerping);
    // The distance shrinks by a tenth each frame and never reaches zero, so the glide needs a
    // stopping distance. From -2 to 4 it takes 33 frames to bring 6 under 0.2.
    ASSERT_TRUE(w.RunUntil([&] { return !w.panel->isLerping; }, 3));
    const float x = w.cinematic->transform().position().x;
    EXPECT_LE(std::abs(x - 4), 0.2f);
    EXPECT_NE(x, 4);
}

TEST(DialogueCamera, FollowingTheOtherSpeakerAndTheEndWithAndWithoutTheMainCamera) {
    for (bool changeCameraToMain : {true, false}) {
        SCOPED_TRACE(changeCameraToMain);
        DialogueWorld w;
        w.panel->is2PersonConversation = true;
        w.panel->isOneTake = false;
        w.panel->follow2Person = true;
        w.panel->changeCameraToMain = changeCameraToMain;
        w.Play(w.Conversation({{"Diroz", "دیروز:یک"}, {"Zedid", "زدید:دو"}}));
        ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
        Transform& stranger = GameObject::Find("Stranger")->transform();
        // Moved while he speaks: the camera takes his new x but keeps its own height of 1.5.
        stranger.SetPosition({6, 0.5f, 0});
        w.Step();
        EXPECT_EQ(w.cinematic->transform().position(), Vector3(6, 1.5f, -10));
        w.Continue();
        w.Continue();
        ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 2; }, 1));
        stranger.SetPosition({8, 0.5f, 0});
        w.Step();
        EXPECT_EQ(w.cinematic->transform().position().x, -2) << "the hero speaks: no following";
        // Raised before the end to show who restores the height: going back to the main camera
        // returns it to 1.5, while staying on the cinematic one leaves it at 3.
        w.cinematic->transform().SetPosition({-2, 3, -10});
        w.Continue();
        w.Continue();
        ASSERT_TRUE(w.panel->hasDialogueFinished);
        // At the end exactly one camera stays active, chosen by changeCameraToMain.
        EXPECT_EQ(w.mainCamera->gameObject().activeSelf(), changeCameraToMain);
        EXPECT_EQ(w.cinematic->gameObject().activeSelf(), !changeCameraToMain);
        EXPECT_EQ(w.cinematic->transform().position().y, changeCameraToMain ? 1.5f : 3);
    }
}

// ---- Line animations ----

TEST(DialogueAnimation, HeroLinesHoldHimInAGestureAndTheOtherSpeakerGetsTriggersOrBools) {
    DialogueWorld w;
    // The second argument of Animated sends the parameter to the other speaker's animator, and the
    // third makes it a trigger instead of a bool.
    w.Play(w.Conversation({{"Zedid", "زدید:یک", Animated("Lantern")},
                           {"Diroz", "دیروز:دو", Animated("Shoot", true, true)},
                           {"Zedid", "زدید:سه", Animated("Crouch")},
                           {"Diroz", "دیروز:چهار", Animated("Run", true)}}));
    Animator& hero = w.heroAnimator();
    Animator& other = w.strangerAnimator();
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    EXPECT_FALSE(w.hero->enabled());
    EXPECT_FALSE(hero.GetBool("Idle"));
    EXPECT_TRUE(hero.GetBool("CutsceneGesture"));
    EXPECT_TRUE(hero.GetBool("Lantern"));
    // Kept by name because the bool stays on through later lines and has to be switched off when
    // the next hero parameter comes.
    EXPECT_EQ(w.panel->currentAnimationParameter, "Lantern");
    // The first tap completes the line on screen and the second brings the next. The index is then
    // waited for, as the fade-in takes time.
    auto next = [&](int index) {
        w.Continue();
        w.Continue();
        ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == index; }, 1));
    };
    next(2);
    EXPECT_TRUE(other.GetTrigger("Shoot"));
    EXPECT_TRUE(hero.GetBool("Lantern")) << "held until the hero's next animated line";
    next(3);
    // The old bool goes off as the new one comes on, so two poses are never asked for together.
    EXPECT_FALSE(hero.GetBool("Lantern"));
    EXPECT_TRUE(hero.GetBool("Crouch"));
    // The animator picks its state when it is stepped, so the state is read a frame after the
    // bools.
    w.Step();
    EXPECT_TRUE(hero.CurrentState().IsName("CutsceneGesture"));
    next(4);
    EXPECT_TRUE(other.GetBool("Run"));
    // The last line is showing but not yet completed, and the stranger's animation does not free
    // the hero.
    EXPECT_FALSE(w.hero->enabled());
}

TEST(DialogueAnimation, ALineSoundPlaysTheLinesClipOnTheLineSource) {
    DialogueWorld w;
    game::Line creak;
    creak.hasSFXEvent = true;
    creak.clip = w->assets().Load<AudioClip>("audio/sfx-creak");
    w.Play(w.Conversation({{"Diroz", "دیروز:گوش کن", creak}}));
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    AudioSource& source = *w.panel->dialogueLineSFX2;
    // Compares the clip objects themselves: the source has to hold the line's own clip.
    EXPECT_EQ(source.clip.get(), creak.clip.get());
    EXPECT_TRUE(source.isPlaying());
}

// ---- Camera-step lines ----

TEST(DialogueCameraStep, TheLineWaitsForItsStepThenCutsAndShowsOnlyTheFirstTimeAfterALoad) {
    DialogueWorld w;
    w.panel->is2PersonConversation = true;
    w.panel->isOneTake = false;
    auto* step = GameObject::Find("Camera Step")->GetComponent<game::CameraEvent>();
    w.panel->cameraEvent = step;
    w.Play(w.Conversation({{"Zedid", "زدید:آن‌جا را ببین", WithCameraStep()},
                           {"Diroz", "دیروز:دیدم"},
                           {"Zedid", "زدید:باز هم", WithCameraStep()}}));
    // The index moves on when the line is taken, before its text is shown, so here it says only
    // that the step has begun.
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    EXPECT_EQ(step->eventState, game::SequentialEvent::State::started);
    // The panel lends the step its cinematic camera, so the step moves the camera the player is
    // looking through.
    EXPECT_EQ(step->_camera.get(), &w.cinematic->transform());
    EXPECT_EQ(w.text().text, "");
    EXPECT_FALSE(w.panel->dialogueBG1->enabled());
    EXPECT_FALSE(w.panel->dialogueBG2->enabled());
    EXPECT_FALSE(w.mainCamera->GetComponent<game::CameraController>()->enabled());
    // Taps and fade-in events wait for the step.
    w.Continue();
    w.panel->ShowLineText();
    // Either call would have taken the index to 2 and lost the waiting line.
    EXPECT_EQ(w.panel->currentIndex, 1);
    w.StepSeconds(0.5);
    EXPECT_GT(w.cinematic->transform().position().x, 0);

    ASSERT_TRUE(w.RunUntil([&] { return step->eventState == game::SequentialEvent::State::finished; }, 2));
    EXPECT_EQ(w.cinematic->transform().position(), Vector3(10, 3, -10));
    // Still waiting during the second after the step.
    w.StepSeconds(0.9);
    // A tap during the pause must be ignored too. The pause lasts one second: nothing shows at
    // 0.9, and the line is there at 1.05.
    w.Continue();
    EXPECT_EQ(w.text().text, "");
    w.StepSeconds(0.15);
    EXPECT_EQ(w.cinematic->transform().position(), Vector3(-2, 1.5f, -10)) << "cut back to the speaker";
    // Searched for and not compared whole, since the shown text also carries the name and its
    // tags.
    EXPECT_NE(w.text().text.find("آن‌جا را ببین"), std::string::npos);
    EXPECT_TRUE(w.panel->dialogueBG1->enabled());
    EXPECT_TRUE(w.panel->dialogueBG2->enabled());

    // The step is not reset: the next line asking for it shows at once.
    for (int index : {2, 3}) {
        w.Continue();
        w.Continue();
        ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == index; }, 1));
    }
    // The third line asks for a step as well. Its text being there as soon as its index is reached
    // shows that it did not wait, since a waiting line leaves the text empty.
    EXPECT_NE(w.text().text.find("باز هم"), std::string::npos);
}

// ---- Bad authored data ----

TEST(DialogueBadInput, APanelMissingARequiredLinkEndsAtOnceSayingWhich) {
    // Each entry pairs a link's name, as the log must give it, with a function that clears it.
    const std::vector<std::pair<const char*, void (*)(game::DialogueInteractionController&)>> cases = {
        {"dialogueText", [](game::DialogueInteractionController& p) { p.dialogueText = nullptr; }},
        {"textAnim", [](game::DialogueInteractionController& p) { p.textAnim = nullptr; }},
        {"dialogueMusic", [](game::DialogueInteractionController& p) { p.dialogueMusic = nullptr; }},
        {"dialogueBG1", [](game::DialogueInteractionController& p) { p.dialogueBG1 = nullptr; }},
        {"dialogueBG2", [](game::DialogueInteractionController& p) { p.dialogueBG2 = nullptr; }},
        {"dialogueLineSFX2", [](game::DialogueInteractionController& p) { p.dialogueLineSFX2 = nullptr; }},
        {"conversation", [](game::DialogueInteractionController& p) { p.conversation = nullptr; }},
    };
    for (const auto& [link, unlink] : cases) {
        SCOPED_TRACE(link);
        DialogueWorld w;
        w.Spawn("CommonCanvas");
        BusRecord bus;
        // The conversation is set by hand and the panel enabled later, so that the link can be
        // cleared in between, the conversation's own included.
        w.panel->conversation = w.Conversation({{"Zedid", "زدید:سلام"}});
        unlink(*w.panel);
        w.panel->gameObject().SetActive(true);
        EXPECT_TRUE(w.SawLog(std::string("no ") + link + "; the dialogue ends at once"));
        EXPECT_TRUE(w.panel->hasDialogueFinished);
        EXPECT_FALSE(w.panel->gameObject().activeSelf());
        // Only the closing events are raised, because the panel ends before its start has raised
        // any. They still matter: a trigger may have put the game in the modal state already.
        EXPECT_EQ(bus.seen, (std::vector<std::string>{"modal off", "HUD shown"}));
    }
}

TEST(DialogueBadInput, ATwoPersonConversationWithoutItsCameraUsesTheMainOne) {
    DialogueWorld w;
    w.panel->is2PersonConversation = true;
    w.panel->isOneTake = false;
    w.panel->cinematicCam = nullptr;
    w.Play(w.Conversation({{"Diroz", "دیروز:یک"}}));
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    EXPECT_TRUE(w.SawLog("without cinematicCam"));
    EXPECT_TRUE(w.mainCamera->gameObject().activeSelf());
    w.StepSeconds(0.5);
    // The main camera cuts to the stranger's x, and its controller has to stay off or it would
    // pull the camera away.
    EXPECT_EQ(w.mainCamera->transform().position().x, 4) << "its follow camera holds off meanwhile";
    // One tap is enough. Of the line's 9 characters 6 show at once, so even one per step types it
    // out in 0.3 of the 0.5 seconds.
    w.Continue();
    EXPECT_TRUE(w.panel->hasDialogueFinished);
    EXPECT_TRUE(w.mainCamera->gameObject().activeSelf());
    EXPECT_TRUE(w.mainCamera->GetComponent<game::CameraController>()->enabled());
}

TEST(DialogueBadInput, AStepIndexOutsideTheFlagsReadsClearAndIsNotSet) {
    DialogueWorld w;
    // There are 200 flags, 0 to 199, so this is the first index past the end.
    w.panel->gameDataStepIndex = 200;
    w.Play(w.Conversation({{"Zedid", "زدید:سلام"}}));
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    w.Continue();
    w.Continue();
    EXPECT_TRUE(w.panel->hasDialogueFinished);
    // The end must not grow the list to make room for the flag.
    EXPECT_EQ(w.data->steps.size(), 200u);
    EXPECT_GE(w.CountLog("step index 200 is outside"), 1);
}

TEST(DialogueBadInput, ALineWithoutASpeakerShowsItsTextAndMovesNoCamera) {
    DialogueWorld w;
    w.panel->is2PersonConversation = true;
    w.panel->isOneTake = false;
    w.Play(w.Conversation({{"", "کسی:سلام"}}));
    ASSERT_TRUE(w.RunUntil([&] { return w.panel->currentIndex == 1; }, 1));
    EXPECT_EQ(w.text().text, "<b>کسی</b>\n\nسلام");
    // Without a speaker there is no target, so the camera keeps its starting place even in a
    // two-person conversation.
    EXPECT_EQ(w.cinematic->transform().position(), Vector3(0, 1.5f, -10));
    EXPECT_TRUE(w.SawLog("has no speaker"));
}

// ---- The typewriter bench ----

TEST(TypewriterBench, HiddenWhenMadeSTypesInALoopFStopsAndShowsAll) {
    DialogueWorld w;
    GameObject* object = GameObject::Create("Bench");
    // Kept inactive while it is built, so that the bench wakes only after its text and settings
    // are in place.
    object->SetActive(false);
    object->transform().SetParent(&GameObject::Find("Main Canvas")->transform(), false);
    object->AddComponent<RectTransform>();
    auto* text = object->AddComponent<Text>();
    text->SetText("یک دو");  // 5 characters
    auto* bench = object->AddComponent<game::TypewriteEffect>();
    bench->characterSpeed = 2;
    bench->timeBetween = 0.1f;
    object->SetActive(true);
    EXPECT_EQ(text->maxVisibleCharacters, 0);

    w.HoldKey(Key::S);
    // One step with the key down lets the bench see the press. It is then let go so that the press
    // is not read again.
    w.Step();
    w.ReleaseKey(Key::S);
    std::vector<int> seen;
    for (int step = 0; step < 5; ++step) {
        seen.push_back(text->maxVisibleCharacters);
        w.StepSeconds(0.1);
    }
    // Two characters each tenth: 6 passes the 5 in the text, and the step after that goes back to
    // 0.
    EXPECT_EQ(seen, (std::vector<int>{0, 2, 4, 6, 0})) << "the whole text shows, then it starts over";

    w.HoldKey(Key::F);
    w.Step();
    w.ReleaseKey(Key::F);
    EXPECT_EQ(text->maxVisibleCharacters, 5);
    w.StepSeconds(0.5);
    // Half a second is five typing steps, so a loop still running would have changed the count.
    EXPECT_EQ(text->maxVisibleCharacters, 5);
}

}  // namespace
