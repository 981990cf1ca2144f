/*
 * Counts the pointers over and pressing a widget and turns those counts, with the interactable
 * state, into one tint on the target graphic. The pointer handlers change the counts and then call
 * UpdateTint, which picks the colour afresh from the current state, so it can be called at any
 * time.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::Describe(TypeBuilder<Selectable>& t) {
    t.Base<Component>();
    t.Field("interactable", &Selectable::interactable);
    t.Field("transition", &Selectable::transition);
    t.Field("targetGraphic", &Selectable::targetGraphic);
    t.Field("normalColor", &Selectable::normalColor);
    t.Field("highlightedColor", &Selectable::highlightedColor);
    t.Field("pressedColor", &Selectable::pressedColor);
    t.Field("disabledColor", &Selectable::disabledColor);
    t.Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && GroupStateOf(gameObject()).interactable;
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    UpdateTint();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    // A count rather than a flag: with two pointers over the widget, the first to leave does not
    // end the hover.
    ++hovered_;
    UpdateTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    if (hovered_ > 0) --hovered_;
    UpdateTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    // A press on an unusable widget is not counted; the check in OnPointerUp keeps its release
    // from taking the count below zero.
    if (IsInteractable()) ++pressed_;
    UpdateTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    if (pressed_ > 0) --pressed_;
    UpdateTint();
}

void Selectable::OnCreated() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() { UpdateTint(); }

// A switched-off widget leaves its graphic untinted.
void Selectable::OnDisable() {
    // Cleared so that a widget switched off while held does not come back looking pressed.
    hovered_ = 0;
    pressed_ = 0;
    if (Graphic* target = targetGraphic.get()) target->SetTransitionTint(Color::white());
}

// The interactable switch and canvas groups may change from anywhere; the
// tint follows once per frame.
void Selectable::OnAfterFrame() { UpdateTint(); }

void Selectable::UpdateTint() {
    Graphic* target = targetGraphic.get();
    if (!target) return;
    if (transition != SelectableTransition::ColorTint) {
        target->SetTransitionTint(Color::white());
        return;
    }
    // Keeps the white tint set by OnDisable when SetInteractable is called on a disabled widget.
    if (!enabled()) return;
    const bool usable = interactable && GroupStateOf(gameObject()).interactable;
    // Disabled wins over pressed, and pressed over hovered.
    target->SetTransitionTint(!usable ? disabledColor : pressed() ? pressedColor : hovered() ? highlightedColor : normalColor);
}

}  // namespace engine
