#pragma once

#include "engine/physics/Collider.h"

namespace engine {

// A circle around `offset`. Under an uneven scale the larger axis scales the radius.
class CircleCollider : public Collider {
public:
    // In the object's units; above 0.
    float radius = 0.5f;

    void BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const override;
    void AppendShapeNumbers(std::vector<float>& out) const override;
    static std::string RadiusProblem(float radius);

    static void Describe(TypeBuilder<CircleCollider>& t);
};

}  // namespace engine
