/*
 * Runs a tap gauge that ends a character's tiredness. Each frame it looks up the character if
 * still unset, drains the gauge, writes gauge and energy to the two sliders, then applies the
 * finish test for the side chosen by isForNPC. Hit raises the same CurrentValue that the drain
 * lowers, and NumberOfHits links them: the drain acts only while it is 1. Enabling the panel
 * raises two canvas events, and a successful finish raises their counterparts.
 */
#include "game/player/PressMultipleController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "game/core/GameEventManager.h"
#include "game/player/DressPassive.h"
#include "game/player/InventoryController.h"
#include "game/player/PlayAsNPCController.h"
#include "game/player/PlayerController.h"
#include "game/player/ZedidNoEnergyEvent.h"

namespace game {

void PressMultipleController::OnCreated() {
    const InventoryController* inventory = engine::FindFirst<InventoryController>();
    // The inventory decides this, whatever value was set before; with no inventory in the scene
    // the hero is served.
    isForNPC = inventory && inventory->isForNPC;
    FindCharacter();
}

void PressMultipleController::FindCharacter() {
    // The search runs only while the reference is empty, so OnFrame can call this each frame and
    // still pick up a character that appears after the panel.
    if (isForNPC) {
        if (!npcController) npcController = engine::FindFirst<PlayAsNPCController>();
    } else if (!playerController) {
        playerController = engine::FindFirst<PlayerController>();
    }
}

void PressMultipleController::OnEnable() {
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
}

// The next opening's first tap then works out tapAmount_ again, with the outfit worn at that time.
void PressMultipleController::OnDisable() { passiveSet = false; }

void PressMultipleController::Hit() {
    if (!passiveSet) {
        passiveSet = true;
        // Fixed at the first tap of an opening: with IncreaseUnit 1 and a multiplier of 1.5, each
        // tap adds 1.5 until the panel is disabled. Without a hero or passive the plain unit
        // stays.
        tapAmount_ = IncreaseUnit;
        // Only the hero's taps carry his outfit's recovery factor.
        if (!isForNPC)
            if (PlayerController* hero = playerController.get())
                if (const DressPassive* passive = hero->currentPassive.get())
                    tapAmount_ = IncreaseUnit * passive->energyRecoverySpeedMultiplier;
    }
    if (NumberOfHits == 0) NumberOfHits = 1;
    CurrentValue = std::min(CurrentValue + tapAmount_, static_cast<float>(MaxValue));
}

void PressMultipleController::Drain(float dt) {
    if (NumberOfHits != 1) return;
    // The frame that finds the period over only restarts it and takes nothing off. With timer at
    // 0, a DecayDelay of 0 also returns here, before the division below.
    if (timer >= DecayDelay) {
        timer = 0;
        return;
    }
    CurrentValue -= dt * DecayValue / DecayDelay;
    if (CurrentValue <= 0) {
        CurrentValue = 0;
        // Stops the drain until the next tap sets it back to 1.
        NumberOfHits = 0;
    }
    timer += dt;
}

float PressMultipleController::EnergyFraction() const {
    if (isForNPC) {
        const PlayAsNPCController* companion = npcController.get();
        if (!companion) return 0;
        // A companion with no total counts as empty, so only the gauge can finish for her; a hero
        // whose MinEnergy is 0 counts as recovered.
        return companion->totalEnergy > 0 ? companion->currentEnergy / companion->totalEnergy : 0;
    }
    const PlayerController* hero = playerController.get();
    if (!hero) return 0;
    return hero->MinEnergy > 0 ? hero->CurrentEnergyTime / hero->MinEnergy : 1;
}

void PressMultipleController::OnFrame() {
    FindCharacter();
    Drain(engine::Time::deltaTime());
    // Taken before the finish test resets CurrentValue, so the slider still shows the fill that
    // ended the episode.
    const float gauge = MaxValue > 0 ? CurrentValue / static_cast<float>(MaxValue) : 0;
    const float energy = EnergyFraction();
    if (engine::Slider* s = slider.get()) s->SetValue(gauge);
    if (engine::Slider* s = NormalEnergyBackSlider.get()) s->SetValue(energy);
    const bool finished = isForNPC ? FinishCompanion(gauge) : FinishHero(gauge);
    if (!finished) return;
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

bool PressMultipleController::FinishCompanion(float gauge) {
    PlayAsNPCController* companion = npcController.get();
    // Either condition is enough: with the defaults, a CurrentValue of 9 out of 10 reaches 0.9 and
    // finishes, and so does full energy with an empty gauge.
    if (!companion || (gauge < sliderFinishThreshold && EnergyFraction() < 1)) return false;
    CurrentValue = 0;
    companion->RegainedEnergy();
    return true;
}

bool PressMultipleController::FinishHero(float gauge) {
    PlayerController* hero = playerController.get();
    if (!hero || (gauge < sliderFinishThreshold && EnergyFraction() < 1)) return false;
    if (!isInjured) {
        hero->CurrentEnergyTime = hero->EnergyTime;
        hero->Idle();
    }
    // Applies to an injured hero too, who skipped the refill above; his energy is back at
    // EnergyTime before the zone's Finish runs.
    if (ZedidNoEnergyEvent* zone = noEnergyEvent.get()) {
        hero->CurrentEnergyTime = hero->EnergyTime;
        zone->Finish();
    }
    CurrentValue = 0;
    return true;
}

void PressMultipleController::Describe(engine::TypeBuilder<PressMultipleController>& t) {
    t.Base<engine::Component>();
    using P = PressMultipleController;
    t.Field("isForNPC", &P::isForNPC);
    t.Field("MaxValue", &P::MaxValue);
    t.Field("CurrentValue", &P::CurrentValue);
    t.Field("IncreaseUnit", &P::IncreaseUnit);
    t.Field("DecayValue", &P::DecayValue);
    t.Field("DecayDelay", &P::DecayDelay);
    t.Field("HasGUI", &P::HasGUI);
    t.Field("NumberOfHits", &P::NumberOfHits);
    t.Field("slider", &P::slider);
    t.Field("timer", &P::timer);
    t.Field("sliderFinishThreshold", &P::sliderFinishThreshold);
    t.Field("playerController", &P::playerController);
    t.Field("npcController", &P::npcController);
    t.Field("NormalEnergyBackSlider", &P::NormalEnergyBackSlider);
    t.Field("isInjured", &P::isInjured);
    t.Field("noEnergyEvent", &P::noEnergyEvent);
    t.Field("passiveSet", &P::passiveSet);
    // Registered by name so that the panel's button can be bound to it.
    t.Method("Hit", &P::Hit);
}

}  // namespace game
