#pragma once

#include <vector>

#include "engine/assets/Asset.h"

namespace engine {
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The boss fight's authored tuning: how Rovad decides, how likely a shot
// makes him flinch, how fast he walks and teleports, and how long he waits
// between decisions. Stages change `followSpeed` in memory.
class BossFightConfigurations : public engine::Asset {
public:
    // The three main choices, percent: keep chasing, teleport, crouch.
    int continueChaseProbability = 0;
    int simpleTeleportProbabilty = 0;
    int crouchProbability = 0;
    // The three outcomes of a crouch, percent: stand up, teleport away, strike.
    int backToNormalProbability = 0;
    int crouchTeleportProbability = 0;
    int crouchFatalHitProbability = 0;
    // The chance, percent, that a head or a body hit makes him flinch: the
    // default, the current value, and what each hit without a flinch adds.
    int headHurtDefaultProbability = 0;
    int headHurtProbability = 0;
    int bodyHurtDefaultProbability = 0;
    int bodyHurtProbability = 0;
    int increaseStep = 0;
    // Animation speeds of the teleport's and the floor change's appearances.
    float simpleTeleportAppear = 1;
    float simpleTeleportDisappear = 1;
    float changeFloorAppear = 1;
    float changeFloorDisappear = 1;
    // Rovad's walking speed, units per second, and its animation's multiplier.
    float followSpeed = 1;
    float walkSpeedAnimationMultiplier = 1;
    // Candidate delays between two decisions, seconds.
    std::vector<int> aimOnRovadTimes;
    // Decisions only while the gun's laser rests on Rovad.
    bool needAimForDecisions = false;
    // The chance, 0..1, that a teleport from stage 1 on is a double one.
    float doubleTpChance = 0;

    // Which of the three choices (or crouch outcomes) a draw picks: 0, 1 or 2.
    int GetDecisionIndexBasedOnProbabilities(bool isCrouch) const;
    // The same for a given draw in 0..99: the ascending values share out the
    // draw, and the entry holding the value drawn is returned, ties in index
    // order; the largest takes what a sum under 100 leaves.
    static int PickIndex(int first, int second, int third, int draw);
    // Whether a hit makes him flinch; rolls, then resets or raises the chance.
    bool CheckBulletHit(bool isHead);
    // The same for a given roll in 0..100.
    bool CheckBulletHitWithRoll(bool isHead, float roll);

    static void Describe(engine::TypeBuilder<BossFightConfigurations>& t);
};

}  // namespace game
