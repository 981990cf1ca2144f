#pragma once

#include "engine/reflect/TypeBuilder.h"

namespace game {

// The hero's ammunition, saved with the game.
struct Gun {
    // Bullets loaded in the gun.
    int numberOfBullets = 9;
    // Reserve bullets in the pool (bullets, not magazines).
    int numberOfMagazines = 12;

    bool operator==(const Gun&) const = default;

    static void Describe(engine::TypeBuilder<Gun>& t) {
        t.Field("numberOfBullets", &Gun::numberOfBullets);
        t.Field("numberOfMagazines", &Gun::numberOfMagazines);
    }
};

}  // namespace game
