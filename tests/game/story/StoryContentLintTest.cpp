// The story's authored data agrees with itself: the flags it names are in
// the flag map, and the scenes it loads are in the build list.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/reflect/TypeInfo.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/InteractionController.h"
#include "tests/support/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path kContent = fs::path(ZEDID_SOURCE_DIR) / "content";

json Read(const fs::path& file) {
    std::ifstream in(file);
    return json::parse(in);
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Field names that hold an index into the step flags (stepIndex,
// gameDataStepIndex, stepIndexLantern, ConditionStepIndex, ...), and the
// sound trigger's index of its previous sound.
bool IsStepIndexKey(const std::string& key) {
    const std::string k = Lower(key);
    return (k.find("step") != std::string::npos && k.find("index") != std::string::npos) ||
           k == "previousactiveaudioindex";
}

// Field names that hold a scene to load or continue in (a cutscene's
// cutSceneName names an animator bool, not a scene).
bool IsSceneNameKey(const std::string& key) {
    const std::string k = Lower(key);
    return (k.ends_with("scenename") && k != "cutscenename") || k == "elevatorcurrentscene";
}

struct Found {
    std::string where;  // file and JSON path
    std::string key;
    json value;
};

void Walk(const json& node, const std::string& path, const std::string& file, std::vector<Found>& steps,
          std::vector<Found>& scenes) {
    if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            const std::string here = path + "/" + it.key();
            if (IsStepIndexKey(it.key()) && it->is_number()) steps.push_back({file + ":" + here, it.key(), *it});
            if (IsSceneNameKey(it.key()) && it->is_string()) scenes.push_back({file + ":" + here, it.key(), *it});
            // Prefab overrides name their field by "Component.field".
            if (it->is_primitive() && it.key().find('.') != std::string::npos) {
                const std::string field = it.key().substr(it.key().rfind('.') + 1);
                if (IsStepIndexKey(field) && it->is_number()) steps.push_back({file + ":" + here, field, *it});
                if (IsSceneNameKey(field) && it->is_string()) scenes.push_back({file + ":" + here, field, *it});
            }
            Walk(*it, here, file, steps, scenes);
        }
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i)
            Walk(node[i], path + "/" + std::to_string(i), file, steps, scenes);
    }
}

struct Content {
    std::vector<Found> steps;
    std::vector<Found> scenes;
    Content() {
        for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            const std::string file = fs::relative(entry.path(), kContent).string();
            if (file.starts_with("story/")) continue;
            Walk(Read(entry.path()), "", file, steps, scenes);
        }
    }
};

struct FlagMap {
    std::set<int> named;
    FlagMap() {
        const json map = Read(kContent / "story" / "flags.json");
        for (const json& f : map.at("flags")) named.insert(f.at("index").get<int>());
        for (const json& r : map.at("ranges"))
            for (int i = r.at("from").get<int>(); i <= r.at("to").get<int>(); ++i) named.insert(i);
    }
};

TEST(StoryContent, TheFlagMapNamesEachFlagOnceWithItsSceneAndMomentInsideTheFlags) {
    const json map = Read(kContent / "story" / "flags.json");
    std::set<int> seen;
    auto take = [&](int index, const std::string& what) {
        EXPECT_TRUE(index >= 0 && index < 200) << what << " is outside the 200 step flags";
        EXPECT_TRUE(seen.insert(index).second) << "flag " << index << " is named twice";
    };
    for (const json& f : map.at("flags")) {
        EXPECT_TRUE(f.at("scene").is_string());
        EXPECT_FALSE(f.at("moment").get<std::string>().empty()) << "flag " << f.at("index") << " names no moment";
        take(f.at("index").get<int>(), "flag " + f.at("index").dump());
    }
    for (const json& r : map.at("ranges")) {
        EXPECT_LE(r.at("from").get<int>(), r.at("to").get<int>());
        for (int i = r.at("from").get<int>(); i <= r.at("to").get<int>(); ++i) take(i, "range " + r.dump());
    }
}

TEST(StoryContent, EveryAuthoredStepIndexIsAFlagOfTheMap) {
    const Content content;
    const FlagMap map;
    ASSERT_FALSE(content.steps.empty());
    for (const Found& f : content.steps) {
        ASSERT_TRUE(f.value.is_number_integer()) << f.where << " is not a whole number";
        const int index = f.value.get<int>();
        // The gallery's characters use -1 for "unlocked by no flag".
        if (index == -1 && f.key == "stepIndexForUnlock") continue;
        EXPECT_TRUE(index >= 0 && index < 200) << f.where << ": " << index << " is outside the 200 step flags";
        EXPECT_TRUE(map.named.count(index)) << f.where << ": flag " << index
                                            << " is not in content/story/flags.json";
    }
}

TEST(StoryContent, EverySceneNameWrittenIsInTheBuildList) {
    const Content content;
    std::set<std::string> built;
    const json build = Read(kContent / "build.json");
    for (const json& s : build.at("scenes")) built.insert(s.get<std::string>());
    for (const std::string& s : built)
        EXPECT_TRUE(fs::exists(kContent / "scenes" / (s + ".scene.json"))) << s << " has no scene file";
    ASSERT_FALSE(content.scenes.empty());
    for (const Found& f : content.scenes) {
        const std::string name = f.value.get<std::string>();
        if (name.empty()) continue;  // filled in by the moment that hands over
        EXPECT_TRUE(built.count(name)) << f.where << ": \"" << name << "\" is not in content/build.json";
    }
}

// A panel closed at once by its step flag never reports its end: a story
// script that holds a dialogue panel waits on it, so that panel must not be
// skipped by its flag.
// The built scenes the flag map names: the story's own.
std::set<std::string> StoryScenes() {
    const json map = Read(kContent / "story" / "flags.json");
    std::set<std::string> built;
    const json build = Read(kContent / "build.json");
    for (const json& s : build.at("scenes")) built.insert(s.get<std::string>());
    std::set<std::string> story;
    for (const json& f : map.at("flags"))
        if (built.count(f.at("scene").get<std::string>())) story.insert(f.at("scene").get<std::string>());
    return story;
}

TEST(StoryContent, NoDialogueAStoryScriptWaitsOnIsSkippedByItsFlag) {
    const std::set<std::string> story = StoryScenes();
    ASSERT_FALSE(story.empty());
    for (const std::string& scene : story) {
        SCOPED_TRACE(scene);
        testing_support::TestWorld w(testing_support::TestWorld::ShippedContent());
        w.LoadScene(scene);
        for (game::PostInteractionEventBase* script : engine::FindAllIncludingInactive<game::PostInteractionEventBase>()) {
            const engine::TypeInfo* type = script->type();
            if (!type) continue;
            type->ForEachField([&](const engine::TypeInfo& owner, const engine::FieldInfo& field) {
                if (!field.getLink) return;
                auto* panel = dynamic_cast<game::DialogueInteractionController*>(field.getLink(owner.Self(*script)));
                if (!panel) return;
                EXPECT_FALSE(panel->useStepIndex)
                    << script->gameObject().name << "." << field.name << " waits on " << panel->gameObject().name
                    << ", which its step flag may skip";
            });
        }
    }
}

// An interaction drops its linked script at creation when the script's flag
// is already set. A script left at flag 0, which the station sets in the
// game's first minutes, would so be dropped in every later scene as if it had
// run: such a link must not check the script's flag. A riddle kept done by
// its flag would likewise refuse every tap there, so it names its own.
TEST(StoryContent, NoInteractionDropsAScriptOrARiddleThatHasNoFlagOfItsOwn) {
    std::string flagZeroScene;
    const json map = Read(kContent / "story" / "flags.json");
    for (const json& f : map.at("flags"))
        if (f.at("index").get<int>() == 0) flagZeroScene = f.at("scene").get<std::string>();
    for (const std::string& scene : StoryScenes()) {
        if (scene == flagZeroScene) continue;
        SCOPED_TRACE(scene);
        testing_support::TestWorld w(testing_support::TestWorld::ShippedContent());
        w.LoadScene(scene);
        for (game::InteractionController* i : engine::FindAllIncludingInactive<game::InteractionController>()) {
            if (i->_InteractionType == game::InteractionType::Riddle && i->useStepIndex) {
                EXPECT_NE(i->stepIndexRiddle, 0) << i->gameObject().name << "'s riddle is done once flag 0 is set";
            }
            game::PostInteractionEventBase* script = i->postAction.get();
            if (!i->hasPostAction || !i->checkPostActionActivation || !script) continue;
            EXPECT_NE(script->stepIndex, 0) << i->gameObject().name << " drops " << script->gameObject().name
                                            << " once flag 0 is set";
        }
    }
}

}  // namespace

namespace {

void ItemRefs(const json& node, const std::string& path, const std::string& file,
              std::vector<std::pair<std::string, std::string>>& out) {
    if (node.is_string()) {
        const std::string& s = node.get_ref<const std::string&>();
        if (s.starts_with("@resources/items/")) out.emplace_back(file + ":" + path, s);
    } else if (node.is_object()) {
        for (auto it = node.begin(); it != node.end(); ++it) ItemRefs(*it, path + "/" + it.key(), file, out);
    } else if (node.is_array()) {
        for (std::size_t i = 0; i < node.size(); ++i) ItemRefs(node[i], path + "/" + std::to_string(i), file, out);
    }
}

// The backpack keeps only items of the catalogue: an item a scene offers or
// wants outside it is passed over when picked up, and its moment never ends.
TEST(StoryContent, EveryItemAScenePrefabOrAssetNamesIsInTheCatalogue) {
    std::set<std::string> catalogue;
    const json gameData = Read(kContent / "resources" / "GameData.asset.json");
    for (const json& item : gameData.at("inventoryItems")) catalogue.insert(item.get<std::string>());
    std::vector<std::pair<std::string, std::string>> refs;
    for (const auto& entry : fs::recursive_directory_iterator(kContent)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        const std::string file = fs::relative(entry.path(), kContent).string();
        if (file == "resources/GameData.asset.json") continue;
        ItemRefs(Read(entry.path()), "", file, refs);
    }
    ASSERT_FALSE(refs.empty());
    for (const auto& [where, item] : refs)
        EXPECT_TRUE(catalogue.count(item)) << where << ": " << item << " is not in GameData's inventoryItems";
}

}  // namespace
