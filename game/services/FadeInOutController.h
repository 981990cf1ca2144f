#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The scene fader, one per scene, driven by the event bus: it fades the
// scene in when created, fades out on OnFadeOut, and its fade-out clip calls
// FadeOutFinished on its last frame, which a door that was used waits for.
class FadeInOutController : public engine::Component {
public:
    // The fader object to show before each fade.
    engine::Ref<engine::GameObject> FadeInOut;
    // The fader's state machine, with the triggers "FadeIn" and "FadeOut".
    engine::Ref<engine::Animator> animator;
    // 1 while FadeIn and FadeOut listen on the bus, else 0.
    std::int32_t eventSubsCounter = 0;

    // Shows the fader and starts the fade-in; unless an elevator ride is
    // arriving (it ends the modal state itself), clears the modal state and
    // shows the HUD.
    void FadeIn();
    // Shows the fader, starts the fade-out and raises the modal state.
    void FadeOut();
    // Called by the fade-out clip at its end: raises OnFadeOutFinished.
    void FadeOutFinished();

    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<FadeInOutController>& t);

private:
    void Subscribe();
    void Unsubscribe();
    void ShowFader();
};

}  // namespace game
