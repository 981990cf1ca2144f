#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/services/NotificationAsset.h"
#include "game/services/PopUpIconMode.h"

namespace engine {
class Canvas;
class GameObject;
class World;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The process-wide pop-up service: a message dialog with one button
// (alert) or two (yes/no) on top of the current scene's canvas (the object
// tagged "MainCanvas"), calling the caller's action for the button pressed.
// It creates itself once, from the start-up hook, and takes its templates
// and icons from the resource "NotificationAsset". Without that asset (or
// a template) a dialog is refused with a log line.
//
//   NotificationManager::Instance()->ShowYesNoDialog("...", [] { Yes(); }, [] { No(); });
class NotificationManager : public engine::Component {
public:
    // An answer to a dialog; empty does nothing but close it.
    using Action = std::function<void()>;

    // The current scene's canvas, found at each scene load.
    engine::Ref<engine::Canvas> mainCanvas;
    // The two dialog templates, copied from the asset.
    engine::AssetRef<engine::Prefab> yesNoDialogPrefab;
    engine::AssetRef<engine::Prefab> alertDialogPrefab;
    // The asset; empty when the resource is missing.
    engine::AssetRef<NotificationAsset> notificationAsset;

    // The service of the current world, created on first use when the
    // start-up did not create it (or its object is gone); null only without a world.
    static NotificationManager* Instance();

    // Run once by the world's start-up hook: when the content holds the
    // resource "NotificationAsset", creates the service (so that it hears the
    // first scene load). Worlds without it (tests of other parts) get no
    // extra object; Instance() still makes one on demand, which refuses dialogs.
    static void InitializeOnLoad();

    // Shows a yes/no dialog with `message`; "YesButton" answers with
    // `yesAction`, "NoButton" with `noAction`. With `hasIcon`, the success
    // icon for PopUpIconMode::success and the failure icon otherwise.
    // Returns the dialog, or null when it cannot be shown (logged).
    engine::GameObject* ShowYesNoDialog(const std::string& message, Action yesAction, Action noAction,
                                        bool hasIcon = false, PopUpIconMode icon = PopUpIconMode::noIcon);
    // The same with the alert template; "OkButton" answers with `okAction`.
    engine::GameObject* ShowAlertDialog(const std::string& message, Action okAction, bool hasIcon = false,
                                        PopUpIconMode icon = PopUpIconMode::noIcon);

    // A second service removes its own object; the first listens for scene loads.
    void OnCreated() override;
    void OnDestroy() override;

    static void Describe(engine::TypeBuilder<NotificationManager>& t);

private:
    struct Answer {
        const char* button;
        Action action;
    };
    // The class-wide instance, held per world.
    struct InstanceSlot {
        engine::Ref<NotificationManager> service;
    };

    // Creates the object "NotificationManager" kept across scene loads, with
    // the service on it, and takes the asset and its templates.
    static NotificationManager* Create(engine::World& world);
    engine::GameObject* ShowDialog(const engine::Prefab* dialogTemplate, const char* kind, const std::string& message,
                                   std::vector<Answer> answers, bool hasIcon, PopUpIconMode icon);
    void FindCanvas(bool warnWhenMissing);

    std::uint64_t sceneLoadedToken_ = 0;
};

}  // namespace game
