#pragma once

#include <vector>

#include "engine/reflect/TypeBuilder.h"

namespace game {

// Where the hero comes back after a death and what story progress the
// death undoes; held by the hero and replaced by story scripts.
struct ZedidDeathRetry {
    // Index into the scene's spawn points used by Retry.
    int respawnPoint = 0;
    // The hero faces right when he comes back.
    bool facingRight = true;
    // Step flags cleared when the game-over screen takes this record.
    std::vector<int> stepsToFalse;

    static void Describe(engine::TypeBuilder<ZedidDeathRetry>& t) {
        t.Field("respawnPoint", &ZedidDeathRetry::respawnPoint);
        t.Field("facingRight", &ZedidDeathRetry::facingRight);
        t.Field("stepsToFalse", &ZedidDeathRetry::stepsToFalse);
    }
};

}  // namespace game
