#pragma once

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "game/core/GameData.h"
#include "game/narrative/DialogueInteractionController.h"
#include "tests/support/TestWorld.h"

// The shipped mansion yard and father's room from a new game's state, with
// the flags a test sets before the scene loads.
namespace mansion_test {

// Diroz follows Zedid: the hero's companion spawner reads it.
inline constexpr int kDirozFollowsFlag = 24;
inline constexpr int kArrivalFlag = 105;
inline constexpr int kYardCutsceneFlag = 107;
inline constexpr int kCryFlag = 108;
inline constexpr int kSwordDoorFlag = 109;
inline constexpr int kWheelFlag = 110;
inline constexpr int kGateFlag = 111;
inline constexpr int kClosetFlag = 113;
inline constexpr int kNightmareFlag = 114;
inline constexpr int kSirensFlag = 115;
inline constexpr int kDovodTalkFlag = 116;
inline constexpr int kNoDovodFlag = 117;

class MansionWorld : public testing_support::TestWorld {
public:
    explicit MansionWorld(const std::string& scene, std::initializer_list<int> flags = {},
                          double frameTime = 1.0 / 60.0)
        : TestWorld(ShippedContent(frameTime)) {
        data = game::GameData::GetInstance();
        data->ResetGameData();
        data->steps[kDirozFollowsFlag] = true;
        for (int f : flags) data->steps[static_cast<std::size_t>(f)] = true;
        LoadScene(scene);
    }

    // An object of the loaded scenes, active or not; throws, failing the test, when there is none.
    engine::GameObject& Object(const std::string& name) {
        engine::GameObject* o = FindAnyObject(name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    template <class T> T& On(const std::string& name) {
        T* c = Object(name).GetComponent<T>();
        if (!c) throw std::runtime_error("no such component on " + name);
        return *c;
    }
    bool Shown(const std::string& name) { return Object(name).activeInHierarchy(); }
    bool Flag(int index) const { return data->steps[static_cast<std::size_t>(index)]; }
    std::string State(const std::string& name) {
        return std::string(On<engine::Animator>(name).CurrentState().name);
    }
    // Reads a running dialogue through to its end, a line at a time.
    bool ReadThrough(game::DialogueInteractionController& panel, double timeoutSeconds = 60) {
        return RunUntil(
            [&panel] {
                if (panel.hasDialogueFinished) return true;
                if (panel.gameObject().activeInHierarchy()) panel.OnContinueDialogue();
                return false;
            },
            timeoutSeconds);
    }

    game::GameData* data = nullptr;
};

}  // namespace mansion_test
