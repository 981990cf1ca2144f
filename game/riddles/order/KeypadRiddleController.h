#pragma once

#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioClip;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// The keypad: four digits, then OK. The right code satisfies the door's
// condition, sets the keypad's own flag and retires its interaction; a wrong
// one changes nothing. Every opening starts from an empty entry.
class KeypadRiddleController : public engine::Component {
public:
    static constexpr int kDigits = 4;

    std::string correctPattern;
    // The right code was entered: every key is locked.
    bool finished = false;
    std::string currentPattern;
    engine::Ref<PostInteractionEventBase> postAction;
    // The object of the interaction that opens the keypad; its flag is set on success.
    engine::Ref<engine::GameObject> keypadInteraction;
    // The object of the door interaction whose condition the code meets.
    engine::Ref<engine::GameObject> factoryDoorInteraction;
    engine::Ref<engine::GameObject> closeButton;
    engine::AssetRef<engine::AudioClip> beep;
    // One per digit slot.
    std::vector<engine::Ref<engine::GameObject>> stars;
    // Digits entered.
    int counter = 0;

    void OnNumberPressed(int digit);
    void Clear();
    void OK();
    void CloseRiddle();

    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<KeypadRiddleController>& t);

private:
    void Click();
    void HideStars();
    engine::Routine Close();
};

}  // namespace game
