#pragma once

#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/audio/AudioClip.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

class ConversationObject;

// Authored data for telephone calls: the contacts' conversations and the
// call's sounds. Nothing in the game plays it; scenes may carry it.
class TelephoneConversation : public engine::Asset {
public:
    std::vector<engine::AssetRef<ConversationObject>> Contacts;
    engine::AssetRef<engine::AudioClip> CallInitiateAudioClip;
    engine::AssetRef<engine::AudioClip> CallConnectingAudioClip;
    engine::AssetRef<engine::AudioClip> CallAcceptedAudioClip;
    engine::AssetRef<engine::AudioClip> CallEndedAudioClip;
    engine::AssetRef<engine::AudioClip> PhoneKeyAudioClip;

    static void Describe(engine::TypeBuilder<TelephoneConversation>& t);
};

}  // namespace game
