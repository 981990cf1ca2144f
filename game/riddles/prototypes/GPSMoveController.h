#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
class GridLayout;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The grid-walk prototype: a marker moved cell by cell over a grid; every
// cell it enters is checked against the path ("ok" or "lose"), and the
// target cell writes "win".
class GPSMoveController : public engine::Component {
public:
    // Cell numbers of the path: 0 names the cell "Image", n the cell "Image (n)".
    std::vector<std::int32_t> paths;
    std::vector<std::string> pathways;
    std::int32_t winIndex = 0;
    engine::Ref<engine::GridLayout> layout;
    std::int32_t colCount = 0;

    // "N", "E", "S" or "W".
    void Move(std::string dir);
    // The object name of cell `number`.
    static std::string CellName(std::int32_t number);

    void OnCreated() override;
    void OnTriggerEnter(engine::Collider& other) override;

    static void Describe(engine::TypeBuilder<GPSMoveController>& t);
};

}  // namespace game
