#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

// One of the companion's costumes: every sprite renderer under a parent
// object, or, without one, a list of renderers.
struct Costume {
    engine::Ref<engine::Transform> currentCostume;
    std::vector<engine::Ref<engine::SpriteRenderer>> renderers;

    static void Describe(engine::TypeBuilder<Costume>& t) {
        t.Field("currentCostume", &Costume::currentCostume);
        t.Field("renderers", &Costume::renderers);
    }
};

}  // namespace game
