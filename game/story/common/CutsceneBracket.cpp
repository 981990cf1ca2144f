#include "game/story/common/CutsceneBracket.h"

#include <exception>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"

namespace game {

CutsceneBracket CutsceneBracket::Begin(CutsceneOptions options) {
    CutsceneBracket b;
    b.options_ = options;
    b.open_ = true;
    GameEventManager::OnIsOnCanvas();
    if (options.hideHud) GameEventManager::OnCommonCanvasDisable();
    if (options.letterbox) GameEventManager::OnCinematicOn();
    if (options.holdHero) {
        if (PlayerController* hero = engine::FindFirst<PlayerController>()) {
            b.hero_ = hero;
            b.heroWasEnabled_ = hero->enabled();
            hero->FullStop();
            hero->SetEnabled(false);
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

CutsceneBracket::CutsceneBracket(CutsceneBracket&& other) noexcept
    : options_(other.options_),
      open_(std::exchange(other.open_, false)),
      hero_(other.hero_),
      camera_(other.camera_),
      heroWasEnabled_(other.heroWasEnabled_),
      cameraWasDisabled_(other.cameraWasDisabled_) {}

CutsceneBracket& CutsceneBracket::operator=(CutsceneBracket&& other) noexcept {
    if (this != &other) {
        End();
        options_ = other.options_;
        open_ = std::exchange(other.open_, false);
        hero_ = other.hero_;
        camera_ = other.camera_;
        heroWasEnabled_ = other.heroWasEnabled_;
        cameraWasDisabled_ = other.cameraWasDisabled_;
    }
    return *this;
}

CutsceneBracket::~CutsceneBracket() {
    try {
        End();
    } catch (const std::exception& e) {
        engine::Log::Error("a cutscene could not give back what it held: ", e.what());
    }
}

void CutsceneBracket::End() {
    if (!std::exchange(open_, false)) return;
    if (CameraController* camera = camera_.get()) camera->Disable = cameraWasDisabled_;
    if (PlayerController* hero = hero_.get()) {
        hero->SetEnabled(heroWasEnabled_);
        hero->Idle();
    }
    if (options_.letterbox) GameEventManager::OnCinematicOff();
    GameEventManager::OnIsOffCanvas();
    if (options_.hideHud) GameEventManager::OnCommonCanvasEnable();
}

PlayerController* CutsceneBracket::hero() const { return hero_.get(); }
CameraController* CutsceneBracket::camera() const { return camera_.get(); }

}  // namespace game
