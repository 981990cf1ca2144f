#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "game/core/PostInteractionEventBase.h"
#include "game/world/IStatuePlacement.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class ItemPlacementFromInventory;

// The sample scenes' stand-in for the statue-placement story script: on
// each accepted placement it shows the placed statue in its socket, notes
// it in `placed` and the saved pattern, and sets `correct` once every
// socket holds its right statue.
class SampleStatuePlacement : public PostInteractionEventBase, public IStatuePlacement {
public:
    // The sockets, in socket order.
    std::vector<engine::Ref<ItemPlacementFromInventory>> sockets;
    // Item name of each statue, in statue order.
    std::vector<std::string> statueNames;
    // The look of statue i in socket s, at s * statueNames.size() + i.
    std::vector<engine::Ref<engine::GameObject>> looks;
    // The right statue of each socket.
    std::vector<int> rightPattern;
    // Statue in each socket, -1 for none (run time).
    std::vector<int> placed;
    bool correct = false;

    void DoAction() override;
    void OnCreated() override;

    bool StatuesCorrect() const override { return correct; }
    std::vector<int>& PlacedStatues() override { return placed; }
    int GetStatueSpriteRendererIndex(std::string_view itemName) override;

    static void Describe(engine::TypeBuilder<SampleStatuePlacement>& t);
};

}  // namespace game
