/*
 * Raises the bus's fade-out event once on creation, so a listening FadeInOutController starts its
 * fade.
 */
#include "game/services/FadeTest.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameEventManager.h"

namespace game {

void FadeTest::OnCreated() { GameEventManager::OnFadeOut(); }

void FadeTest::Describe(engine::TypeBuilder<FadeTest>& t) { t.Base<engine::Component>(); }

}  // namespace game
