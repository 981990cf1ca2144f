/*
 * Turns content-relative paths into assets and keeps what it loads, so later requests get the same
 * object. TryLoad is the centre: it looks in the cache, then among remembered failures, then tries
 * the loaders in the order they were registered and stores the result. Data assets enter the cache
 * themselves, before their fields are read, and take their path from loadingPath_, so their loader
 * has to run inside TryLoad. Inline assets share the creation and field reading steps but go into
 * a plain list, without a path.
 */
#include "engine/assets/AssetDatabase.h"

#include <utility>

#include "engine/assets/ClassKey.h"
#include "engine/assets/Prefab.h"
#include "engine/core/AtomicFile.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/Registry.h"

namespace engine {

// "resources/GameData" gives "GameData"; a path without a slash comes back whole, so an inline
// asset has an empty name.
std::string Asset::name() const {
    auto slash = assetPath_.find_last_of('/');
    return slash == std::string::npos ? assetPath_ : assetPath_.substr(slash + 1);
}

AssetDatabase::AssetDatabase(World& world, std::filesystem::path contentRoot)
    : world_(world), root_(std::move(contentRoot)) {
    // Registered before a caller can add loaders, so these two win when files share a path, and
    // X.asset.json wins over X.prefab.json.
    RegisterLoader(".asset.json", [](const std::filesystem::path& file, AssetDatabase& db) {
        return db.LoadDataAsset(file);
    });
    RegisterLoader(".prefab.json", [](const std::filesystem::path& file, AssetDatabase& db) {
        nlohmann::json doc = db.ReadJson(file);
        std::string name = db.DisplayName(file);
        if (!doc.is_object() || !doc.contains("root") || !doc["root"].is_object())
            throw AuthoredDataError(name, "", "a prefab is {\"root\": object}");
        for (auto it = doc.begin(); it != doc.end(); ++it)
            if (it.key() != "root") throw AuthoredDataError(name, "/" + it.key(), "unknown key of a prefab");
        auto prefab = std::make_unique<Prefab>();
        // Only the outer shape has been checked by now. The tree stays JSON, and mistakes inside
        // it show when a SceneBuilder builds the prefab.
        prefab->root = std::move(doc["root"]);
        prefab->file = name;
        return std::unique_ptr<Asset>(std::move(prefab));
    });
}

AssetDatabase::~AssetDatabase() = default;

void AssetDatabase::RegisterLoader(std::string suffix, Loader loader) {
    loaders_.emplace_back(std::move(suffix), std::move(loader));
}

std::filesystem::path AssetDatabase::FileFor(std::string_view path, std::string_view suffix) const {
    // Plain concatenation keeps dots that belong to the path, where replacing an extension would
    // cut them. The disk is not consulted; TryLoad tests for the file itself.
    return root_ / (std::string(path) + std::string(suffix));
}

std::string AssetDatabase::DisplayName(const std::filesystem::path& file) const {
    // Lexically first: content paths are made from the root, and resolving
    // links would show a linked file by where it really lives, or fail on a
    // loop of links.
    auto inside = [](const std::filesystem::path& rel) { return !rel.empty() && *rel.begin() != ".."; };
    // With root "content", "content/scenes/A.scene.json" becomes "scenes/A.scene.json". The result
    // is empty when one path is absolute and the other relative, and starts with ".." when the
    // file lies outside the root.
    std::filesystem::path rel = file.lexically_normal().lexically_relative(root_.lexically_normal());
    if (inside(rel)) return rel.generic_string();
    std::error_code ec;
    // Second try, resolving both paths on disk, which settles an absolute path against a relative
    // one. The error code keeps a failure here from replacing the error being reported; the file's
    // full path is then used.
    rel = std::filesystem::relative(file, root_, ec);
    return !ec && inside(rel) ? rel.generic_string() : file.string();
}

std::vector<std::string> AssetDatabase::loaderSuffixes() const {
    std::vector<std::string> suffixes;
    for (const auto& [suffix, loader] : loaders_) suffixes.push_back(suffix);
    return suffixes;
}

nlohmann::json AssetDatabase::ReadJson(const std::filesystem::path& file) const {
    // Authored files are small; anything past this is not one.
    constexpr std::size_t kMaxJsonBytes = 256u << 20;
    // The limit is 256 * 1,048,576 = 268,435,456 bytes. A missing file gets its own wording, while
    // other failures pass on the reader's text.
    FileRead read = ReadRegularFile(file, kMaxJsonBytes);
    if (!read) throw AuthoredDataError(DisplayName(file), "", read.state == FileReadState::Absent ? "cannot be read: no such file" : read.error);
    const char* text = reinterpret_cast<const char*>(read.bytes.data());
    try {
        return nlohmann::json::parse(text, text + read.bytes.size());
    } catch (const nlohmann::json::parse_error& e) {
        throw AuthoredDataError(DisplayName(file), "", std::string("not valid JSON: ") + e.what());
    }
}

namespace {
// Compares whole path parts: "a/../b" is refused even though it stays under the root, while "a..b"
// passes.
bool SafeContentPath(std::string_view path) {
    if (path.empty() || path.front() == '/') return false;
    std::filesystem::path p{std::string(path)};
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

Asset* AssetDatabase::TryLoad(std::string_view path) {
    if (auto it = cache_.find(path); it != cache_.end()) return it->second.get();
    // Checked after the cache, so an asset adopted under a path that failed before is still found.
    if (auto it = failed_.find(path); it != failed_.end()) throw it->second;
    // A refused path looks like a missing asset to the caller: null here, and an error from Load.
    if (!SafeContentPath(path) || root_.empty()) return nullptr;
    for (auto& [suffix, loader] : loaders_) {
        std::filesystem::path file = FileFor(path, suffix);
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) continue;
        // Loaders can load further assets through this same function, so the outer path is kept
        // and put back on every way out, exceptions included.
        std::string previous = std::exchange(loadingPath_, std::string(path));
        std::unique_ptr<Asset> asset;
        try {
            asset = loader(file, *this);
        } catch (const AuthoredDataError& e) {
            loadingPath_ = previous;
            // Only authored-data errors are remembered; after another kind of exception the next
            // request runs the loader again. An error in a linked asset that passes out through
            // the outer load is recorded under both paths.
            failed_.emplace(std::string(path), e);
            throw;
        } catch (...) {
            loadingPath_ = previous;
            throw;
        }
        loadingPath_ = previous;
        // A loader that cached its asset itself (data assets do, for cycles) keeps that entry.
        if (auto existing = cache_.find(path); existing != cache_.end()) return existing->second.get();
        if (!asset) throw AuthoredDataError(DisplayName(file), "", "could not be loaded");
        asset->assetPath_ = std::string(path);
        Asset* raw = asset.get();
        cache_.emplace(std::string(path), std::move(asset));
        return raw;
    }
    return nullptr;
}

Asset* AssetDatabase::Load(std::string_view path, const std::string& fromFile, const std::string& fromPath) {
    if (Asset* a = TryLoad(path)) return a;
    throw AuthoredDataError(fromFile.empty() ? std::string(path) : fromFile, fromPath,
                            "no asset \"" + std::string(path) + "\" under the content folder");
}

// Replaces whatever is cached under the path and destroys it, so no pointer to the earlier asset
// may still be in use.
Asset* AssetDatabase::Adopt(std::string path, std::unique_ptr<Asset> asset) {
    asset->assetPath_ = path;
    Asset* raw = asset.get();
    cache_[path] = std::move(asset);
    return raw;
}

void AssetDatabase::FailWrongType(std::string_view path, const Asset& asset) const {
    throw AuthoredDataError(std::string(path), "", "asset is a " + asset.typeName() + " of another kind than asked");
}

void AssetDatabase::ReadAssetFields(Asset& asset, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    const TypeInfo* type = asset.type();
    for (auto it = j.begin(); it != j.end(); ++it) {
        // Only the key that names the class is skipped. When "$type" is present, "type" is read as
        // an ordinary field.
        if (it.key() == ClassKey(j)) continue;
        const TypeInfo* owner = nullptr;
        // The field may be declared by a base type; owner receives the declaring type, whose view
        // of the object the reader needs. The read below relies on Fail not returning.
        const FieldInfo* field = type->FindField(it.key(), &owner);
        if (!field) ctx.Fail(path + "/" + it.key(), "unknown field \"" + it.key() + "\" of " + type->name);
        field->read(owner->Self(asset), it.value(), ctx, path + "/" + it.key());
    }
    // Has to follow the loop, since keys that were left out are known to keep their defaults only
    // once all the others are read.
    asset.CheckFields(ctx, path);
}

namespace {
std::unique_ptr<Asset> MakeAsset(Registry& registry, const nlohmann::json& j, const LoadContext& ctx,
                                 const std::string& path) {
    const char* key = ClassKey(j);
    if (!j.is_object() || !j.contains(key) || !j[key].is_string())
        ctx.Fail(path, "an asset is an object with a \"type\" (or \"$type\")");
    const std::string typeName = j[key].get<std::string>();
    const TypeInfo* type = registry.Find(typeName);
    if (!type) ctx.Fail(path + "/" + key, "unknown type \"" + typeName + "\"");
    // Types without a create function, such as the plain Asset base, are refused here, before
    // create is called.
    if (!type->isAsset || !type->create) ctx.Fail(path + "/" + key, typeName + " is not a data asset type");
    std::unique_ptr<Object> made = type->create();
    // Must come before the fields are read, because ReadAssetFields looks them up through the
    // object's own type.
    registry.AssignType(*made, *type);
    // The isAsset check above is what justifies this unchecked cast.
    return std::unique_ptr<Asset>(static_cast<Asset*>(made.release()));
}
}  // namespace

std::unique_ptr<Asset> AssetDatabase::LoadDataAsset(const std::filesystem::path& file) {
    nlohmann::json doc = ReadJson(file);
    LoadContext ctx;
    ctx.file = DisplayName(file);
    ctx.registry = &world_.registry();
    ctx.assets = this;
    std::unique_ptr<Asset> asset = MakeAsset(world_.registry(), doc, ctx, "");
    // Cache before reading fields, so that assets linking each other in a
    // cycle resolve to this one instead of loading for ever.
    const std::string rel = loadingPath_;
    asset->assetPath_ = rel;
    Asset* raw = asset.get();
    cache_.emplace(rel, std::move(asset));
    try {
        ReadAssetFields(*raw, doc, ctx, "");
    } catch (...) {
        // Removes and destroys the half-read asset, so a later request cannot find it in the
        // cache. TryLoad then records the failure.
        cache_.erase(rel);
        throw;
    }
    // Hand back an empty owner: the cache holds it already.
    return std::unique_ptr<Asset>(nullptr);
}

// Every call makes a new asset, even for identical JSON. The list owns it before its fields are
// read, so the returned pointer stays valid as the list grows.
Asset* AssetDatabase::LoadInline(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    std::unique_ptr<Asset> asset = MakeAsset(world_.registry(), j, ctx, path);
    Asset* raw = asset.get();
    inline_.push_back(std::move(asset));
    ReadAssetFields(*raw, j, ctx, path);
    return raw;
}

// Both files are optional, and an absent one leaves the current settings alone. Since the wanted
// key must be present, a size of one means there is no other key.
void AssetDatabase::LoadProjectSettings() {
    std::error_code ec;
    std::filesystem::path build = root_ / "build.json";
    if (std::filesystem::is_regular_file(build, ec)) {
        nlohmann::json doc = ReadJson(build);
        if (!doc.is_object() || !doc.contains("scenes") || !doc["scenes"].is_array() || doc.size() != 1)
            throw AuthoredDataError("build.json", "", "expected {\"scenes\": [names]}");
        buildScenes_.clear();
        for (std::size_t i = 0; i < doc["scenes"].size(); ++i) {
            if (!doc["scenes"][i].is_string())
                throw AuthoredDataError("build.json", "/scenes/" + std::to_string(i), "expected a scene name");
            // The position in this list is the scene's build index, so reordering the file
            // renumbers scenes.
            buildScenes_.push_back(doc["scenes"][i].get<std::string>());
        }
    }
    std::filesystem::path layers = root_ / "layers.json";
    if (std::filesystem::is_regular_file(layers, ec)) {
        nlohmann::json doc = ReadJson(layers);
        if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array() || doc["layers"].size() > 32 ||
            doc.size() != 1)
            throw AuthoredDataError("layers.json", "", "expected {\"layers\": [up to 32 names]}");
        for (std::size_t i = 0; i < doc["layers"].size(); ++i) {
            const auto& n = doc["layers"][i];
            if (!n.is_string())
                throw AuthoredDataError("layers.json", "/layers/" + std::to_string(i), "expected a layer name");
            // The position is the layer number, 0 to 31. Layers past the end of the list are not
            // touched.
            world_.layers().SetName(static_cast<int>(i), n.get<std::string>());
        }
    }
}

// A name listed twice gives its first position; an unlisted one gives -1.
int AssetDatabase::BuildIndexOf(std::string_view sceneName) const {
    for (std::size_t i = 0; i < buildScenes_.size(); ++i)
        if (buildScenes_[i] == sceneName) return static_cast<int>(i);
    return -1;
}

// Wraps the link as a JSON string so that it passes through the same reader as authored data. The
// link also stands in for the file name in errors, which become a warning and false instead of
// reaching the caller.
bool AssetDatabase::SetAssetField(Component& component, const FieldInfo& field, const TypeInfo& owner,
                                  const std::string& link) {
    LoadContext ctx;
    ctx.file = link;
    ctx.registry = &world_.registry();
    ctx.assets = this;
    try {
        field.read(owner.Self(component), nlohmann::json(link), ctx, "/" + field.name);
        return true;
    } catch (const std::exception& e) {
        Log::Warning("cannot set ", component.gameObject().name, "/", component.typeName(), ".", field.name, " to ",
                     link, ": ", e.what());
        return false;
    }
}

}  // namespace engine
