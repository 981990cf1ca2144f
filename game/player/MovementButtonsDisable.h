#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Image;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Lays a mask over the movement buttons while movement is switched off
// through the event bus (between OnMovementsDisable and OnMovementsEnable).
class MovementButtonsDisable : public engine::Component {
public:
    // The image laid over the buttons; shown while movement is off.
    engine::Ref<engine::Image> buttonsMask;

    void OnCreated() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<MovementButtonsDisable>& t);

private:
    void MaskOn();
    void MaskOff();
};

}  // namespace game
