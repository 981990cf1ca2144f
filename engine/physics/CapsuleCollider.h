#pragma once

#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleDirection { Vertical = 0, Horizontal = 1 };

// A capsule filling `size` around `offset`: round ends along `direction`
// (their diameter is the other side of the size), a box between them. It is
// a box and two circles inside, and reports as one collider.
class CapsuleCollider : public Collider {
public:
    // Width and height in the object's units; both above 0.
    Vector2 size{0.5f, 1};
    CapsuleDirection direction = CapsuleDirection::Vertical;

    void BuildPieces(Vector2 scale, std::vector<ShapePiece>& out) const override;
    void AppendShapeNumbers(std::vector<float>& out) const override;
    static std::string SizeProblem(Vector2 size);

    static void Describe(TypeBuilder<CapsuleCollider>& t);
};

}  // namespace engine
