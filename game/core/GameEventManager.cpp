/*
 * Keeps one set of listener lists in the current world and offers static access to it: the
 * accessors return a list for subscribing, and the raise operations invoke the matching list. Both
 * sides name a list by a member pointer into the shared set, so the List and Raise templates serve
 * every event. The two differ when there is no world: List throws, while Raise does nothing. The
 * canvas pair also writes the modal flag in GameData once its listeners have run. The static calls
 * need no instance; the component only names its object and keeps it across loads.
 */
#include "game/core/GameEventManager.h"

#include <stdexcept>

#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

namespace {

// The 14 listener lists, one set per world.
struct BusLists {
    Action<> isOnCanvas;
    Action<> isOffCanvas;
    Action<> cinematicOn;
    Action<> cinematicOff;
    Action<> fadeIn;
    Action<> fadeInFinished;
    Action<> fadeOut;
    Action<> fadeOutFinished;
    Action<> commonCanvasEnable;
    Action<> commonCanvasDisable;
    Action<> movementsEnable;
    Action<> movementsDisable;
    // These two lists carry an argument: the item pointer reaches the listeners as it was given to
    // the raise operation, null included.
    Action<BaseItem*> pickUpItem;
    Action<BaseItem*> pickUpItemSucceeded;
};

// The current world's lists; subscribing needs a world to hold them, and
// every component has one.
template <class... A> Action<A...>& List(Action<A...> BusLists::*list) {
    engine::World* world = engine::World::Current();
    if (!world) throw std::logic_error("the event bus needs a current world");
    // The reference points into the world's own set, so it must not be kept beyond that world.
    return world->Local<BusLists>().*list;
}

// Raising without a world has nobody to tell: nothing happens.
template <class... A, class... Args> void Raise(Action<A...> BusLists::*list, Args... args) {
    if (engine::World* world = engine::World::Current())
        ActionExtensions::SafeInvoke(world->Local<BusLists>().*list, args...);
}

void SetModalFlag(bool value) { GameData::GetInstance()->isOnCanvas = value; }

}  // namespace

// Each accessor looks up the current world anew, so unsubscribing reaches the list that was
// subscribed to only while the same world is current.
Action<>& GameEventManager::IsOnCanvasEvent() { return List(&BusLists::isOnCanvas); }
Action<>& GameEventManager::IsOffCanvasEvent() { return List(&BusLists::isOffCanvas); }
Action<>& GameEventManager::OnCinematicOnEvent() { return List(&BusLists::cinematicOn); }
Action<>& GameEventManager::OnCinematicOffEvent() { return List(&BusLists::cinematicOff); }
Action<>& GameEventManager::OnFadeInEvent() { return List(&BusLists::fadeIn); }
Action<>& GameEventManager::OnFadeInFinishedEvent() { return List(&BusLists::fadeInFinished); }
Action<>& GameEventManager::OnFadeOutEvent() { return List(&BusLists::fadeOut); }
Action<>& GameEventManager::OnFadeOutFinishedEvent() { return List(&BusLists::fadeOutFinished); }
Action<>& GameEventManager::OnCommonCanvasEnableEvent() { return List(&BusLists::commonCanvasEnable); }
Action<>& GameEventManager::OnCommonCanvasDisableEvent() { return List(&BusLists::commonCanvasDisable); }
Action<>& GameEventManager::OnMovementsEnableEvent() { return List(&BusLists::movementsEnable); }
Action<>& GameEventManager::OnMovementsDisableEvent() { return List(&BusLists::movementsDisable); }
Action<BaseItem*>& GameEventManager::OnPickUpItemEvent() { return List(&BusLists::pickUpItem); }
Action<BaseItem*>& GameEventManager::OnPickUpItemSucceededEvent() { return List(&BusLists::pickUpItemSucceeded); }

void GameEventManager::OnIsOnCanvas() {
    Raise(&BusLists::isOnCanvas);
    // Written last, so the flag ends up true even if a listener raises OnIsOffCanvas during the
    // notification. It is also set when there was no world to notify.
    SetModalFlag(true);
}
void GameEventManager::OnIsOffCanvas() {
    Raise(&BusLists::isOffCanvas);
    // As with opening, the write follows the listeners: if the flag was true before the call, they
    // still read true.
    SetModalFlag(false);
}
void GameEventManager::OnCinematicOn() { Raise(&BusLists::cinematicOn); }
void GameEventManager::OnCinematicOff() { Raise(&BusLists::cinematicOff); }
void GameEventManager::OnFadeIn() { Raise(&BusLists::fadeIn); }
void GameEventManager::OnFadeInFinished() { Raise(&BusLists::fadeInFinished); }
void GameEventManager::OnFadeOut() { Raise(&BusLists::fadeOut); }
void GameEventManager::OnFadeOutFinished() { Raise(&BusLists::fadeOutFinished); }
void GameEventManager::OnCommonCanvasEnable() { Raise(&BusLists::commonCanvasEnable); }
void GameEventManager::OnCommonCanvasDisable() { Raise(&BusLists::commonCanvasDisable); }
void GameEventManager::OnMovementsEnable() { Raise(&BusLists::movementsEnable); }
void GameEventManager::OnMovementsDisable() { Raise(&BusLists::movementsDisable); }
void GameEventManager::OnPickupItem(BaseItem* item) { Raise(&BusLists::pickUpItem, item); }
void GameEventManager::OnPickupItemSucceeded(BaseItem* item) { Raise(&BusLists::pickUpItemSucceeded, item); }

void GameEventManager::OnCreated() {
    gameObject().name = "GameEventManager";
    engine::KeepAcrossLoads(gameObject());
}

void GameEventManager::Describe(engine::TypeBuilder<GameEventManager>& t) { t.Base<AbstractManager>(); }

}  // namespace game
