/*
 * Reads, stores and compares the head statuses kept in GameData, and turns a head to match one.
 * Nothing is cached here, so a stored status is what the next Status or AllCorrect call reads.
 */
#include "game/riddles/heads/HeadPatterns.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/core/GameData.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {
namespace {

// NaN never equals itself, so without this a NaN entry could never match its counterpart in
// AllCorrect.
float Sane(float value) { return std::isfinite(value) ? value : 0.0f; }

}  // namespace

float HeadPatterns::Status(int id) {
    const auto& pattern = GameData::GetInstance()->rotateHeadsCurrentPattern;
    if (id < 0 || static_cast<std::size_t>(id) >= pattern.size()) return kNotSet;
    return Sane(pattern[id]);
}

void HeadPatterns::Store(int id, float status, const engine::Component& owner) {
    auto& pattern = GameData::GetInstance()->rotateHeadsCurrentPattern;
    if (!RiddleChecks::InRange(id, pattern.size(), owner, "GameData.rotateHeadsCurrentPattern")) return;
    pattern[id] = status;
}

void HeadPatterns::Show(engine::Transform& head, float status) {
    if (status == kNotSet) return;
    head.SetLocalEulerZ(ShownAngle(status));
}

bool HeadPatterns::AllCorrect() {
    const GameData& data = *GameData::GetInstance();
    const auto& current = data.rotateHeadsCurrentPattern;
    const auto& correct = data.rotateHeadsCorrectPattern;
    // Unequal lengths count as unsolved, which also keeps correct[i] in range below; two empty
    // lists count as solved.
    if (current.size() != correct.size()) return false;
    for (std::size_t i = 0; i < current.size(); ++i)
        if (Sane(current[i]) != Sane(correct[i])) return false;
    return true;
}

}  // namespace game
