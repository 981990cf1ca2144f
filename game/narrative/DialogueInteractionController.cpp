/*
 * Plays a conversation line by line on a panel, from enabling to the end that switches the object
 * off. Enabling gathers cameras, hero and settings, then StartConversation copies the lines and
 * makes the first OnContinueDialogue call. From there a continue completes the line being typed,
 * asks for the next through the FadeIn trigger, or ends the dialogue; ShowLineText takes the line
 * at currentIndex and ShowLine types it out. A line may first run a camera step, which holds
 * further input until DelayedText shows the line. OnDialogueFinished hands back HUD, cameras,
 * music and hero.
 */
#include "game/narrative/DialogueInteractionController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/Instantiate.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/task/RoutineScheduler.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/narrative/CameraEvent.h"
#include "game/narrative/DialogueMusicController.h"
#include "game/player/CameraController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {
// Seconds between two typewriter steps.
constexpr float kTypewriterStep = 0.1f;
// Seconds of frame time the end countdown runs.
constexpr float kCountdownSeconds = 4;
// Seconds between the end of a line's camera step and its text.
constexpr float kDelayAfterCameraStep = 1;
// A glide ends within this of the target's x, without snapping; each
// frame it covers this share of the remaining way.
constexpr float kGlideArrived = 0.2f;
constexpr float kGlideShare = 0.1f;
// The speaker who is the hero, by English name.
constexpr const char* kHeroName = "Zedid";
// The shared HUD's object, present in every played scene.
constexpr const char* kSharedHudName = "CommonCanvas(Clone)";
constexpr const char* kMusicCopyName = "Auto-Generated Dialogue Music";

const Character* CompanionCharacter(const PlayAsNPCController* companion) {
    return companion ? companion->character.get() : nullptr;
}
}  // namespace

// ---- Start ----

void DialogueInteractionController::OnEnable() {
    if (button) StretchButtonToRootCorner();

    main = engine::Camera::Main();
    GameData* data = GameData::GetInstance();
    // At 0 the typewriter's count would never grow, so a setting below 1 is raised to 1.
    characterPerFrameSpeed = std::max(1, data->characterPerFrameDialogue);
    if (engine::Text* text = dialogueText.get()) text->fontSize = static_cast<float>(data->dialogueLineFontSize);

    // The companion is looked for only when the scene has no PlayerController. playerPos is a
    // snapshot: hero shots aim at where the hero stood now, even if the hero moves later.
    if (PlayerController* hero = engine::FindFirst<PlayerController>()) {
        playerPos = hero->transform().position();
        player = hero;
    } else if (PlayAsNPCController* companion = engine::FindFirst<PlayAsNPCController>()) {
        playerPos = companion->transform().position();
        npcPlayer = companion;
    }

    // Only links left empty are filled from the follower; authored ones win.
    if (is2ndPersonNPC) {
        if (NPCFollowController* follower = NPCFollowController::FindInScene()) {
            if (!npcfollow) npcfollow = follower;
            if (!_2ndPersonTransform) _2ndPersonTransform = &follower->transform();
            if (!_2ndPersonAnimator)
                _2ndPersonAnimator = follower->gameObject().GetComponentInChildren<engine::Animator>();
        }
    }

    // Comes after the hero search so that the authored place replaces the hero's position as the
    // camera's target.
    if (forceUsePlayerTransform) {
        if (engine::Transform* at = playerTransform.get()) playerPos = at->position();
    }

    // A played dialogue is not played again; whoever waits on this panel
    // must not start it once its flag is set (it raises no end).
    if (useStepIndex && PostInteractionEventBase::ReadStep(gameDataStepIndex)) {
        gameObject().SetActive(false);
        return;
    }
    StartConversation();
}

void DialogueInteractionController::StartConversation() {
    // A panel that cannot play ends as the end does, so a script waiting on
    // it goes on.
    if (!HasRequiredLinks()) {
        OnDialogueFinished();
        return;
    }

    if (engine::GameObject::Find(kSharedHudName)) {
        GameEventManager::OnCommonCanvasDisable();
        GameEventManager::OnIsOnCanvas();
    }

    if (is2PersonConversation) {
        if (!cinematicCam) {
            engine::Log::Warning("DialogueInteractionController on ", gameObject().name,
                                 ": a two-person conversation without cinematicCam; the main camera stands in");
            cinematicCam = main;
            // The follow camera would pull it back to the hero; the end enables it again.
            if (engine::Camera* mainCamera = main.get())
                if (auto* follow = mainCamera->GetComponent<CameraController>()) follow->SetEnabled(false);
        }
        if (!_2ndPersonTransform)
            engine::Log::Warning("DialogueInteractionController on ", gameObject().name,
                                 ": a two-person conversation without _2ndPersonTransform; the camera stays "
                                 "where it is for the other speaker");
        if (!GetComponent<engine::AudioSource>())
            engine::Log::Warning("DialogueInteractionController on ", gameObject().name,
                                 ": no sound source on the panel for the camera-move sound");
        engine::Camera* cinematic = cinematicCam.get();
        engine::Camera* mainCamera = main.get();
        if (mainCamera && mainCamera != cinematic) mainCamera->gameObject().SetActive(false);
        if (cinematic) {
            // Recorded before any line moves the camera: hero shots use this height, and the end
            // can put the camera back to it.
            defaultCameraYPos = cinematic->transform().position().y;
            cinematic->gameObject().SetActive(true);
        }
    }

    // A copy: ResetDialogue clears it without touching the conversation asset.
    lines = conversation->lines;

    if (disableSceneBGM) {
        if (engine::AudioSource* bgm = sceneBGMAudioSource.get()) bgm->Pause();
    }

    // The copy lives beside the panel, not under it, so its fade outlives the panel.
    engine::GameObject* music = engine::Instantiate(dialogueMusic->gameObject());
    music->name = kMusicCopyName;
    music->SetActive(true);
    if (auto* source = music->GetComponent<engine::AudioSource>()) source->Play();
    music->AddComponent<DialogueMusicController>()->dialogue = this;

    // The first line takes the same road as a tap: with lineTypeWriteCompleted set this triggers
    // FadeIn, and a conversation with no lines ends at once.
    OnContinueDialogue();
}

bool DialogueInteractionController::HasRequiredLinks() const {
    const char* missing = !conversation     ? "conversation"
                          : !dialogueText     ? "dialogueText"
                          : !textAnim         ? "textAnim"
                          : !dialogueMusic    ? "dialogueMusic"
                          : !dialogueBG1      ? "dialogueBG1"
                          : !dialogueBG2      ? "dialogueBG2"
                          : !dialogueLineSFX2 ? "dialogueLineSFX2"
                                              : nullptr;
    if (!missing) return true;
    engine::Log::Warning("DialogueInteractionController on ", gameObject().name, ": no ", missing,
                         "; the dialogue ends at once");
    return false;
}

namespace {
// Moves `rect` under `parent` keeping its rectangle on screen: its anchors
// stay, its size and anchored position are worked out again for the new
// parent (a stretched element would otherwise take the new parent's size).
void ReparentKeepingPlace(engine::RectTransform& rect, engine::Transform* parent) {
    // Corner 0 is the lower left and corner 2 the upper right. They are taken in world space
    // before the move, then read in the new parent's space.
    const auto corners = rect.GetWorldCorners();
    rect.SetParent(parent, true);
    const auto* area = dynamic_cast<const engine::RectTransform*>(parent);
    if (!area) return;
    const engine::Vector3 low = area->InverseTransformPoint(corners[0]);
    const engine::Vector3 high = area->InverseTransformPoint(corners[2]);
    const engine::Rect r = area->rect();
    // One axis as an example: a parent from -100 to 100 with anchors 0 and 1, and corners at -80
    // and 60, gives offsets 20 and -40, so the size is -60 (140 wide in a parent of 200). With
    // pivot 0.5 the anchored position is 20 - 30 = -10.
    const engine::Vector2 anchorLow{r.x + r.width * rect.anchorMin().x, r.y + r.height * rect.anchorMin().y};
    const engine::Vector2 anchorHigh{r.x + r.width * rect.anchorMax().x, r.y + r.height * rect.anchorMax().y};
    const engine::Vector2 offsetMin{low.x - anchorLow.x, low.y - anchorLow.y};
    const engine::Vector2 offsetMax{high.x - anchorHigh.x, high.y - anchorHigh.y};
    const engine::Vector2 size{offsetMax.x - offsetMin.x, offsetMax.y - offsetMin.y};
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition({offsetMin.x + size.x * rect.pivot().x, offsetMin.y + size.y * rect.pivot().y});
}
}  // namespace

void DialogueInteractionController::StretchButtonToRootCorner() {
    auto* rect = dynamic_cast<engine::RectTransform*>(&button->transform());
    if (!rect) return;
    engine::Transform* parent = rect->parent();
    // Under the root, its upper-right corner goes onto its anchor point in
    // the root's rectangle (the canvas's corner for a stretched control),
    // whatever the size of the panel it sits in; its lower-left corner stays.
    ReparentKeepingPlace(*rect, &transform().root());
    const engine::Vector2 size = rect->sizeDelta();
    const engine::Vector2 pivot = rect->pivot();
    const engine::Vector2 anchored = rect->anchoredPosition();
    // On one axis, size 100, pivot 0.5 and position 30 put the upper edge 80 past its anchor and
    // the lower edge at -20. The new size 20 and position -10 bring the upper edge onto the anchor
    // and keep the lower one at -20.
    const engine::Vector2 offsetMax{anchored.x + size.x * (1 - pivot.x), anchored.y + size.y * (1 - pivot.y)};
    rect->SetSizeDelta({size.x - offsetMax.x, size.y - offsetMax.y});
    rect->SetAnchoredPosition({anchored.x - offsetMax.x * pivot.x, anchored.y - offsetMax.y * pivot.y});
    ReparentKeepingPlace(*rect, parent);
}

// ---- Continue and lines ----

bool DialogueInteractionController::CameraStepHolds() const {
    const CameraEvent* step = cameraEvent.get();
    // Both tests are needed: after the step finishes, DelayedText still waits a second before it
    // shows the line, and a tap in that gap must not skip ahead.
    return (step && step->eventState == SequentialEvent::State::started) || IsRunning(delayedText_);
}

void DialogueInteractionController::OnContinueDialogue() {
    if (CameraStepHolds()) return;
    if (!HasNextLine()) {
        // With no line left the hero is freed at the first tap, even while the last line is still
        // being typed; the end's own call then finds the controller enabled and does nothing.
        GiveHeroBack();
        if (lineTypeWriteCompleted) {
            OnDialogueFinished();
            return;
        }
    } else if (lineTypeWriteCompleted) {
        // Only the trigger is set here; currentIndex stays until ShowLineText runs, so further
        // taps before that just set it again.
        if (engine::Animator* anim = textAnim.get()) anim->SetTrigger("FadeIn");
        return;
    }
    // The line is still being typed: show all of it.
    StopTypewriter();
    ShowAllCharacters();
    lineTypeWriteCompleted = true;
}

bool DialogueInteractionController::HasNextLine() const {
    // currentIndex names the next line, not the one on screen: after the third of three lines it
    // is 3 and nothing is left.
    return currentIndex >= 0 && static_cast<std::size_t>(currentIndex) < lines.size();
}

void DialogueInteractionController::ShowLineText() {
    if (CameraStepHolds()) return;
    if (!HasNextLine()) {
        engine::Log::Warning("DialogueInteractionController on ", gameObject().name,
                             ": ShowLineText with no line left; nothing shown");
        return;
    }
    const DialogueLine line(lines[static_cast<std::size_t>(currentIndex)]);
    if (engine::Animator* anim = textAnim.get()) anim->SetTrigger("FadeIn");
    // Raised before the line is shown, so from here on a value of 1 means the first line, and the
    // warning numbers lines from 1.
    ++currentIndex;

    const Character* speaker = line.currentCharacter.get();
    if (!speaker)
        engine::Log::Warning("DialogueInteractionController on ", gameObject().name, ": line ", currentIndex,
                             " has no speaker; it shows without a name colour and moves no camera");
    if (speaker && currentIndex == 1) currentCharacterName = speaker->fullNameEN;
    if (speaker && is2PersonConversation && (currentIndex == 1 || speaker->fullNameEN != currentCharacterName))
        MoveCameraTo(*speaker);

    if (line.hasAnimationEvent) AnimateSpeaker(line);

    if (line.hasSFXEvent && line.clip) {
        if (engine::AudioSource* source = dialogueLineSFX2.get()) {
            source->clip = line.clip;
            source->Play();
        }
    }

    engine::Text* text = dialogueText.get();
    if (line.hasCameraMovement) {
        if (CameraEvent* step = cameraEvent.get()) {
            if (engine::Camera* mainCamera = main.get())
                if (auto* follow = mainCamera->GetComponent<CameraController>()) follow->SetEnabled(false);
            // The step is never reset here, so after a load only the first
            // line that asks for it moves the camera; later ones show at once.
            const bool fresh = step->eventState == SequentialEvent::State::created;
            // DelayedText shows the line once the step is over; a step that had already run gets
            // no such routine, and the code below shows the line directly.
            if (fresh) delayedText_ = StartRoutine(DelayedText(line));
            engine::Camera* moved = cinematicCam ? cinematicCam.get() : main.get();
            // The step drives the cinematic camera when there is one, otherwise the main camera.
            step->_camera = moved ? &moved->transform() : nullptr;
            step->Execute();
            if (text) text->SetText("");
            // Still moving: DelayedText now owns the line, and showing it here too would type it
            // twice.
            if (step->eventState == SequentialEvent::State::started) return;
            // A step that finished inside Execute leaves nothing to wait
            // for: the line shows now, once.
            StopRoutine(delayedText_);
        }
    }
    if (text) text->SetText("");
    ShowLine(line);
}

void DialogueInteractionController::ShowLine(const DialogueLine& line) {
    engine::Image* bg1 = dialogueBG1.get();
    // DelayedText may have hidden both backgrounds for a camera step; they come back with the
    // text.
    if (bg1 && !bg1->enabled()) {
        bg1->SetEnabled(true);
        if (engine::Image* bg2 = dialogueBG2.get()) bg2->SetEnabled(true);
    }
    const DialogueLine::Shown shown = line.Format();
    if (engine::Text* text = dialogueText.get()) {
        // The limit is set before the text, so the new line does not appear whole for a moment. It
        // starts at firstVisible, the same number the typewriter starts from.
        text->maxVisibleCharacters = shown.firstVisible;
        text->SetText(shown.text);
    }
    if (const Character* speaker = line.currentCharacter.get()) currentCharacterName = speaker->fullNameEN;
    if (engine::Animator* anim = textAnim.get()) anim->ResetTrigger("FadeIn");
    // A typewriter still running would mark this line complete at its last step.
    StopTypewriter();
    typeWriterEffect_ = StartRoutine(TypeWriter(characterPerFrameSpeed, kTypewriterStep, shown.firstVisible));
}

// Raises the visible count by speed at every step. With 10 characters, speed 4 and start 0 it
// shows 0, 4, 8 and then 12; the third wait ends with i at 12, which marks the line complete, and
// the routine returns one step later, when 10 < 12.
engine::Routine DialogueInteractionController::TypeWriter(int speed, float stepTime, int start) {
    int count = 0;
    if (engine::Text* text = dialogueText.get()) {
        // The text was set just before; the layout is forced so that the count is that of the new
        // line.
        text->ForceLayout();
        count = text->characterCount();
    }
    int i = start;
    int shown = 0;
    lineTypeWriteCompleted = false;
    // The count only grows, so the loop ends a step after it passes the
    // line's length.
    for (;;) {
        if (count < shown) co_return;
        shown = i;
        if (engine::Text* text = dialogueText.get()) text->maxVisibleCharacters = i;
        i += speed;
        co_await engine::WaitSeconds(stepTime);
        lineTypeWriteCompleted = i >= count;
    }
}

void DialogueInteractionController::StopTypewriter() { StopRoutine(typeWriterEffect_); }

void DialogueInteractionController::ShowAllCharacters() {
    if (engine::Text* text = dialogueText.get()) text->maxVisibleCharacters = text->characterCount();
}

// The line is taken by value: the routine outlives the ShowLineText call that owns the original.
engine::Routine DialogueInteractionController::DelayedText(DialogueLine line) {
    if (engine::Image* bg = dialogueBG1.get()) bg->SetEnabled(false);
    if (engine::Image* bg = dialogueBG2.get()) bg->SetEnabled(false);
    // A camera step always finishes: its routine counts it finished even
    // when stopped, and a step that is gone is not waited for.
    for (;;) {
        const CameraEvent* step = cameraEvent.get();
        if (!step || step->eventState == SequentialEvent::State::finished) break;
        co_await engine::NextFrame();
    }
    co_await engine::WaitSeconds(kDelayAfterCameraStep);
    if (const Character* speaker = line.currentCharacter.get()) CutTo(*speaker);
    ShowLine(line);
}

// ---- The hero and the other speaker ----

engine::Component* DialogueInteractionController::HeroController() const {
    // The player wins over the companion when both links are set; HeroAnimator and HeroName keep
    // the same order.
    if (PlayerController* hero = player.get()) return hero;
    return npcPlayer.get();
}

engine::Animator* DialogueInteractionController::HeroAnimator() const {
    if (PlayerController* hero = player.get()) return hero->anim.get();
    PlayAsNPCController* companion = npcPlayer.get();
    if (!companion) return nullptr;
    if (engine::Animator* anim = companion->anim.get()) return anim;
    return companion->gameObject().GetComponentInChildren<engine::Animator>();
}

std::string DialogueInteractionController::HeroName() const {
    if (player) return kHeroName;
    if (const Character* her = CompanionCharacter(npcPlayer.get())) return her->fullNameEN;
    return {};
}

// Speakers are matched by English name. The player counts as the fixed hero name, the companion as
// the name of its character; with neither present, no speaker is the hero.
bool DialogueInteractionController::IsHeroSpeaker(const Character& speaker) const {
    if (player && speaker.fullNameEN == kHeroName) return true;
    const Character* her = CompanionCharacter(npcPlayer.get());
    return her && speaker.fullNameEN == her->fullNameEN;
}

// Undoes AnimateSpeaker for the hero, taking a disabled controller as the sign that there is
// something to undo. A second call, or one while the hero already has control, returns early. In a
// cutscene the controller is left as it is.
void DialogueInteractionController::GiveHeroBack() {
    if (isForCutscene) return;
    engine::Component* controller = nullptr;
    if (player && !player->enabled())
        controller = player.get();
    else if (npcPlayer && !npcPlayer->enabled())
        controller = npcPlayer.get();
    if (!controller) return;
    if (engine::Animator* anim = HeroAnimator()) {
        if (!currentAnimationParameter.empty()) anim->SetBool(currentAnimationParameter, false);
        anim->SetBool("CutsceneGesture", false);
        anim->SetBool("Idle", true);
    }
    controller->SetEnabled(true);
}

// Sets the animation a line asks for. The other speaker gets a trigger or a bool as isTrigger
// says; for the hero it is a bool whatever isTrigger says, remembered in currentAnimationParameter
// so that the hero's next animated line or GiveHeroBack can clear it.
void DialogueInteractionController::AnimateSpeaker(const DialogueLine& line) {
    if (line.isFor2ndPerson) {
        engine::Animator* other = _2ndPersonAnimator.get();
        if (!other) {
            engine::Log::Warning("DialogueInteractionController on ", gameObject().name,
                                 ": no _2ndPersonAnimator for the line animation ", line.animationParameter);
            return;
        }
        if (line.isTrigger)
            other->SetTrigger(line.animationParameter);
        else
            other->SetBool(line.animationParameter, true);
        return;
    }
    engine::Component* controller = HeroController();
    if (!controller) return;
    engine::Animator* anim = HeroAnimator();
    if (anim && !currentAnimationParameter.empty()) anim->SetBool(currentAnimationParameter, false);
    controller->SetEnabled(false);
    if (!anim) return;
    anim->SetBool("Idle", false);
    anim->SetBool("CutsceneGesture", true);
    if (!line.animationParameter.empty()) {
        currentAnimationParameter = line.animationParameter;
        anim->SetBool(currentAnimationParameter, true);
    }
}

// ---- Speaker camera ----

engine::Camera* DialogueInteractionController::SpeakerCamera() {
    // The fallback is stored, since Glide and OnFrame read cinematicCam directly.
    if (!cinematicCam) cinematicCam = main;
    return cinematicCam.get();
}

engine::Vector3 DialogueInteractionController::CameraTargetFor(const Character& speaker,
                                                              const engine::Camera& camera) const {
    const engine::Vector3 at = camera.transform().position();
    // With the camera at (2, 5, -10), start height 5, hero x 1 and the other speaker at (8, 3, 0),
    // the hero gives (1, 5, -10) and the other (8, 5, -10), or (8, 3, -10) with
    // useCameraYPosition. The camera's depth is kept in each case.
    if (IsHeroSpeaker(speaker)) return {playerPos.x, defaultCameraYPos, at.z};
    const engine::Transform* other = _2ndPersonTransform.get();
    if (!other) return at;
    const engine::Vector3 there = other->position();
    return {there.x, useCameraYPosition ? there.y : at.y, at.z};
}

void DialogueInteractionController::MoveCameraTo(const Character& speaker) {
    if (!isOneTake) {
        CutTo(speaker);
        return;
    }
    engine::Camera* camera = SpeakerCamera();
    if (!camera) return;
    // A new speaker in the middle of a glide: the camera jumps to them.
    if (IsRunning(glide_)) {
        StopRoutine(glide_);
        camera->transform().SetPosition(CameraTargetFor(speaker, *camera));
        // The stopped glide no longer reaches its own last line, so the flag is cleared here.
        isLerping = false;
        return;
    }
    // The target is worked out once, so a glide heads for where the speaker stood when it began.
    glide_ = StartRoutine(Glide(CameraTargetFor(speaker, *camera)));
}

void DialogueInteractionController::CutTo(const Character& speaker) {
    engine::Camera* camera = SpeakerCamera();
    if (!camera) return;
    PlayCameraMoveSound();
    camera->transform().SetPosition(CameraTargetFor(speaker, *camera));
}

engine::Routine DialogueInteractionController::Glide(engine::Vector3 target) {
    PlayCameraMoveSound();
    for (;;) {
        engine::Camera* camera = cinematicCam.get();
        if (!camera) break;
        const engine::Vector3 at = camera->transform().position();
        if (std::abs(at.x - target.x) <= kGlideArrived) break;
        isLerping = true;
        camera->transform().SetPosition(at + (target - at) * kGlideShare);
        co_await engine::NextFrame();
    }
    isLerping = false;
}

void DialogueInteractionController::PlayCameraMoveSound() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
}

void DialogueInteractionController::OnFrame() {
    if (!is2PersonConversation || !follow2Person) return;
    // Tracking applies while someone other than the hero speaks, so the hero must be known:
    // HeroName is otherwise empty and each named speaker would count as the other.
    if (!player && !npcPlayer) return;
    if (currentCharacterName == HeroName()) return;
    engine::Camera* camera = cinematicCam.get();
    const engine::Transform* other = _2ndPersonTransform.get();
    if (!camera || !other) return;
    engine::Vector3 at = camera->transform().position();
    // Only x follows; height and depth stay as the last cut or glide left them.
    at.x = other->position().x;
    camera->transform().SetPosition(at);
}

// ---- End ----

void DialogueInteractionController::OnDialogueFinished() {
    // Every road to the end gives the hero back, not only the continue control.
    GiveHeroBack();
    if (turnOnUIEvents) {
        GameEventManager::OnIsOffCanvas();
        GameEventManager::OnCommonCanvasEnable();
    }
    engine::Camera* mainCamera = main.get();
    if (is2PersonConversation && changeCameraToMain) {
        engine::Camera* cinematic = cinematicCam.get();
        if (cinematic) {
            engine::Vector3 at = cinematic->transform().position();
            at.y = defaultCameraYPos;
            cinematic->transform().SetPosition(at);
        }
        // A main camera that stood in for the cinematic one must stay on, so the switch is made
        // only between two different cameras.
        if (cinematic != mainCamera) {
            if (mainCamera) mainCamera->gameObject().SetActive(true);
            if (cinematic) cinematic->gameObject().SetActive(false);
        }
    }
    if (disableSceneBGM) {
        if (engine::AudioSource* bgm = sceneBGMAudioSource.get()) bgm->UnPause();
    }
    if (mainCamera)
        if (auto* follow = mainCamera->GetComponent<CameraController>()) follow->SetEnabled(true);
    // Once saved, this flag makes a panel with useStepIndex and the same index close in OnEnable
    // without playing.
    if (saveStepIndex) GameData::GetInstance()->SaveStepIndex(gameDataStepIndex);
    // The waits in PlayChoice and DialogueEvent test this before the object's activity, so it must
    // be set by the time the object goes inactive; otherwise they would take the end for a skipped
    // panel.
    hasDialogueFinished = true;
    if (finishByPostAction)
        if (PostInteractionEventBase* script = postAction.get()) script->DoAction();
    gameObject().SetActive(false);
}

// Prepares an ended panel for another conversation. A new conversation must be assigned before the
// panel is enabled again, or HasRequiredLinks fails and the dialogue ends at once.
void DialogueInteractionController::ResetDialogue() {
    currentCharacterName.clear();
    currentAnimationParameter.clear();
    conversation = {};
    currentIndex = 0;
    // Left set, it would let the next waiter go before the new dialogue has played.
    hasDialogueFinished = false;
    // Every character of the old line shows; the next line sets its own count.
    ShowAllCharacters();
    if (engine::Text* text = dialogueText.get()) text->SetText("");
    lines.clear();
    StopTypewriter();
    // Makes the next start ask for its first line; if false, that start would take an old line to
    // be still in typing and only complete it.
    lineTypeWriteCompleted = true;
}

// ---- End countdown ----

void DialogueInteractionController::StartCount() {
    if (engine::Device::IsMobile()) return;
    // A countdown already running is replaced, so a repeated call starts the time again and leaves
    // a single routine to end the dialogue.
    StopRoutine(countdown_);
    countdown_ = StartRoutine(CountDown());
}

void DialogueInteractionController::StopCount() {
    if (engine::Device::IsMobile()) return;
    StopRoutine(countdown_);
}

// Ends the dialogue when the time is used up, whether or not lines remain. At 0.5 seconds a frame,
// that is after 8 frames.
engine::Routine DialogueInteractionController::CountDown() {
    float left = kCountdownSeconds;
    while (left > 0) {
        left -= engine::Time::deltaTime();
        co_await engine::NextFrame();
    }
    OnDialogueFinished();
}

void DialogueInteractionController::PlayDialogueLineSFX() {
    if (!button) return;
    if (engine::AudioSource* source = dialogueLineSFX.get()) source->Play();
}

bool DialogueInteractionController::IsRunning(engine::RoutineHandle handle) const {
    // A handle that is none is turned away before the scheduler is asked.
    return !handle.IsNone() && engine::World::Current()->routines().IsRunning(handle);
}

void DialogueInteractionController::Describe(engine::TypeBuilder<DialogueInteractionController>& t) {
    using C = DialogueInteractionController;
    t.Base<IDialoguePanel>();
    t.Field("is2PersonConversation", &C::is2PersonConversation);
    t.Field("_2ndPersonTransform", &C::_2ndPersonTransform);
    t.Field("_2ndPersonAnimator", &C::_2ndPersonAnimator);
    t.Field("is2ndPersonNPC", &C::is2ndPersonNPC);
    t.Field("npcfollow", &C::npcfollow);
    t.Field("useCameraYPosition", &C::useCameraYPosition);
    t.Field("follow2Person", &C::follow2Person);
    t.Field("forceUsePlayerTransform", &C::forceUsePlayerTransform);
    t.Field("changeCameraToMain", &C::changeCameraToMain);
    t.Field("playerTransform", &C::playerTransform);
    t.Field("cinematicCam", &C::cinematicCam);
    t.Field("cameraEvent", &C::cameraEvent);
    t.Field("conversation", &C::conversation);
    t.Field("characterIcon", &C::characterIcon);
    t.Field("dialogueText", &C::dialogueText);
    t.Field("lines", &C::lines);
    t.Field("finishByPostAction", &C::finishByPostAction);
    t.Field("postAction", &C::postAction);
    t.Field("textAnim", &C::textAnim);
    t.Field("gameDataStepIndex", &C::gameDataStepIndex);
    t.Field("saveStepIndex", &C::saveStepIndex);
    t.Field("useStepIndex", &C::useStepIndex);
    t.Field("turnOnUIEvents", &C::turnOnUIEvents);
    t.Field("currentIndex", &C::currentIndex);
    t.Field("hasDialogueFinished", &C::hasDialogueFinished);
    t.Field("isOneTake", &C::isOneTake);
    t.Field("disableSceneBGM", &C::disableSceneBGM);
    t.Field("sceneBGMAudioSource", &C::sceneBGMAudioSource);
    t.Field("dialogueMusic", &C::dialogueMusic);
    t.Field("dialogueLineSFX", &C::dialogueLineSFX);
    t.Field("dialogueLineSFX2", &C::dialogueLineSFX2);
    t.Field("dialogueBG1", &C::dialogueBG1);
    t.Field("dialogueBG2", &C::dialogueBG2);
    t.Field("main", &C::main);
    t.Field("playerPos", &C::playerPos);
    t.Field("player", &C::player);
    t.Field("npcPlayer", &C::npcPlayer);
    t.Field("currentCharacterName", &C::currentCharacterName);
    t.Field("currentAnimationParameter", &C::currentAnimationParameter);
    t.Field("button", &C::button);
    t.Field("isForCutscene", &C::isForCutscene);
    t.Field("characterPerFrameSpeed", &C::characterPerFrameSpeed);
    t.Field("isLerping", &C::isLerping);
    t.Field("lineTypeWriteCompleted", &C::lineTypeWriteCompleted);
    t.Field("defaultCameraYPos", &C::defaultCameraYPos);
    t.Method("OnContinueDialogue", &C::OnContinueDialogue);
    t.Method("ShowLineText", &C::ShowLineText);
    t.Method("OnDialogueFinished", &C::OnDialogueFinished);
    t.Method("ResetDialogue", &C::ResetDialogue);
    t.Method("StartCount", &C::StartCount);
    t.Method("StopCount", &C::StopCount);
    t.Method("PlayDialogueLineSFX", &C::PlayDialogueLineSFX);
}

}  // namespace game
