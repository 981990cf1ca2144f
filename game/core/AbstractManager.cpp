#include "game/core/AbstractManager.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"

namespace game {

void AbstractManager::Describe(engine::TypeBuilder<AbstractManager>& t) { t.Base<engine::Component>(); }

AbstractManager::State& AbstractManager::state() { return engine::World::Current()->Local<State>(); }

void AbstractManager::initialize(std::string_view typeName) {
    if (!engine::World::Current()) return;
    State& s = state();
    s.initialized = true;
    // A bus placed in a scene by hand (or made earlier) is the bus: never a second one.
    std::vector<GameEventManager*> existing = engine::FindAllIncludingInactive<GameEventManager>();
    if (!existing.empty()) {
        s.bus = existing.front();
        return;
    }
    try {
        engine::GameObject* host = s.host.get();
        if (!host) host = engine::GameObject::Find(kHostName);
        if (!host) host = engine::GameObject::Create(std::string(kHostName));
        s.host = host;

        engine::GameObject* object = engine::GameObject::Create(std::string(typeName));
        engine::Component* added = object->AddComponent(typeName);
        auto* bus = dynamic_cast<GameEventManager*>(added);
        if (!bus) {
            engine::Destroy(object);
            throw std::runtime_error("no event bus component type named " + std::string(typeName));
        }
        object->transform().SetParent(&host->transform(), false);
        // The bus outlives every scene, also when its host was a scene object.
        engine::KeepAcrossLoads(*host);
        s.bus = bus;
    } catch (const std::exception& e) {
        engine::Log::Warning("the event bus could not be created (", e.what(),
                             "); do not place GameEventManager in a scene by hand, it adds itself at run time");
    }
}

GameEventManager* AbstractManager::getEventManagerRef() {
    if (!engine::World::Current()) return nullptr;
    State& s = state();
    if (GameEventManager* bus = s.bus.get()) return bus;
    // First use, or the held bus was destroyed: look it up or make it again.
    // A failed creation is not retried, so its warning is written once.
    if (!s.initialized || !s.bus.id().IsNone()) initialize("GameEventManager");
    return s.bus.get();
}

}  // namespace game
