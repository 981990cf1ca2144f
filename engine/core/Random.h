#pragma once

#include <cstdint>
#include <random>

#include "engine/core/Vector3.h"

namespace engine {

// One seedable generator per world, so runs with the same seed repeat.
class Random {
public:
    explicit Random(std::uint32_t seed = 0) : engine_(seed) {}
    void Seed(std::uint32_t seed) { engine_.seed(seed); }

    // In [0, 1], both ends included.
    float Value();
    // In [a, b], both ends included.
    float Range(float a, float b);
    // In [a, b); a when a >= b.
    int Range(int a, int b);
    // A point inside the unit sphere.
    Vector3 InsideUnitSphere();

    // Static access to the current world's generator.
    static float value();
    static float RangeF(float a, float b);
    static int RangeI(int a, int b);
    static Vector3 insideUnitSphere();

private:
    std::mt19937 engine_;
};

// 2D gradient noise in [0, 1] with mean 0.5; the same everywhere, not seeded.
float PerlinNoise(float x, float y);

}  // namespace engine
