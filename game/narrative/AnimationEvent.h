#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/task/Routine.h"
#include "game/narrative/SequentialEvent.h"

namespace engine {
class Animator;
}

namespace game {

// Applies one animator parameter. With a start delay the step reports
// finished at once and applies the parameter after the delay (the
// duration is then not used); without one it applies it at once and is
// finished after animationDuration.
class AnimationEvent : public SequentialEvent {
public:
    enum class AnimationParameter { _bool = 0, _float = 1, _int = 2, _trigger = 3, _clip = 4 };

    // What to apply: a bool, float or integer parameter's value, a trigger,
    // or (_clip) the state of that name played.
    struct Parameter {
        std::string name;
        AnimationParameter type = AnimationParameter::_bool;
        int intValue = 0;
        float floatValue = 0;
        bool boolValue = false;

        static void Describe(engine::TypeBuilder<Parameter>& t) {
            t.Field("name", &Parameter::name);
            t.Field("type", &Parameter::type);
            t.Field("intValue", &Parameter::intValue);
            t.Field("floatValue", &Parameter::floatValue);
            t.Field("boolValue", &Parameter::boolValue);
        }
    };

    // The animator; required.
    engine::Ref<engine::Animator> anim;
    Parameter parameter;
    // Seconds the step lasts without a start delay.
    float animationDuration = 0;
    // Seconds before the parameter is applied; zero or more (a negative
    // value counts as 0, logged).
    float animationDelayStart = 0;

    void Execute() override;

    static void Describe(engine::TypeBuilder<AnimationEvent>& t);

private:
    engine::Routine Run();
    void Apply();
};

}  // namespace game
