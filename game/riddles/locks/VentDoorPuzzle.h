#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// Counts a vent's screws and, at the fourth, opens the vent and reports the
// riddle done to its interaction. Nothing of it is saved: the riddle's step
// flag alone restores the opened vent.
class VentDoorPuzzle : public engine::Component {
public:
    // The object of the vent's riddle interaction.
    engine::Ref<engine::GameObject> interaction;
    // The object of the interaction shown when the vent opens.
    engine::Ref<engine::GameObject> jungleScene;
    int screwsUnrolled = 0;
    engine::Ref<engine::GameObject> ventDoorInScene;
    engine::Ref<engine::GameObject> ventDoorInSceneDefault;
    engine::Ref<engine::GameObject> closeButton;
    // Never written; every screw passes its test.
    std::vector<int> screwsRolled = std::vector<int>(4, 0);

    // A screw is out.
    void Unrolled(int index);
    // Ends the modal state.
    void CloseRiddle();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<VentDoorPuzzle>& t);

private:
    engine::Routine Open();
};

}  // namespace game
