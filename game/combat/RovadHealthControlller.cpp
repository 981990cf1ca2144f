/*
 * Fills the bar each frame with the gun's health count divided by the count read once at creation,
 * then, after the frame, decides whether the bar's parent is visible. The two steps are
 * independent: a missing gun stops the fill but not the visibility check.
 */
#include "game/combat/RovadHealthControlller.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/combat/BossFightGun.h"
#include "game/core/GameData.h"

namespace game {

// `aim` holds the gun as a plain component, so it is turned back into a gun at each use; callers
// must handle null.
BossFightGun* RovadHealthControlller::Gun() const { return BossFightGun::Of(aim.get()); }

void RovadHealthControlller::OnCreated() {
    aim = dynamic_cast<engine::Component*>(BossFightGun::FindInScene());
    if (BossFightGun* gun = Gun()) maxHealth = gun->HealthPoint();
    else warnings_.Warn("gun", "RovadHealthControlller on ", gameObject().name, ": no boss-fight gun to read");
    if (engine::GameObject* parent = healthSliderParent.get()) parent->SetActive(true);
}

void RovadHealthControlller::OnFrame() {
    BossFightGun* gun = Gun();
    engine::Image* fill = currentHealth.get();
    if (!gun || !fill) return;
    // Guards the division below, as maxHealth stays 0 when no gun was found at creation.
    if (maxHealth <= 0) {
        warnings_.Warn("max", "RovadHealthControlller on ", gameObject().name, ": no starting health; the bar shows full");
        fill->fillAmount = 1;
        return;
    }
    // With 120 at the start and 30 left the fill is 0.25. Health above the starting value stays at
    // 1, and below zero at 0.
    fill->fillAmount = std::clamp(gun->HealthPoint() / maxHealth, 0.0f, 1.0f);
}

void RovadHealthControlller::OnAfterFrame() {
    engine::GameObject* parent = healthSliderParent.get();
    if (!parent) return;
    BossFightGun* gun = Gun();
    // Missing game data counts as nothing holding the screen, so the bar stays visible.
    const GameData* data = GameData::GetInstance();
    const bool modal = data && data->isOnCanvas;
    parent->SetActive((gun && gun->IsAiming()) || !modal);
}

void RovadHealthControlller::Describe(engine::TypeBuilder<RovadHealthControlller>& t) {
    using H = RovadHealthControlller;
    t.Base<engine::Component>();
    t.Field("healthSliderParent", &H::healthSliderParent);
    t.Field("currentHealth", &H::currentHealth);
    t.Field("aim", &H::aim);
    t.Field("maxHealth", &H::maxHealth);
}

}  // namespace game
