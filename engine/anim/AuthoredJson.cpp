/*
 * Turns single JSON values into checked C++ values: a helper tests the shape, reports a mismatch
 * through ctx.Fail with the caller's path, then converts. No state is kept between calls. The code
 * after a check relies on Fail not returning, as Required shows by dereferencing its iterator
 * right after one.
 */
#include "engine/anim/AuthoredJson.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

void AuthoredJson::Keys(const nlohmann::json& j, LoadContext& ctx, const std::string& path,
                        std::initializer_list<std::string_view> allowed, std::string_view what) {
    if (!j.is_object()) ctx.Fail(path, "expected " + std::string(what) + " as an object");
    // Looks just at the keys that are present; a mandatory key that is absent gets past this and
    // is caught by Required.
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool known = false;
        for (std::string_view k : allowed) known = known || it.key() == k;
        if (!known) ctx.Fail(path + "/" + it.key(), "unknown key \"" + it.key() + "\" of " + std::string(what));
    }
}

// The result refers into `j`, so it must not outlive that document.
const nlohmann::json& AuthoredJson::Required(const nlohmann::json& j, std::string_view key, LoadContext& ctx,
                                             const std::string& path) {
    auto it = j.find(key);
    if (it == j.end()) ctx.Fail(path, "missing \"" + std::string(key) + "\"");
    return *it;
}

std::string AuthoredJson::Text(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_string()) ctx.Fail(path, "expected a text");
    return j.get<std::string>();
}

float AuthoredJson::Number(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    return detail::FiniteFloat(j, ctx, path);
}

float AuthoredJson::NumberAtLeast(const nlohmann::json& j, float min, LoadContext& ctx, const std::string& path) {
    float v = Number(j, ctx, path);
    // The negated comparison also rejects a NaN, which `v < min` would let through.
    if (!(v >= min)) ctx.Fail(path, "expected a number of at least " + std::to_string(min));
    return v;
}

bool AuthoredJson::Bool(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_boolean()) ctx.Fail(path, "expected true or false");
    return j.get<bool>();
}

int AuthoredJson::Integer(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    int v = 0;
    FieldCodec<int>::Read(v, j, ctx, path);
    return v;
}

const nlohmann::json& AuthoredJson::Array(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    if (!j.is_array()) ctx.Fail(path, "expected a list");
    return j;
}

Asset* AuthoredJson::AssetLink(const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
    // The size test comes before the [0] index and also turns down a bare "@", so the path left by
    // substr(1) has at least one character.
    if (!j.is_string() || j.get<std::string>().size() < 2 || j.get<std::string>()[0] != '@')
        ctx.Fail(path, "expected an asset link \"@path\"");
    if (!ctx.assets) ctx.Fail(path, "assets cannot be linked here");
    return static_cast<Asset*>(ctx.assets->LoadLinked(j.get<std::string>().substr(1), ctx.file, path));
}

}  // namespace engine
