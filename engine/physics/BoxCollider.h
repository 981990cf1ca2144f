#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A rectangle around `offset`.
class BoxCollider : public Collider {
public:
    // Width and height in the object's units; both above 0.
    Vector2 size{1, 1};

    void BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const override;
    void AppendShapeNumbers(std::vector<float>& out) const override;
    // Why a size makes no box; empty when it does.
    static std::string SizeProblem(Vector2 size);

    static void Describe(TypeBuilder<BoxCollider>& t);
};

}  // namespace engine
