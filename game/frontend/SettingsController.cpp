/*
 * Connects the settings sliders to the audio mixers, the post-processing profile and the settings
 * store. Opening the panel reads the store into the fields and the brightness slider, then applies
 * everything, which also writes the values back. Slider events take the same apply methods, so
 * what is heard or seen and what is stored change together. The panel also tracks whether it
 * raised the modal state itself, so that closing it or loading a scene from it leaves that state
 * right.
 */
#include "game/frontend/SettingsController.h"

#include "engine/assets/SceneSystem.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/core/Lookup.h"
#include "engine/platform/SettingsStore.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Slider.h"
#include "game/core/GameData.h"
#include "game/core/GameEventManager.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/frontend/StoredSettings.h"
#include "game/player/SceneInitializer.h"

namespace game {

using engine::Log;

namespace {

// One volume: the mixer's decibels, optionally the slider, and the store.
void ApplyVolume(engine::AudioMixer* mixer, engine::Slider* slider, const char* key, float volume, bool moveSlider,
                 const std::string& owner) {
    // A missing mixer or parameter is only logged; the slider and the store below are still
    // updated, so the player's choice is kept.
    if (!mixer) Log::Warning(owner, ": settings panel has no mixer for \"", key, "\"");
    else if (!StoredSettings::ApplyVolume(*mixer, volume))
        Log::Warning(owner, ": the mixer for \"", key, "\" exposes no \"", StoredSettings::kMixerVolume, "\"");
    // Calls that come from the slider itself pass false, since it already holds the value.
    if (moveSlider && slider) slider->SetValue(volume);
    StoredSettings::StoreVolume(key, volume);
}

}  // namespace

void SettingsController::OnEnable() {
    // Must be read before the event below is raised; otherwise the panel would take its own modal
    // state for one that was there before, and OnDisable would not lower it.
    onCanvasBefore = GameData::GetInstance()->isOnCanvas;
    if (!onCanvasBefore && isInCanvas) GameEventManager::OnIsOnCanvas();
    ReadSettings();
    ApplySettings();
}

void SettingsController::OnStart() {
    ReadSettings();
    // The slider clamps its value into each new end as it is set, so the
    // order matters: the maximum first, then the minimum.
    if (engine::Slider* slider = LightingSlider.get()) {
        const GameData& data = *GameData::GetInstance();
        slider->SetMaxValue(data.lightingMaxValue);
        slider->SetMinValue(data.lightingMinValue);
    }
    // Runs after the range is set, because ApplyLighting takes its value from the slider: a
    // brightness clamped by the new range is applied and stored as clamped.
    ApplySettings();
}

void SettingsController::OnDisable() {
    // A scene load under way keeps the modal state until the next scene
    // starts; a screen that was open before the panel keeps its own.
    if (!onCanvasBefore && isInCanvas && !loadingScene) GameEventManager::OnIsOffCanvas();
}

void SettingsController::ReadSettings() {
    // Both volumes are held on the stored scale until the divisions at the end of this method, so
    // they must not be used as 0..1 before then.
    MusicVolumeValue = static_cast<float>(StoredSettings::ReadVolume(StoredSettings::kMusicVolumeKey));
    SFXVolumeValue = static_cast<float>(StoredSettings::ReadVolume(StoredSettings::kSoundVolumeKey));
    const std::optional<float> brightness = StoredSettings::ReadBrightness();
    engine::Slider* slider = LightingSlider.get();
    if (brightness) {
        if (slider) slider->SetValue(*brightness);
    } else {
        if (slider) slider->SetValue(StoredSettings::kDefaultBrightness);
        // Writes the default so that later reads find a stored brightness, even on a panel without
        // a slider.
        engine::SettingsStore::SetFloat(StoredSettings::kBrightnessKey, StoredSettings::kDefaultBrightness);
    }
    // Brings the stored scale down to the 0..1 that the sliders and ApplyVolume work with: half of
    // kFullVolume becomes 0.5.
    MusicVolumeValue /= StoredSettings::kFullVolume;
    SFXVolumeValue /= StoredSettings::kFullVolume;
}

void SettingsController::ApplySettings() {
    ApplyMusic(MusicVolumeValue, true);
    ApplySound(SFXVolumeValue, true);
    ApplyLighting();
}

void SettingsController::ApplyMusic(float volume, bool moveSlider) {
    ApplyVolume(MusicMixer.get(), MusicSlider.get(), StoredSettings::kMusicVolumeKey, volume, moveSlider,
                gameObject().name);
}

void SettingsController::ApplySound(float volume, bool moveSlider) {
    ApplyVolume(SFXMixer.get(), SFXSlider.get(), StoredSettings::kSoundVolumeKey, volume, moveSlider,
                gameObject().name);
}

void SettingsController::ApplyLighting() {
    // Without a slider the panel keeps the stored brightness.
    engine::Slider* slider = LightingSlider.get();
    // The slider, when present, is the source of the brightness, so ReadSettings has to move it to
    // the stored value before this runs on opening.
    const float brightness =
        slider ? slider->value() : StoredSettings::ReadBrightness().value_or(StoredSettings::kDefaultBrightness);
    // Stored before the profile is checked, so a panel without a profile still remembers the
    // setting.
    engine::SettingsStore::SetFloat(StoredSettings::kBrightnessKey, brightness);
    LightingVolumeValue = brightness;
    engine::VolumeProfile* profile = ppVolume.get();
    if (!profile) {
        Log::Warning(gameObject().name, ": settings panel has no brightness profile");
        return;
    }
    liftGammaGain = profile->TryGetLiftGammaGain();
    StoredSettings::ApplyBrightness(*profile, brightness);
}

void SettingsController::OnVolumeChanged() {
    if (engine::Slider* slider = MusicSlider.get()) ApplyMusic(slider->value(), false);
}

// Here the value comes from the caller, so the slider has to be moved to match it.
void SettingsController::OnVolumeChanged(float value) { ApplyMusic(value, true); }

void SettingsController::OnVolumeChangedSFX() {
    if (engine::Slider* slider = SFXSlider.get()) ApplySound(slider->value(), false);
}

void SettingsController::OnVolumeChangedSFX(float value) { ApplySound(value, true); }

void SettingsController::OnVolumeChangedLighting() { ApplyLighting(); }

void SettingsController::ReloadCurrentScene() {
    // Set before any loading starts, so that if the panel is disabled on the way, OnDisable leaves
    // the modal state raised.
    loadingScene = true;
    const LoadResult save = SaveAndLoadSystem::LoadGame();
    if (save.record) {
        // Only a record that was read replaces the game state. With no record the state in memory
        // stays as it is, and the reload below runs in either case.
        GameData::GetInstance()->LoadFromGameDataBinary(save.get());
    } else if (save.state == SaveFileState::Unreadable) {
        // The reload must still happen, or the player is left behind a
        // closed panel with the modal state raised. The next save keeps the
        // damaged file aside.
        Log::Warning(gameObject().name, ": the save file does not read, reloading from the game in memory (",
                     save.error, ")");
    }
    // The scene's initializer handles the reload when there is one; otherwise the active scene is
    // loaded again directly by its build index.
    if (SceneInitializer* scene = engine::FindFirst<SceneInitializer>()) scene->ReloadCurrentScene();
    else engine::SceneManager::LoadScene(engine::SceneManager::GetActiveScene().buildIndex);
}

void SettingsController::BackToMainMenu() {
    // As in ReloadCurrentScene, the flag has to be up before the load begins.
    loadingScene = true;
    if (SceneInitializer* scene = engine::FindFirst<SceneInitializer>()) scene->BackToMainMenu();
    else engine::SceneManager::LoadScene(SceneInitializer::kMainMenuScene);
}

void SettingsController::Describe(engine::TypeBuilder<SettingsController>& t) {
    using S = SettingsController;
    t.Base<engine::Component>();
    t.Field("MusicMixer", &S::MusicMixer);
    t.Field("SFXMixer", &S::SFXMixer);
    t.Field("MusicSlider", &S::MusicSlider);
    t.Field("SFXSlider", &S::SFXSlider);
    t.Field("LightingSlider", &S::LightingSlider);
    t.Field("MusicVolumeValue", &S::MusicVolumeValue);
    t.Field("SFXVolumeValue", &S::SFXVolumeValue);
    t.Field("LightingVolumeValue", &S::LightingVolumeValue);
    t.Field("isInCanvas", &S::isInCanvas);
    t.Field("ppVolume", &S::ppVolume);
    t.Field("onCanvasBefore", &S::onCanvasBefore);
    t.Field("loadingScene", &S::loadingScene);
    // The casts pick one overload each, as the bare member name would be ambiguous. Both are
    // registered under one name and differ only in the float parameter.
    t.Method("OnVolumeChanged", static_cast<void (S::*)()>(&S::OnVolumeChanged));
    t.Method("OnVolumeChanged", static_cast<void (S::*)(float)>(&S::OnVolumeChanged));
    t.Method("OnVolumeChangedSFX", static_cast<void (S::*)()>(&S::OnVolumeChangedSFX));
    t.Method("OnVolumeChangedSFX", static_cast<void (S::*)(float)>(&S::OnVolumeChangedSFX));
    t.Method("OnVolumeChangedLighting", &S::OnVolumeChangedLighting);
    t.Method("ReloadCurrentScene", &S::ReloadCurrentScene);
    t.Method("BackToMainMenu", &S::BackToMainMenu);
}

}  // namespace game
