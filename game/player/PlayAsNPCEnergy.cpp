/*
 * Applies one frame of energy change and sets the energy bar to suit the companion's status.
 * Running only shows the bar here, as the controller's Move does the spending; grabbing and aiming
 * leave the energy unchanged.
 */
#include "game/player/PlayAsNPCEnergy.h"

#include <algorithm>

#include "engine/ui/Slider.h"
#include "game/player/EnergyBar.h"
#include "game/player/PlayAsNPCController.h"

namespace game {
namespace {

// Capped at full: 9.9 plus 20 per second over 0.02 s makes 10.3, stored as 10 when full is 10.
void Regain(PlayAsNPCController& npc, float perSecond, float dt) {
    npc.currentEnergy = std::min(npc.currentEnergy + perSecond * dt, npc.totalEnergy);
}

}  // namespace

void PlayAsNPCEnergy::Frame(PlayAsNPCController& npc, float dt) {
    switch (npc.status) {
    case NPCStatus::idle:
    case NPCStatus::walk:
        Regain(npc, npc.energyGainOnIdle, dt);
        EnergyBar::Hide(npc.energySliderUI.get());
        break;
    case NPCStatus::run: {
        engine::Slider* bar = EnergyBar::Find(npc.energySliderUI);
        EnergyBar::PlaceOver(bar, npc.noEnergySliderRef.get());
        // A total of 0 shows an empty bar instead of dividing by zero.
        EnergyBar::Show(bar, npc.totalEnergy > 0 ? npc.currentEnergy / npc.totalEnergy : 0);
        break;
    }
    case NPCStatus::noEnergy:
        // The bar is left where and as it is.
        Regain(npc, npc.energyGain, dt);
        break;
    case NPCStatus::grab:
    case NPCStatus::aim: EnergyBar::Hide(npc.energySliderUI.get()); break;
    }
}

}  // namespace game
