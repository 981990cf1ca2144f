#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/BaseItem.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/InteractionController.h"
#include "tests/support/TestWorld.h"

// The riddles' tests: small fixture scenes on a fresh default game state,
// and one log, in order, of what the riddles tell the world: the bus's
// modal and HUD events, the calls the inventory receives, and the linked
// scripts run.
namespace riddle_test {

// The log of the current world.
struct RiddleLog {
    std::vector<std::string> lines;
};
inline std::vector<std::string>& Log() { return engine::World::Current()->Local<RiddleLog>().lines; }

// A story script that notes each DoAction with its object's name.
class NotingScript : public game::PostInteractionEventBase {
public:
    int actions = 0;
    void DoAction() override {
        ++actions;
        Log().push_back("DoAction " + gameObject().name);
    }
    static void Describe(engine::TypeBuilder<NotingScript>& t) { t.Base<game::PostInteractionEventBase>(); }
};

// On the inventory screen's button: notes when the screen shows or hides it.
class ButtonWatch : public engine::Component {
public:
    void OnEnable() override { Log().push_back("InventoryButton shown"); }
    void OnDisable() override { Log().push_back("InventoryButton hidden"); }
    static void Describe(engine::TypeBuilder<ButtonWatch>& t) { t.Base<engine::Component>(); }
};


inline testing_support::TestWorld::Options RiddleOptions(double frameTime) {
    testing_support::TestWorld::Options o;
    o.frameTime = frameTime;
    o.freshGameData = true;
    return o;
}

class RiddleWorld : public testing_support::TestWorld {
public:
    explicit RiddleWorld(double frameTime = 1.0 / 60.0) : RiddleWorld(RiddleOptions(frameTime)) {}
    explicit RiddleWorld(const Options& options) : TestWorld(options) {
        world().registry().Add<NotingScript>("NotingScript");
        world().registry().Add<ButtonWatch>("ButtonWatch");
        using Bus = game::GameEventManager;
        Note(Bus::IsOnCanvasEvent(), "OnIsOnCanvas");
        Note(Bus::IsOffCanvasEvent(), "OnIsOffCanvas");
        Note(Bus::OnCommonCanvasEnableEvent(), "OnCommonCanvasEnable");
        Note(Bus::OnCommonCanvasDisableEvent(), "OnCommonCanvasDisable");
    }

    std::vector<std::string>& log() { return Log(); }
    game::GameData& data() { return *game::GameData::GetInstance(); }
    // The first active object of that name; fails the test when there is none.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* o = engine::GameObject::Find(name);
        if (!o) ADD_FAILURE() << "no active object " << name;
        return *o;
    }
    // The first object of that name, active or not; fails the test when there is none.
    engine::GameObject& AnyObject(const std::string& name) {
        if (engine::GameObject* found = FindAnyObject(name)) return *found;
        ADD_FAILURE() << "no object " << name;
        return Object(name);
    }
    template <class T> T& On(const std::string& name) {
        T* c = Object(name).GetComponent<T>();
        if (!c) ADD_FAILURE() << name << " has no such component";
        return *c;
    }
    // The log since the last call, and the log cleared.
    std::vector<std::string> TakeLog() {
        std::vector<std::string> taken;
        taken.swap(Log());
        return taken;
    }

private:
    void Note(game::Action<>& event, const char* line) {
        event.Subscribe([line] { Log().push_back(line); });
    }
};

}  // namespace riddle_test
