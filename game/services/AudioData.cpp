/*
 * Gives code access to the shared audio asset and builds effect sources from it. Catalogue()
 * follows the current world's game state to the asset, and AddEffectSource() uses it to fill in
 * the mixer and clip of a source it adds to an object. Both tolerate a missing asset: the first
 * returns null, the second still returns a configured source without a clip. Describe() registers
 * each mixer, clip and volume under a text name.
 */
#include "game/services/AudioData.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"

namespace game {

// The world is checked first, so the game state is not asked for when no world is current. The
// cast turns both an empty link and an asset of another type into null, which leaves callers a
// single case to test.
AudioData* AudioData::Catalogue() {
    GameData* data = engine::World::Current() ? GameData::GetInstance() : nullptr;
    return data ? dynamic_cast<AudioData*>(data->audioClips.get()) : nullptr;
}

// The caller chooses the clip by pointer to member: passing &AudioData::coffinSFX makes
// `catalogue->*clip` read catalogue->coffinSFX. The source comes back without being started, so
// the caller decides when it plays.
engine::AudioSource* AudioData::AddEffectSource(engine::GameObject& object,
                                                engine::AssetRef<engine::AudioClip> AudioData::*clip) {
    auto* source = object.AddComponent<engine::AudioSource>();
    // Loop and play-on-enable are switched off explicitly, so the sound neither repeats nor starts
    // along with its object.
    source->loop = false;
    source->playOnEnable = false;
    source->volume = 1;
    if (AudioData* catalogue = Catalogue()) {
        source->outputAudioMixerGroup = catalogue->sfxMixer;
        // The entry is read once, at this call; a clip put into the catalogue afterwards needs its
        // own assignment to the source.
        source->clip = catalogue->*clip;
    }
    return source;
}

void AudioData::Describe(engine::TypeBuilder<AudioData>& t) {
    t.Base<engine::Asset>();
    t.Field("bgmMixer", &AudioData::bgmMixer);
    t.Field("sfxMixer", &AudioData::sfxMixer);
    t.Field("inventoryClick", &AudioData::inventoryClick);
    t.Field("inventoryToggle", &AudioData::inventoryToggle);
    t.Field("documentClick", &AudioData::documentClick);
    t.Field("inventoryDocFlip", &AudioData::inventoryDocFlip);
    t.Field("inventoryItemPickUp", &AudioData::inventoryItemPickUp);
    t.Field("inventoryItemCombine", &AudioData::inventoryItemCombine);
    t.Field("textInteractionClick", &AudioData::textInteractionClick);
    t.Field("stairsSfx", &AudioData::stairsSfx);
    t.Field("cabinetOpen", &AudioData::cabinetOpen);
    t.Field("cabinetClose", &AudioData::cabinetClose);
    t.Field("ZedidTired", &AudioData::ZedidTired);
    t.Field("BookShelfPress", &AudioData::BookShelfPress);
    t.Field("AxeSwing", &AudioData::AxeSwing);
    t.Field("AxeOk", &AudioData::AxeOk);
    t.Field("AxeDone", &AudioData::AxeDone);
    t.Field("AxeFail", &AudioData::AxeFail);
    t.Field("ZedidFall", &AudioData::ZedidFall);
    t.Field("doorOpenSFX", &AudioData::doorOpenSFX);
    t.Field("doorCloseSFX", &AudioData::doorCloseSFX);
    t.Field("chainFallSFX", &AudioData::chainFallSFX);
    t.Field("garageDoorSFX", &AudioData::garageDoorSFX);
    t.Field("statuePlacementSFX", &AudioData::statuePlacementSFX);
    t.Field("coffinSFX", &AudioData::coffinSFX);
    t.Field("barrelSFX", &AudioData::barrelSFX);
    t.Field("elevatorArrivalImpact", &AudioData::elevatorArrivalImpact);
    t.Field("mainMenuMusic", &AudioData::mainMenuMusic);
    t.Field("cottageMusic", &AudioData::cottageMusic);
    t.Field("jungleAmbient", &AudioData::jungleAmbient);
    t.Field("inventoryToggleVolume", &AudioData::inventoryToggleVolume);
    t.Field("inventoryDocFlipVolume", &AudioData::inventoryDocFlipVolume);
    t.Field("inventoryItemPickUpVolume", &AudioData::inventoryItemPickUpVolume);
    t.Field("inventoryItemCombineVolume", &AudioData::inventoryItemCombineVolume);
    t.Field("ZedidTiredVolume", &AudioData::ZedidTiredVolume);
    t.Field("BookShelfPressVolume", &AudioData::BookShelfPressVolume);
    t.Field("AxeSFXVolume", &AudioData::AxeSFXVolume);
    t.Field("ZedidFallVolume", &AudioData::ZedidFallVolume);
    t.Field("elevatorArrivalImpactVolume", &AudioData::elevatorArrivalImpactVolume);
}

}  // namespace game
