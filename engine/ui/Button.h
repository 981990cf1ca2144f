#pragma once

#include "engine/reflect/EventList.h"
#include "engine/ui/Selectable.h"

namespace engine {

// A button: a click while interactable runs its click list.
class Button : public Selectable, public IPointerClickHandler {
public:
    // Runs on a click (press and release on the button without a drag).
    EventList<> onClick;

    void OnPointerClick(PointerEventData&) override;

    static void Describe(TypeBuilder<Button>& t);
};

}  // namespace engine
