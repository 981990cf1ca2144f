#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

// The passive effect of an outfit: factors on the hero's numbers, all 1
// (no effect) unless authored. Applied by the hero when he is dressed.
class DressPassive : public engine::Asset {
public:
    // Factor on the walking speed.
    float walkSpeedMultiplier = 1;
    // Factor on the running speed.
    float runSpeedMultiplier = 1;
    // Factor on the timing bar's width (kept for authored data; nothing reads it).
    float sliderMechanicWidthMultiplier = 1;
    // Factor on the timing bar's cursor speed in the jump riddle.
    float sliderMechanicSpeedMultiplier = 1;
    // Factor on the energy regain rates and the tap-to-recover taps.
    float energyRecoverySpeedMultiplier = 1;
    // Factor on the maximum running energy.
    float maxEnergyMultiplier = 1;
    // Factor on unlocking speed (kept for authored data; nothing reads it).
    float unlockingMechanicSpeedMultiplier = 1;

    // The effects text: a line per factor that is not 1 (walking, running,
    // energy regain, maximum energy), then the timing bar's; empty for none.
    std::string GetPassiveEffects() const;

    static void Describe(engine::TypeBuilder<DressPassive>& t);
};

}  // namespace game
