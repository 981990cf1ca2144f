#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class Button;
class Scrollbar;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The user-agreement screen: Continue becomes tappable once the player has
// scrolled the agreement text; Continue records the agreement, writes the
// settings to disk and moves on to the next scene in build order.
class UserAgreementController : public engine::Component {
public:
    // Where the scroll bar starts: 1 is the top of the text.
    static constexpr float kTopValue = 1;
    // The scroll bar handle's size, as a fraction of its track.
    static constexpr float kHandleSize = 0.43f;
    // Seconds between the start of the fade-out and the next scene's load.
    static constexpr float kFadeOutSeconds = 2;

    // Scroll bar of the agreement text. Authored disabled, so that putting
    // it at the top when the screen is created raises no change; it is
    // enabled one frame later.
    engine::Ref<engine::Scrollbar> verticalScrollBar;
    // The Continue button; authored untappable.
    engine::Ref<engine::Button> continueButton;

    // Puts the scroll bar at the top and starts enabling it a frame later.
    void OnCreated() override;
    // Puts the scroll bar at the top.
    void OnEnable() override;

    // The text's scroll event: makes Continue tappable.
    void OnScrollRectValueChanged();
    // Continue: stores "agreed" = 1, writes the store to disk, makes
    // Continue untappable and fades out into the next scene.
    void OnContinue();

    static void Describe(engine::TypeBuilder<UserAgreementController>& t);

private:
    void PutScrollBarAtTop();
    engine::Routine EnableScrollBarNextFrame();
};

}  // namespace game
