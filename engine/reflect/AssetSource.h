#pragma once

#include <concepts>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class LoadContext;
class Object;

// Where the asset links of authored data resolve: "@path" names an asset,
// an object written in place is an inline asset. The world's asset
// database is the one source; reflection sees it only through this.
class AssetSource {
public:
    // The asset at `path`; throws AuthoredDataError naming the referring
    // file and JSON path when there is none.
    virtual Object* LoadLinked(std::string_view path, const std::string& fromFile, const std::string& fromPath) = 0;
    // An asset written inline: {"type": "...", fields}.
    virtual Object* LoadInlineLinked(const nlohmann::json& j, LoadContext& ctx, const std::string& path) = 0;
    // The asset at `path`; null when no file is there (a malformed one still throws).
    virtual Object* TryLoadLinked(std::string_view path) = 0;

protected:
    ~AssetSource() = default;
};

// A link to an authored asset, as the asset layer's AssetRef<T> is: a handle
// naming its asset type as AssetType, made from a pointer to one and read
// as one. Reflection reads and writes such fields without knowing the type.
template <class H>
concept AssetLink = requires(const H& h) {
    typename H::AssetType;
    { h.get() } -> std::convertible_to<const typename H::AssetType*>;
} && std::constructible_from<H, typename H::AssetType*>;

}  // namespace engine
