#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class GameEventManager;

// The base of the event bus component: creates the bus on first use, under a
// host object that survives scene loads, and hands it out. Its state is per
// world, so every test starts without a bus.
class AbstractManager : public engine::Component {
public:
    // Name of the host object the bus hangs under.
    static constexpr std::string_view kHostName = "GameEventController";

    // Creates a bus component of the registered component type `typeName`
    // under the host object, unless a bus exists in the loaded scenes already
    // (then that one is held). A failure is logged as a warning and leaves no
    // bus held.
    static void initialize(std::string_view typeName);
    // The bus component, created on first use and again if it was destroyed;
    // null only when creating it failed. The bus's events and raise
    // operations are static and work without it.
    static GameEventManager* getEventManagerRef();

    static void Describe(engine::TypeBuilder<AbstractManager>& t);
private:
    // Class-wide state, kept in the world.
    struct State {
        engine::Ref<engine::GameObject> host;
        engine::Ref<GameEventManager> bus;
        bool initialized = false;  // initialize ran in this world
    };
    static State& state();
};

}  // namespace game
