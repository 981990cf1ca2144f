/*
 * Registers the asset's contact list and call sounds by name with the reflection builder, on top
 * of the engine::Asset base.
 */
#include "game/world/TelephoneConversation.h"

#include "engine/reflect/TypeBuilder.h"
#include "game/narrative/ConversationObject.h"

namespace game {

void TelephoneConversation::Describe(engine::TypeBuilder<TelephoneConversation>& t) {
    t.Base<engine::Asset>();
    // The header only forward-declares ConversationObject, the type these references point to, so
    // its full definition is included above.
    t.Field("Contacts", &TelephoneConversation::Contacts);
    t.Field("CallInitiateAudioClip", &TelephoneConversation::CallInitiateAudioClip);
    t.Field("CallConnectingAudioClip", &TelephoneConversation::CallConnectingAudioClip);
    t.Field("CallAcceptedAudioClip", &TelephoneConversation::CallAcceptedAudioClip);
    t.Field("CallEndedAudioClip", &TelephoneConversation::CallEndedAudioClip);
    t.Field("PhoneKeyAudioClip", &TelephoneConversation::PhoneKeyAudioClip);
}

}  // namespace game
