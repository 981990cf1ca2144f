#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/combat/ClipList.h"
#include "game/core/OnceWarnings.h"

namespace engine {
class AudioSource;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class RovadViriziCutscenePostAction;

// Virizi's sounds in the cutscene in which Rovad kills him, and the end of
// his death animation handed to that cutscene; animation events call all four.
class ViriziController : public engine::Component {
public:
    // 0 the first scream, 1 the second, 2 the slam.
    ClipList clips;
    // The cutscene script whose CutSceneDone ends the cutscene.
    engine::Ref<RovadViriziCutscenePostAction> rovadViriziCutscene;
    engine::Ref<engine::AudioSource> sfx;

    void Scream1() { Play(0); }
    void Scream2() { Play(1); }
    void Slam() { Play(2); }
    void CutSceneDone();

    static void Describe(engine::TypeBuilder<ViriziController>& t);

private:
    void Play(int index);

    OnceWarnings warnings_;
};

}  // namespace game
