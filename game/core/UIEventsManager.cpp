/*
 * Registers the component type with its base class and nothing else.
 */
#include "game/core/UIEventsManager.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

void UIEventsManager::Describe(engine::TypeBuilder<UIEventsManager>& t) { t.Base<engine::Component>(); }

}  // namespace game
