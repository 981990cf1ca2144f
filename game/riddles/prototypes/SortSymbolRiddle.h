#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The symbol-sorting prototype: a symbol travels from one numbered place to
// a free one along the route named by the two place numbers; after each
// move it writes "win" when the wanted symbols stand where wanted, else "lose".
class SortSymbolRiddle : public engine::Component {
public:
    std::vector<bool> Occupied;
    // The wanted symbol per place; "" for any.
    std::vector<std::string> Pattern;
    std::vector<std::string> CurrentPattern;
    std::int32_t Source = -1;
    std::int32_t Destination = -1;
    // The symbol object on each place (each carries a BezierFollow).
    std::vector<engine::Ref<engine::GameObject>> moving;
    std::vector<bool> isReversed;
    // Named "XY": the route from place X to place Y.
    std::vector<engine::Ref<engine::Transform>> routes;

    void Select(int placeId);

    static void Describe(engine::TypeBuilder<SortSymbolRiddle>& t);

private:
    // The route from `from` to `to`, turned the right way; null when none.
    engine::Transform* Route(int from, int to);
    void Reverse(int route);
    void TryMove();
    bool Solved() const;
};

}  // namespace game
