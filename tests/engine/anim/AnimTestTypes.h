#pragma once

// Small recording types shared by the animation tests.
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateHook.h"
#include "engine/assets/Asset.h"
#include "engine/assets/AssetRef.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/reflect/Registry.h"
#include "engine/reflect/TypeBuilder.h"

namespace anim_test {

// What the recording types saw, as "<frame> <what>"; owned by each test.
inline std::vector<std::string>* g_log = nullptr;

inline void Note(const std::string& what) {
    if (g_log) g_log->push_back(std::to_string(engine::World::Current()->time().frameCount) + " " + what);
}

// Notes the states it is told of as "enter <state>" / "exit <state>";
// with `countEntries`, entries as "enter <state> #<n>" counted by this instance.
class RecordingHook : public engine::StateHook {
public:
    std::string label;  // prefixes the notes when set
    bool countEntries = false;
    int entries = 0;
    void OnStateEnter(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        ++entries;
        Note(label + "enter " + std::string(info.name) + (countEntries ? " #" + std::to_string(entries) : ""));
    }
    void OnStateExit(engine::Animator&, const engine::AnimatorStateInfo& info, int) override {
        Note(label + "exit " + std::string(info.name));
    }
    static void Describe(engine::TypeBuilder<RecordingHook>& t) {
        t.Base<engine::StateHook>();
        t.Field("label", &RecordingHook::label);
        t.Field("countEntries", &RecordingHook::countEntries);
    }
};

// A stand-in for an image or sprite asset.
class TestSprite : public engine::Asset {
public:
    std::string label;
    static void Describe(engine::TypeBuilder<TestSprite>& t) {
        t.Base<engine::Asset>();
        t.Field("label", &TestSprite::label);
    }
};

// Fields curves drive, and methods events and signals call.
class Receiver : public engine::Component {
public:
    engine::Color color = engine::Color::white();
    float alpha = 1;
    engine::AssetRef<TestSprite> sprite;
    void Ping() { Note("Ping"); }
    void Say(const std::string& s) { Note("Say " + s); }
    void Count(int n) { Note("Count " + std::to_string(n)); }
    void Amount(float v) { Note("Amount " + std::to_string(v).substr(0, 4)); }
    static void Describe(engine::TypeBuilder<Receiver>& t) {
        t.Base<engine::Component>();
        t.Field("color", &Receiver::color);
        t.Field("alpha", &Receiver::alpha);
        t.Field("sprite", &Receiver::sprite);
        t.Method("Ping", &Receiver::Ping);
        t.Method("Say", &Receiver::Say);
        t.Method("Count", &Receiver::Count);
        t.Method("Amount", &Receiver::Amount);
    }
};

// Notes its lifecycle as "<object> enable|disable|destroy".
class LifeNotes : public engine::Component {
public:
    void OnEnable() override { Note(gameObject().name + " enable"); }
    void OnDisable() override { Note(gameObject().name + " disable"); }
    void OnDestroy() override { Note(gameObject().name + " destroy"); }
};

inline void RegisterTestTypes(engine::World& world) {
    engine::Registry& r = world.registry();
    r.Add<RecordingHook>("RecordingHook");
    r.Add<TestSprite>("TestSprite");
    r.Add<Receiver>("AnimTestReceiver");
}

// Drops the frame number of "<frame> <what>" notes, for tests that check order only.
inline std::vector<std::string> WithoutFrames(const std::vector<std::string>& log) {
    std::vector<std::string> out;
    for (const std::string& l : log) out.push_back(l.substr(l.find(' ') + 1));
    return out;
}

}  // namespace anim_test
