#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// A set of layers, one bit per layer.
struct LayerMask {
    std::uint32_t value = 0;
    bool Contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer & 1u); }
    bool operator==(const LayerMask&) const = default;
    static LayerMask Everything() { return {0xFFFFFFFFu}; }
};

// The 32 layer names of the content (content/layers.json).
class Layers {
public:
    Layers();
    // Index of a named layer; -1 when unknown.
    int NameToLayer(std::string_view name) const;
    const std::string& LayerToName(int layer) const;
    void SetName(int layer, std::string name);

private:
    std::array<std::string, 32> names_;
};

}  // namespace engine
