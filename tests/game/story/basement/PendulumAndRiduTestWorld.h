#pragma once

#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"
#include "tests/support/TestWorld.h"

// The shipped pendulum room and basement corridor from a new game's state,
// with the flags and the saved pendulum trap a test sets before the load.
namespace pendulum_test {

inline constexpr int kStageFlag = 147;
inline constexpr int kStageDoneFlag = 148;
inline constexpr int kChaseEscapedFlag = 149;
inline constexpr int kNightmareHoldsFlag = 150;
inline constexpr int kNightmareOverFlag = 151;
inline constexpr int kRedGemFlag = 71;
inline constexpr int kGearsFlag = 74;
inline constexpr int kYardHandPrintFlag = 114;

struct Setup {
    std::initializer_list<int> flags = {};
    // The saved pendulum trap; left at the new game's when absent.
    int savedTrap = -100;
    double frameTime = 1.0 / 60.0;
    bool developer = false;
};

class BasementWorld : public testing_support::TestWorld {
public:
    BasementWorld(const std::string& scene, const Setup& setup) : TestWorld(OptionsFor(setup)) {
        data = game::GameData::GetInstance();
        data->ResetGameData();
        for (int f : setup.flags) data->steps[static_cast<std::size_t>(f)] = true;
        if (setup.savedTrap != -100) data->pendulumStage.trapCounter = setup.savedTrap;
        LoadScene(scene);
    }

    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* o = FindAnyObject(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    template <class T> T& On(const std::string& name) {
        T* c = Object(name).GetComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + name);
        return *c;
    }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    bool Flag(int index) const { return data->steps[static_cast<std::size_t>(index)]; }
    game::PlayerController& Hero() { return *engine::FindFirst<game::PlayerController>(); }
    float HeroX() { return Hero().transform().position().x; }
    void PutHeroAt(float x) {
        engine::Vector3 at = Hero().transform().position();
        at.x = x;
        Hero().transform().SetPosition(at);
    }

    game::GameData* data = nullptr;

private:
    static Options OptionsFor(const Setup& setup) {
        Options options = ShippedContent(setup.frameTime);
        options.developer = setup.developer;
        return options;
    }
};

}  // namespace pendulum_test
