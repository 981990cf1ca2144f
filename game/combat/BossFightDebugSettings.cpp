/*
 * Copies the sliders into the gun, the grab bar and the chaser on each frame the panel runs, so a
 * value set elsewhere lasts only until the next copy. Enabling the panel holds the chaser and the
 * bar; SaveAndClose flips the same flags back and switches the panel off. A missing slider or
 * target skips just its own setting. The old values are not kept, so closing leaves the last
 * copied ones in place.
 */
#include "game/combat/BossFightDebugSettings.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/combat/AimController.h"
#include "game/combat/RovadController.h"
#include "game/player/InventoryController.h"
#include "game/player/SliderTimerController.h"

namespace game {
namespace {

// The slider's value, shown under its title; false without a slider.
bool Read(const engine::Ref<engine::Slider>& slider, const engine::Ref<engine::Text>& text, const char* title,
          float& value) {
    engine::Slider* s = slider.get();
    if (!s) return false;
    value = s->value();
    // The label is optional, and to_string gives six decimals: 2.5 reads 2.500000 under the title.
    if (engine::Text* label = text.get()) label->SetText(std::string(title) + std::to_string(value));
    return true;
}

}  // namespace

// Meant to run at each opening, not just the first, because SaveAndClose releases these same
// flags.
void BossFightDebugSettings::OnEnable() {
    if (RovadController* chaser = rovad.get()) {
        chaser->isOnEvent = true;
        chaser->followTarget = false;
    }
    if (SliderTimerController* bar = sliderTimerController.get()) {
        bar->gameObject().SetActive(true);
        bar->start = false;
    }
}

void BossFightDebugSettings::OnFrame() {
    AimController* gun = aimController.get();
    SliderTimerController* bar = sliderTimerController.get();
    float v = 0;
    // Read stands first in the condition so that the label follows the slider even without a gun.
    // The cast drops the fraction: a slider at 7.9 shows 7.900000 but gives a capacity of 7.
    if (Read(GunCapacitySlider, GunCapacityText, "Gun Capacity\n", v) && gun) gun->gunCapacity = static_cast<int>(v);
    if (Read(AmmoSlider, AmmoText, "Ammo\n", v) && gun) gun->ammo = static_cast<int>(v);
    if (Read(GunRangeGreenSlider, GunRangeGreenText, "Gun Range (Green)\n", v) && gun) gun->gunRange = v;
    if (Read(GunLaserRedSlider, GunLaserRedText, "Gun Laser (Red)\n", v) && gun) gun->laserOnRovadRange = v;
    if (Read(RovadWalkSpeedSlider, RovadWalkSpeedText, "Rovad Walk Speed\n", v))
        if (RovadController* chaser = rovad.get()) chaser->followSpeed = v;
    if (Read(GrabRedAreaSlider, GrabRedAreaText, "Grab Red Area\n", v) && bar) {
        bar->RedWidthDefault = v;
        bar->SetRedWidth(v);
    }
    if (Read(GrabRedSpeedSlider, GrabRedSpeedText, "Grab Red Speed\n", v) && bar) bar->speed = v;
    // What follows runs once in the component's life, since closing does not clear the flag. It
    // comes after the copies, so the gun already holds the slider values when its aiming is
    // initiated.
    if (firstFrameDone_) return;
    firstFrameDone_ = true;
    if (!inventory) inventory = engine::FindFirst<InventoryController>();
    if (gun) gun->InitiateAiming(true);
    else warnings_.Warn("gun", gameObject().name, ": no boss-fight gun to tune");
}

// The panel switches its own object off last, once the bar, the chaser and the gun have been
// handed back.
void BossFightDebugSettings::SaveAndClose() {
    if (SliderTimerController* bar = sliderTimerController.get()) {
        bar->start = true;
        bar->gameObject().SetActive(false);
    }
    if (RovadController* chaser = rovad.get()) {
        chaser->isOnEvent = false;
        chaser->followTarget = true;
    }
    if (AimController* gun = aimController.get()) gun->InitiateAiming(true);
    gameObject().SetActive(false);
}

void BossFightDebugSettings::Describe(engine::TypeBuilder<BossFightDebugSettings>& t) {
    using B = BossFightDebugSettings;
    t.Base<engine::Component>();
    t.Field("RovadWalkSpeedSlider", &B::RovadWalkSpeedSlider);
    t.Field("RovadWalkSpeedText", &B::RovadWalkSpeedText);
    t.Field("GrabRedAreaSlider", &B::GrabRedAreaSlider);
    t.Field("GrabRedAreaText", &B::GrabRedAreaText);
    t.Field("GrabRedSpeedSlider", &B::GrabRedSpeedSlider);
    t.Field("GrabRedSpeedText", &B::GrabRedSpeedText);
    t.Field("AmmoSlider", &B::AmmoSlider);
    t.Field("AmmoText", &B::AmmoText);
    t.Field("GunCapacitySlider", &B::GunCapacitySlider);
    t.Field("GunCapacityText", &B::GunCapacityText);
    t.Field("GunRangeGreenSlider", &B::GunRangeGreenSlider);
    t.Field("GunRangeGreenText", &B::GunRangeGreenText);
    t.Field("GunLaserRedSlider", &B::GunLaserRedSlider);
    t.Field("GunLaserRedText", &B::GunLaserRedText);
    t.Field("aimController", &B::aimController);
    t.Field("sliderTimerController", &B::sliderTimerController);
    t.Field("rovad", &B::rovad);
    t.Field("inventory", &B::inventory);
    t.Method("SaveAndClose", &B::SaveAndClose);
}

}  // namespace game
