#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// One knight statue: what each hand holds and how it is turned, which head
// it wears and whether that head is mirrored, sun or moon; the pose is
// summed up in `code`, which the knights' script compares with its answers.
class KnightRiddleController : public engine::Component {
public:
    // Head index 4 is entry 0, head index 5 entry 1; each has a sprite
    // renderer whose mirroring is part of the pose.
    std::vector<engine::Ref<engine::GameObject>> heads;
    // One object per orientation variant; child i of each is item i.
    std::vector<engine::Ref<engine::GameObject>> leftHands;
    std::vector<engine::Ref<engine::GameObject>> rightHands;
    std::vector<engine::Ref<engine::GameObject>> moonSun;
    int currentHandIndexR = 0;
    int currentHandIndexL = 0;
    int moonSunIndex = 0;
    int headIndex = 4;
    // The item being placed and where; -1 when none.
    int itemIndex = -1;
    int placeIndex = -1;
    // Presses of the two item buttons.
    int counter = 0;
    int counter2 = 0;
    int leftHandItemIndex = 0;
    int rightHandItemIndex = 0;
    std::string code;

    static constexpr int kItems = 4;

    void SelectItem(int item);
    // 0 the head, 1 the left hand, 2 the right hand.
    void SelectPlace(int place);
    void ChangeItemInHand(bool isRightHand);
    // 1 turns the right hand, 0 the left.
    void ChangeOrientation(int handIndex);
    void ChangeOrientation(bool isRightHand);
    void ChangeHead();
    void ChangeHeadOrientation();
    void ChangeDayNight();
    // Sets a whole pose at once.
    void Solve(int leftItem, int rightItem, int leftOrientation, int rightOrientation, int head, bool headMirrored,
               int sunMoon);
    int GetCurrentItemIndex(bool isRightHand) const;
    // Whether head `index` (4 or 5) is mirrored.
    bool HeadMirrored(int index) const;

    void OnFrame() override;

    static void Describe(engine::TypeBuilder<KnightRiddleController>& t);

private:
    void PlaceInHand(std::vector<engine::Ref<engine::GameObject>>& hand, int current, int item);
    void ShowVariant(std::vector<engine::Ref<engine::GameObject>>& hand, int current);
    void ShowHead(int index);
    void SetHeadMirrored(int index, bool mirrored);
    void RebuildCode();
};

}  // namespace game
