#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Slider;
class Transform;
}  // namespace engine

namespace game {

// The running-energy bar drawn over the played character, the hero or the
// companion: a slider of the shared HUD (the one on child 0 of the object
// named "X-Holder") unless the character links one, put each frame at the
// screen point of a world anchor above the character's head.
class EnergyBar {
public:
    // Name of the HUD object whose child 0 carries the bar.
    static constexpr const char* kHolderName = "X-Holder";

    // The bar `bar` links; when it links none, the HUD's bar is looked up and
    // kept in `bar`. Null when there is none to be found.
    static engine::Slider* Find(engine::Ref<engine::Slider>& bar);
    // Puts `bar` at the screen point, through the main camera, of `anchor`'s
    // world position with z 0; nothing without a bar, an anchor or a camera.
    static void PlaceOver(engine::Slider* bar, const engine::Transform* anchor);
    // Shows the bar at `fraction` (0..1) of full energy.
    static void Show(engine::Slider* bar, float fraction);
    static void Hide(engine::Slider* bar);
};

}  // namespace game
