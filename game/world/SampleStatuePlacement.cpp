/*
 * Works out which statue stands in each socket and whether the arrangement is right. OnCreated
 * sizes placed to the sockets and must run before DoAction, which indexes it without a check.
 * DoAction matches item names against statueNames, records the statues in placed and in the
 * GameData pattern, shows their looks and sets correct.
 */
#include "game/world/SampleStatuePlacement.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/core/GameData.h"
#include "game/core/InventoryItem.h"
#include "game/world/ItemPlacementFromInventory.h"

namespace game {

void SampleStatuePlacement::OnCreated() {
    PostInteractionEventBase::OnCreated();
    // -1 marks a socket with no statue recorded, since statue indices start at 0.
    placed.assign(sockets.size(), -1);
}

int SampleStatuePlacement::GetStatueSpriteRendererIndex(std::string_view itemName) {
    auto at = std::find(statueNames.begin(), statueNames.end(), itemName);
    return at == statueNames.end() ? -1 : static_cast<int>(at - statueNames.begin());
}

void SampleStatuePlacement::DoAction() {
    // A reference, so the writes below go straight into GameData.
    std::vector<int>& pattern = GameData::GetInstance()->statueCurrentPattern;
    for (std::size_t s = 0; s < sockets.size(); ++s) {
        const ItemPlacementFromInventory* socket = sockets[s].get();
        const InventoryItem* item = socket ? socket->placedItem.get() : nullptr;
        if (!item) continue;
        const int statue = GetStatueSpriteRendererIndex(item->itemName);
        if (statue < 0) continue;
        placed[s] = statue;
        if (s < pattern.size()) pattern[s] = statue;
        // looks runs socket by socket: with 3 statue names, socket 1 and statue 2 give 1 * 3 + 2 =
        // 5.
        const std::size_t look = s * statueNames.size() + static_cast<std::size_t>(statue);
        if (look < looks.size() && looks[look]) looks[look]->SetActive(true);
    }
    // True only when both lists have the same length and the same statue at each position.
    correct = placed == rightPattern;
}

void SampleStatuePlacement::Describe(engine::TypeBuilder<SampleStatuePlacement>& t) {
    t.Base<PostInteractionEventBase>();
    t.Field("sockets", &SampleStatuePlacement::sockets);
    t.Field("statueNames", &SampleStatuePlacement::statueNames);
    t.Field("looks", &SampleStatuePlacement::looks);
    t.Field("rightPattern", &SampleStatuePlacement::rightPattern);
    t.Field("placed", &SampleStatuePlacement::placed);
    t.Field("correct", &SampleStatuePlacement::correct);
}

}  // namespace game
