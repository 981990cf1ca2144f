#pragma once

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T> class TypeBuilder;
}

namespace game {

// The authored audio catalogue that code plays by name, reached through
// GameData.audioClips: the two mixer groups, the shared clips and their
// volumes (0..1).
class AudioData : public engine::Asset {
public:
    // ---- Mixer groups ----
    engine::AssetRef<engine::AudioMixerGroup> bgmMixer;  // music
    engine::AssetRef<engine::AudioMixerGroup> sfxMixer;  // sound effects

    // ---- Clips ----
    // Inventory screen.
    engine::AssetRef<engine::AudioClip> inventoryClick;
    engine::AssetRef<engine::AudioClip> inventoryToggle;
    engine::AssetRef<engine::AudioClip> documentClick;
    engine::AssetRef<engine::AudioClip> inventoryDocFlip;
    engine::AssetRef<engine::AudioClip> inventoryItemPickUp;
    engine::AssetRef<engine::AudioClip> inventoryItemCombine;
    // The default click of a tapped text.
    engine::AssetRef<engine::AudioClip> textInteractionClick;
    // Stairs teleport.
    engine::AssetRef<engine::AudioClip> stairsSfx;
    // Cabinets.
    engine::AssetRef<engine::AudioClip> cabinetOpen;
    engine::AssetRef<engine::AudioClip> cabinetClose;
    // The hero out of energy.
    engine::AssetRef<engine::AudioClip> ZedidTired;
    engine::AssetRef<engine::AudioClip> BookShelfPress;
    // The hero's axe; the axe moment swaps these entries.
    engine::AssetRef<engine::AudioClip> AxeSwing;
    engine::AssetRef<engine::AudioClip> AxeOk;
    engine::AssetRef<engine::AudioClip> AxeDone;
    engine::AssetRef<engine::AudioClip> AxeFail;
    engine::AssetRef<engine::AudioClip> ZedidFall;
    // Doors.
    engine::AssetRef<engine::AudioClip> doorOpenSFX;
    engine::AssetRef<engine::AudioClip> doorCloseSFX;
    engine::AssetRef<engine::AudioClip> chainFallSFX;
    // Roll-up gate (and SimplePlayAudioViaCode).
    engine::AssetRef<engine::AudioClip> garageDoorSFX;
    // Item drop spots.
    engine::AssetRef<engine::AudioClip> statuePlacementSFX;
    engine::AssetRef<engine::AudioClip> coffinSFX;
    // Banana boxes.
    engine::AssetRef<engine::AudioClip> barrelSFX;
    engine::AssetRef<engine::AudioClip> elevatorArrivalImpact;
    // Music and ambience.
    engine::AssetRef<engine::AudioClip> mainMenuMusic;
    engine::AssetRef<engine::AudioClip> cottageMusic;
    engine::AssetRef<engine::AudioClip> jungleAmbient;

    // ---- Volumes, 0..1 ----
    float inventoryToggleVolume = 1;
    float inventoryDocFlipVolume = 1;
    float inventoryItemPickUpVolume = 1;
    float inventoryItemCombineVolume = 1;
    float ZedidTiredVolume = 1;
    float BookShelfPressVolume = 1;
    float AxeSFXVolume = 1;
    float ZedidFallVolume = 1;
    float elevatorArrivalImpactVolume = 1;

    // The catalogue of the current world's game state (GameData.audioClips);
    // null when the game state links none or links an asset of another type.
    static AudioData* Catalogue();
    // Adds the one-shot sound of an object: a source that plays only when
    // told, once, at full volume, on the effects mixer with the catalogue's
    // clip (none without a catalogue).
    static engine::AudioSource* AddEffectSource(engine::GameObject& object,
                                                engine::AssetRef<engine::AudioClip> AudioData::*clip);

    static void Describe(engine::TypeBuilder<AudioData>& t);
};

}  // namespace game
