/*
 * Restores the fuse box's solved look from its step flags on creation, and lets the panel be left
 * unsolved. The restoring is a static function on plain pointers, so FuseBoxSwitchController can
 * run it on its own objects.
 */
#include "game/riddles/locks/FuseBoxRiddleController.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "game/core/GameEventManager.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

void FuseBoxRiddleController::RestoreSolvedLook(const std::vector<int>& stepIndexes,
                                                engine::GameObject* fuseInteraction, engine::Light2D* fuseLight,
                                                engine::Color activeFuseColor) {
    // One set flag is enough, and further ones only repeat the same assignments. With no flag set,
    // or an empty list, the scene stays as authored.
    for (int index : stepIndexes) {
        if (!RiddleChecks::Step(index)) continue;
        if (fuseInteraction) fuseInteraction->SetActive(false);
        if (fuseLight) fuseLight->color = activeFuseColor;
    }
}

void FuseBoxRiddleController::OnCreated() {
    RestoreSolvedLook(stepIndexes, fuseInteraction.get(), fuseLight.get(), activeFuseColor);
}

// Touches no step flag, so leaving this way does not count as solving.
void FuseBoxRiddleController::CloseDoor() {
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void FuseBoxRiddleController::Describe(engine::TypeBuilder<FuseBoxRiddleController>& t) {
    t.Base<engine::Component>();
    t.Field("fuseInteraction", &FuseBoxRiddleController::fuseInteraction);
    t.Field("stepIndexes", &FuseBoxRiddleController::stepIndexes);
    t.Field("fuseLight", &FuseBoxRiddleController::fuseLight);
    t.Field("activeFuseColor", &FuseBoxRiddleController::activeFuseColor);
    t.Method("CloseDoor", &FuseBoxRiddleController::CloseDoor);
}

}  // namespace game
