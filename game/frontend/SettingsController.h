#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioMixer;
class Slider;
class VolumeProfile;
struct LiftGammaGain;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The settings panel: music and sound-effect volume and brightness, kept
// in three stored settings. The same panel serves the main menu and the
// game; the in-game one (isInCanvas) raises the modal state while open and
// offers a reload of the last save and the way back to the menu.
//
// Every time the panel is enabled it reads the stored settings and applies
// them; its creation step (in OnStart, so after the first enable) does the
// same and also gives the brightness slider the game state's range.
class SettingsController : public engine::Component {
public:
    // Mixers with an exposed "volume" in decibels.
    engine::AssetRef<engine::AudioMixer> MusicMixer;
    engine::AssetRef<engine::AudioMixer> SFXMixer;
    // The three sliders; a panel may leave any of them out.
    engine::Ref<engine::Slider> MusicSlider;
    engine::Ref<engine::Slider> SFXSlider;
    engine::Ref<engine::Slider> LightingSlider;
    // The stored volumes as read back, 0..1.
    float MusicVolumeValue = 0;
    float SFXVolumeValue = 0;
    // The brightness last applied.
    float LightingVolumeValue = 0;
    // The panel is the in-game one.
    bool isInCanvas = false;
    // The post-processing profile whose gamma the brightness sets.
    engine::AssetRef<engine::VolumeProfile> ppVolume;
    // Its lift/gamma/gain override, taken when the brightness is applied.
    engine::LiftGammaGain* liftGammaGain = nullptr;
    // The modal state was already raised when the panel opened.
    bool onCanvasBefore = false;
    // A scene load has been asked for from the panel.
    bool loadingScene = false;

    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    // Music slider: applies the slider's value and stores it.
    void OnVolumeChanged();
    // Applies `value` to the music, moves the slider to it and stores it.
    void OnVolumeChanged(float value);
    // The same for sound effects.
    void OnVolumeChangedSFX();
    void OnVolumeChangedSFX(float value);
    // Brightness slider: stores and applies the slider's value.
    void OnVolumeChangedLighting();
    // Reloads the scene from the last save (from the game state in memory
    // when there is none that reads).
    void ReloadCurrentScene();
    // Goes back to the main menu; nothing is saved.
    void BackToMainMenu();

    static void Describe(engine::TypeBuilder<SettingsController>& t);

private:
    // Reads the stored settings into the values and the brightness slider.
    void ReadSettings();
    // Applies music, sound and brightness.
    void ApplySettings();
    void ApplyMusic(float volume, bool moveSlider);
    void ApplySound(float volume, bool moveSlider);
    void ApplyLighting();
};

}  // namespace game
