/*
 * Takes the modal state, HUD, hero, follower and camera for a cutscene and gives them back once.
 * Begin records in the bracket what it took, along with the earlier enabled and Disable values,
 * and End restores from those records. The open_ flag guards this: a move hands it to the new
 * owner and End clears it first, so a bracket is given back at most once. Overlapping brackets
 * that hold the hero or camera must close in reverse order, since the later one records the
 * already held state as the state to restore.
 */
#include "game/story/common/CutsceneBracket.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "game/core/GameEventManager.h"
#include "game/core/GameData.h"
#include "game/player/CameraController.h"
#include "game/player/NPCFollowController.h"
#include "game/player/PlayerController.h"

namespace game {

void StopAndTurnHero(PlayerController& hero, HeroFacing face) {
    hero.FullStop();
    if (face == HeroFacing::Right) hero.FaceRight();
    if (face == HeroFacing::Left) hero.FaceLeft();
}

void ParkFollower(NPCFollowController& follower) {
    follower.isOnEvent = true;
    follower.idle = true;
    follower.walk = false;
    follower.run = false;
    follower.CurrentSpeed = 0;
    follower.SetAnimationParameters();
}

// Clears the lock alone; idle, walk, run and CurrentSpeed stay as ParkFollower set them.
void ReleaseFollower(NPCFollowController& follower) { follower.isOnEvent = false; }

CutsceneBracket CutsceneBracket::Begin(CutsceneOptions options) {
    CutsceneBracket b;
    b.options_ = options;
    // Set before anything is taken, so that if a later step throws, the destructor of b still runs
    // End for what was recorded by then.
    b.open_ = true;
    GameEventManager::OnIsOnCanvas();
    if (options.hideHud) GameEventManager::OnCommonCanvasDisable();
    if (options.letterbox) GameEventManager::OnCinematicOn();
    if (options.holdHero) {
        if (PlayerController* hero = engine::FindFirst<PlayerController>()) {
            b.hero_ = hero;
            // Recorded before he is disabled below. A hero who was already disabled on entry
            // therefore stays disabled after End.
            b.heroWasEnabled_ = hero->enabled();
            StopAndTurnHero(*hero, options.face);
            hero->SetEnabled(false);
        }
    } else if (options.face != HeroFacing::AsHeIs) {
        // Turned but not held: hero_ stays null, so End neither enables him nor puts him to idle.
        if (PlayerController* hero = engine::FindFirst<PlayerController>()) StopAndTurnHero(*hero, options.face);
    }
    if (options.parkFollower) {
        if (NPCFollowController* follower = NPCFollowController::FindInScene()) {
            b.follower_ = follower;
            ParkFollower(*follower);
        }
    }
    if (options.takeCamera) {
        if (CameraController* camera = engine::FindFirst<CameraController>()) {
            b.camera_ = camera;
            b.cameraWasDisabled_ = camera->Disable;
            camera->Disable = true;
        }
    }
    return b;
}

// Clearing open_ in the source is enough to disarm it: its End, and so its destructor, returns at
// once whatever its other fields still hold.
CutsceneBracket::CutsceneBracket(CutsceneBracket&& other) noexcept
    : options_(other.options_),
      open_(std::exchange(other.open_, false)),
      hero_(other.hero_),
      camera_(other.camera_),
      follower_(other.follower_),
      heroWasEnabled_(other.heroWasEnabled_),
      cameraWasDisabled_(other.cameraWasDisabled_) {}

CutsceneBracket& CutsceneBracket::operator=(CutsceneBracket&& other) noexcept {
    if (this != &other) {
        // Gives back what this bracket holds before its records are overwritten. In `member =
        // Begin()` the new bracket is already open by then, so a member that is still open needs
        // its own End before the next Begin.
        End();
        options_ = other.options_;
        open_ = std::exchange(other.open_, false);
        hero_ = other.hero_;
        camera_ = other.camera_;
        follower_ = other.follower_;
        heroWasEnabled_ = other.heroWasEnabled_;
        cameraWasDisabled_ = other.cameraWasDisabled_;
    }
    return *this;
}

CutsceneBracket::~CutsceneBracket() {
    // Destructors are noexcept by default, so an exception leaving this one would end the program.
    try {
        End();
    } catch (const std::exception& e) {
        engine::Log::Error("a cutscene could not give back what it held: ", e.what());
    }
}

void CutsceneBracket::End() {
    // Cleared before anything is given back, so a listener of the events raised below that calls
    // End again returns here.
    if (!std::exchange(open_, false)) return;
    // Each reference is resolved again here: one that was never taken, or whose object is gone, is
    // skipped, and the events below are still raised.
    if (CameraController* camera = camera_.get()) camera->Disable = cameraWasDisabled_;
    if (NPCFollowController* follower = follower_.get()) ReleaseFollower(*follower);
    if (PlayerController* hero = hero_.get()) {
        hero->SetEnabled(heroWasEnabled_);
        hero->Idle();
    }
    if (options_.letterbox) GameEventManager::OnCinematicOff();
    if (options_.clearModalDirectly) GameData::GetInstance()->isOnCanvas = false;
    else GameEventManager::OnIsOffCanvas();
    if (options_.hideHud) GameEventManager::OnCommonCanvasEnable();
}

PlayerController* CutsceneBracket::hero() const { return hero_.get(); }
CameraController* CutsceneBracket::camera() const { return camera_.get(); }
NPCFollowController* CutsceneBracket::follower() const { return follower_.get(); }

}  // namespace game
