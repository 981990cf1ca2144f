/*
 * Turns haptic requests into log lines and into records kept in the current world's local storage.
 * Vibrate() and Play() fill in a record and pass it to Record(), which stamps the time and appends
 * it; Recorded() and ClearRecorded() work on that same list. Without a world a request is still
 * logged but not recorded.
 */
#include "engine/platform/Vibration.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

namespace {
struct VibrationLog {
    std::vector<VibrationRecord> records;
};

void Record(VibrationRecord r) {
    World* world = World::Current();
    if (!world) return;
    r.time = world->time().unscaledTime;
    world->Local<VibrationLog>().records.push_back(r);
}
}  // namespace

std::string Vibration::EffectName(VibrationEffect effect) {
    switch (effect) {
        case VibrationEffect::Tick: return "tick";
        case VibrationEffect::Click: return "click";
        case VibrationEffect::HeavyClick: return "heavy click";
        case VibrationEffect::DoubleClick: return "double click";
    }
    return "?";
}

void Vibration::Vibrate(int milliseconds, int amplitude) {
    Log::Info("vibrate: ", milliseconds, " ms at amplitude ", amplitude);
    VibrationRecord r;
    r.milliseconds = milliseconds;
    r.amplitude = amplitude;
    Record(r);
}

void Vibration::Play(VibrationEffect effect) {
    Log::Info("vibrate: ", EffectName(effect));
    VibrationRecord r;
    r.predefined = true;
    r.effect = effect;
    Record(r);
}

const std::vector<VibrationRecord>& Vibration::Recorded() {
    // Returned when there is no world, since the result is a reference. With a world the reference
    // is to the live list, so later requests and ClearRecorded() show through it.
    static const std::vector<VibrationRecord> none;
    World* world = World::Current();
    return world ? world->Local<VibrationLog>().records : none;
}

void Vibration::ClearRecorded() {
    if (World* world = World::Current()) world->Local<VibrationLog>().records.clear();
}

}  // namespace engine
