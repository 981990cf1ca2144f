#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Slider;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PlayAsNPCController;
class PlayerController;
class ZedidNoEnergyEvent;

// The tap-to-recover panel inside the HUD's no-energy panel: taps fill a
// gauge that drains by itself; a full enough gauge, or the tired
// character's energy coming back, ends the tiredness. It serves the hero,
// or the played companion on a HUD whose inventory is for her.
class PressMultipleController : public engine::Component {
public:
    // The panel serves the companion (taken from the inventory screen).
    bool isForNPC = false;
    // Top of the gauge.
    int MaxValue = 10;
    // The gauge.
    float CurrentValue = 0;
    // Gauge per tap, before the outfit's recovery factor.
    float IncreaseUnit = 1;
    // Gauge lost per decay period, and the period's length in seconds.
    float DecayValue = 1;
    float DecayDelay = 1;
    // Kept for authored data; nothing reads it.
    bool HasGUI = false;
    // 1 from the first tap until the gauge has drained to 0; it drains only while 1.
    int NumberOfHits = 0;
    // Shows CurrentValue / MaxValue.
    engine::Ref<engine::Slider> slider;
    // Seconds into the current decay period.
    float timer = 0;
    // Gauge fraction that ends the tiredness.
    float sliderFinishThreshold = 0.9f;
    engine::Ref<PlayerController> playerController;
    engine::Ref<PlayAsNPCController> npcController;
    // The character's energy, shown behind the gauge.
    engine::Ref<engine::Slider> NormalEnergyBackSlider;
    // The tiredness belongs to the injured hero (set by the zone).
    bool isInjured = false;
    // The zone whose episode is under way, if any.
    engine::Ref<ZedidNoEnergyEvent> noEnergyEvent;
    // The outfit's factor was taken for this opening.
    bool passiveSet = false;

    // The panel's button.
    void Hit();

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<PressMultipleController>& t);

private:
    void FindCharacter();
    void Drain(float dt);
    // The energy bar's value: the companion's energy over her total, or the
    // hero's over MinEnergy (1, full, once he is back at MinEnergy).
    float EnergyFraction() const;
    // Ends the tiredness of the character served; false while it goes on.
    bool FinishCompanion(float gauge);
    bool FinishHero(float gauge);

    float tapAmount_ = 0;  // gauge per tap in this opening
};

}  // namespace game
