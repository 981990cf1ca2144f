#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/player/IPlayableCompanion.h"

namespace hero_test {

// The played companion, reduced to what the hero's neighbours ask of her:
// where she was put, her facing, her level ends and whether she stands.
class FakeCompanion : public engine::Component, public game::IPlayableCompanion {
public:
    engine::Transform* placedAt = nullptr;
    bool facingRight = false;
    engine::Transform* leftEnd = nullptr;
    engine::Transform* rightEnd = nullptr;
    bool standing = true;

    void SetPosition(engine::Transform* pos, bool right) override {
        placedAt = pos;
        facingRight = right;
    }
    bool FacesLeft() const override { return !facingRight; }
    void FlipPlayerFace() override { facingRight = !facingRight; }
    void SetPlayerBoundaries(engine::Transform* left, engine::Transform* right) override {
        leftEnd = left;
        rightEnd = right;
    }
    bool IsStanding() const override { return standing; }
};

}  // namespace hero_test
