#include "game/player/PlayerEnergy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/player/PlayerController.h"

namespace game {

void PlayerEnergy::AfterMovement(PlayerController& hero, float dt) {
    const PlayerStatus status = hero._PlayerStatus;
    if (hero.KeepMoving) {
        if (status != PlayerStatus::run) return;
        ShowBar(hero, hero.CurrentEnergyTime / hero.EnergyTime);
        hero.CurrentEnergyTime -= dt;
        if (hero.CurrentEnergyTime <= 0) hero.NoEnergyNow();
        return;
    }
    if (hero.CurrentEnergyTime >= hero.EnergyTime) return;
    if (status == PlayerStatus::idle) hero.CurrentEnergyTime += hero.EnergyBackSpeedInIdle * dt;
    else if (status == PlayerStatus::noEnergy) hero.CurrentEnergyTime += hero.EnergyBackSpeedInNoEnergy * dt;
}

void PlayerEnergy::PlaceBar(PlayerController& hero) {
    if (!hero.zedidEnergySliderUI) {
        engine::GameObject* holder = engine::GameObject::Find("X-Holder");
        engine::Transform* child = holder ? holder->transform().GetChild(0) : nullptr;
        if (child) hero.zedidEnergySliderUI = child->gameObject().GetComponent<engine::Slider>();
        if (!hero.zedidEnergySliderUI && !hero.barMissingLogged_) {
            engine::Log::Warning(hero.gameObject().name, ": no energy bar (a slider on child 0 of \"X-Holder\"); running goes on without it");
            hero.barMissingLogged_ = true;
        }
    }
    engine::Slider* bar = hero.zedidEnergySliderUI.get();
    engine::Transform* anchor = hero.zedidEnergySliderRef.get();
    if (!bar || !anchor) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Vector3 screen = camera->WorldToScreenPoint(anchor->position());
    screen.z = 0;
    bar->transform().SetPosition(screen);
}

void PlayerEnergy::ShowBar(PlayerController& hero, float fraction) {
    engine::Slider* bar = hero.zedidEnergySliderUI.get();
    if (!bar) return;
    bar->gameObject().SetActive(true);
    bar->SetValue(fraction);
}

void PlayerEnergy::HideBar(PlayerController& hero) {
    if (engine::Slider* bar = hero.zedidEnergySliderUI.get()) bar->gameObject().SetActive(false);
}

}  // namespace game
