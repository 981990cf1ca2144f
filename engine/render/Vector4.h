#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "engine/reflect/FieldCodec.h"

namespace engine {

// Four floats: a colour-grading control whose x, y, z tint the red, green
// and blue channels and whose w is an offset applied to all three.
struct Vector4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    bool operator==(const Vector4&) const = default;
};

template <>
struct FieldCodec<Vector4> {
    static void Read(Vector4& v, const nlohmann::json& j, LoadContext& ctx, const std::string& path) {
        if (!j.is_array() || j.size() != 4) ctx.Fail(path, "expected [x, y, z, w]");
        for (const auto& e : j)
            if (!e.is_number()) ctx.Fail(path, "expected [x, y, z, w] as numbers");
        v = {detail::FiniteFloat(j[0], ctx, path + "/0"), detail::FiniteFloat(j[1], ctx, path + "/1"),
             detail::FiniteFloat(j[2], ctx, path + "/2"), detail::FiniteFloat(j[3], ctx, path + "/3")};
    }
    static nlohmann::json Write(const Vector4& v, SaveContext&) { return {v.x, v.y, v.z, v.w}; }
};

}  // namespace engine
