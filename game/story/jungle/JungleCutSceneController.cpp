/*
 * Plays a chain of cutscenes by running one stage method per frame, chosen by cutSceneCounter.
 * Stages 0, 2, 6 and 9 end themselves through AdvanceTo, which parks the counter on a value
 * without a stage until the fade adds one; stages 5 and 8 wait for a signal such as Next. A stage
 * method runs again each frame, so its one-time work sits behind flags while the rest must bear
 * repetition. Past 10 the next scene is loaded.
 */
#include "game/story/jungle/JungleCutSceneController.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/anim/TimelinePlayer.h"
#include "engine/assets/SceneSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/NPCSpawnerController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/story/common/MoveTowards.h"

namespace game {
namespace {

// Accepts null, so a stage with an unset link skips that object and carries on.
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Switches the component's whole object on or off, not just the component; SetEnabled is used
// where the object must stay visible.
void Show(engine::Component* component, bool shown) {
    if (component) component->gameObject().SetActive(shown);
}

// Enables the timeline before playing it, so one that was left disabled still starts.
void StartTimeline(engine::TimelinePlayer* timeline) {
    if (!timeline) return;
    timeline->SetEnabled(true);
    timeline->Play();
}

void SetBool(engine::GameObject* actor, const char* name, bool value) {
    if (!actor) return;
    if (engine::Animator* animator = actor->GetComponent<engine::Animator>()) animator->SetBool(name, value);
}

// Facing is the sign of the local x scale; exactly zero counts as left.
bool FacesRight(const engine::GameObject& actor) { return actor.transform().localScale().x > 0; }

// Mirrors by negating x and keeps the size: 1.2 becomes -1.2. A second call undoes the first, so
// callers need a flag or a facing test.
void Turn(engine::GameObject& actor) {
    engine::Vector3 scale = actor.transform().localScale();
    scale.x = -scale.x;
    actor.transform().SetLocalScale(scale);
}

// Diroz turns to the hero at kDirozTurnLine of a dialogue.
void TurnLeftAt(engine::GameObject* actor, const DialogueInteractionController* talk, int line) {
    // The facing test makes this harmless to repeat during the line: after the first turn the
    // actor faces left and is not flipped again.
    if (actor && talk && talk->currentIndex == line && FacesRight(*actor)) Turn(*actor);
}

bool Finished(const DialogueInteractionController* talk) { return talk && talk->hasDialogueFinished; }

// The dialogue shows its last line or has gone past it.
bool OnLastLine(const DialogueInteractionController* talk) {
    // With 5 lines this holds from index 4 on. An empty list gives false; without that test, index
    // 0 would already count as past the end.
    return talk && !talk->lines.empty() &&
           talk->currentIndex + 1 >= static_cast<int>(talk->lines.size());
}

void StopFollowing(NPCFollowController* follower) {
    if (follower) follower->SetEnabled(false);
}

}  // namespace

// ---- Timeline signals ----

void JungleCutSceneController::PlayDialogue() {
    // The flag is what lets FirstDialogue begin Diroz's walk-off; showing the dialogue alone would
    // not.
    Show(dialogue.get(), true);
    dialogueStarted = true;
}

void JungleCutSceneController::PlayDialogue2() {
    // From here on TiredDialogue stops setting the cameras and starts posing the actors.
    Show(dialogue2.get(), true);
    dialogue2Started = true;
}

void JungleCutSceneController::Next() { Next(kStageFadeSeconds); }

void JungleCutSceneController::Next(float seconds) {
    // AdvanceTo does not pass through this test, so the end of a stage can still replace a fade
    // that a signal began.
    if (fading_) {
        engine::Log::Info(gameObject().name, ": Next at stage ", cutSceneCounter, " during a fade is ignored");
        return;
    }
    PlayFadeOutIn(seconds);
}

// During a fade this does not add a further stage: a fade begun at 5 ends by setting 6, whatever
// the counter has become meanwhile.
void JungleCutSceneController::NextWithoutFade() { ++cutSceneCounter; }

// Only stops the fourth stage's timeline; the tired pose itself is set by TiredDialogue.
void JungleCutSceneController::MakeZedidTired() {
    if (engine::TimelinePlayer* timeline = playable4.get()) timeline->SetEnabled(false);
}

// ---- Fades ----

void JungleCutSceneController::AdvanceTo(int value) {
    // The value must be one OnFrame has no case for, so the finished stage stops running at once.
    // AdvanceTo(4), for example, idles at 4 for 1.5 seconds and then enters stage 5.
    cutSceneCounter = value;
    PlayFadeOutIn(kStageFadeSeconds);
}

void JungleCutSceneController::PlayFadeOutIn(float seconds) {
    // Stopping the old fade first keeps two routines from each setting the counter. The target
    // stage is computed now, not when the fade ends.
    StopRoutine(fade_);
    fade_ = StartRoutine(FadeThenStage(seconds, cutSceneCounter + 1));
}

// The counter changes only after the wait. After a plain Next the old stage therefore keeps
// running through the whole fade.
engine::Routine JungleCutSceneController::FadeThenStage(float seconds, int stage) {
    fading_ = true;
    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(seconds);
    co_await engine::WaitSeconds(seconds);
    cutSceneCounter = stage;
    fading_ = false;
}

void JungleCutSceneController::OnDisable() {
    // Its routines end with the object; a fade cut short must not block Next.
    fading_ = false;
}

// ---- The stages ----

void JungleCutSceneController::OnFrame() {
    switch (cutSceneCounter) {
        case 0: FirstWalk(); break;
        case 2: FirstDialogue(); break;
        case 5: FireStage(); break;
        case 6: TiredDialogue(); break;
        case 8: SecondWalk(); break;
        case 9: Camp(); break;
        default:
            if (cutSceneCounter > 10) LoadNextScene();
            break;  // the waiting values during the fades, and -1 while the next scene loads
    }
}

// Looks the spawner up at each call and gives null when there is no spawner or it holds no NPC.
engine::GameObject* JungleCutSceneController::SpawnedFollower() {
    NPCSpawnerController* spawner = engine::FindFirst<NPCSpawnerController>();
    return spawner ? spawner->NPC.get() : nullptr;
}

void JungleCutSceneController::FirstWalk() {
    PlayerController* hero = zedid.get();
    engine::Transform* end = walkTo.get();
    if (!hero || !end) {
        engine::Log::Warning(gameObject().name, ": the first walk has no hero or no end; the chain goes on");
        AdvanceTo(1);
        return;
    }
    Show(hero, true);
    // RightMove is called anew each frame until the hero reaches the end's x; height plays no
    // part.
    if (hero->transform().position().x < end->position().x) {
        hero->RightMove();
        return;
    }
    hero->PlayerStopFull();
    hero->SetEnabled(false);
    Show(SpawnedFollower(), false);
    Show(hero, false);
    AdvanceTo(1);
}

void JungleCutSceneController::FirstDialogue() {
    // Guards the timeline start above all: without it the timeline would be played again every
    // frame.
    if (!firstDialogueSet_) {
        firstDialogueSet_ = true;
        Show(camera1.get(), false);
        Show(camera2.get(), true);
        StartTimeline(playable2.get());
        Show(zedid2.get(), true);
    }
    if (dialogueStarted) DirozWalksOff();
    // Once this fires the counter is 4 and DirozWalksOff is no longer called, so her walk lasts at
    // most until the dialogue ends. FireStage then hides her wherever she is.
    if (Finished(dialogue.get())) AdvanceTo(4);
}

void JungleCutSceneController::DirozWalksOff() {
    // Asks for the walk again on each frame of the last line, even after she has arrived;
    // scaledChanged and the active test below keep the turn and the walk from repeating.
    if (OnLastLine(dialogue.get())) {
        moveDiroz = true;
        changeScale = true;
    }
    NPCFollowController* follower = diroz.get();
    if (!follower) return;
    engine::GameObject& body = follower->gameObject();
    if (changeScale && !scaledChanged) {
        scaledChanged = true;
        Turn(body);
    }
    // An inactive body means she has already arrived, or is hidden for another reason, and is not
    // moved.
    if (!moveDiroz || !body.activeInHierarchy()) return;
    engine::Transform* end = walkTo2.get();
    if (!end) return;
    engine::Vector3 at = body.transform().position();
    if (at.x < end->position().x) {
        // The clamp stops her exactly on the end. At 60 frames a second a step is 1.5 / 60 = 0.025
        // units, so with 0.01 left she moves just 0.01 and is hidden in the same frame.
        at.x = std::min(end->position().x, at.x + kDirozWalkSpeed * engine::Time::deltaTime());
        body.transform().SetPosition(at);
        SetBool(&body, "Walk", true);
        if (at.x < end->position().x) return;
    }
    body.SetActive(false);
    moveDiroz = false;
}

void JungleCutSceneController::FireStage() {
    Show(zedid2.get(), false);
    Show(diroz.get(), false);
    Show(camera2.get(), false);
    Show(camera3.get(), true);
    // The lines above repeat every frame and keep the previous stage's actors and camera hidden;
    // those below run once. Nothing here moves the counter, so the stage lasts until a signal
    // does.
    if (fireStageSet_) return;
    fireStageSet_ = true;
    Show(zedid3.get(), true);
    StartTimeline(playable3.get());
}

void JungleCutSceneController::TiredDialogue() {
    // Held every frame only until the dialogue starts; afterwards the cameras are left as they
    // are.
    if (!dialogue2Started) {
        Show(diroz3.get(), false);
        StopFollowing(diroz.get());
        Show(camera3.get(), false);
        Show(camera4.get(), true);
    }
    if (!tiredStageSet_) {
        tiredStageSet_ = true;
        Show(zedid3.get(), false);
        diroz4 = dirozCutScene4;
        Show(zedidCutscene4.get(), true);
        Show(dirozCutScene4.get(), true);
        StartTimeline(playable4.get());
        // A speed of zero or less leaves the music playing. At 0.5, a volume of 1 would need two
        // seconds to reach 0.
        if (musicLoop && musicLoopVolumeFadeSpeed > 0)
            StartRoutine(VolumeTowards(musicLoop, 0, musicLoopVolumeFadeSpeed));
    }
    // The timeline's PlayDialogue2 signal starts the dialogue.
    if (!dialogue2Started) return;
    SetBool(zedidCutscene4.get(), "Idle", true);
    SetBool(zedidCutscene4.get(), "NoEnergy", true);
    if (engine::GameObject* companion = diroz4.get()) {
        // Pins the companion to dirozPos on every frame of the dialogue, not just at its start.
        if (dirozPos) companion->transform().SetPosition(dirozPos->position());
        DialogueInteractionController* talk = dialogue2.get();
        TurnLeftAt(companion, talk, kDirozTurnLine);
        // Turns her back to the right on the last line: with 8 lines, at index 7. In a dialogue of
        // 4 lines index 3 is also the last, so both turns happen in one frame and cancel out.
        if (talk && talk->currentIndex + 1 == static_cast<int>(talk->lines.size()) && !FacesRight(*companion))
            Turn(*companion);
    }
    if (Finished(dialogue2.get())) {
        dialogue2Started = false;
        AdvanceTo(7);
    }
}

void JungleCutSceneController::SecondWalk() {
    Show(zedidCutscene4.get(), false);
    Show(dirozCutScene4.get(), false);
    Show(camera4.get(), false);
    PlayerController* hero = zedid5.get();
    if (!hero) {
        engine::Log::Warning(gameObject().name, ": the second walk has no hero; the chain waits for its timeline");
        return;
    }
    GameData* data = GameData::GetInstance();
    if (!zedidWalkStarted) {
        zedidWalkStarted = true;
        Show(camera5.get(), true);
        // Must be read before the hero is moved to zedid5From, or start and target would be the
        // same point and the walk would end at once. Without zedid5From that is what happens: he
        // already stands on the target.
        zedid5To = hero->transform().position();
        if (zedid5From) hero->transform().SetPosition(zedid5From->position());
        Show(hero, true);
        hero->SetEnabled(true);
        // isOnCanvas is lowered for the length of the walk and raised again on arrival.
        data->isOnCanvas = false;
    }
    if (hero->transform().position().x < zedid5To.x) {
        hero->RightMove();
        return;
    }
    // From arrival on, this part runs every frame until a signal moves the counter;
    // dialogue3Started keeps the dialogue from being shown again.
    data->isOnCanvas = true;
    hero->SetEnabled(false);
    SetBool(&hero->gameObject(), "Idle", true);
    SetBool(&hero->gameObject(), "Walk", false);
    SetBool(&hero->gameObject(), "NoEnergy", true);
    StopFollowing(diroz.get());
    Show(camera4.get(), false);
    if (!dialogue3Started) {
        dialogue3Started = true;
        Show(camera5.get(), true);
        Show(dialogue3.get(), true);
    }
    engine::GameObject* companion = diroz5.get();
    DialogueInteractionController* talk = dialogue3.get();
    TurnLeftAt(companion, talk, kDirozTurnLine);
    // The facing doubles as the once-only guard: after Turn she faces right, so playable5 is not
    // started a second time.
    if (companion && Finished(talk) && !FacesRight(*companion)) {
        Turn(*companion);
        StartTimeline(playable5.get());
    }
}

void JungleCutSceneController::Camp() {
    StopFollowing(diroz.get());
    Show(campfire.get(), true);
    Show(sleepingBag.get(), true);
    Show(sleepingBagDiroz.get(), true);
    if (engine::Transform* place = dirozSleepPos.get()) place->gameObject().SetActive(true);
    Show(diroz5.get(), false);
    Show(zedid5.get(), false);
    Show(zedidSleep.get(), true);

    // Keeps counting below zero, which does no harm because dialogue4Started stops the start from
    // repeating. From 3, the dialogue opens about three seconds into the camp.
    waitForDialogueStarted -= engine::Time::deltaTime();
    if (waitForDialogueStarted <= 0 && !dialogue4Started) {
        dialogue4Started = true;
        Show(dialogue4.get(), true);
        // The camera is moved once, together with the dialogue's start, and not held there
        // afterwards.
        if (engine::Camera* main = engine::Camera::Main(); main && lastCamera)
            main->transform().SetPosition(lastCamera->position());
    }
    DialogueInteractionController* talk = dialogue4.get();
    if (!talk) {
        if (!lastDialogueWarned_)
            engine::Log::Warning(gameObject().name, ": the camp has no last dialogue; the chain goes on without it");
        lastDialogueWarned_ = true;
        // Even without a dialogue the wait runs out first, so the camp is still seen for its full
        // delay.
        if (dialogue4Started) AdvanceTo(10);
        return;
    }
    // The flag is set only when Play is really called. If the source is already playing, the test
    // repeats on later frames for as long as the line is still 18.
    if (!musicCuePlayed_ && talk->currentIndex == kMusicCueLine) {
        if (engine::AudioSource* music = dialogueLineMusic.get(); music && !music->isPlaying()) {
            musicCuePlayed_ = true;
            music->Play();
        }
    }
    if (talk->hasDialogueFinished) AdvanceTo(10);
}

void JungleCutSceneController::LoadNextScene() {
    // Set before the load is requested: -1 matches no stage and is not above 10, so later frames
    // do not request it again.
    cutSceneCounter = -1;
    GameData* data = GameData::GetInstance();
    // The scene name, facing and spawn point are written before LoadScene, so they are in place
    // when the new scene begins.
    data->CurrentSceneName = nextSceneName;
    data->FaceRight = true;
    data->RespawnPoint = 0;
    engine::SceneManager::LoadScene(nextSceneName);
}

void JungleCutSceneController::Describe(engine::TypeBuilder<JungleCutSceneController>& t) {
    using J = JungleCutSceneController;
    t.Base<engine::Component>();
    t.Field("zedid", &J::zedid);
    t.Field("diroz", &J::diroz);
    t.Field("walkTo", &J::walkTo);
    t.Field("camera1", &J::camera1);
    t.Field("walkTo2", &J::walkTo2);
    t.Field("camera2", &J::camera2);
    t.Field("dialogue", &J::dialogue);
    t.Field("dialogueStarted", &J::dialogueStarted);
    t.Field("playable2", &J::playable2);
    t.Field("zedid2", &J::zedid2);
    t.Field("changeScale", &J::changeScale);
    t.Field("scaledChanged", &J::scaledChanged);
    t.Field("moveDiroz", &J::moveDiroz);
    t.Field("camera3", &J::camera3);
    t.Field("zedid3", &J::zedid3);
    t.Field("diroz3", &J::diroz3);
    t.Field("playable3", &J::playable3);
    t.Field("camera4", &J::camera4);
    t.Field("playable4", &J::playable4);
    t.Field("dialogue2", &J::dialogue2);
    t.Field("diroz4", &J::diroz4);
    t.Field("zedidCutscene4", &J::zedidCutscene4);
    t.Field("dirozCutScene4", &J::dirozCutScene4);
    t.Field("dirozPos", &J::dirozPos);
    t.Field("dialogue2Started", &J::dialogue2Started);
    t.Field("musicLoop", &J::musicLoop);
    t.Field("musicLoopVolumeFadeSpeed", &J::musicLoopVolumeFadeSpeed);
    t.Field("camera5", &J::camera5);
    t.Field("playable5", &J::playable5);
    t.Field("dialogue3", &J::dialogue3);
    t.Field("dialogue3Started", &J::dialogue3Started);
    t.Field("diroz5", &J::diroz5);
    t.Field("zedid5", &J::zedid5);
    t.Field("zedid5From", &J::zedid5From);
    t.Field("zedid5To", &J::zedid5To);
    t.Field("zedidWalkStarted", &J::zedidWalkStarted);
    t.Field("dialogue4", &J::dialogue4);
    t.Field("dialogue4Started", &J::dialogue4Started);
    t.Field("playable6", &J::playable6);
    t.Field("campfire", &J::campfire);
    t.Field("sleepingBag", &J::sleepingBag);
    t.Field("sleepingBagDiroz", &J::sleepingBagDiroz);
    t.Field("zedidSleep", &J::zedidSleep);
    t.Field("dirozSleepPos", &J::dirozSleepPos);
    t.Field("dialogueLineMusic", &J::dialogueLineMusic);
    t.Field("lastCamera", &J::lastCamera);
    t.Field("waitForDialogueStarted", &J::waitForDialogueStarted);
    t.Field("nextSceneName", &J::nextSceneName);
    t.Field("cutSceneCounter", &J::cutSceneCounter);
    t.Method("PlayDialogue", &J::PlayDialogue);
    t.Method("PlayDialogue2", &J::PlayDialogue2);
    // The casts pick the overload, since the bare name Next would be ambiguous; both forms are
    // registered under the same name.
    t.Method("Next", static_cast<void (J::*)()>(&J::Next));
    t.Method("Next", static_cast<void (J::*)(float)>(&J::Next));
    t.Method("NextWithoutFade", &J::NextWithoutFade);
    t.Method("MakeZedidTired", &J::MakeZedidTired);
}

}  // namespace game
