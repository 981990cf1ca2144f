#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Image;
class Sprite;
class Transform;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class CameraController;
class KnightRiddleController;
class PlayerController;

// The screen of one knight: its buttons change the knight's pose with a
// sound; while it is shown the follow camera holds at the knight and the
// hero stands aside, facing it.
class KnightRiddleUI : public engine::Component {
public:
    engine::Ref<engine::Transform> cameraPosition;
    engine::Ref<KnightRiddleController> controller;
    // One sprite per item.
    std::vector<engine::AssetRef<engine::Sprite>> itemSprites;
    engine::Ref<engine::Image> leftItem;
    engine::Ref<engine::Image> rightItem;
    engine::Ref<engine::AudioSource> changeItemSFX;
    engine::Ref<engine::AudioSource> rotateSFX;
    engine::Ref<CameraController> cameraController;
    engine::Ref<PlayerController> playerController;

    // The hero stands this far beside the camera point.
    static constexpr float kHeroOffset = 2.0f;

    void ChangeHead();
    void ChangeHeadOrientation();
    void ChangeItem(bool isRightHand);
    void ChangeHandOrientation(bool isRightHand);
    void ChangeDayNight();
    void Close();

    void OnEnable() override;

    static void Describe(engine::TypeBuilder<KnightRiddleUI>& t);

private:
    void FindParts();
    KnightRiddleController* Knight();
};

}  // namespace game
