#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/input/PointerEvents.h"
#include "engine/reflect/EventList.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter = 0,
    PointerExit = 1,
    PointerDown = 2,
    PointerUp = 3,
    PointerClick = 4,
    Drag = 5,
    Drop = 6,
    BeginDrag = 13,
    EndDrag = 14,
};

// One pointer event and the calls it runs.
struct EventTriggerEntry {
    // The pointer event that runs the calls.
    EventTriggerType eventID = EventTriggerType::PointerClick;
    // The calls (and run-time listeners).
    EventList<> callback;

    static void Describe(TypeBuilder<EventTriggerEntry>& t);
};

// Runs authored calls on the pointer events of its object, while enabled.
class EventTrigger : public Component,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler,
                     public IDropHandler {
public:
    // The events listened to, each with its calls; several entries may name one event.
    std::vector<EventTriggerEntry> triggers;

    void OnPointerEnter(PointerEventData&) override { Run(EventTriggerType::PointerEnter); }
    void OnPointerExit(PointerEventData&) override { Run(EventTriggerType::PointerExit); }
    void OnPointerDown(PointerEventData&) override { Run(EventTriggerType::PointerDown); }
    void OnPointerUp(PointerEventData&) override { Run(EventTriggerType::PointerUp); }
    void OnPointerClick(PointerEventData&) override { Run(EventTriggerType::PointerClick); }
    void OnBeginDrag(PointerEventData&) override { Run(EventTriggerType::BeginDrag); }
    void OnDrag(PointerEventData&) override { Run(EventTriggerType::Drag); }
    void OnEndDrag(PointerEventData&) override { Run(EventTriggerType::EndDrag); }
    void OnDrop(PointerEventData&) override { Run(EventTriggerType::Drop); }

    static void Describe(TypeBuilder<EventTrigger>& t);

private:
    void Run(EventTriggerType type);
};

}  // namespace engine
