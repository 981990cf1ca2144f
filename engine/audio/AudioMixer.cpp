/*
 * Loads a mixer description from JSON into a tree of groups and lets code read and set their
 * volumes through exposed names. LoadFile first checks the whole document into plain definitions,
 * then creates the groups in file order, hands them to the database and binds the parameters to
 * them. SetFloat, GetFloat and ClearFloat find the group through FindExposed and work on its
 * volume directly, so two parameters that name the same group share one value.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <set>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioModule.h"
#include "engine/core/World.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Registry.h"

namespace engine {

AudioMixer::AudioMixer(int) {}

void AudioMixer::Describe(TypeBuilder<AudioMixer>& t) { t.Base<Asset>(); }

// The returned pointer leads into exposed_, which is filled while loading and not changed by the
// setters, so it stays valid across them.
const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view name) const {
    for (const Exposed& e : exposed_)
        if (e.name == name) return &e;
    return nullptr;
}

bool AudioMixer::SetFloat(std::string_view name, float decibels) {
    const Exposed* e = FindExposed(name);
    if (!e) return false;
    e->group->SetVolumeDb(decibels);
    // The value is read back from the group because the group clamps it: setting 30 dB is noted as
    // 20. Without a current world or an audio module the volume still changes, but nothing is
    // noted.
    if (World* world = World::Current())
        if (AudioModule* audio = world->Module<AudioModule>()) audio->NoteMixerParameter(*this, name, e->group->volumeDb());
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& decibels) const {
    const Exposed* e = FindExposed(name);
    if (!e) return false;
    decibels = e->group->volumeDb();
    return true;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    const Exposed* e = FindExposed(name);
    // Goes through SetFloat so that the audio module hears of the reset as well.
    return e && SetFloat(name, e->group->authoredVolumeDb());
}

AudioMixerGroup* AudioMixer::FindGroup(std::string_view groupName) const {
    for (AudioMixerGroup* g : groups_)
        if (g->groupName() == groupName) return g;
    return nullptr;
}

namespace {

// Makes a misspelt key an error with its JSON path, where it would otherwise be ignored and leave
// a default in force.
void CheckKeys(const nlohmann::json& j, std::initializer_list<const char*> allowed, const std::string& file,
               const std::string& path) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (const char* a : allowed) known = known || it.key() == a;
        if (!known) throw AuthoredDataError(file, path + "/" + it.key(), "unknown key \"" + it.key() + "\"");
    }
}

std::string NameAt(const nlohmann::json& j, const char* key, const std::string& file, const std::string& path) {
    // The key must be tested first, because operator[] on a const JSON object requires the key to
    // exist.
    if (!j.contains(key) || !j[key].is_string() || j[key].get<std::string>().empty())
        throw AuthoredDataError(file, path + "/" + key, std::string("expected a non-empty \"") + key + "\" string");
    return j[key].get<std::string>();
}

// A group as read from the file, before any asset exists. After the checks, parent is empty for
// the first group alone.
struct GroupDef {
    std::string name;
    std::string parent;
    float volume = 0;
};

}  // namespace

std::unique_ptr<Asset> AudioMixer::LoadFile(const std::filesystem::path& file, AssetDatabase& db) {
    const std::string name = db.DisplayName(file);
    const nlohmann::json doc = db.ReadJson(file);
    if (!doc.is_object()) throw AuthoredDataError(name, "", "a mixer is an object with \"groups\"");
    CheckKeys(doc, {"groups", "exposed"}, name, "");
    if (!doc.contains("groups") || !doc["groups"].is_array() || doc["groups"].empty())
        throw AuthoredDataError(name, "/groups", "expected a non-empty array of groups");

    // Read and check everything before making anything, so that a faulty
    // file leaves no half-adopted groups behind.
    std::vector<GroupDef> defs;
    // Group names met so far; the exposed parameters are checked against the same set afterwards.
    std::set<std::string, std::less<>> seen;
    const nlohmann::json& groups = doc["groups"];
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string at = "/groups/" + std::to_string(i);
        const nlohmann::json& g = groups[i];
        if (!g.is_object()) throw AuthoredDataError(name, at, "a group is an object");
        CheckKeys(g, {"name", "parent", "volume"}, name, at);
        GroupDef def;
        def.name = NameAt(g, "name", name, at);
        // The slash separates the mixer's path from the group name in the adopted path, so a name
        // may not contain one.
        if (def.name.find('/') != std::string::npos) throw AuthoredDataError(name, at + "/name", "a group name has no '/'");
        if (!seen.insert(def.name).second) throw AuthoredDataError(name, at + "/name", "a second group named \"" + def.name + "\"");
        if (g.contains("parent")) {
            if (i == 0) throw AuthoredDataError(name, at + "/parent", "the first group is the master and has no parent");
            def.parent = NameAt(g, "parent", name, at);
            bool earlier = false;
            // The group itself is not in defs yet, so it cannot name itself as parent. Allowing
            // only earlier groups also rules out cycles, on which the walk up the parents in
            // linearGain would never end.
            for (const GroupDef& d : defs) earlier = earlier || d.name == def.parent;
            if (!earlier) throw AuthoredDataError(name, at + "/parent", "no earlier group named \"" + def.parent + "\"");
        } else if (i > 0) {
            def.parent = defs.front().name;
        }
        if (g.contains("volume")) {
            // NAN sends a value that is not a number into the same refusal as an infinite one. A
            // value such as 40 passes here and is clamped to 20 by the group; 1500 is refused.
            const double volume = g["volume"].is_number() ? g["volume"].get<double>() : NAN;
            if (!std::isfinite(volume) || std::fabs(volume) > 1000)
                throw AuthoredDataError(name, at + "/volume", "expected decibels (a finite number)");
            def.volume = static_cast<float>(volume);
        }
        defs.push_back(std::move(def));
    }
    std::vector<std::pair<std::string, std::string>> exposedDefs;
    if (doc.contains("exposed")) {
        const nlohmann::json& exposed = doc["exposed"];
        if (!exposed.is_array()) throw AuthoredDataError(name, "/exposed", "expected an array of parameters");
        std::set<std::string, std::less<>> names;
        for (std::size_t i = 0; i < exposed.size(); ++i) {
            const std::string at = "/exposed/" + std::to_string(i);
            const nlohmann::json& e = exposed[i];
            if (!e.is_object()) throw AuthoredDataError(name, at, "a parameter is an object");
            CheckKeys(e, {"name", "group"}, name, at);
            std::string param = NameAt(e, "name", name, at);
            std::string group = NameAt(e, "group", name, at);
            if (!seen.contains(group)) throw AuthoredDataError(name, at + "/group", "no group named \"" + group + "\"");
            if (!names.insert(param).second) throw AuthoredDataError(name, at + "/name", "a second parameter named \"" + param + "\"");
            exposedDefs.emplace_back(std::move(param), std::move(group));
        }
    }

    auto mixer = std::make_unique<AudioMixer>(0);
    Registry& registry = db.world().registry();
    if (const TypeInfo* type = registry.Find(typeid(AudioMixer))) registry.AssignType(*mixer, *type);
    const TypeInfo* groupType = registry.Find(typeid(AudioMixerGroup));
    // The mixer's own content path: its display name without ".mixer.json".
    std::string path = name;
    const std::string suffix = ".mixer.json";
    // For example "audio/GameMixer.mixer.json" becomes "audio/GameMixer", and its group Music is
    // adopted as "audio/GameMixer/Music".
    if (path.size() > suffix.size() && path.ends_with(suffix)) path.resize(path.size() - suffix.size());
    for (const GroupDef& def : defs) {
        // FindGroup searches the groups made so far, which is enough because each parent comes
        // earlier in defs.
        auto group = std::make_unique<AudioMixerGroup>(*mixer, def.name, def.parent.empty() ? nullptr : mixer->FindGroup(def.parent),
                                                       def.volume);
        if (groupType) registry.AssignType(*group, *groupType);
        // Ownership passes to the database; the mixer keeps only the plain pointer.
        mixer->groups_.push_back(static_cast<AudioMixerGroup*>(db.Adopt(path + "/" + def.name, std::move(group))));
    }
    // Each group name was checked above, so FindGroup does not return null here.
    for (auto& [param, group] : exposedDefs) mixer->exposed_.push_back({param, mixer->FindGroup(group)});
    return mixer;
}

}  // namespace engine
