#include "game/services/Route.h"

#include "engine/core/Transform.h"
#include "engine/reflect/TypeBuilder.h"

namespace game {

void Route::Describe(engine::TypeBuilder<Route>& t) {
    t.Base<engine::Component>();
    t.Field("points", &Route::points);
}

}  // namespace game
