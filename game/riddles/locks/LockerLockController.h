#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Button;
class Sprite;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// The digit lock: wheels of digits, each rolled up or down by its two
// buttons, until the digits read the code. A roll takes one second; while a
// wheel rolls its own buttons are off, other wheels may roll meanwhile. The
// digits stay as they are while the panel is closed.
class LockerLockController : public engine::Component {
public:
    // The ten digit sprites, index = digit.
    std::vector<engine::AssetRef<engine::Sprite>> numbers;
    // The wheels; each has three image children: previous, current and next digit.
    std::vector<engine::Ref<engine::Transform>> digits;
    // One digit 0-9 per wheel.
    std::vector<int> currentDigitsValues;
    // Two per wheel: wheel i owns entries 2i and 2i + 1.
    std::vector<engine::Ref<engine::Button>> buttons;
    engine::Ref<engine::Button> closeButton;
    // How far a wheel travels per roll (local units), and its speed per second.
    float distance = 0;
    // The code, one character per wheel.
    std::string correct;
    // Run once the code is met; optional.
    engine::Ref<PostInteractionEventBase> postAction;

    void MoveDigitUp(int wheel);
    void MoveDigitDown(int wheel);

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(engine::TypeBuilder<LockerLockController>& t);

private:
    void Roll(int wheel, int direction);
    engine::Routine RollWheel(int wheel, int direction);
    engine::Routine Opened();
    void SetWheelButtonsInteractable(int wheel, bool value);
    void ShowDigit(int wheel);
    bool CodeMet() const;

    std::vector<bool> rolling_;
};

}  // namespace game
