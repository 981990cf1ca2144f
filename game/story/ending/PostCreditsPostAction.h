#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class SequentialEventBuilder;

// The credits: the game counts as finished (and is saved so) the moment
// they start; after `duration` seconds they give way to the post-credits
// steps, whose end returns to the main menu.
class PostCreditsPostAction : public engine::Component {
public:
    // The flag of a finished game (the gallery opens every character on it).
    static constexpr int kGameFinishedFlag = 195;
    static constexpr float kMenuAfterSeconds = 5;
    static constexpr const char* kMenuScene = "Main Menu";

    // Seconds the credits stay.
    float duration = 0;
    engine::Ref<engine::GameObject> credits;
    engine::Ref<SequentialEventBuilder> postCreditsCutscene;

    // Marks the game finished, saves, and starts counting the credits.
    void StartTimer();
    // Back to the main menu, the shared HUD gone.
    void EndOfGame();

    void OnCreated() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<PostCreditsPostAction>& t);

private:
    engine::Routine ToTheMenu();

    bool start = false;
    float timer = 0;
    engine::Ref<engine::AudioSource> sfx;
    bool ending_ = false;
};

}  // namespace game
