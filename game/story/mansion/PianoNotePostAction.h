#pragma once

#include "engine/assets/AssetRef.h"
#include "game/core/PostInteractionEventBase.h"

namespace game {

class BaseItem;

// The back hall's piano sounds one note, once, for the hero who carries
// the butterfly key; the note's flag lets Dide's moment happen.
class PianoNotePostAction : public PostInteractionEventBase {
public:
    engine::AssetRef<BaseItem> butterflyKey;

    void OnCreated() override;
    // Refused silently without the key or once played.
    void DoAction() override;

    static void Describe(engine::TypeBuilder<PianoNotePostAction>& t);
};

}  // namespace game
