#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class InventoryItem;
class VentDoorMechanic;
class VentDoorPuzzle;

// One screw of a vent cover (a UI element with an image, a sound source and
// a screw child). Tapped, it turns out once, for as long as its sound, and
// tells the vent's counters.
class ScrewRollAnimation : public engine::Component {
public:
    // Scene data no code reads.
    float duration = 0;
    engine::AssetRef<InventoryItem> screwDriver;
    // Seconds turned so far.
    float timer = 0;
    // The scene's counters, found when created; either may be absent.
    engine::Ref<VentDoorPuzzle> ventDoor;
    engine::Ref<VentDoorMechanic> ventDoorMechanic;
    // Set for good on the first tap: a screw turns out once.
    bool isRolling = false;

    // Turns the screw out; `index` (0-3) is passed on to the counters.
    void UnRollScrew(int index);

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<ScrewRollAnimation>& t);

private:
    engine::Routine TurnOut(int index);
};

}  // namespace game
