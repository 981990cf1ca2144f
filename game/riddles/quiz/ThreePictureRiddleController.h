#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/task/RoutineHandle.h"

namespace engine {
class Animator;
class Image;
class Routine;
class Sprite;
class SpriteRenderer;
class Text;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

class PostInteractionEventBase;

// The torture room's timed quiz: six sets of three pictures, two alike and
// one different; the player taps the different one before the set's
// countdown ends. Six right answers win; a third wrong answer or a
// countdown run out kills, through the room's story script.
class ThreePictureRiddleController : public engine::Component {
public:
    struct PictureSet {
        // Shown twice.
        engine::AssetRef<engine::Sprite> correct;
        // Shown once: the picture to tap.
        engine::AssetRef<engine::Sprite> wrong;
        static void Describe(engine::TypeBuilder<PictureSet>& t);
    };

    static constexpr int kSets = 6;
    static constexpr int kPictures = 3;
    // Wrong answers the quiz forgives.
    static constexpr std::size_t kWrongAllowed = 2;

    std::vector<PictureSet> pictureSet;
    std::vector<PictureSet> currentOrder = std::vector<PictureSet>(kSets);
    std::vector<int> order = {0, 1, 2, 3, 4, 5};
    engine::Ref<engine::Image> leftPicture;
    engine::Ref<engine::Image> middlePicture;
    engine::Ref<engine::Image> rightPicture;
    engine::Ref<engine::SpriteRenderer> left;
    engine::Ref<engine::SpriteRenderer> middle;
    engine::Ref<engine::SpriteRenderer> right;
    float timeToAnswerEachSet = 5;
    float timeBetweenPictureSwitch = 1;
    // Read by the torture room's script only.
    float spikesInterval = 1;
    int numberOfCorrectAnswers = 0;
    std::vector<PictureSet> wrongAnswers;
    float countDownTimer = 0;
    engine::Ref<engine::Text> countDownTimerText;
    bool hasFinished = false;
    bool hasLost = false;
    engine::Ref<PostInteractionEventBase> postAction;
    int currentIndex = 0;
    int currentWrongAnswerIndex = 0;
    int currentIndexInWrong = -1;
    engine::RoutineHandle countDown;
    engine::Ref<engine::Animator> anim;
    bool isCounting = false;
    float audioTimer = 0;

    // 0 left, 1 middle, 2 right.
    void Select(int position);
    // In-place Fisher-Yates shuffle, from the world's seeded generator.
    static void Shuffle(std::vector<int>& values);

    void OnEnable() override;
    void OnFrame() override;

    static void Describe(engine::TypeBuilder<ThreePictureRiddleController>& t);

private:
    // Whether the sets and the order can make a quiz; logs once when not.
    bool Playable();
    // The set now shown.
    const PictureSet& Shown() const;
    void ShowSet(const PictureSet& set);
    void SetRenderersActive(bool active);
    engine::Routine CountDown();
    engine::Routine PrepareNextSet(bool secondPass);
    void SetNextSet(bool secondPass);
    void Lose();
    void PlayClip();
};

}  // namespace game
