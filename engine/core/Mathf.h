#pragma once

#include <algorithm>
#include <cmath>
#include <string>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = INFINITY;

inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
// Interpolation with t clamped to [0, 1].
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
// Moves by at most maxDelta towards target, landing exactly on it.
float MoveTowards(float current, float target, float maxDelta);
// Critically damped approach; velocity is carried between calls.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// t wrapped into [0, length).
float Repeat(float t, float length);
// t bounced back and forth in [0, length].
float PingPong(float t, float length);
// Shortest difference between two angles in degrees, in [-180, 180].
float DeltaAngle(float current, float target);
// Equal within a tolerance that scales with the values.
bool Approximately(float a, float b);
// Rounds half to even (2.5 -> 2, 3.5 -> 4).
float RoundToEven(float v);
int RoundToEvenInt(float v);
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }

// The shortest decimal text that reads back as the same 32-bit float, with at
// most 7 significant digits: "10", "7.5", "-0.5".
std::string ShortestDecimal(float v);

}  // namespace engine::Mathf
