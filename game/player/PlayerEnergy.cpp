/*
 * Drains and refills the hero's energy and drives the slider that shows it. These functions keep
 * nothing themselves: the energy, its rates and the bar reference all live on the controller
 * passed in. ShowBar and HideBar act on the reference that PlaceBar fills.
 */
#include "game/player/PlayerEnergy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Slider.h"
#include "game/player/EnergyBar.h"
#include "game/player/PlayerController.h"

namespace game {

void PlayerEnergy::AfterMovement(PlayerController& hero, float dt) {
    const PlayerStatus status = hero._PlayerStatus;
    if (hero.KeepMoving) {
        if (status != PlayerStatus::run) return;
        // Shown before the drain, so the bar displays the energy this frame began with.
        ShowBar(hero, hero.CurrentEnergyTime / hero.EnergyTime);
        hero.CurrentEnergyTime -= dt;
        if (hero.CurrentEnergyTime <= 0) hero.NoEnergyNow();
        return;
    }
    // Tested before the gain, so the last gain may overshoot: with EnergyTime 5, 4.99 plus 0.05
    // leaves 5.04, and regaining then stops.
    if (hero.CurrentEnergyTime >= hero.EnergyTime) return;
    if (status == PlayerStatus::idle) hero.CurrentEnergyTime += hero.EnergyBackSpeedInIdle * dt;
    else if (status == PlayerStatus::noEnergy) hero.CurrentEnergyTime += hero.EnergyBackSpeedInNoEnergy * dt;
}

void PlayerEnergy::PlaceBar(PlayerController& hero) {
    // Looked for once: a scene without the HUD's bar would otherwise search
    // every object of the scene on every frame he runs.
    if (!hero.zedidEnergySliderUI && !hero.barMissingLogged_ && !EnergyBar::Find(hero.zedidEnergySliderUI)) {
        engine::Log::Warning(hero.gameObject().name, ": no energy bar (a slider on child 0 of \"", EnergyBar::kHolderName,
                             "\"); running goes on without it");
        hero.barMissingLogged_ = true;
    }
    EnergyBar::PlaceOver(hero.zedidEnergySliderUI.get(), hero.zedidEnergySliderRef.get());
}

void PlayerEnergy::ShowBar(PlayerController& hero, float fraction) { EnergyBar::Show(hero.zedidEnergySliderUI.get(), fraction); }

void PlayerEnergy::HideBar(PlayerController& hero) { EnergyBar::Hide(hero.zedidEnergySliderUI.get()); }

}  // namespace game
