/*
 * Finds, places and shows a slider that its callers own; the class keeps no state. A caller passes
 * its own reference to Find and hands the result on, and a null bar is accepted throughout, so a
 * scene without the HUD needs no checks.
 */
#include "game/player/EnergyBar.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"

namespace game {

engine::Slider* EnergyBar::Find(engine::Ref<engine::Slider>& bar) {
    // The result is written back into the caller's reference, so the search by name is not
    // repeated while that link holds.
    if (!bar) {
        engine::GameObject* holder = engine::GameObject::Find(kHolderName);
        engine::Transform* child = holder ? holder->transform().GetChild(0) : nullptr;
        if (child) bar = child->gameObject().GetComponent<engine::Slider>();
    }
    return bar.get();
}

void EnergyBar::PlaceOver(engine::Slider* bar, const engine::Transform* anchor) {
    if (!bar || !anchor) return;
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Vector3 screen = camera->WorldToScreenPoint(anchor->position());
    // WorldToScreenPoint leaves the depth in z, which a screen position does not need: (640, 500,
    // 12) becomes (640, 500, 0).
    screen.z = 0;
    bar->transform().SetPosition(screen);
}

void EnergyBar::Show(engine::Slider* bar, float fraction) {
    if (!bar) return;
    bar->gameObject().SetActive(true);
    bar->SetValue(fraction);
}

void EnergyBar::Hide(engine::Slider* bar) {
    if (bar) bar->gameObject().SetActive(false);
}

}  // namespace game
