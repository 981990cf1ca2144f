#pragma once

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// A window that stands broken once its step flag is set. The moment that
// breaks it sets the flag; this only shows the broken glass.
class BreakGlassWindow : public PostInteractionEventBase {
public:
    engine::Ref<engine::GameObject> brokenGlass;

    void OnCreated() override;
    // Shows the broken glass.
    void DoAction() override;

    static void Describe(engine::TypeBuilder<BreakGlassWindow>& t);
};

}  // namespace game
