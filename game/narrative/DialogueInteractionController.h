#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/task/Routine.h"
#include "engine/task/RoutineHandle.h"
#include "game/narrative/ConversationObject.h"
#include "game/narrative/DialogueLine.h"
#include "game/narrative/IDialoguePanel.h"
#include "game/narrative/Line.h"

namespace engine {
class Animator;
class AudioSource;
class Button;
class Camera;
class Image;
class Text;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraEvent;
class NPCFollowController;
class PlayAsNPCController;
class PlayerController;
class PostInteractionEventBase;

// The dialogue panel, a UI panel of the scene canvas. Activating its object
// plays the conversation in `conversation`: lines appear one at a time,
// typed out; a two-person conversation switches to a cinematic camera that
// glides or cuts to whoever speaks; a line may animate its speaker, play a
// sound and run the panel's camera step before its text. The continue
// control completes a line still being typed, or moves on; after the last
// line the dialogue ends: the modal state is cleared, the HUD shown, the
// camera given back, the step flag may be set and an end script may run,
// and the panel deactivates itself.
//
// A story script plays a conversation on a panel and waits for it:
//
//     panel->conversation = talk;     // optional: postAction + finishByPostAction
//     panel->gameObject().SetActive(true);
//     bool ended = co_await WaitForDialogue(panel);
//
// A panel plays its conversation once: `currentIndex` and
// `hasDialogueFinished` are cleared only by ResetDialogue. A panel skipped
// because its step flag is set closes at once without raising
// `hasDialogueFinished`.
class DialogueInteractionController : public IDialoguePanel {
public:
    using DialogueLine = game::DialogueLine;

    // Use the cinematic camera and move it to whoever speaks.
    bool is2PersonConversation = false;
    // The other speaker: the camera's target when that speaker talks.
    engine::Ref<engine::Transform> _2ndPersonTransform;
    // The other speaker's animator (lines that animate the other speaker).
    engine::Ref<engine::Animator> _2ndPersonAnimator;
    // The other speaker is the follower companion: missing npcfollow,
    // _2ndPersonTransform and _2ndPersonAnimator are filled from the
    // scene's follower when the panel is enabled.
    bool is2ndPersonNPC = false;
    // The follower companion.
    engine::Ref<NPCFollowController> npcfollow;
    // The camera's target for the other speaker takes that speaker's y;
    // otherwise the camera keeps its own y.
    bool useCameraYPosition = false;
    // While the other speaker talks, the cinematic camera's x follows that
    // speaker every frame.
    bool follow2Person = false;
    // The hero's camera target comes from playerTransform instead of the hero.
    bool forceUsePlayerTransform = false;
    // At the end of a two-person conversation, back to the main camera.
    bool changeCameraToMain = true;
    engine::Ref<engine::Transform> playerTransform;
    // The two-person camera; the main camera stands in when it is missing.
    engine::Ref<engine::Camera> cinematicCam;
    // The camera step that lines with hasCameraMovement run (optional).
    engine::Ref<CameraEvent> cameraEvent;
    // What the next activation plays; required.
    engine::AssetRef<ConversationObject> conversation;
    // Not used.
    engine::Ref<engine::Image> characterIcon;
    // The line text (right to left, rich text, a visible-character count); required.
    engine::Ref<engine::Text> dialogueText;
    // Run-time: the working copy of the conversation's lines, made at each start.
    std::vector<Line> lines;
    // Run postAction at the end.
    bool finishByPostAction = false;
    engine::Ref<PostInteractionEventBase> postAction;
    // The text panel's animator: its trigger "FadeIn" plays the fade-in,
    // whose animation event calls ShowLineText; required.
    engine::Ref<engine::Animator> textAnim;
    // Index into GameData.steps (0..199).
    int gameDataStepIndex = 0;
    // Set that step flag at the end.
    bool saveStepIndex = true;
    // Skip the dialogue when that step flag is set already.
    bool useStepIndex = true;
    // Clear the modal state and show the HUD at the end.
    bool turnOnUIEvents = true;
    // Run-time: lines shown so far (1 while the first line shows).
    int currentIndex = 0;
    // Run-time: the dialogue has ended.
    bool hasDialogueFinished = false;
    // True: the camera glides to a new speaker; false: it cuts.
    bool isOneTake = true;
    // Pause sceneBGMAudioSource during the dialogue.
    bool disableSceneBGM = false;
    engine::Ref<engine::AudioSource> sceneBGMAudioSource;
    // Template of the dialogue music: copied and played at each start; required.
    engine::Ref<engine::AudioSource> dialogueMusic;
    // Played by PlayDialogueLineSFX.
    engine::Ref<engine::AudioSource> dialogueLineSFX;
    // Plays a line's own clip; required.
    engine::Ref<engine::AudioSource> dialogueLineSFX2;
    // The text backgrounds, hidden while a camera step runs; required.
    engine::Ref<engine::Image> dialogueBG1;
    engine::Ref<engine::Image> dialogueBG2;
    // Run-time: the main camera, found when enabled.
    engine::Ref<engine::Camera> main;
    // Run-time: the hero's camera target position, taken when enabled.
    engine::Vector3 playerPos;
    // Run-time: the hero found when enabled.
    engine::Ref<PlayerController> player;
    // Run-time: the played companion (PlayAsNPCController), found when
    // enabled in a scene without the hero.
    engine::Ref<PlayAsNPCController> npcPlayer;
    // Run-time: English name of the speaker of the line shown last.
    std::string currentCharacterName;
    // Run-time: the bool parameter the hero holds for the current line.
    std::string currentAnimationParameter;
    // The continue control.
    engine::Ref<engine::Button> button;
    // The end does not give the hero back.
    bool isForCutscene = false;
    // Characters added per typewriter step; GameData.characterPerFrameDialogue
    // replaces it when the panel is enabled (below 1 reads as 1).
    int characterPerFrameSpeed = 2;
    // Run-time: a camera glide is running.
    bool isLerping = false;
    // Run-time: the current line is fully shown.
    bool lineTypeWriteCompleted = true;
    // Run-time: the cinematic camera's y when the conversation started.
    float defaultCameraYPos = 0;

    // ---- Operations ----

    // The continue action (the continue control, the panel itself for the
    // first line, the automatic lines, story scripts): completes a line
    // still being typed, else asks for the next line, else ends the dialogue.
    void OnContinueDialogue();
    // Shows the next line; called by the fade-in's animation event only.
    void ShowLineText();
    // A line is left to show: currentIndex < count of lines.
    bool HasNextLine() const;
    // The end: UI and camera back, step flag, hasDialogueFinished, the end
    // script, and the panel deactivates itself.
    void OnDialogueFinished();
    // Prepares the panel for another conversation.
    void ResetDialogue();
    // Start or stop the end countdown (4 s of frame time, then the end);
    // bound to the panel's pointer events; nothing on a mobile device.
    void StartCount();
    void StopCount();
    // Plays dialogueLineSFX when the continue control is set.
    void PlayDialogueLineSFX();
    bool hasLineTypeWriteCompleted() const { return lineTypeWriteCompleted; }

    bool HasDialogueFinished() const override { return hasDialogueFinished; }

    // Activation of the panel's object starts the dialogue.
    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<DialogueInteractionController>& t);

private:
    // The hero or the played companion: the speaker of lines for "Zedid"
    // (or her character) and the one whose controller a line animation stops.
    engine::Component* HeroController() const;
    engine::Animator* HeroAnimator() const;
    // "Zedid" with the hero, her character's English name with the companion.
    std::string HeroName() const;
    bool IsHeroSpeaker(const Character& speaker) const;
    // The hero or companion whose controller a line animation switched off
    // gets it back, standing idle.
    void GiveHeroBack();
    void AnimateSpeaker(const DialogueLine& line);

    // Required links; a missing one is logged.
    bool HasRequiredLinks() const;
    void StretchButtonToRootCorner();
    void StartConversation();

    // Line text and typing.
    void ShowLine(const DialogueLine& line);
    void StopTypewriter();
    void ShowAllCharacters();
    engine::Routine TypeWriter(int speed, float stepTime, int start);
    // A camera step runs (or its line's text still waits for it): taps and
    // fade-in events are ignored meanwhile.
    bool CameraStepHolds() const;
    engine::Routine DelayedText(DialogueLine line);

    // Speaker camera.
    engine::Camera* SpeakerCamera();
    engine::Vector3 CameraTargetFor(const Character& speaker, const engine::Camera& camera) const;
    void MoveCameraTo(const Character& speaker);
    void CutTo(const Character& speaker);
    engine::Routine Glide(engine::Vector3 target);
    void PlayCameraMoveSound();

    engine::Routine CountDown();
    bool IsRunning(engine::RoutineHandle handle) const;

    engine::RoutineHandle glide_;
    engine::RoutineHandle typeWriterEffect_;
    engine::RoutineHandle delayedText_;
    engine::RoutineHandle countdown_;
};

}  // namespace game
