/*
 * Registers the message alone for authoring; the three actions keep their defaults from code.
 */
#include "game/services/Example.h"

#include "engine/reflect/TypeBuilder.h"

namespace game {

void Example::Describe(engine::TypeBuilder<Example>& t) {
    t.Base<engine::Component>();
    t.Field("message", &Example::message);
}

}  // namespace game
