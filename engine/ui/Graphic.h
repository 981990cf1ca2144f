#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"

namespace engine {

class Canvas;
class RectTransform;
struct UiDrawContext;

// The base of UI elements that draw (images, texts). Elements draw in
// hierarchy order, later ones on top; pointer raycasts hit the topmost
// element with `raycastTarget` under the pointer.
class Graphic : public Component {
public:
    // Multiplies the element's sprite or text colour; alpha 0 is invisible.
    Color color = Color::white();
    // Whether pointer raycasts can hit it.
    bool raycastTarget = true;

    // The element's rectangle; null when the object has a plain Transform.
    RectTransform* rectTransform() const;
    // The root canvas it draws in; null outside a canvas.
    Canvas* canvas() const;
    // A multiplier a selectable's colour transition sets (not authored).
    void SetTransitionTint(const Color& tint) { transitionTint_ = tint; }
    const Color& transitionTint() const { return transitionTint_; }

    // Adds this element's quads; called only when enabled on an active object.
    virtual void Draw(UiDrawContext& context) = 0;
    // Whether a raycast at a world point of the canvas plane hits it (its
    // rectangle by default).
    virtual bool HitTest(const Vector3& worldPoint) const;

    static void Describe(TypeBuilder<Graphic>& t);

private:
    Color transitionTint_ = Color::white();
};

}  // namespace engine
