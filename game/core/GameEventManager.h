#pragma once

#include "game/core/AbstractManager.h"
#include "game/core/ActionExtensions.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class BaseItem;

// The game's event bus: components that do not know each other announce the
// modal state, the HUD's visibility, cinematic bars, fades, the movement
// buttons and item pick-ups through it. Each event is raised by exactly one
// static operation. The listener lists live in the current world (one set
// per world), so they do not outlive it; subscribe with, for example,
// `GameEventManager::IsOnCanvasEvent().Subscribe(this, &MyPanel::Hide)` and
// unsubscribe with the same owner and member function.
class GameEventManager : public AbstractManager {
public:
    // ---- Events (the listener lists of the current world) ----
    static Action<>& IsOnCanvasEvent();
    static Action<>& IsOffCanvasEvent();
    static Action<>& OnCinematicOnEvent();
    static Action<>& OnCinematicOffEvent();
    static Action<>& OnFadeInEvent();
    static Action<>& OnFadeInFinishedEvent();
    static Action<>& OnFadeOutEvent();
    static Action<>& OnFadeOutFinishedEvent();
    static Action<>& OnCommonCanvasEnableEvent();
    static Action<>& OnCommonCanvasDisableEvent();
    static Action<>& OnMovementsEnableEvent();
    static Action<>& OnMovementsDisableEvent();
    // The item asked to be picked up.
    static Action<BaseItem*>& OnPickUpItemEvent();
    // The item the inventory has taken.
    static Action<BaseItem*>& OnPickUpItemSucceededEvent();

    // ---- Raise operations ----
    // A screen that takes the input opens: notifies, then sets
    // GameData.isOnCanvas, so listeners still see the previous value.
    static void OnIsOnCanvas();
    // That screen closes: notifies, then clears GameData.isOnCanvas.
    static void OnIsOffCanvas();
    // Letterbox bars on / off.
    static void OnCinematicOn();
    static void OnCinematicOff();
    static void OnFadeIn();
    static void OnFadeInFinished();
    // Asks the scene fader to fade out; it raises OnFadeOutFinished at the end.
    static void OnFadeOut();
    static void OnFadeOutFinished();
    // Shows / hides the shared HUD.
    static void OnCommonCanvasEnable();
    static void OnCommonCanvasDisable();
    // Shows / hides the movement buttons.
    static void OnMovementsEnable();
    static void OnMovementsDisable();
    // An interaction asks the inventory to take `item` (may be null).
    static void OnPickupItem(BaseItem* item);
    // The inventory has taken `item`.
    static void OnPickupItemSucceeded(BaseItem* item);

    // Names its object after its type and keeps it across scene loads.
    void OnCreated() override;

    static void Describe(engine::TypeBuilder<GameEventManager>& t);
};

}  // namespace game
