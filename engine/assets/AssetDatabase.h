#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Asset.h"
#include "engine/reflect/AssetSource.h"
#include "engine/reflect/LoadContext.h"

namespace engine {

class Component;
class World;
class TypeInfo;
struct FieldInfo;

// Authored data under the content folder, loaded on first use and kept for
// the life of the world. Paths are content-relative and have no extension
// ("prefabs/CommonCanvas"); a loader per file suffix makes the asset.
class AssetDatabase : public AssetSource {
public:
    using Loader = std::function<std::unique_ptr<Asset>(const std::filesystem::path& file, AssetDatabase&)>;

    AssetDatabase(World& world, std::filesystem::path contentRoot);
    ~AssetDatabase();

    const std::filesystem::path& contentRoot() const { return root_; }
    World& world() { return world_; }

    // Adds a loader for files ending in `suffix` (".png", ".controller.json").
    // Earlier loaders win when several files share a path.
    void RegisterLoader(std::string suffix, Loader loader);

    // The asset at `path`, loaded once. Throws AuthoredDataError naming the
    // referring file and JSON path when there is no such asset.
    Asset* Load(std::string_view path, const std::string& fromFile = {}, const std::string& fromPath = {});
    template <class T> T* Load(std::string_view path) {
        Asset* a = Load(path);
        T* t = dynamic_cast<T*>(a);
        if (!t) FailWrongType(path, *a);
        return t;
    }
    // Null when no file exists for `path` (a malformed file still throws).
    Asset* TryLoad(std::string_view path);
    // An asset written inline in another file: {"type": "...", fields}.
    Asset* LoadInline(const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    // Adds an asset made in code under a path (tests, generated placeholders).
    Asset* Adopt(std::string path, std::unique_ptr<Asset> asset);
    // Load, LoadInline and TryLoad, for the asset links of authored data.
    Object* LoadLinked(std::string_view path, const std::string& fromFile, const std::string& fromPath) override {
        return Load(path, fromFile, fromPath);
    }
    Object* LoadInlineLinked(const nlohmann::json& j, LoadContext& ctx, const std::string& path) override {
        return LoadInline(j, ctx, path);
    }
    Object* TryLoadLinked(std::string_view path) override { return TryLoad(path); }
    // Points an asset-link field of `component` (declared by `owner`) at the
    // asset "@path" `link` names, through the field's own reader; false,
    // with a warning, when there is no such asset or it does not fit.
    bool SetAssetField(Component& component, const FieldInfo& field, const TypeInfo& owner, const std::string& link);

    // Declares an asset the game loads by name and cannot do without
    // ("resources/GameData"); the check at start (CheckContent) fails when
    // it is missing or of another type than T.
    template <class T> void Require(std::string path, std::string typeName) {
        required_.push_back({std::move(path), std::move(typeName), [](Asset& a) { return dynamic_cast<T*>(&a) != nullptr; }});
    }
    struct RequiredAsset {
        std::string path;
        std::string typeName;
        std::function<bool(Asset&)> isOfType;
    };
    const std::vector<RequiredAsset>& required() const { return required_; }
    // The file name endings that have a loader (".png", ".asset.json", ...).
    std::vector<std::string> loaderSuffixes() const;

    // Reads a JSON file (a regular file only); a parse error names the file and the line.
    nlohmann::json ReadJson(const std::filesystem::path& file) const;
    // A content-relative name for messages ("scenes/Telecabin.scene.json").
    std::string DisplayName(const std::filesystem::path& file) const;
    // The file behind a path for a suffix, when it exists.
    std::filesystem::path FileFor(std::string_view path, std::string_view suffix) const;

    // content/build.json and content/layers.json.
    void LoadProjectSettings();
    const std::vector<std::string>& buildScenes() const { return buildScenes_; }
    int BuildIndexOf(std::string_view sceneName) const;

    // Reads the fields of a registered data asset from a JSON object (every
    // key but "type"), strictly.
    void ReadAssetFields(Asset& asset, const nlohmann::json& j, LoadContext& ctx, const std::string& path);

private:
    [[noreturn]] void FailWrongType(std::string_view path, const Asset& asset) const;
    std::unique_ptr<Asset> LoadDataAsset(const std::filesystem::path& file);

    World& world_;
    std::filesystem::path root_;
    std::vector<std::pair<std::string, Loader>> loaders_;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> cache_;
    std::vector<std::unique_ptr<Asset>> inline_;
    std::vector<std::string> buildScenes_;
    std::vector<RequiredAsset> required_;
    // Loads that failed, by path: asked again, the same error is thrown
    // without reading the file again (a component asking every frame).
    std::map<std::string, AuthoredDataError, std::less<>> failed_;
    std::string loadingPath_;  // content path of the asset being loaded
};

}  // namespace engine
