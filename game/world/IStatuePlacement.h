#pragma once

#include <string_view>
#include <vector>

namespace game {

// What a statue socket needs of the story script that places the statues:
// whether every statue stands in its right socket, the statue on each
// socket (-1 for none) and which statue an item name is (0 to 3). The
// statue-placement script implements it; sample scenes use a stand-in.
class IStatuePlacement {
public:
    virtual ~IStatuePlacement() = default;
    virtual bool StatuesCorrect() const = 0;
    virtual std::vector<int>& PlacedStatues() = 0;
    virtual int GetStatueSpriteRendererIndex(std::string_view itemName) = 0;
};

// What a statue socket needs of the script that runs when a statue is
// picked up again: the socket or statue index it works on, and its action
// (the script also derives from PostInteractionEventBase), which hides
// statue `statueIndex` in its socket.
class IStatuePickUp {
public:
    virtual ~IStatuePickUp() = default;
    virtual int& StatueIndex() = 0;
};

}  // namespace game
