/*
 * Gives UI elements their shared lookups: rectangle, root canvas and a default hit test on the
 * rectangle. An object without a RectTransform is never hit by that default.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Graphic::Describe(TypeBuilder<Graphic>& t) {
    t.Base<Component>();
    t.Field("color", &Graphic::color);
    t.Field("raycastTarget", &Graphic::raycastTarget);
}

RectTransform* Graphic::rectTransform() const { return dynamic_cast<RectTransform*>(&transform()); }

Canvas* Graphic::canvas() const {
    Canvas* c = gameObject().GetComponentInParent<Canvas>();
    // The canvas found may be nested in another, so the search continues to the outermost one.
    return c ? c->rootCanvas() : nullptr;
}

bool Graphic::HitTest(const Vector3& worldPoint) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsWorldPoint(worldPoint);
}

}  // namespace engine
