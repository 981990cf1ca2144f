/*
 * Steps a marker over a layout grid and judges the cells it touches by their object names.
 * OnCreated turns the path numbers into names once, so later changes to paths do not reach
 * pathways. Move only shifts the marker; the verdict comes from OnTriggerEnter and goes to the
 * log.
 */
#include "game/riddles/prototypes/GPSMoveController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/riddles/frame/RiddleChecks.h"

namespace game {

// Both the path and the winning cell get their names here, so the two are compared in the same
// form.
std::string GPSMoveController::CellName(std::int32_t number) {
    return number == 0 ? std::string("Image") : "Image (" + std::to_string(number) + ")";
}

void GPSMoveController::OnCreated() {
    if (RiddleChecks::Linked(layout, *this, "layout")) {
        // Centres the rows vertically in the layout.
        const auto* rect = dynamic_cast<const engine::RectTransform*>(&layout->transform());
        const float height = rect ? rect->rect().height : 0.0f;
        // colCount counts the cells stacked vertically here: a height of 500 with 5 cells of 80
        // leaves 100, so 50 on top. The cast drops any fraction.
        layout->padding.top = static_cast<int>((height - layout->cellSize.y * static_cast<float>(colCount)) * 0.5f);
    }
    // pathways is a registered field and may already hold entries.
    pathways.clear();
    for (std::int32_t p : paths) pathways.push_back(CellName(p));
}

void GPSMoveController::Move(std::string dir) {
    // Without a layout the step is zero and the marker stays put.
    const engine::Vector2 cell = layout ? layout->cellSize : engine::Vector2{0, 0};
    engine::Vector3 step;
    if (dir == "N") step = {0, cell.y, 0};
    else if (dir == "E") step = {cell.x, 0, 0};
    else if (dir == "S") step = {0, -cell.y, 0};
    else if (dir == "W") step = {-cell.x, 0, 0};
    else {
        RiddleChecks::WarnOnce(*this, "Move takes N, E, S or W, not \"" + dir + "\"");
        return;
    }
    transform().SetLocalPosition(transform().localPosition() + step);
}

void GPSMoveController::OnTriggerEnter(engine::Collider& other) {
    const std::string& name = other.gameObject().name;
    if (std::find(pathways.begin(), pathways.end(), name) == pathways.end()) {
        engine::Log::Info("lose");
        return;
    }
    engine::Log::Info("ok");
    // Reached only by cells on the path, so winIndex must also be in paths; the winning cell logs
    // "ok" and then "win".
    if (name == CellName(winIndex)) engine::Log::Info("win");
}

void GPSMoveController::Describe(engine::TypeBuilder<GPSMoveController>& t) {
    t.Base<engine::Component>();
    t.Field("paths", &GPSMoveController::paths);
    t.Field("pathways", &GPSMoveController::pathways);
    t.Field("winIndex", &GPSMoveController::winIndex);
    t.Field("layout", &GPSMoveController::layout);
    t.Field("colCount", &GPSMoveController::colCount);
    t.Method("Move", &GPSMoveController::Move);
}

}  // namespace game
