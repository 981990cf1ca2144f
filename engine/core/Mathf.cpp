/*
 * Implements the scalar helpers for stepping, damping, wrapping, comparing and printing floats.
 * They share no state; PingPong and DeltaAngle build on Repeat, and SmoothDamp's velocity lives
 * with the caller between steps.
 */
#include "engine/core/Mathf.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <algorithm>

namespace engine {

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // An infinite maxSpeed makes both bounds infinite, so the gap passes through unchanged.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the original target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0 ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

float Mathf::Repeat(float t, float length) {
    // Avoids dividing by zero, so PingPong with length 0 also returns 0.
    if (length == 0) return 0;
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    return length - std::fabs(t - length);
}

float Mathf::DeltaAngle(float current, float target) {
    // Going from 350 to 10, the difference of -340 wraps to 20, so the turn crosses zero instead
    // of going back round.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

bool Mathf::Approximately(float a, float b) {
    // The relative part vanishes near zero, so a fixed floor of about 9.5e-7 takes over. At 1000
    // the tolerance is 0.001.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8);
}

// Follows the current floating-point rounding mode, which is half to even by default.
float Mathf::RoundToEven(float v) { return std::nearbyint(v); }
int Mathf::RoundToEvenInt(float v) { return static_cast<int>(std::nearbyint(v)); }

std::string Mathf::ShortestDecimal(float v) {
    char buffer[64];
    double d = static_cast<double>(v);
    double magnitude = std::fabs(d);
    // Also catches negative zero, which loses its sign, and keeps zero away from log10.
    if (magnitude == 0) return "0";
    if (magnitude >= 1e-4 && magnitude < 1e7) {
        // Plain notation, as the player reads it: the fewest decimals that
        // read back as the same float, within 7 significant digits.
        int integerDigits = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
        int leadingZeros = magnitude < 1 ? -static_cast<int>(std::floor(std::log10(magnitude))) - 1 : 0;
        // Zeros after the point are not significant, so they extend the limit: 0.05 has one and
        // may use 8 decimals, while 123.25 has 3 integer digits and may use 4.
        int maxDecimals = std::max(0, 7 - integerDigits + leadingZeros);
        for (int decimals = 0; decimals <= maxDecimals; ++decimals) {
            std::snprintf(buffer, sizeof buffer, "%.*f", decimals, d);
            if (std::strtof(buffer, nullptr) == v) return buffer;
        }
        std::snprintf(buffer, sizeof buffer, "%.*f", maxDecimals, d);
        return buffer;
    }
    // Very small or large values are tried in %g form, which can use an exponent. NaN never equals
    // itself, so it reaches the last line.
    for (int precision = 1; precision <= 7; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*g", precision, d);
        if (std::strtof(buffer, nullptr) == v) return buffer;
    }
    std::snprintf(buffer, sizeof buffer, "%.7g", d);
    return buffer;
}

}  // namespace engine
