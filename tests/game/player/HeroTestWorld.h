#pragma once

#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/player/PlayerController.h"
#include "tests/support/TestWorld.h"

// The hero's tests run on the game's own content (the hero, HUD and block
// prefabs, the hero's animator) with a fresh default game state of their
// own, so the content's wiring is what they exercise.
namespace hero_test {

inline testing_support::TestWorld::Options HeroOptions(double frameTime) {
    testing_support::TestWorld::Options o = testing_support::TestWorld::ShippedContent(frameTime);
    o.freshGameData = true;
    return o;
}

// Sets the hero down at `x` (same height) and lets the zones he now stands
// in notice him.
inline void PutHeroAt(testing_support::TestWorld& world, float x) {
    game::PlayerController& hero = *engine::FindFirst<game::PlayerController>();
    engine::Vector3 p = hero.transform().position();
    p.x = x;
    hero.transform().SetPosition(p);
    world.Step(3);
}

class HeroWorld : public testing_support::TestWorld {
public:
    explicit HeroWorld(double frameTime = 1.0 / 60.0)
        : TestWorld(HeroOptions(frameTime)), data(game::GameData::GetInstance()) {}

    game::PlayerController* Hero() { return engine::FindFirst<game::PlayerController>(); }

    game::GameData* data;
};

}  // namespace hero_test
