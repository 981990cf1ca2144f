#pragma once

namespace engine {

class World;
class Scene;

// A subsystem plugged into the frame loop (input, physics, animation, audio,
// rendering, UI events). The world calls each phase on every module in the
// order the modules were added; the standard order is the module table of
// engine/setup/EngineSetup.cpp.
class WorldModule {
public:
    virtual ~WorldModule() = default;

    // Step 1: read devices or scripted input into the input state.
    virtual void OnInput(World&) {}
    // Step 3: pointer and UI events of this frame.
    virtual void OnPointerEvents(World&) {}
    // Step 5, once per fixed step, after components' OnFixedStep: the
    // physics sync, step and contact callbacks.
    virtual void OnFixedStep(World&) {}
    // Step 8: animators, IK and timelines.
    virtual void OnAnimate(World&) {}
    // Step 10: drawing.
    virtual void OnRender(World&) {}
    // After step 12, the last call of a frame. No standard module uses it
    // (audio advances its play heads in OnInput, at the start of a frame).
    virtual void OnFrameEnd(World&) {}
    // Before the objects of a scene are unloaded (their components still exist).
    virtual void OnSceneUnloading(World&, Scene&) {}
    // After a scene has loaded and sceneLoaded was raised.
    virtual void OnSceneLoaded(World&, Scene&) {}
    // When the world ends normally (quit, end of a timed run, window closed).
    virtual void OnShutdown(World&) {}
};

}  // namespace engine
