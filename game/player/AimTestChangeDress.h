#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// A test stand for the outfits: dresses the hero in outfit `index` when the
// scene starts, unless he already wears it; its buttons pick other ones.
class AimTestChangeDress : public engine::Component {
public:
    int index = 0;

    // index := outfit, and the hero changes into it unless he wears it already.
    void ChangeTo(int outfit);

    void OnStart() override;

    static void Describe(engine::TypeBuilder<AimTestChangeDress>& t);
};

}  // namespace game
