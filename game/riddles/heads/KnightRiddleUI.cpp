/*
 * Passes button presses on to one knight and takes over the camera, hero and common canvas while
 * the screen is shown. OnEnable disables the canvas and the camera controller, then places the
 * hero; Close enables both again but does not move the hero back. The pose itself lives in
 * KnightRiddleController, and this class only plays the sounds and updates the item pictures.
 */
#include "game/riddles/heads/KnightRiddleUI.h"

#include <cstddef>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/GameEventManager.h"
#include "game/player/CameraController.h"
#include "game/player/PlayerController.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/riddles/heads/KnightRiddleController.h"

namespace game {
namespace {

void Play(const engine::Ref<engine::AudioSource>& source) {
    if (source) source->Play();
}

}  // namespace

// Looks up only what is not linked yet, so a reference set beforehand is kept. Either may still be
// null afterwards, and callers test for that.
void KnightRiddleUI::FindParts() {
    if (!cameraController) cameraController = engine::FindFirst<CameraController>();
    if (!playerController) playerController = engine::FindFirst<PlayerController>();
}

// Null when no controller is linked; the buttons then still play their sound but change nothing.
KnightRiddleController* KnightRiddleUI::Knight() {
    return RiddleChecks::Linked(controller, *this, "controller") ? controller.get() : nullptr;
}

void KnightRiddleUI::OnEnable() {
    GameEventManager::OnCommonCanvasDisable();
    FindParts();
    // Without a camera point the canvas is already disabled, but camera and hero stay as they
    // were.
    if (!RiddleChecks::Linked(cameraPosition, *this, "cameraPosition")) return;
    const engine::Vector3 at = cameraPosition->position();
    if (CameraController* camera = cameraController.get()) {
        camera->Disable = true;
        engine::Transform& t = camera->transform();
        // Only x and y come from the camera point; the camera keeps its own z.
        t.SetPosition({at.x, at.y, t.position().z});
    }
    if (PlayerController* hero = playerController.get()) {
        engine::Transform& t = hero->transform();
        const engine::Vector3 from = t.position();
        // The hero stays on the side he came from: with the point at x = 10, a hero at 12.5 moves
        // to 12 and faces left, one at 7 moves to 8 and faces right. Standing exactly at the point
        // counts as right.
        const bool standsRight = from.x >= at.x;
        t.SetPosition({at.x + (standsRight ? kHeroOffset : -kHeroOffset), from.y, from.z});
        if (standsRight) hero->FaceLeft();
        else hero->FaceRight();
    }
}

void KnightRiddleUI::ChangeHead() {
    Play(rotateSFX);
    if (KnightRiddleController* knight = Knight()) knight->ChangeHead();
}

void KnightRiddleUI::ChangeHeadOrientation() {
    Play(rotateSFX);
    if (KnightRiddleController* knight = Knight()) knight->ChangeHeadOrientation();
}

void KnightRiddleUI::ChangeHandOrientation(bool isRightHand) {
    Play(rotateSFX);
    if (KnightRiddleController* knight = Knight()) knight->ChangeOrientation(isRightHand);
}

void KnightRiddleUI::ChangeDayNight() {
    Play(changeItemSFX);
    if (KnightRiddleController* knight = Knight()) knight->ChangeDayNight();
}

void KnightRiddleUI::ChangeItem(bool isRightHand) {
    Play(changeItemSFX);
    KnightRiddleController* knight = Knight();
    if (!knight) return;
    // Must come before GetCurrentItemIndex, which relies on the counter having advanced and
    // itemIndex being back at -1.
    knight->ChangeItemInHand(isRightHand);
    const int item = knight->GetCurrentItemIndex(isRightHand);
    // The sides are crossed to match ChangeItemInHand, where the right button dresses the left
    // variants.
    engine::Image* shown = (isRightHand ? leftItem : rightItem).get();
    if (shown && RiddleChecks::InRange(item, itemSprites.size(), *this, "itemSprites")) shown->sprite = itemSprites[item];
}

// Undoes what OnEnable switched off; the screen object itself is not hidden here.
void KnightRiddleUI::Close() {
    FindParts();
    if (CameraController* camera = cameraController.get()) camera->Disable = false;
    GameEventManager::OnCommonCanvasEnable();
    GameEventManager::OnIsOffCanvas();
}

void KnightRiddleUI::Describe(engine::TypeBuilder<KnightRiddleUI>& t) {
    t.Base<engine::Component>();
    t.Field("cameraPosition", &KnightRiddleUI::cameraPosition);
    t.Field("controller", &KnightRiddleUI::controller);
    t.Field("itemSprites", &KnightRiddleUI::itemSprites);
    t.Field("leftItem", &KnightRiddleUI::leftItem);
    t.Field("rightItem", &KnightRiddleUI::rightItem);
    t.Field("changeItemSFX", &KnightRiddleUI::changeItemSFX);
    t.Field("rotateSFX", &KnightRiddleUI::rotateSFX);
    t.Field("cameraController", &KnightRiddleUI::cameraController);
    t.Field("playerController", &KnightRiddleUI::playerController);
    t.Method("ChangeHead", &KnightRiddleUI::ChangeHead);
    t.Method("ChangeHeadOrientation", &KnightRiddleUI::ChangeHeadOrientation);
    t.Method("ChangeItem", &KnightRiddleUI::ChangeItem);
    t.Method("ChangeHandOrientation", &KnightRiddleUI::ChangeHandOrientation);
    t.Method("ChangeDayNight", &KnightRiddleUI::ChangeDayNight);
    t.Method("Close", &KnightRiddleUI::Close);
}

}  // namespace game
