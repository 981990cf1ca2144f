#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// The piano: solved once the last keys played, as many as the tune has,
// are the tune; the keys then fall silent for good.
class PianoRiddleController : public engine::Component {
public:
    // The tune, as key indices.
    std::vector<int> Pattern;
    // One sound source per key.
    std::vector<engine::Ref<engine::AudioSource>> PianoKeys;
    // The last keys played, at most as many as the tune.
    std::vector<int> CurrentPattern;
    bool canContinue = true;
    engine::Ref<PostInteractionEventBase> postAction;

    void PressPianoKey(int key);
    void CloseRiddle();

    void OnCreated() override;
    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<PianoRiddleController>& t);
};

}  // namespace game
