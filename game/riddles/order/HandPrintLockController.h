#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The hand print: its one button always refuses, with the "Error" animation
// and a sound; the story opens the door another way.
class HandPrintLockController : public engine::Component {
public:
    engine::Ref<engine::GameObject> closeButton;
    bool canCheckHand = true;

    void CheckHand();

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<HandPrintLockController>& t);

private:
    engine::Routine AllowAgainAfter(float seconds);
};

}  // namespace game
