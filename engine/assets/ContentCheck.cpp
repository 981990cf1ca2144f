/*
 * Goes through the content folder and loads or builds what it finds, so that authored mistakes
 * surface at start. CheckContent takes the build list first, then the files of known kinds in
 * sorted order, then the assets the game requires; the first error is thrown and ends the check.
 * Scenes and prefabs are built into the active scene and discarded. Loaders, required assets and
 * project settings must be in place beforehand.
 */
#include "engine/assets/ContentCheck.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Prefab.h"
#include "engine/assets/SceneBuilder.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/World.h"
#include "engine/reflect/LoadContext.h"

namespace engine {
namespace {

// Scenes are built from their JSON and not through TryLoad, so this suffix is added to the
// loaders' list by hand.
constexpr const char* kSceneSuffix = ".scene.json";

// The known suffix a file name ends in (the longest), or empty.
std::string KindOf(const std::string& fileName, const std::vector<std::string>& suffixes) {
    // The longest match wins: with both ".json" and ".scene.json" known, "A.scene.json" is a
    // scene. A file named just ".scene.json" does not match that suffix, as nothing would be left
    // for its name.
    std::string best;
    for (const std::string& s : suffixes)
        if (fileName.size() > s.size() && fileName.compare(fileName.size() - s.size(), s.size(), s) == 0 &&
            s.size() > best.size())
            best = s;
    return best;
}

// Builds a tree into the world's scene without running it, then frees it.
template <class Build> void BuildAndDiscard(World& world, Build build) {
    SceneBuilder builder(world);
    try {
        build(builder, world.activeScene());
        builder.Resolve();
    } catch (...) {
        builder.Abort();
        throw;
    }
    // Abort runs after success too, as the step that discards the finished tree.
    builder.Abort();
}

void CheckBuildList(World& world) {
    AssetDatabase& assets = world.assets();
    const std::filesystem::path build = assets.contentRoot() / "build.json";
    // Reading it again reports a missing or odd file the way every file is reported.
    assets.ReadJson(build);
    // This list was filled by LoadProjectSettings; the JSON read above is used only for its
    // errors.
    const std::vector<std::string>& scenes = assets.buildScenes();
    if (scenes.empty()) throw AuthoredDataError("build.json", "/scenes", "the build list names no scene");
    for (std::size_t i = 0; i < scenes.size(); ++i)
        if (!world.sceneSystem().HasScene(scenes[i]))
            throw AuthoredDataError("build.json", "/scenes/" + std::to_string(i),
                                    "no scene file scenes/" + scenes[i] + kSceneSuffix);
}

void CheckFile(World& world, const std::filesystem::path& file, const std::string& kind) {
    AssetDatabase& assets = world.assets();
    const std::string name = assets.DisplayName(file);
    // "prefabs/CommonCanvas.prefab.json" loses the 12 characters of ".prefab.json" and leaves
    // "prefabs/CommonCanvas", the path TryLoad expects.
    const std::string path = name.substr(0, name.size() - kind.size());
    if (kind == kSceneSuffix) {
        const nlohmann::json doc = assets.ReadJson(file);
        BuildAndDiscard(world, [&](SceneBuilder& b, Scene& scene) { b.BuildScene(doc, name, scene); });
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        assets.ReadJson(file);  // throws, saying what is there instead
        throw AuthoredDataError(name, "", "is not a regular file");
    }
    // May return an asset already loaded through another file's link. What loads here stays cached
    // for the game.
    Asset* asset = assets.TryLoad(path);
    if (!asset) throw AuthoredDataError(name, "", "could not be loaded");
    // Loading a prefab checks only its outer shape, so its tree is built as well.
    if (auto* prefab = dynamic_cast<Prefab*>(asset))
        BuildAndDiscard(world, [&](SceneBuilder& b, Scene& scene) { b.BuildPrefab(*prefab, &scene, nullptr); });
}

}  // namespace

void CheckContent(World& world) {
    AssetDatabase& assets = world.assets();
    CheckBuildList(world);

    std::vector<std::string> suffixes = assets.loaderSuffixes();
    suffixes.emplace_back(kSceneSuffix);
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    std::error_code ec;
    for (std::filesystem::recursive_directory_iterator it(assets.contentRoot(), ec), end; !ec && it != end;
         it.increment(ec)) {
        std::string kind = KindOf(it->path().filename().string(), suffixes);
        if (kind.empty()) continue;
        // A folder named like a file of a known kind is a fault, not a place to look in.
        std::error_code entryError;
        // Such a folder is still listed, so CheckFile reports it. Linked folders need no call, as
        // the iterator does not enter them by default.
        if (it->is_directory(entryError) && !it->is_symlink(entryError)) it.disable_recursion_pending();
        files.emplace_back(it->path(), std::move(kind));
    }
    // A failed start or step ends the loop just as reaching the end does; this tells them apart.
    if (ec) throw AuthoredDataError(assets.DisplayName(assets.contentRoot()), "", "cannot be walked: " + ec.message());
    // Directory order is unspecified; sorting makes the same content report the same first error.
    std::sort(files.begin(), files.end());
    for (const auto& [file, kind] : files) CheckFile(world, file, kind);

    for (const AssetDatabase::RequiredAsset& r : assets.required()) {
        // The cache is consulted first, so an asset adopted in code meets the requirement without
        // a file.
        Asset* asset = assets.TryLoad(r.path);
        if (!asset) throw AuthoredDataError(r.path, "", "missing: the game needs this " + r.typeName);
        if (!r.isOfType(*asset))
            throw AuthoredDataError(r.path, "", "is a " + asset->typeName() + ", not the " + r.typeName + " the game needs");
    }
}

}  // namespace engine
