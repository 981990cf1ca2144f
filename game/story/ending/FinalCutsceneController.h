#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The last cutscene's end: its timeline shows the credits' objects and
// signals GoToFade, which silences the scene, fades out and loads the next.
class FinalCutsceneController : public engine::Component {
public:
    static constexpr float kFadeSeconds = 2;

    // Driven by the timeline, not by code.
    engine::Ref<engine::GameObject> endGameCredit;
    engine::Ref<engine::GameObject> endGameCreditLogo;
    engine::Ref<engine::GameObject> holder;
    engine::Ref<engine::GameObject> toBeContinued;
    engine::Ref<engine::AudioSource> creditsMusic;
    // The scene after the cutscene.
    std::string nextScene;

    void GoToFade();

    static void Describe(engine::TypeBuilder<FinalCutsceneController>& t);

private:
    engine::Routine FadeAndNext();
    bool fading_ = false;
};

}  // namespace game
