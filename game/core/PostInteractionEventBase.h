#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// The base of every story script: a component that owns one story moment,
// is linked from whatever starts the moment, and is started through
// DoAction. Subclasses register with `t.Base<PostInteractionEventBase>()`,
// so authored calls naming "DoAction" reach their override.
class PostInteractionEventBase : public engine::Component {
public:
    // Index into GameData.steps of the step flag this script tests and sets.
    int stepIndex = 0;
    // Whether this script's moment has happened: the step flag as read when
    // the script was created, set again by the script when it finishes.
    bool isActivated = false;
    // Set by the trigger-zone interaction that runs this script (its trigger
    // position); only a few scripts read it.
    engine::Ref<engine::Transform> actionTransform;

    // Runs the story moment; empty in the base.
    virtual void DoAction() {}

    // The base's creation step: copies the step flag into isActivated. A
    // script with a creation step of its own overrides this instead.
    void OnCreated() override;

    // The step flag GameData.steps[index]; false, with a warning, when the
    // index is outside the flags (authored data may name any number).
    static bool ReadStep(int index);

    static void Describe(engine::TypeBuilder<PostInteractionEventBase>& t);
};

}  // namespace game
