#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/input/PointerEvents.h"

namespace engine {

class Graphic;

enum class SelectableTransition {
    None = 0,
    // The target graphic is tinted by the state's colour.
    ColorTint = 1,
};

// The base of widgets that take pointer input (buttons, sliders, scroll
// bars): an interactable switch, combined with the canvas groups above, and
// a colour tint of a target graphic for the normal, hovered, pressed and
// disabled states.
class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
public:
    // Off: the widget takes no input and shows disabledColor.
    bool interactable = true;
    // How the states show on the target graphic.
    SelectableTransition transition = SelectableTransition::ColorTint;
    // The graphic tinted; empty takes the object's own graphic when created.
    Ref<Graphic> targetGraphic;
    // The tint of each state: at rest, hovered, held, not interactable.
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

    // Enabled on an active object, interactable, and not switched off by a canvas group.
    bool IsInteractable() const;
    // Sets `interactable` and shows its tint at once.
    void SetInteractable(bool value);

    void OnPointerEnter(PointerEventData&) override;
    void OnPointerExit(PointerEventData&) override;
    void OnPointerDown(PointerEventData&) override;
    void OnPointerUp(PointerEventData&) override;
    void OnCreated() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnAfterFrame() override;

    static void Describe(TypeBuilder<Selectable>& t);

protected:
    bool hovered() const { return hovered_ > 0; }
    bool pressed() const { return pressed_ > 0; }
    // Applies the tint of the current state.
    void UpdateTint();

private:
    int hovered_ = 0;
    int pressed_ = 0;
};

}  // namespace engine
