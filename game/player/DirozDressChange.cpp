/*
 * Runs the companion's closet: a trigger zone that notes who stands there, and a screen that
 * changes her costume. Entering the zone stores her costume controller, and the other steps reach
 * her through that reference, which leaving does not clear. OpenCloset places her, stops her and
 * switches her controller off; CloseCloset switches it on again. The costume itself is changed and
 * saved by CharacterCustomizationController, while this class marks the chosen frame.
 */
#include "game/player/DirozDressChange.h"

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Light2D.h"
#include "engine/ui/Image.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/player/CharacterCustomizationController.h"
#include "game/player/PlayAsNPCController.h"

namespace game {

void DirozDressChange::OnEnable() {
    // Read on each enabling, so the red frame follows the saved costume even if it was changed
    // elsewhere.
    currentIndex = GameData::GetInstance()->dirozLoadOutIndex;
    Frame(currentIndex);
}

void DirozDressChange::Frame(int index) {
    // Every frame is repainted, so the old mark needs no separate clearing. With three frames and
    // index 1 the colors are white, red, white; an index outside the list leaves them all white.
    for (std::size_t i = 0; i < frames.size(); ++i)
        if (engine::Image* image = frames[i].get())
            image->color = static_cast<int>(i) == index ? engine::Color{1, 0, 0, 1} : engine::Color{1, 1, 1, 1};
}

void DirozDressChange::OnFrame() {
    onCanvas = GameData::GetInstance()->isOnCanvas;
    engine::Component* ray = raycaster.get();
    // Switches the raycaster back on if it was turned off while she is in the zone, but waits
    // until no canvas is open.
    if (canInteract && ray && !ray->enabled() && !onCanvas) ray->SetEnabled(true);
}

void DirozDressChange::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag("Player")) return;
    if (engine::Component* ray = raycaster.get()) ray->SetEnabled(true);
    // Replaced just when the entering object has a costume controller; otherwise the one stored
    // earlier stays.
    if (auto* costumes = other.gameObject().GetComponent<CharacterCustomizationController>())
        characterCustomizationController = costumes;
    canInteract = true;
}

void DirozDressChange::OnTriggerExit(engine::Collider& other) {
    // Leaving ends the re-enabling in OnFrame but does not switch the raycaster off.
    if (other.CompareTag("Player")) canInteract = false;
}

void DirozDressChange::ChangeOutfit(int index) {
    if (CharacterCustomizationController* costumes = characterCustomizationController.get())
        costumes->SetCostumeByIndex(index);
    Frame(index);
    currentIndex = index;
}

PlayAsNPCController* DirozDressChange::Companion() const {
    CharacterCustomizationController* costumes = characterCustomizationController.get();
    // Her movement controller is taken from the object that holds the costume controller, so it is
    // null until someone with costumes has entered.
    return costumes ? costumes->gameObject().GetComponent<PlayAsNPCController>() : nullptr;
}

void DirozDressChange::OpenCloset() {
    if (CharacterCustomizationController* costumes = characterCustomizationController.get()) {
        engine::Transform& her = costumes->transform();
        if (engine::Transform* camera = closetCamera.get()) {
            // She is moved to the camera, not the camera to her, and just along x. Standing at (3,
            // 1, 0) with the camera at x 7, she goes to (7, 1, 0).
            engine::Vector3 p = her.position();
            p.x = camera->position().x;
            her.SetPosition(p);
        }
        if (PlayAsNPCController* companion = Companion()) {
            // She is brought to a stop before her controller is switched off, so that no movement
            // is left under way while the closet is open.
            companion->FullStop();
            companion->SetEnabled(false);
        }
        if (engine::Light2D* l = _light.get()) l->SetEnabled(true);
    }
    // Raised even when no companion is known, as CloseCloset raises the opposite pair without a
    // condition too.
    GameEventManager::OnIsOnCanvas();
    GameEventManager::OnCommonCanvasDisable();
}

void DirozDressChange::CloseCloset() {
    if (PlayAsNPCController* companion = Companion()) companion->SetEnabled(true);
    if (engine::Light2D* l = _light.get()) l->SetEnabled(false);
    GameEventManager::OnIsOffCanvas();
    GameEventManager::OnCommonCanvasEnable();
}

void DirozDressChange::Describe(engine::TypeBuilder<DirozDressChange>& t) {
    t.Base<engine::Component>();
    using D = DirozDressChange;
    t.Field("frames", &D::frames);
    t.Field("currentIndex", &D::currentIndex);
    t.Field("previousIndex", &D::previousIndex);
    t.Field("raycaster", &D::raycaster);
    t.Field("_light", &D::_light);
    t.Field("closetCamera", &D::closetCamera);
    t.Field("canInteract", &D::canInteract);
    t.Field("onCanvas", &D::onCanvas);
    t.Field("characterCustomizationController", &D::characterCustomizationController);
    t.Field("mainCanvas", &D::mainCanvas);
    t.Method("ChangeOutfit", &D::ChangeOutfit);
    t.Method("OpenCloset", &D::OpenCloset);
    t.Method("CloseCloset", &D::CloseCloset);
}

}  // namespace game
