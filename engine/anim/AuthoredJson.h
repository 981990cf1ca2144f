#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/reflect/LoadContext.h"

namespace engine {

class Asset;

// Strict reading helpers shared by the controller, clip and timeline
// readers. Each failure names the file of `ctx` and the JSON path.
class AuthoredJson {
public:
    // Fails unless `j` is an object whose keys are all in `allowed`.
    static void Keys(const nlohmann::json& j, LoadContext& ctx, const std::string& path,
                     std::initializer_list<std::string_view> allowed, std::string_view what);
    // Fails unless `j` has `key`.
    static const nlohmann::json& Required(const nlohmann::json& j, std::string_view key, LoadContext& ctx,
                                          const std::string& path);
    // The value as a text, a number, a bool, an integer or a list; fails on any other kind.
    static std::string Text(const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    static float Number(const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    // A number of at least `min`.
    static float NumberAtLeast(const nlohmann::json& j, float min, LoadContext& ctx, const std::string& path);
    static bool Bool(const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    static int Integer(const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    static const nlohmann::json& Array(const nlohmann::json& j, LoadContext& ctx, const std::string& path);
    // Loads the asset a "@path" link names.
    static Asset* AssetLink(const nlohmann::json& j, LoadContext& ctx, const std::string& path);
};

}  // namespace engine
