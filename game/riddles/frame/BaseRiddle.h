#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A riddle that reports its success straight to the interaction that opened
// it. Nothing in code calls RiddleFinished: a scene binds it to a button or
// an animation event.
class BaseRiddle : public engine::Component {
public:
    // The object of the riddle's interaction.
    engine::Ref<engine::GameObject> interactionController;

    // Reports the riddle solved to its interaction.
    void RiddleFinished();

    static void Describe(engine::TypeBuilder<BaseRiddle>& t);
};

}  // namespace game
