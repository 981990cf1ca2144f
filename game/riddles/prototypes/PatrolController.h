#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Routine;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The patrol prototype: a unit walks from point to point along x, waits at
// each (turning round and back when the point allows), and cycles. A unit
// marked IsZedid stands for the hero and does not patrol.
class PatrolController : public engine::Component {
public:
    struct Pattern {
        engine::Ref<engine::Transform> transform;
        float delay = 0;
        float speed = 1;
        bool canTurn = false;
        float turnDelay = 0;
        float turnDuration = 0;
        static void Describe(engine::TypeBuilder<Pattern>& t);
    };

    // Within this distance along x a point counts as reached.
    static constexpr float kReached = 0.1f;

    std::vector<Pattern> Patterns;
    std::int32_t PatternIndex = 0;
    bool FacingRight = true;
    engine::Ref<engine::Transform> PatrolUnit;
    bool Wait = false;
    bool IsZedid = false;

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<PatrolController>& t);

private:
    void Face(bool right);
    engine::Routine NextPoint(Pattern point);
    engine::Routine TurnRoundAndBack(Pattern point);
};

}  // namespace game
