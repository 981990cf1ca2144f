// The lookups the engine makes every frame (the main camera, the audio
// listener, the root canvases) come from per-world indices of their types
// instead of a walk of the scene: through any mix of changes they pick the
// same components, in the same order, as the walk does.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Component.h"
#include "engine/core/ComponentIndex.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lookup.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiModule.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using testing_support::TestWorld;

namespace {

// The walks the lookups were defined by.
Camera* MainCameraByWalk() {
    for (Camera* c : FindAll<Camera>())
        if (c->enabled() && c->gameObject().CompareTag("MainCamera")) return c;
    return nullptr;
}

AudioListener* ListenerByWalk() {
    AudioListener* first = nullptr;
    for (AudioListener* l : FindAll<AudioListener>()) {
        if (!l->enabled()) continue;
        if (l->gameObject().CompareTag("MainCamera")) return l;
        if (!first) first = l;
    }
    return first;
}

std::vector<Canvas*> RootCanvasesByWalk() {
    std::vector<Canvas*> out;
    for (Canvas* c : FindAll<Canvas>())
        if (c->enabled() && c->isRootCanvas()) out.push_back(c);
    return out;
}

Component* AddOneOf(GameObject& o, std::size_t kind) {
    switch (kind % 3) {
        case 0: return o.AddComponent<Camera>();
        case 1: return o.AddComponent<AudioListener>();
        default: return o.AddComponent<Canvas>();
    }
}

TEST(IndexedLookups, ChooseWhatTheWalkOfTheSceneChoosesThroughEveryKindOfChange) {
    TestWorld::Options options;
    options.withGame = false;
    TestWorld world(options);
    UiModule* ui = world->Module<UiModule>();
    ASSERT_NE(ui, nullptr);
    std::mt19937 random(26);
    auto pick = [&](std::size_t n) { return static_cast<std::size_t>(random() % n); };

    for (int i = 0; i < 6; ++i) {
        GameObject* o = GameObject::Create("start" + std::to_string(i));
        if (i % 2 == 0) o->tag = "MainCamera";
        AddOneOf(*o, static_cast<std::size_t>(i));
    }
    for (int step = 0; step < 3000; ++step) {
        // The walk's own FrameOrder call must not be what brings the indices
        // up to date: between checks, several changes pile up unseen.
        world->FrameOrder();
        const std::vector<GameObject*> objects = world->ObjectOrder();
        GameObject& some = *objects[pick(objects.size())];
        GameObject& other = *objects[pick(objects.size())];
        switch (pick(16)) {
            case 0:
            case 1: {
                GameObject* o = GameObject::Create("made");
                if (pick(2)) o->tag = "MainCamera";
                AddOneOf(*o, pick(3));
                break;
            }
            case 2: {
                GameObject* child = GameObject::Create("child");
                AddOneOf(*child, pick(3));
                child->transform().SetParent(&some.transform());
                break;
            }
            case 3:
                if (objects.size() > 6) Destroy(&some);
                break;
            case 4:
                if (some.components().size() > 1) Destroy(some.components()[1 + pick(some.components().size() - 1)]);
                break;
            case 5: AddOneOf(some, pick(3)); break;
            case 6: some.transform().SetParent(pick(4) == 0 ? nullptr : &other.transform()); break;
            case 7: some.transform().SetSiblingIndex(static_cast<int>(pick(3))); break;
            case 8:
            case 9: some.SetActive(!some.activeSelf()); break;
            case 10:
            case 11:
                if (some.components().size() > 1) {
                    Component* c = some.components()[1 + pick(some.components().size() - 1)];
                    c->SetEnabled(!c->enabled());
                }
                break;
            case 12: some.tag = some.CompareTag("MainCamera") ? "Untagged" : "MainCamera"; break;
            case 13: KeepAcrossLoads(some); break;
            case 14:
                if (pick(8) == 0) world->AddScene("more", -1);
                break;
            default: world.Step(); break;
        }
        if (pick(3) != 0) continue;
        // The lookups first, then the walks, so that the lookups bring their
        // indices up to date themselves.
        Camera* main = Camera::Main();
        AudioListener* listener = AudioListener::Current();
        const std::vector<Canvas*> canvases = ui->RootCanvases();
        const std::vector<Camera*> cameras = FindAllIndexed<Camera>();
        ASSERT_EQ(main, MainCameraByWalk()) << "step " << step;
        ASSERT_EQ(listener, ListenerByWalk()) << "step " << step;
        ASSERT_EQ(canvases, RootCanvasesByWalk()) << "step " << step;
        ASSERT_EQ(cameras, FindAll<Camera>()) << "step " << step;
    }
    // An unloaded scene takes its cameras, listeners and canvases along.
    world->UnloadScenes();
    EXPECT_EQ(Camera::Main(), MainCameraByWalk());
    EXPECT_EQ(AudioListener::Current(), ListenerByWalk());
    EXPECT_EQ(ui->RootCanvases(), RootCanvasesByWalk());
}

}  // namespace
