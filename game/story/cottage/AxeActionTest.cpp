/*
 * Logs a line and deactivates its own object when the interaction runs; the class sets no step
 * flag.
 */
#include "game/story/cottage/AxeActionTest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void AxeActionTest::DoAction() {
    engine::Log::Info("Do Action");
    gameObject().SetActive(false);
}

void AxeActionTest::Describe(engine::TypeBuilder<AxeActionTest>& t) { t.Base<PostInteractionEventBase>(); }

}  // namespace game
