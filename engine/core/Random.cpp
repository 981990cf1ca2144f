/*
 * Draws random numbers from a generator held by each world, and computes gradient noise from a
 * table that no seed affects. The float range and the sphere points are built on Value(), so they
 * advance the same sequence as the integer range; the order of calls therefore decides what each
 * caller gets. The static functions forward to the current world and need one to exist.
 */
#include "engine/core/Random.h"

#include <cmath>

#include "engine/core/World.h"

namespace engine {

float Random::Value() {
    // 24 bits: every value representable, both ends reachable.
    std::uniform_int_distribution<std::uint32_t> d(0, 1u << 24);
    return static_cast<float>(d(engine_)) / static_cast<float>(1u << 24);
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

int Random::Range(int a, int b) {
    // An empty range returns without drawing, so the sequence does not advance. Otherwise b is
    // left out: Range(2, 5) gives 2, 3 or 4.
    if (a >= b) return a;
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(engine_);
}

Vector3 Random::InsideUnitSphere() {
    // Draws points in the enclosing cube until one falls in the sphere, which keeps them evenly
    // spread. About 52% pass, so the number of draws varies from call to call.
    for (;;) {
        Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1.0f) return p;
    }
}

float Random::value() { return World::Current()->random().Value(); }
float Random::RangeF(float a, float b) { return World::Current()->random().Range(a, b); }
int Random::RangeI(int a, int b) { return World::Current()->random().Range(a, b); }
Vector3 Random::insideUnitSphere() { return World::Current()->random().InsideUnitSphere(); }

namespace {

// A fixed permutation, so noise is the same in every run and every world.
struct Permutation {
    // The 256 values stand here twice, so the largest index used, 255 + 255 + 1 = 511, needs no
    // wrapping.
    int p[512];
    Permutation() {
        int base[256];
        for (int i = 0; i < 256; ++i) base[i] = i;
        std::mt19937 shuffle(0x5eed);
        for (int i = 255; i > 0; --i) {
            std::uniform_int_distribution<int> d(0, i);
            std::swap(base[i], base[d(shuffle)]);
        }
        for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
    }
};

const Permutation& Perm() {
    static const Permutation perm;
    return perm;
}

// Slope and curvature are zero at 0 and 1, so neighbouring noise cells join without visible seams.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }
float Lerp(float a, float b, float t) { return a + t * (b - a); }
// The low three hash bits pick one of eight gradients; the result is its dot product with the
// offset (x, y).
float Grad(int hash, float x, float y) {
    switch (hash & 7) {
        case 0: return x + y;
        case 1: return -x + y;
        case 2: return x - y;
        case 3: return -x - y;
        case 4: return x;
        case 5: return -x;
        case 6: return y;
        default: return -y;
    }
}

}  // namespace

float PerlinNoise(float x, float y) {
    const int* p = Perm().p;
    // Floor, not truncation, keeps negative input continuous: -0.5 lies in cell -1, which the mask
    // turns into 255. The pattern repeats every 256 units.
    int xi = static_cast<int>(std::floor(x)) & 255;
    int yi = static_cast<int>(std::floor(y)) & 255;
    float xf = x - std::floor(x);
    float yf = y - std::floor(y);
    float u = Fade(xf), v = Fade(yf);
    int aa = p[p[xi] + yi], ab = p[p[xi] + yi + 1], ba = p[p[xi + 1] + yi], bb = p[p[xi + 1] + yi + 1];
    // Blends the four corners along x, then y. At whole-number coordinates the offsets and weights
    // vanish, so the noise there is exactly 0.5.
    float n = Lerp(Lerp(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u), Lerp(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u), v);
    // n is in about [-1, 1]; map to [0, 1] around 0.5.
    float out = 0.5f + n * 0.5f;
    return out < 0 ? 0 : (out > 1 ? 1 : out);
}

}  // namespace engine
