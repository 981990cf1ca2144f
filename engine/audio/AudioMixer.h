#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/audio/AudioMixerGroup.h"

namespace engine {

class AssetDatabase;

// A mixer asset (`*.mixer.json`): a tree of groups with volumes in
// decibels, and exposed parameters that name a group's volume so that code
// can set it ("volume" of the music mixer, from the settings panel).
//
//   {"groups":  [{"name": "Master", "volume": 0},
//                {"name": "Music", "parent": "Master", "volume": -6}],
//    "exposed": [{"name": "volume", "group": "Master"}]}
//
// The first group is the master; a group's parent (default: the master)
// must come before it. "volume" is in dB and defaults to 0.
class AudioMixer : public Asset {
public:
    AudioMixer() = delete;
    explicit AudioMixer(int token);  // made only by LoadFile and FromJson

    // Sets an exposed parameter, in decibels (-80 dB and below is silence,
    // clamped to at most +20 dB). False when the mixer exposes no such name.
    bool SetFloat(std::string_view name, float decibels);
    // Reads an exposed parameter in decibels; false when there is none.
    bool GetFloat(std::string_view name, float& decibels) const;
    // Puts an exposed parameter back to its authored value.
    bool ClearFloat(std::string_view name);

    // The group of that name, or null.
    AudioMixerGroup* FindGroup(std::string_view groupName) const;
    // The master group, where the whole mixer's sound passes.
    AudioMixerGroup* outputAudioMixerGroup() const { return groups_.empty() ? nullptr : groups_.front(); }
    // Groups in authored order, the master first.
    const std::vector<AudioMixerGroup*>& groups() const { return groups_; }

    // The loader for `*.mixer.json`: reads the file strictly (errors name the
    // file and the JSON path) and adopts each group into the database as
    // "<mixer path>/<group name>" so that links to groups resolve.
    static std::unique_ptr<Asset> LoadFile(const std::filesystem::path& file, AssetDatabase& db);

    static void Describe(TypeBuilder<AudioMixer>& t);

private:
    struct Exposed {
        std::string name;
        AudioMixerGroup* group;
    };
    const Exposed* FindExposed(std::string_view name) const;

    std::vector<AudioMixerGroup*> groups_;  // owned by the asset database
    std::vector<Exposed> exposed_;
};

}  // namespace engine
