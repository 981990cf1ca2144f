#pragma once

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace game {

class PlayAsNPCController;
class PlayerController;

// Whom Rovad kills or grabs: the hero or the played companion behind his
// target's transform. Facing is read where each keeps it (the hero's
// IsRightFace, the companion's face), since the hero's flipped scale is on
// his body, not on the object Rovad follows; any other target faces by its
// own x scale.
class RovadVictim {
public:
    explicit RovadVictim(engine::Transform& body);

    PlayerController* hero() const { return hero_; }
    // The played companion; null for the hero or a plain object.
    PlayAsNPCController* companion() const { return companion_; }
    engine::Transform& transform() const { return body_; }

    bool FacesRight() const;
    // The hero's animator, else the first one on the target or under it.
    engine::Animator* Animator() const;
    // FlipPlayerFace of the hero, else of the companion.
    void FlipFace() const;

private:
    engine::Transform& body_;
    PlayerController* hero_ = nullptr;
    PlayAsNPCController* companion_ = nullptr;
};

}  // namespace game
