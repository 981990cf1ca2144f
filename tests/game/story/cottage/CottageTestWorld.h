#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "game/core/GameData.h"
#include "game/narrative/DialogueInteractionController.h"
#include "game/player/CameraController.h"
#include "game/player/InteractionController.h"
#include "game/player/PlayerController.h"
#include "game/story/cottage/CottageBeginCutScene.h"
#include "game/story/cottage/MedicineUsePostAction.h"
#include "tests/support/StoryWorld.h"

// The shipped scene "Cottage" from a new game's state, with the flags a
// test sets before it loads.
namespace cottage_test {

// The scene's step flags.
inline constexpr int kOpeningFlag = 60;
inline constexpr int kMedicineFlag = 27;
inline constexpr int kBoxesReadyFlag = 61;
inline constexpr int kBoxMovedFlag = 62;
inline constexpr int kDoorFlag = 63;
inline constexpr int kCrankFlag = 64;
inline constexpr int kClosetFlag = 65;
inline constexpr int kShrineFlag = 25;

class CottageWorld : public testing_support::StoryWorld {
public:
    explicit CottageWorld(double frameTime = 1.0 / 60.0, const Setup& before = {}) : StoryWorld(frameTime, before) {
        LoadScene("Cottage");
        opening = engine::FindFirst<game::CottageBeginCutScene>();
        hero = engine::FindFirst<game::PlayerController>();
        follow = engine::FindFirst<game::CameraController>();
        camera = follow->cam ? follow->cam.get() : engine::Camera::Main();
    }

    // An object of the scene, active or not, by its path from a root object ("Upper Floor/Banana Box").
    // Throws, failing the test, when there is none.
    static engine::GameObject& Object(const std::string& root, const std::string& child = {}) {
        engine::GameObject* top = engine::GameObject::Find(root);
        engine::Transform* found = top && !child.empty() ? top->transform().Find(child) : nullptr;
        if (!top || (!child.empty() && !found)) throw std::runtime_error("no object " + root + "/" + child);
        return child.empty() ? *top : found->gameObject();
    }
    static game::InteractionController& Interaction(const std::string& root, const std::string& child) {
        return *Object(root, child).GetComponent<game::InteractionController>();
    }
    game::DialogueInteractionController& Panel(const std::string& name) {
        return *Object("Main Canvas", name).GetComponent<game::DialogueInteractionController>();
    }
    bool Pose(const char* name) { return hero->anim->GetBool(name); }

    // Runs until the opening waits for its tap; false when it never does.
    bool RunOpening(double timeoutSeconds = 120) {
        return RunUntil([this] { return opening->canTouch; }, timeoutSeconds);
    }
    game::CottageBeginCutScene* opening = nullptr;
    game::PlayerController* hero = nullptr;
    game::CameraController* follow = nullptr;
    engine::Camera* camera = nullptr;
};

}  // namespace cottage_test
