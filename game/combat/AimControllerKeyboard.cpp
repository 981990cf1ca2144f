#include "game/combat/AimControllerKeyboard.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/combat/AimController.h"
#include "game/core/GameData.h"

namespace game {

void AimControllerKeyboard::OnCreated() {
    if (!aim) aim = gameObject().GetComponent<AimController>();
    if (!aim) engine::Log::Warning(gameObject().name, ": no boss-fight gun for the keys");
}

void AimControllerKeyboard::OnFrame() {
    AimController* gun = aim.get();
    if (!gun) return;
    if (engine::Input::KeyPressed(engine::Key::F)) {
        // F still closes aiming; it opens it only from the free game, since
        // over a dialogue or another modal screen, closing the aim again
        // would clear that screen's modal state.
        if (gun->startAiming || !GameData::GetInstance()->isOnCanvas) gun->InitiateAiming(true);
    }
    if (engine::Input::ButtonPressed(1)) gun->Shoot();
}

void AimControllerKeyboard::Describe(engine::TypeBuilder<AimControllerKeyboard>& t) {
    t.Base<engine::Component>();
    t.Field("aim", &AimControllerKeyboard::aim);
}

}  // namespace game
