#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class DoorBlockWoodPostAction;

// On the falling plank's animated object: its fall animation's event puts
// out the candles by the door.
class PlankFallCandleLightsPostAction : public engine::Component {
public:
    engine::Ref<DoorBlockWoodPostAction> postAction;

    // Bound to the falling plank's animation event.
    void TurnOffCandles();

    static void Describe(engine::TypeBuilder<PlankFallCandleLightsPostAction>& t);
};

}  // namespace game
