#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/Routine.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class SequentialEventBuilder;

// Diroz wakes in the jungle: the intro music, her wake-up and the authored
// sequence, then the chapter's first checkpoint ("Diroz Jungle", spawn 0,
// facing right). The sequence's own steps give the camera size and the
// modal state back; this only takes them. Once its flag is set the intro
// is over for good and its music stays silent.
class IntroCutscenePostAction : public engine::Component {
public:
    static constexpr const char* kSceneName = "Diroz Jungle";

    engine::Ref<SequentialEventBuilder> cutscene;
    int stepIndex = 0;
    // The main camera's size during the intro.
    float cameraSizeCutscene = 0;
    // Authored, not read: the sequence restores the size itself.
    float cameraSizeDefault = 0;
    engine::Ref<engine::AudioSource> introMusic;

    void OnCreated() override;

    static void Describe(engine::TypeBuilder<IntroCutscenePostAction>& t);

private:
    engine::Routine Intro();
};

}  // namespace game
