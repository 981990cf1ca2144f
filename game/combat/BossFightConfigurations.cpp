/*
 * Holds the odds of the boss fight and draws from them. One draw picks his next decision out of
 * three weights, with a separate set while he crouches. Another decides whether a bullet makes him
 * flinch, and that one rewrites its own chance after every roll, so the object carries state from
 * hit to hit.
 */
#include "game/combat/BossFightConfigurations.h"

#include <algorithm>
#include <array>

#include "engine/core/Random.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

// Sorts the indices by weight and walks the running sum from the smallest, returning the caller's
// original index. Weights 50, 30, 20 with draw 35: not below 20, but below 20 + 30, so index 1.
// The largest weight takes whatever remains, so the three need not add up to 100. Equal weights
// keep their argument order.
int BossFightConfigurations::PickIndex(int first, int second, int third, int draw) {
    const std::array<int, 3> values{first, second, third};
    std::array<int, 3> order{0, 1, 2};
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return values[a] < values[b]; });
    if (draw < values[order[0]]) return order[0];
    if (draw < values[order[0]] + values[order[1]]) return order[1];
    return order[2];
}

int BossFightConfigurations::GetDecisionIndexBasedOnProbabilities(bool isCrouch) const {
    const int draw = engine::Random::RangeI(0, 100);
    // The argument order fixes what the returned index means, so the same number stands for
    // different decisions in the two branches.
    if (isCrouch) return PickIndex(backToNormalProbability, crouchTeleportProbability, crouchFatalHitProbability, draw);
    return PickIndex(continueChaseProbability, simpleTeleportProbabilty, crouchProbability, draw);
}

bool BossFightConfigurations::CheckBulletHit(bool isHead) {
    return CheckBulletHitWithRoll(isHead, engine::Random::RangeF(0, 100));
}

bool BossFightConfigurations::CheckBulletHitWithRoll(bool isHead, float roll) {
    // A reference, so the changes below land in the field itself; head and body keep separate
    // chances.
    int& chance = isHead ? headHurtProbability : bodyHurtProbability;
    if (roll <= static_cast<float>(chance)) {
        chance = isHead ? headHurtDefaultProbability : bodyHurtDefaultProbability;
        return true;
    }
    // Each miss makes the next hit likelier: from 20 with a step of 10, two rolls of 45 miss and
    // leave 40, a third leaves 50, and a fourth succeeds and restores the default.
    chance += increaseStep;
    return false;
}

void BossFightConfigurations::Describe(engine::TypeBuilder<BossFightConfigurations>& t) {
    using C = BossFightConfigurations;
    t.Base<engine::Asset>();
    t.Field("continueChaseProbability", &C::continueChaseProbability);
    t.Field("simpleTeleportProbabilty", &C::simpleTeleportProbabilty);
    t.Field("crouchProbability", &C::crouchProbability);
    t.Field("backToNormalProbability", &C::backToNormalProbability);
    t.Field("crouchTeleportProbability", &C::crouchTeleportProbability);
    t.Field("crouchFatalHitProbability", &C::crouchFatalHitProbability);
    t.Field("headHurtDefaultProbability", &C::headHurtDefaultProbability);
    t.Field("headHurtProbability", &C::headHurtProbability);
    t.Field("bodyHurtDefaultProbability", &C::bodyHurtDefaultProbability);
    t.Field("bodyHurtProbability", &C::bodyHurtProbability);
    t.Field("increaseStep", &C::increaseStep);
    t.Field("simpleTeleportAppear", &C::simpleTeleportAppear);
    t.Field("simpleTeleportDisappear", &C::simpleTeleportDisappear);
    t.Field("changeFloorAppear", &C::changeFloorAppear);
    t.Field("changeFloorDisappear", &C::changeFloorDisappear);
    t.Field("followSpeed", &C::followSpeed);
    t.Field("walkSpeedAnimationMultiplier", &C::walkSpeedAnimationMultiplier);
    t.Field("aimOnRovadTimes", &C::aimOnRovadTimes);
    t.Field("needAimForDecisions", &C::needAimForDecisions);
    t.Field("doubleTpChance", &C::doubleTpChance);
}

}  // namespace game
