/*
 * Runs a room of traps crossed back and forth, one trap shown at a time. NextTrap closes the room
 * on the first call and starts a routine that freezes the hero, swaps the traps, stores the new
 * index in GameData and saves, or plays the finale after the last trap. After a reload, OnCreated
 * calls DoAction, which restores the room and steps the index back by one, so that replaying a
 * lion's action brings the saved trap up through the same NextTrap path. The busy flag keeps these
 * routines from overlapping, and the finale undoes what closing the room did.
 */
#include "game/story/basement/PendulumTrapController.h"

#include <cstddef>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostActionStart.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/services/FadingSystemSimple.h"
#include "game/services/VolumeControl.h"
#include "game/story/common/MoveTowards.h"
#include "game/story/common/StoryFlags.h"

namespace game {
namespace {

constexpr engine::Color kPassedGreen{0, 1, 0, 1};
// Respawn points authored at the room's two ends.
constexpr int kRespawnLeftEnd = 2;
constexpr int kRespawnRightEnd = 3;
// The finale's wide shot of the room.
constexpr engine::Vector3 kFinaleWideShot{0, -1.09f, -10};
constexpr float kFinaleWideSize = 4.88f;
constexpr float kFinaleCloseSize = 2.6f;

void ShowObjectsOf(const std::vector<engine::Ref<InteractionController>>& doors, bool shown) {
    for (const auto& door : doors)
        if (InteractionController* d = door.get()) d->gameObject().SetActive(shown);
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// Uses the follow script's own camera reference if it is set, otherwise a camera on the same
// object; with neither, the size is left alone.
void SetCameraSize(CameraController& follow, float size) {
    engine::Camera* camera = follow.cam ? follow.cam.get() : follow.gameObject().GetComponent<engine::Camera>();
    if (camera) camera->orthographicSize = size;
}

}  // namespace

void PendulumTrapController::OnCreated() {
    CopyFlag(*this);
    if (!player) player = engine::FindFirst<PlayerController>();
    // Has to come before DoAction below, because CloseRoom enables this collider and the search
    // recognises it by being disabled.
    if (PlayerController* hero = player.get(); hero && !zedid2ndCollider) {
        for (engine::BoxCollider* box : hero->gameObject().GetComponents<engine::BoxCollider>())
            if (!box->enabled()) {
                zedid2ndCollider = box;
                break;
            }
    }
    // A finished stage is switched off for good, lion heads first, and never reaches the resume
    // below.
    if (ReadStep(trapFinishedStepIndex)) {
        for (const auto& lion : lions)
            if (engine::CircleCollider* head = lion.get()) head->SetEnabled(false);
        gameObject().SetActive(false);
        return;
    }
    if (isActivated) DoAction();
}

void PendulumTrapController::OnFrame() {
    // Skipping a crossing is a tool for whoever builds the room, never the player's.
    if (engine::Device::IsDeveloper() && engine::Input::KeyPressed(engine::Key::Space)) NextTrap();
}

// A routine that does not run to its end would leave the flag set, and NextTrap and DoAction would
// then refuse every later call.
void PendulumTrapController::OnDisable() { busy_ = false; }

// Looks the hero up again if the reference is empty. The result can still be null, so callers
// check it.
PlayerController* PendulumTrapController::Hero() {
    if (!player) player = engine::FindFirst<PlayerController>();
    return player.get();
}

// Meant to run once per loaded room. A second run would find the block raised by the first, take
// it for one that was there before the stage, and Finale would then leave it up.
void PendulumTrapController::CloseRoom() {
    ShowObjectsOf(loadLevels, false);
    if (engine::GameObject* block = restricMovement.get()) {
        if (block->activeSelf()) previouslyBlocked = true;
        else block->SetActive(true);
    }
    Show(callElevator.get(), false);
    if (engine::BoxCollider* second = zedid2ndCollider.get()) second->SetEnabled(true);
}

void PendulumTrapController::NextTrap() {
    // One crossing's change at a time, and none past the last trap: a
    // second lion touch or key press would otherwise skip a trap or read
    // past the list.
    if (busy_ || trapCounter >= TrapCount()) return;
    if (auto* music = gameObject().GetComponent<engine::AudioSource>(); music && !music->isPlaying()) music->Play();
    // Read before MarkDone so that the routine still knows this is the opening call, the one that
    // gets the camera pan. A resumed stage is already activated and so skips both the closing and
    // the pan.
    const bool firstCall = !isActivated;
    if (firstCall) {
        MarkDone(*this);
        CloseRoom();
    }
    StartRoutine(NextTrapRoutine(firstCall));
}

// The order matters: lights and beep at once, the hero frozen, then the swap one second into the
// fade. From trap 1 of 4, the lights go to colour 2, trap 1 is hidden, the index becomes 2 and
// trap 2 is shown.
engine::Routine PendulumTrapController::NextTrapRoutine(bool firstCall) {
    busy_ = true;
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
    ChangeLights(trapCounter + 1);
    if (PlayerController* hero = Hero()) {
        hero->PlayerStopFull();
        hero->FullStop();
        hero->SetEnabled(false);
    }
    co_await engine::WaitSeconds(1);

    if (FadingSystemSimple* fader = engine::FindFirst<FadingSystemSimple>()) fader->FadeOutFadeIn(2);
    co_await engine::WaitSeconds(1);

    // On the first call the index is -1, so there is no earlier trap to hide.
    if (trapCounter >= 0 && trapCounter < TrapCount()) Show(pendulumTraps[static_cast<std::size_t>(trapCounter)].get(), false);
    trapCounter += 1;
    GameData* data = GameData::GetInstance();
    data->pendulumStage.trapCounter = trapCounter;
    // Even traps are crossed from left to right and odd ones back, so the facing and the respawn
    // end both follow from the index. Trap 2 gives a hero facing right at the left end; trap 3
    // gives one facing left at the right end.
    data->pendulumStage.isRightFace = trapCounter % 2 == 0;
    data->FaceRight = data->pendulumStage.isRightFace;
    data->RespawnPoint = data->FaceRight ? kRespawnLeftEnd : kRespawnRightEnd;

    if (trapCounter < TrapCount()) {
        Show(pendulumTraps[static_cast<std::size_t>(trapCounter)].get(), true);
        if (firstCall) co_await PanCamera();
        co_await engine::WaitSeconds(2);
        GameEventManager::OnIsOffCanvas();
        GameEventManager::OnCommonCanvasEnable();
        if (PlayerController* hero = Hero()) hero->SetEnabled(true);
        // Comes after the index, facing and respawn point are stored, so that one save holds all
        // of them in agreement.
        GameData::SaveGame();
        busy_ = false;
        co_return;
    }

    // Reached when the index equals the number of traps, for instance 4 of 4. The hero stays
    // disabled and the flag stays busy until Finale has finished.
    if (auto* music = gameObject().GetComponent<VolumeControl>()) music->StopFade();
    if (PostActionStart* done = postAction.get()) done->DoAction();
    WriteFlag(data->steps, trapFinishedStepIndex, true, *this, "steps");
    co_await engine::WaitSeconds(2);
    co_await Finale();
    busy_ = false;
}

engine::Routine PendulumTrapController::PanCamera() {
    CameraController* follow = engine::FindFirst<CameraController>();
    if (!follow) co_return;
    // The camera may be gone by the time the pan ends, so it is fetched again through this
    // reference before it is handed back.
    engine::Ref<CameraController> held = follow;
    follow->Disable = true;
    // The pan lasts its twenty seconds whatever the frame rate: it lands on
    // the end in the frame the time runs out instead of one frame past it.
    const float distance = kPanEndX - follow->transform().position().x;
    // The speed is the distance over the duration: from x 7 to 27 in 20 seconds is 1 unit per
    // second. A camera already at the end would get a speed of zero, so a plain wait keeps the
    // step just as long.
    if (distance != 0)
        co_await MoveAxisTowards(&follow->transform(), Axis::X, kPanEndX, std::abs(distance) / kPanSeconds);
    else
        co_await engine::WaitSeconds(kPanSeconds);
    if (CameraController* camera = held.get()) camera->Disable = false;
}

// Plays the opening of the way on as a fixed sequence of shots, then gives back the camera, the
// canvas and the hero and reverses CloseRoom. Missing animators or a missing camera drop their own
// part, while the waits and the restoring still run.
engine::Routine PendulumTrapController::Finale() {
    CameraController* follow = engine::FindFirst<CameraController>();
    engine::Ref<CameraController> held = follow;
    if (follow) {
        follow->Disable = true;
        follow->transform().SetPosition(kFinaleWideShot);
        SetCameraSize(*follow, kFinaleWideSize);
    }
    co_await engine::WaitSeconds(0.5);

    for (const auto& frame : frames)
        if (engine::Animator* f = frame.get()) f->SetTrigger("Down");
    co_await engine::WaitSeconds(3);

    if (engine::Animator* b = bars.get()) b->SetTrigger("Up");
    co_await engine::WaitSeconds(3);

    if (CameraController* camera = held.get()) {
        SetCameraSize(*camera, kFinaleCloseSize);
        if (engine::Transform* side = leftSideTransform.get()) {
            engine::Vector3 at = side->position();
            // Only x and y come from the side's transform; the camera keeps its own depth, -10
            // after the wide shot.
            at.z = camera->transform().position().z;
            camera->transform().SetPosition(at);
        }
    }
    co_await engine::WaitSeconds(1);

    if (engine::Animator* block = leftSideBlock.get()) block->SetTrigger("Up");
    co_await engine::WaitSeconds(3);

    if (CameraController* camera = held.get()) camera->Disable = false;
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
    if (PlayerController* hero = Hero()) hero->SetEnabled(true);
    ShowObjectsOf(loadLevels, true);
    // A block that was already up before the stage stays up.
    if (engine::GameObject* block = restricMovement.get(); block && !previouslyBlocked) block->SetActive(false);
    Show(callElevator.get(), true);
    if (engine::BoxCollider* second = zedid2ndCollider.get()) second->SetEnabled(false);
    GameData::SaveGame();
}

// Rebuilds the room for the saved trap, then lets a replayed lion action show it. With 2 saved,
// the hero stands at the left end facing right, lion 1 is live, marker 0 turns green and the index
// drops to 1. Lion 0's action then calls NextTrap, which turns marker 1 green with a beep and
// shows trap 2.
void PendulumTrapController::DoAction() {
    if (busy_ || ReadStep(trapFinishedStepIndex)) return;
    CloseRoom();
    int saved = GameData::GetInstance()->pendulumStage.trapCounter;
    // With four traps, -1 to 3 are accepted; a saved 4 falls back to 0.
    if (saved < -1 || saved >= TrapCount()) {
        engine::Log::Warning(gameObject().name, ": saved pendulum trap ", saved, " is outside -1..", TrapCount() - 1,
                             "; the stage resumes at trap 0");
        saved = 0;
    }
    trapCounter = saved;

    PlayerController* hero = Hero();
    auto placeHero = [hero](bool right, float x) {
        if (!hero) return;
        if (right) hero->FaceRight();
        else hero->FaceLeft();
        engine::Vector3 at = hero->transform().position();
        at.x = x;
        hero->transform().SetPosition(at);
    };
    auto enableLion = [this](std::size_t index, bool enabled) {
        if (index < lions.size())
            if (engine::CircleCollider* head = lions[index].get()) head->SetEnabled(enabled);
    };
    const PendulumStage& stage = GameData::GetInstance()->pendulumStage;
    // The live lion is the one at the far end from the hero, so that reaching it ends the
    // crossing. An index outside 0 to 3 leaves the hero and both lions as they are.
    if (trapCounter == 0 || trapCounter == 2) {
        placeHero(true, stage.leftX);
        enableLion(1, true);
        enableLion(0, false);
    } else if (trapCounter == 1 || trapCounter == 3) {
        placeHero(false, stage.rightX);
        enableLion(0, true);
        enableLion(1, false);
    }

    // At -1 no trap has been reached yet, so the room is closed but there is nothing to replay.
    if (trapCounter < 0) return;
    ChangeLightsRetry(trapCounter);
    // One step back, because the replayed NextTrap adds the one again.
    trapCounter -= 1;
    const int count = TrapCount() > 0 ? TrapCount() : 1;
    // Picks the lion that ended the crossing before the saved one. Saved 1 steps back to 0, which
    // is even, so lion 1. Saved 0 steps back to -1, which C++ leaves negative under %, so it is
    // wrapped: with four traps it becomes 3, which is odd, so lion 0.
    const int v = trapCounter < 0 ? ((trapCounter % count) + count) % count : trapCounter;
    StartRoutine(ReplayCrossing(v % 2 == 0 ? 1 : 0));
}

engine::Routine PendulumTrapController::ReplayCrossing(int lionIndex) {
    // Held busy so that a lion touched meanwhile does not run the crossing twice.
    busy_ = true;
    co_await engine::NextFrame();
    co_await engine::WaitSeconds(1);
    // Must be cleared before the action runs, since the action calls NextTrap, which returns at
    // once while the flag is set.
    busy_ = false;
    const auto index = static_cast<std::size_t>(lionIndex);
    PostActionStart* action = index < lionsActions.size() ? lionsActions[index].get() : nullptr;
    if (!action) {
        engine::Log::Warning(gameObject().name, ": no lion action ", lionIndex, " to replay the saved trap");
        co_return;
    }
    action->DoAction();
}

// Takes the index about to be shown, so the marker to turn green is the one before it. With four
// traps, 0 changes only the colour, 1 to 3 change both, and 4, after the last trap, only turns
// marker 3 green.
void PendulumTrapController::ChangeLights(int counter) {
    const int count = TrapCount();
    if (counter >= 0 && counter < count) {
        if (counter < static_cast<int>(envLightsColors.size())) {
            if (engine::Transform* parent = envLightsParent.get())
                for (engine::Light2D* light : parent->gameObject().GetComponentsInChildren<engine::Light2D>(true))
                    light->color = envLightsColors[static_cast<std::size_t>(counter)];
        } else {
            engine::Log::Warning(gameObject().name, ": no room light colour for trap ", counter, " (",
                                 envLightsColors.size(), " authored); the lights keep theirs");
        }
    }
    if (counter >= 1 && counter <= count) {
        if (engine::AudioSource* beep = beepSFX.get()) beep->Play();
        MarkRowsGreen(counter - 1, counter - 1);
    }
}

void PendulumTrapController::ChangeLightsRetry(int counter) {
    // Stops two short of the index, because the replayed NextTrap adds the last marker itself. For
    // 3 this colours markers 0 and 1, and marker 2 follows with the beep; for 1 the range is 0 to
    // -1 and nothing is coloured.
    if (counter >= 1 && counter <= TrapCount()) MarkRowsGreen(0, counter - 2);
}

// Both ends are included, and an end below the start does nothing. A missing marker is logged and
// skipped, so the other rows still change.
void PendulumTrapController::MarkRowsGreen(int from, int to) {
    const std::vector<engine::Ref<engine::SpriteRenderer>>* rows[] = {&SawSteps1, &SawSteps2, &SawSteps3, &SawSteps4};
    for (int row = 0; row < 4; ++row) {
        const auto& markers = *rows[row];
        for (int i = from; i <= to; ++i) {
            engine::SpriteRenderer* marker =
                i >= 0 && i < static_cast<int>(markers.size()) ? markers[static_cast<std::size_t>(i)].get() : nullptr;
            if (!marker) {
                engine::Log::Warning(gameObject().name, ": marker row ", row + 1, " has no marker ", i,
                                     "; passed over");
                continue;
            }
            marker->color = kPassedGreen;
            if (auto* light = marker->gameObject().GetComponentInChildren<engine::Light2D>(true))
                light->color = kPassedGreen;
        }
    }
}

void PendulumTrapController::Describe(engine::TypeBuilder<PendulumTrapController>& t) {
    using S = PendulumTrapController;
    t.Base<PostInteractionEventBase>();
    t.Field("mantisKey", &S::mantisKey);
    t.Field("pendulumTraps", &S::pendulumTraps);
    t.Field("trapCounter", &S::trapCounter);
    t.Field("postAction", &S::postAction);
    t.Field("frames", &S::frames);
    t.Field("bars", &S::bars);
    t.Field("leftSideTransform", &S::leftSideTransform);
    t.Field("leftSideBlock", &S::leftSideBlock);
    t.Field("loadLevels", &S::loadLevels);
    t.Field("restricMovement", &S::restricMovement);
    t.Field("callElevator", &S::callElevator);
    t.Field("trapFinishedStepIndex", &S::trapFinishedStepIndex);
    t.Field("lions", &S::lions);
    t.Field("lionsActions", &S::lionsActions);
    t.Field("SawSteps1", &S::SawSteps1);
    t.Field("SawSteps2", &S::SawSteps2);
    t.Field("SawSteps3", &S::SawSteps3);
    t.Field("SawSteps4", &S::SawSteps4);
    t.Field("beepSFX", &S::beepSFX);
    t.Field("envLightsParent", &S::envLightsParent);
    t.Field("envLightsColors", &S::envLightsColors);
    t.Field("zedid2ndCollider", &S::zedid2ndCollider);
    t.Field("previouslyBlocked", &S::previouslyBlocked);
    t.Field("player", &S::player);
    // Registered by name as well as the fields, so that authored actions such as the lions' can
    // call it.
    t.Method("NextTrap", &S::NextTrap);
    t.Method("ChangeLights", &S::ChangeLights);
    t.Method("ChangeLightsRetry", &S::ChangeLightsRetry);
}

}  // namespace game
