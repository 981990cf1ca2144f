/*
 * Funnels the pointer handlers into Run, which invokes the matching entries in list order.
 */
#include "engine/ui/EventTrigger.h"

#include "engine/reflect/TypeBuilder.h"

namespace engine {

void EventTriggerEntry::Describe(TypeBuilder<EventTriggerEntry>& t) {
    t.Field("eventID", &EventTriggerEntry::eventID);
    t.Field("callback", &EventTriggerEntry::callback);
}

void EventTrigger::Describe(TypeBuilder<EventTrigger>& t) {
    t.Base<Component>();
    t.Field("triggers", &EventTrigger::triggers);
}

void EventTrigger::Run(EventTriggerType type) {
    // Checked once per event: a call that disables the trigger does not hold back later entries of
    // the same event.
    if (!isActiveAndEnabled()) return;
    // By index: a call may change the list.
    for (std::size_t i = 0; i < triggers.size(); ++i)
        if (triggers[i].eventID == type) triggers[i].callback.Invoke();
}

}  // namespace engine
