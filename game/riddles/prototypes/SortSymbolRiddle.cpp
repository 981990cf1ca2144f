/*
 * Moves symbols between numbered places with two taps and logs the result after each move. Select
 * collects Source and Destination; TryMove refuses an occupied target or a missing route, then
 * updates Occupied, CurrentPattern and moving together, all indexed by place. One route serves
 * both directions: Route has Reverse turn it when it points the wrong way, and isReversed
 * remembers which way it now runs.
 */
#include "game/riddles/prototypes/SortSymbolRiddle.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/riddles/frame/RiddleChecks.h"
#include "game/services/BezierFollow.h"
#include "game/services/Route.h"

namespace game {

void SortSymbolRiddle::Select(int placeId) {
    if (!RiddleChecks::InRange(placeId, Occupied.size(), *this, "Occupied")) return;
    // -1 means nothing is chosen. A first tap on an empty place is ignored.
    if (Source == -1) {
        if (Occupied[placeId]) Source = placeId;
        return;
    }
    if (Destination != -1) return;
    Destination = placeId;
    TryMove();
    // Cleared even when the move was refused. Tapping the same place twice therefore just
    // deselects it, as its own place is occupied.
    Source = -1;
    Destination = -1;
}

void SortSymbolRiddle::Reverse(int route) {
    // Each child in turn goes to the front: the last ends up first. The
    // curve a symbol follows is the route's list of points, so that list
    // turns round with the children.
    const std::vector<engine::Transform*> children = routes[route]->children();
    // Works on a copy of the list, so reordering the siblings does not disturb the loop. A B C
    // becomes B A C, then C B A.
    for (engine::Transform* child : children) child->SetAsFirstSibling();
    if (auto* curve = routes[route]->gameObject().GetComponent<game::Route>())
        std::reverse(curve->points.begin(), curve->points.end());
    // The list may be shorter than routes; Route reads a missing entry as not reversed.
    if (static_cast<std::size_t>(route) >= isReversed.size()) isReversed.resize(route + 1, false);
    isReversed[route] = !isReversed[route];
}

// Routes are found by object name: going from 2 to 1 uses "21" as it is or "12" turned round. Null
// when neither exists.
engine::Transform* SortSymbolRiddle::Route(int from, int to) {
    const std::string forward = std::to_string(from) + std::to_string(to);
    const std::string backward = std::to_string(to) + std::to_string(from);
    for (std::size_t i = 0; i < routes.size(); ++i) {
        if (!routes[i]) continue;
        const std::string& name = routes[i]->gameObject().name;
        const bool reversed = i < isReversed.size() && isReversed[i];
        if (name == forward) {
            if (reversed) Reverse(static_cast<int>(i));
            return routes[i].get();
        }
        if (name == backward) {
            if (!reversed) Reverse(static_cast<int>(i));
            return routes[i].get();
        }
    }
    return nullptr;
}

void SortSymbolRiddle::TryMove() {
    const std::size_t places = Occupied.size();
    // Both lists are padded to one entry per place, so the indexing below stays in range.
    if (CurrentPattern.size() < places) CurrentPattern.resize(places);
    if (moving.size() < places) moving.resize(places);
    // Tested before Route is called, since that call may already turn a route round.
    if (Occupied[Destination]) return;
    engine::Transform* route = Route(Source, Destination);
    if (!route) return;
    Occupied[Source] = false;
    Occupied[Destination] = true;
    CurrentPattern[Destination] = CurrentPattern[Source];
    CurrentPattern[Source] = "";
    if (engine::GameObject* symbol = moving[Source].get()) {
        if (auto* follow = symbol->GetComponent<BezierFollow>()) follow->GoByRoute(route);
        else RiddleChecks::WarnOnce(*this, "a symbol has no BezierFollow");
    }
    // Comes after the symbol was sent off, which still looks it up under Source.
    moving[Destination] = moving[Source];
    moving[Source] = nullptr;
    // "lose" only means not solved yet; further moves stay possible.
    engine::Log::Info(Solved() ? "win" : "lose");
}

bool SortSymbolRiddle::Solved() const {
    for (std::size_t i = 0; i < Pattern.size(); ++i) {
        // An empty entry asks nothing of its place, so whatever stands there is accepted.
        if (Pattern[i].empty()) continue;
        if (i >= CurrentPattern.size() || CurrentPattern[i] != Pattern[i]) return false;
    }
    return true;
}

void SortSymbolRiddle::Describe(engine::TypeBuilder<SortSymbolRiddle>& t) {
    t.Base<engine::Component>();
    t.Field("Occupied", &SortSymbolRiddle::Occupied);
    t.Field("Pattern", &SortSymbolRiddle::Pattern);
    t.Field("CurrentPattern", &SortSymbolRiddle::CurrentPattern);
    t.Field("Source", &SortSymbolRiddle::Source);
    t.Field("Destination", &SortSymbolRiddle::Destination);
    t.Field("moving", &SortSymbolRiddle::moving);
    t.Field("isReversed", &SortSymbolRiddle::isReversed);
    t.Field("routes", &SortSymbolRiddle::routes);
    t.Method("Select", &SortSymbolRiddle::Select);
}

}  // namespace game
