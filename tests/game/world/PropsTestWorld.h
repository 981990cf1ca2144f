#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/player/PlayerController.h"
#include "tests/support/TestWorld.h"

// The props' and hazards' tests: small fixture scenes with the game's own
// hero on a fresh default game state, so a zone notices the real hero.
namespace props_test {

// A story script that counts its DoAction calls.
class CountingScript : public game::PostInteractionEventBase {
public:
    int actions = 0;
    void DoAction() override { ++actions; }
    static void Describe(engine::TypeBuilder<CountingScript>& t) { t.Base<game::PostInteractionEventBase>(); }
};

inline testing_support::TestWorld::Options PropsOptions(double frameTime) {
    testing_support::TestWorld::Options o = testing_support::TestWorld::ShippedContent(frameTime);
    o.freshGameData = true;
    return o;
}

class PropsWorld : public testing_support::TestWorld {
public:
    explicit PropsWorld(const std::string& fixture, double frameTime = 1.0 / 60.0) : TestWorld(PropsOptions(frameTime)) {
        world().registry().Add<CountingScript>("CountingScript");
        LoadFixtureScene(fixture);
        Step(3);
    }

    game::GameData& data() { return *game::GameData::GetInstance(); }
    // The first object of that name, active or not; fails the test when there is none.
    engine::GameObject& Object(const std::string& name) {
        if (engine::GameObject* found = FindAnyObject(name)) return *found;
        ADD_FAILURE() << "no object " << name;
        return *engine::GameObject::Create("missing " + name);
    }
    template <class T> T& On(const std::string& name) {
        T* c = Object(name).GetComponent<T>();
        if (!c) ADD_FAILURE() << name << " has no such component";
        return *c;
    }
    bool Shown(const std::string& name) { return Object(name).activeSelf(); }
    // Sets the hero down at `x` and lets the zones notice.
    void PutHeroAt(float x) {
        game::PlayerController& hero = *engine::FindFirst<game::PlayerController>();
        engine::Vector3 p = hero.transform().position();
        p.x = x;
        hero.transform().SetPosition(p);
        Step(3);
    }

};

}  // namespace props_test
