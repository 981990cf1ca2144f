/*
 * Registers the mask with Component as base and no fields.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RectMask2D::Describe(TypeBuilder<RectMask2D>& t) { t.Base<Component>(); }

}  // namespace engine
