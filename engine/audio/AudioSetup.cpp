/*
 * Connects the audio types and playback to the rest of the engine. RegisterAudioTypes describes
 * the types to the reflection registry, and InstallAudio prepares one world. There the loaders go
 * in first, then the module with its device, and last the mixers, whose loading goes through the
 * database and so needs the loaders in place.
 */
#include "engine/audio/AudioSetup.h"

#include <algorithm>
#include <filesystem>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/Registry.h"

namespace engine {

void RegisterAudioTypes(Registry& r) {
    r.Add<AudioClip>("AudioClip");
    r.Add<AudioMixer>("AudioMixer");
    r.Add<AudioMixerGroup>("AudioMixerGroup");
    r.Add<AudioSource>("AudioSource");
    r.Add<AudioListener>("AudioListener");
}

namespace {

// A group is linked by "<mixer path>/<group>", which names no file of its
// own; loading every mixer first puts each group in the database before
// any scene or asset links one.
void LoadAllMixers(AssetDatabase& db) {
    const std::filesystem::path& root = db.contentRoot();
    std::error_code ec;
    if (root.empty() || !std::filesystem::is_directory(root, ec)) return;
    const std::string suffix = ".mixer.json";
    std::vector<std::string> paths;
    // The error_code overloads keep a file system failure from throwing; an error while stepping
    // ends the walk, and the mixers found so far are still loaded.
    for (auto it = std::filesystem::recursive_directory_iterator(
             root, std::filesystem::directory_options::skip_permission_denied, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        std::string rel = std::filesystem::relative(it->path(), root, ec).generic_string();
        if (ec || !rel.ends_with(suffix)) continue;
        // Assets are named without their suffix: "music/main.mixer.json" is loaded as
        // "music/main".
        paths.push_back(rel.substr(0, rel.size() - suffix.size()));
    }
    // Directory iteration has no defined order, so sorting makes the load order the same on every
    // machine.
    std::sort(paths.begin(), paths.end());
    for (const std::string& path : paths) db.Load(path);
}

std::unique_ptr<AudioDevice> OpenDevice(bool headless) {
    if (headless) return std::make_unique<NullAudioDevice>();
    std::string whyNot;
    // A failed open is not fatal: the reason goes into the warning and the game runs on silently.
    if (auto card = SdlAudioDevice::Open(whyNot)) return card;
    Log::Warning("no sound device (", whyNot, "): sound goes to the null device");
    return std::make_unique<NullAudioDevice>();
}

}  // namespace

void InstallAudio(World& world, bool headless) {
    AssetDatabase& db = world.assets();
    db.RegisterLoader(".ogg", &AudioClip::LoadFile);
    db.RegisterLoader(".wav", &AudioClip::LoadFile);
    db.RegisterLoader(".mixer.json", &AudioMixer::LoadFile);
    world.AddModule<AudioModule>(world, OpenDevice(headless));
    LoadAllMixers(db);
}

}  // namespace engine
