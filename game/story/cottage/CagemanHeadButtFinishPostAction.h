#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/task/Routine.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/story/common/CutsceneBracket.h"

namespace engine {
class AudioSource;
class GameObject;
class Light2D;
class SpriteRenderer;
}  // namespace engine

namespace game {

class InteractionController;

// The cageman's head-butt: a blink, the cageman's attacking copy lunges at
// the hero, the camera closes in and shakes, and the hall is left dark: no
// candle lights, no cageman, the first floor's changed sprites, and the
// flashlight offered unless it is held already.
class CagemanHeadButtFinishPostAction : public PostInteractionEventBase {
public:
    // The main camera's view size while the cageman strikes.
    static constexpr float kCloseUpSize = 1.8f;

    engine::Ref<InteractionController> cageManHeadButtTrigger;
    std::vector<engine::Ref<InteractionController>> previousInteractions;
    engine::Ref<InteractionController> flashLightPickup;
    std::vector<engine::Ref<engine::Light2D>> candleLights2D;
    std::vector<engine::Ref<engine::GameObject>> candleLights;
    // The standing cageman and the one that attacks.
    engine::Ref<engine::GameObject> cageman;
    engine::Ref<engine::GameObject> cageman2;
    int flashLightPickedUpStepIndex = 0;
    engine::Ref<engine::SpriteRenderer> firstFloorEnvironmentL;
    engine::Ref<engine::SpriteRenderer> firstFloorEnvironmentR;
    engine::AssetRef<engine::Sprite> changeSpriteFirstFloorL;
    engine::AssetRef<engine::Sprite> changeSpriteFirstFloorR;
    // The moment's four clips, by index: the sting, the hit, the after-hit, the music after.
    std::vector<engine::AssetRef<engine::AudioClip>> clips;
    engine::Ref<engine::AudioSource> sfx;
    engine::Ref<engine::AudioSource> currentSource;
    // Not used.
    engine::AssetRef<engine::AudioClip> currentClip;

    void OnCreated() override;
    void OnDisable() override;
    // The look after the head-butt when it has happened, else the head-butt.
    void DoAction() override;
    // The look after the head-butt.
    void Done();

    static void Describe(engine::TypeBuilder<CagemanHeadButtFinishPostAction>& t);

private:
    engine::Routine PlayCutScene();
    void ChangeSprites();
    void SetHeroPose(bool idle);
    // Entry `index` of clips, or none (with a warning) when the list is short.
    engine::AssetRef<engine::AudioClip> Clip(int index);
    void PlayOn(engine::AudioSource* source, int index);

    CutsceneBracket cutscene_;
    bool running_ = false;
};

}  // namespace game
