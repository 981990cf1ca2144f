// The settings panel on the game's own content: what a panel reads and
// applies when it opens, what a slider stores, the order of its first
// activation, the settings applied when a run starts, and the in-game
// panel's modal state, reload and way back to the menu.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Lookup.h"
#include "engine/platform/SettingsStore.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/ui/Slider.h"
#include "game/core/GameData.h"
#include "game/core/SaveAndLoadSystem.h"
#include "game/frontend/SettingsController.h"
#include "game/frontend/StoredSettings.h"
#include "tests/game/frontend/FrontendTestWorld.h"

using namespace engine;
using namespace game;
using frontend_test::FrontendWorld;

namespace {

float MixerDb(const char* mixer) {
    float db = 1234;
    EXPECT_TRUE(World::Current()->assets().Load<AudioMixer>(mixer)->GetFloat("volume", db));
    return db;
}

float GammaShift() {
    VolumeProfile* profile = Resources::Load<VolumeProfile>("Brightness");
    EXPECT_EQ(profile->liftGammaGain.gamma.x, 1);
    return profile->liftGammaGain.gamma.w;
}

Slider* SliderNamed(const char* name) {
    GameObject* object = GameObject::Find(name);
    return object ? object->GetComponent<Slider>() : nullptr;
}

int StoredInt(const char* key) { return SettingsStore::TryGetInt(key).value_or(-1); }

// The menu with its settings panel opened by its button, and set up (the
// creation step runs in the frame after the panel opens).
void OpenMenuSettings(FrontendWorld& w) {
    w.LoadScene("Main Menu");
    w.Tap("Settings Button");
    w.Step();
}

TEST(SettingsPanel, OpeningReadsTheStoredSettingsAndAppliesThem) {
    struct Case {
        const char* what;
        void (*store)();
        float musicDb, soundDb;
        int mvolume, svolume;
        float bright;
        const char* logged;  // a log line the case must write, or null
    } cases[] = {
        {"first launch", [] {}, 0, 0, 1000, 1000, 1, nullptr},
        {"music at half", [] { SettingsStore::SetInt("mvolume", 500); }, -13.8629f, 0, 500, 1000, 1, nullptr},
        {"sound at zero is silence", [] { SettingsStore::SetInt("svolume", 0); }, 0, -80, 1000, 0, 1, nullptr},
        {"brightness above the slider's range", [] { SettingsStore::SetFloat("bright", 2); }, 0, 0, 1000, 1000, 1.5f,
         nullptr},
        {"brightness below it", [] { SettingsStore::SetFloat("bright", 0.2f); }, 0, 0, 1000, 1000, 0.5f, nullptr},
        {"music stored as a float", [] { SettingsStore::SetFloat("mvolume", 0.5f); }, 0, 0, 1000, 1000, 1,
         "\"mvolume\" holds no whole number"},
        {"sound outside 0..1000", [] { SettingsStore::SetInt("svolume", 1500); }, 0, 0, 1000, 1000, 1,
         "\"svolume\" holds 1500, outside 0..1000"},
        {"brightness stored as an integer", [] { SettingsStore::SetInt("bright", 1); }, 0, 0, 1000, 1000, 1,
         "\"bright\" holds no float"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontendWorld w;
        c.store();
        OpenMenuSettings(w);
        EXPECT_NEAR(MixerDb("audio/MusicMixer"), c.musicDb, 1e-3);
        EXPECT_NEAR(MixerDb("audio/SFXMixer"), c.soundDb, 1e-3);
        EXPECT_EQ(StoredInt("mvolume"), c.mvolume);
        EXPECT_EQ(StoredInt("svolume"), c.svolume);
        EXPECT_EQ(SettingsStore::TryGetFloat("bright"), std::optional<float>(c.bright)) << "written back as applied";
        EXPECT_FLOAT_EQ(GammaShift(), c.bright - 1);
        EXPECT_FLOAT_EQ(SliderNamed("Music Slider")->value(), c.mvolume / 1000.0f);
        EXPECT_FLOAT_EQ(SliderNamed("Brightness Slider")->value(), c.bright);
        auto* panel = FindFirst<SettingsController>();
        EXPECT_FLOAT_EQ(panel->MusicVolumeValue, c.mvolume / 1000.0f);
        EXPECT_FLOAT_EQ(panel->LightingVolumeValue, c.bright);
        EXPECT_NE(panel->liftGammaGain, nullptr);
        if (c.logged) {
            EXPECT_TRUE(w.SawLog(c.logged));
        } else {
            EXPECT_TRUE(w.warnings().empty()) << w.warnings().front();
        }
    }
}

TEST(SettingsPanel, AMovedSliderIsAppliedAndStored) {
    FrontendWorld w;
    OpenMenuSettings(w);
    auto* panel = FindFirst<SettingsController>();
    struct Case {
        const char* what;
        void (*move)(SettingsController&);
        const char* key;
        int stored;  // -1: the key is the brightness
        float musicDb, soundDb, bright;
    } cases[] = {
        {"music slider to half", [](SettingsController&) { SliderNamed("Music Slider")->SetValue(0.5f); }, "mvolume",
         500, -13.8629f, 0, 1},
        {"music slider to zero", [](SettingsController&) { SliderNamed("Music Slider")->SetValue(0); }, "mvolume", 0,
         -80, 0, 1},
        {"sound slider, truncated", [](SettingsController&) { SliderNamed("Sound Slider")->SetValue(0.5559f); },
         "svolume", 555, -80, 20 * std::log(0.5559f), 1},
        {"music by value, the slider follows", [](SettingsController& p) { p.OnVolumeChanged(0.25f); }, "mvolume",
         250, 20 * std::log(0.25f), 20 * std::log(0.5559f), 1},
        {"sound by value", [](SettingsController& p) { p.OnVolumeChangedSFX(1); }, "svolume", 1000,
         20 * std::log(0.25f), 0, 1},
        {"brightness slider", [](SettingsController&) { SliderNamed("Brightness Slider")->SetValue(1.25f); },
         "bright", -1, 20 * std::log(0.25f), 0, 1.25f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.move(*panel);
        if (c.stored >= 0) {
            EXPECT_EQ(StoredInt(c.key), c.stored);
        }
        EXPECT_NEAR(MixerDb("audio/MusicMixer"), c.musicDb, 1e-3);
        EXPECT_NEAR(MixerDb("audio/SFXMixer"), c.soundDb, 1e-3);
        EXPECT_EQ(SettingsStore::TryGetFloat("bright"), std::optional<float>(c.bright));
        EXPECT_FLOAT_EQ(GammaShift(), c.bright - 1);
    }
    EXPECT_FLOAT_EQ(SliderNamed("Music Slider")->value(), 0.25f);

    // A real drag on the track: its middle is half the range.
    GameObject* track = GameObject::Find("Music Slider");
    Vector2 middle = w.CentreOf("Music Slider");
    Vector2 start = w.CentreOf("Music Slider/Fill Area/Handle");
    ASSERT_NE(track, nullptr);
    w.Drag(start, middle);
    EXPECT_NEAR(StoredInt("mvolume"), 500, 3);
}

// Reading a stored volume back and storing it again must not lower it: the
// float nearest n / 1000 may lie just below it.
TEST(SettingsPanel, StoredVolumesSurviveBeingReadBackAndStoredAgain) {
    for (int k = 0; k <= 1000; ++k) ASSERT_EQ(StoredSettings::ToThousandths(static_cast<float>(k) / 1000), k) << k;
    EXPECT_EQ(StoredSettings::ToThousandths(0.5559f), 555);
    EXPECT_EQ(StoredSettings::ToThousandths(0.9999f), 999);

    FrontendWorld w;
    SettingsStore::SetInt("mvolume", 251);
    SettingsStore::SetInt("svolume", 506);
    OpenMenuSettings(w);
    w.Tap("Settings Close");
    w.Tap("Settings Button");
    EXPECT_EQ(StoredInt("mvolume"), 251);
    EXPECT_EQ(StoredInt("svolume"), 506);
}

// A panel's first enable clamps the stored brightness by the slider's
// authored range, before its creation step sets the game state's; the two
// must agree or a stored value is cut to the wrong range.
TEST(SettingsPanel, EveryBrightnessSliderIsAuthoredWithTheGameStatesRange) {
    struct Case {
        const char* scene;
        const char* holder;  // the object whose child "Settings Panel" is the panel, or null
        bool inGame;
    } cases[] = {{"Main Menu", "Main Canvas", false},
                 {"Telecabin", "CommonCanvas(Clone)", true},
                 {"GamaCorrection", nullptr, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        FrontendWorld w;
        w.LoadScene(c.scene);
        w.Step();
        SettingsController* panel = nullptr;
        if (c.holder) {
            GameObject* holder = GameObject::Find(c.holder);
            ASSERT_NE(holder, nullptr);
            Transform* child = holder->transform().Find("Settings Panel");
            ASSERT_NE(child, nullptr);
            panel = child->gameObject().GetComponent<SettingsController>();
        } else {
            panel = FindFirst<SettingsController>();
        }
        ASSERT_NE(panel, nullptr);
        const GameData& data = *GameData::GetInstance();
        Slider* slider = panel->LightingSlider.get();
        ASSERT_NE(slider, nullptr);
        EXPECT_FLOAT_EQ(slider->minValue(), data.lightingMinValue);
        EXPECT_FLOAT_EQ(slider->maxValue(), data.lightingMaxValue);
        EXPECT_EQ(panel->ppVolume.get(), Resources::Load<VolumeProfile>("Brightness"));
        EXPECT_EQ(panel->isInCanvas, c.inGame);
    }
}

// The first time a panel opens its enable step runs at once with the
// slider's authored range; the creation step follows in the next frame and
// sets the game state's range, the maximum before the minimum.
TEST(SettingsPanel, FirstActivationEnablesThenSetsTheBrightnessRangeMaximumFirst) {
    FrontendWorld w;
    GameData& data = *GameData::GetInstance();
    data.lightingMinValue = 1.6f;  // a range wholly above the authored 0.5..1.5
    data.lightingMaxValue = 2.0f;
    w.LoadScene("Main Menu");
    w.Step();
    ASSERT_EQ(GameObject::Find("Settings Panel"), nullptr) << "the panel starts hidden";
    Transform* panel = GameObject::Find("Main Canvas")->transform().Find("Settings Panel");
    ASSERT_NE(panel, nullptr);
    panel->gameObject().SetActive(true);  // what its button does
    Slider* brightness = SliderNamed("Brightness Slider");
    ASSERT_NE(brightness, nullptr);
    EXPECT_EQ(SettingsStore::TryGetFloat("bright"), std::optional<float>(1)) << "the enable step stored the default";
    EXPECT_FLOAT_EQ(brightness->maxValue(), 1.5f) << "the creation step has not run yet";

    std::vector<float> seen;
    brightness->onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    w.Step();
    EXPECT_FLOAT_EQ(brightness->maxValue(), 2.0f);
    EXPECT_FLOAT_EQ(brightness->minValue(), 1.6f);
    // The minimum first would have clamped to 1.5 on the way.
    EXPECT_EQ(seen, (std::vector<float>{1.6f}));
    EXPECT_EQ(SettingsStore::TryGetFloat("bright"), std::optional<float>(1.6f));
    EXPECT_FLOAT_EQ(GammaShift(), 0.6f);
}

TEST(SettingsPanel, ARunStartsWithTheStoredSettingsAppliedBeforeAnyPanelOpens) {
    FrontendWorld::Options options = FrontendWorld::ShippedContent();
    options.dataFolder = std::filesystem::temp_directory_path() / ("zedid-settings-run-" + std::to_string(::getpid()));
    std::filesystem::remove_all(options.dataFolder);
    {
        testing_support::TestWorld first(options);
        SettingsStore::SetInt("mvolume", 500);
        SettingsStore::SetInt("svolume", 0);
        SettingsStore::SetFloat("bright", 3);  // kept within the game state's 0.5..1.5
        ASSERT_TRUE(SettingsStore::Save());
    }
    {
        testing_support::TestWorld second(options);
        second.Step();  // the run's start, before its first scene
        EXPECT_NEAR(MixerDb("audio/MusicMixer"), -13.8629f, 1e-3);
        EXPECT_NEAR(MixerDb("audio/SFXMixer"), -80, 1e-3);
        EXPECT_FLOAT_EQ(GammaShift(), 0.5f);
        EXPECT_EQ(SettingsStore::GetFloat("bright"), 3) << "starting a run writes nothing";
    }
    std::filesystem::remove_all(options.dataFolder);
}

// The in-game panel on the shared HUD raises the modal state while it is
// open, unless a screen had raised it before; the menu's panel leaves it alone.
TEST(SettingsPanel, TheInGamePanelHoldsTheModalStateOnlyWhenItRaisedIt) {
    struct Case {
        const char* what;
        const char* scene;
        bool modalBefore;
        bool modalWhileOpen;
        bool modalAfterClose;
    } cases[] = {
        {"in play", "Telecabin", false, true, false},
        {"over a dialogue", "Telecabin", true, true, true},
        {"the menu's panel", "Main Menu", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontendWorld w;
        w.LoadScene(c.scene);
        w.StepSeconds(1);
        GameData& data = *GameData::GetInstance();
        data.isOnCanvas = c.modalBefore;
        w.Tap("Settings Button");
        w.Step();
        EXPECT_EQ(data.isOnCanvas, c.modalWhileOpen);
        w.Tap("Settings Close");
        EXPECT_EQ(data.isOnCanvas, c.modalAfterClose);
    }
}

TEST(SettingsPanel, ReloadAndBackToTheMenuLoadOnceAndKeepTheModalStateUntilTheLoad) {
    enum class Save { None, Readable, Unreadable };
    struct Case {
        const char* what;
        const char* button;
        Save save;
        const char* scene;   // loaded in the end
        int respawnPoint;    // the game state's after the load
        const char* logged;  // or null
    } cases[] = {
        {"reload from the save", "Reload Button", Save::Readable, "Telecabin", 3, nullptr},
        {"reload without a save", "Reload Button", Save::None, "Telecabin", 5, nullptr},
        {"reload with a save that does not read", "Reload Button", Save::Unreadable, "Telecabin", 5,
         "the save file does not read, reloading from the game in memory"},
        {"back to the menu", "Back To Menu Button", Save::Readable, "Main Menu", 5, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrontendWorld w;
        GameData& data = *GameData::GetInstance();
        if (c.save == Save::Readable) {
            data.RespawnPoint = 3;
            ASSERT_TRUE(SaveAndLoadSystem::SaveGame(data).ok);
        }
        if (c.save == Save::Unreadable) frontend_test::WriteBytes(w.SavePath(), "not a save");
        w.LoadScene("Telecabin");
        w.StepSeconds(1);
        data.RespawnPoint = 5;
        w.Tap("Settings Button");
        const std::size_t loadsBefore = w.loads().size();
        // Pressed three times in one frame: the load starts by the first and
        // takes the HUD, and the panel with it, at the end of that frame.
        auto* panel = FindFirst<SettingsController>();
        ASSERT_TRUE(panel && panel->isInCanvas);
        for (int press = 0; press < 2; ++press) {
            if (c.button == std::string("Reload Button")) panel->ReloadCurrentScene();
            else panel->BackToMainMenu();
        }
        w.Tap(c.button);
        EXPECT_TRUE(data.isOnCanvas);
        w.StepSeconds(0.5);
        EXPECT_TRUE(data.isOnCanvas) << "the HUD went with the panel, and the modal state stays for the load";
        w.StepSeconds(1);
        EXPECT_EQ(w.ActiveScene(), c.scene);
        EXPECT_EQ(std::vector<std::string>(w.loads().begin() + loadsBefore, w.loads().end()),
                  std::vector<std::string>{c.scene});
        EXPECT_EQ(data.RespawnPoint, c.respawnPoint);
        if (c.logged) {
            EXPECT_TRUE(w.SawLog(c.logged));
        }
        if (c.save == Save::Unreadable) {
            EXPECT_EQ(SaveAndLoadSystem::LoadGame().state, SaveFileState::Unreadable) << "left as it was";
        }
    }
}

}  // namespace
