#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Light2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The fuse box's panel: restores the solved look when the scene loads, and
// closes without solving.
class FuseBoxRiddleController : public engine::Component {
public:
    // The object of the fuse box's interaction.
    engine::Ref<engine::GameObject> fuseInteraction;
    // The step flags that mark the fuse on.
    std::vector<int> stepIndexes;
    engine::Ref<engine::Light2D> fuseLight;
    engine::Color activeFuseColor = engine::Color::white();

    // Ends the modal state and shows the HUD.
    void CloseDoor();

    void OnCreated() override;

    // The solved look, shown when any of `stepIndexes` is set: the fuse's
    // interaction hidden and the light lit. Shared with the switch.
    static void RestoreSolvedLook(const std::vector<int>& stepIndexes, engine::GameObject* fuseInteraction,
                                  engine::Light2D* fuseLight, engine::Color activeFuseColor);

    static void Describe(engine::TypeBuilder<FuseBoxRiddleController>& t);
};

}  // namespace game
