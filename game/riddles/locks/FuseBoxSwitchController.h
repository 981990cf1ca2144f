#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Animator;
class AudioSource;
class GameObject;
class Light2D;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The fuse box's one switch. Once on it solves the box for good: its first
// step flag blocks it afterwards and restores the solved look on load.
class FuseBoxSwitchController : public engine::Component {
public:
    // The panel, hidden 2 s after the switch goes on.
    engine::Ref<engine::GameObject> root;
    // The object of the fuse box's interaction.
    engine::Ref<engine::GameObject> fuseInteraction;
    bool isOpen = false;
    std::vector<int> stepIndexes;
    // Each gets the bool "On".
    std::vector<engine::Ref<engine::Animator>> anims;
    engine::Ref<engine::AudioSource> sfx;
    engine::Ref<engine::GameObject> closeButton;
    std::vector<engine::Ref<engine::GameObject>> OffButtons;
    engine::Ref<engine::GameObject> closedDoor;
    engine::Ref<engine::GameObject> openedDoor;
    engine::Ref<engine::Light2D> fuseLight;
    engine::Color activeFuseColor = engine::Color::white();

    void Switch();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<FuseBoxSwitchController>& t);

private:
    engine::Routine HidePanel();
};

}  // namespace game
