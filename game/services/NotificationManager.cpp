/*
 * Keeps one pop-up service per world and turns each request into a dialog instance. Instance and
 * InitializeOnLoad both lead to Create, where OnCreated claims the world's slot and starts
 * listening for scene loads before the asset is attached. The two public show methods hand a
 * template and a list of button answers to ShowDialog, which fills in the text and icon and wires
 * the buttons. A press destroys the dialog and then runs the caller's action.
 */
#include "game/services/NotificationManager.h"

#include <memory>

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/SceneSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

namespace {
constexpr const char* kCanvasTag = "MainCanvas";
constexpr const char* kAssetResource = "resources/NotificationAsset";

// The component of type T on the direct child `name` of `parent`; null when absent.
template <class T> T* ChildComponent(engine::Transform* parent, const char* name) {
    // A null parent gives null, so a caller can pass on the result of a failed lookup, as
    // ShowDialog does with its indicator.
    engine::Transform* child = parent ? parent->Find(name) : nullptr;
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}
}  // namespace

NotificationManager* NotificationManager::Instance() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    // The reference is empty once the service's object is gone, and the call then goes on to make
    // a new one.
    if (NotificationManager* service = world->Local<InstanceSlot>().service.get()) return service;
    return Create(*world);
}

void NotificationManager::InitializeOnLoad() {
    engine::World* world = engine::World::Current();
    if (!world || world->Local<InstanceSlot>().service) return;
    // Only tests that the resource is there; Create loads it for itself.
    if (!world->assets().TryLoad(kAssetResource)) {
        engine::Log::Debug("NotificationManager: no resource \"NotificationAsset\"; made on first use");
        return;
    }
    Create(*world);
}

NotificationManager* NotificationManager::Create(engine::World& world) {
    engine::GameObject* object = engine::GameObject::Create("NotificationManager");
    // OnCreated runs inside AddComponent and finds no instance yet: this one becomes it.
    auto* service = object->AddComponent<NotificationManager>();
    engine::KeepAcrossLoads(*object);
    engine::Asset* loaded = world.assets().TryLoad(kAssetResource);
    // Null for a missing resource and for one of another type; the warning below tells the two
    // apart by whether anything was loaded.
    service->notificationAsset = dynamic_cast<NotificationAsset*>(loaded);
    if (NotificationAsset* asset = service->notificationAsset.get()) {
        // ShowDialog checks these copies, not the asset, to decide whether a dialog can be shown.
        service->yesNoDialogPrefab = asset->yesNoDialogPrefab;
        service->alertDialogPrefab = asset->alertDialogPrefab;
    } else {
        engine::Log::Warning("NotificationManager: no resource \"NotificationAsset\"", loaded ? " of that type" : "",
                             "; dialogs will be refused");
    }
    return service;
}

void NotificationManager::OnCreated() {
    InstanceSlot& slot = engine::World::Current()->Local<InstanceSlot>();
    // A second service leaves before it registers a listener, so its token stays 0 and the slot
    // still names the first.
    if (NotificationManager* first = slot.service.get(); first && first != this) {
        engine::Destroy(gameObject());
        return;
    }
    slot.service = this;
    // The service outlives the scene whose canvas it found, so the canvas is looked up again after
    // each load. The listener's token is kept for its removal in OnDestroy.
    sceneLoadedToken_ = engine::SceneManager::sceneLoaded().AddListener(
        *this, [this](const engine::SceneInfo&) { FindCanvas(true); });
}

void NotificationManager::OnDestroy() {
    // A token of 0 means no listener was registered, as for a duplicate service.
    if (sceneLoadedToken_ != 0) engine::SceneManager::sceneLoaded().RemoveListener(sceneLoadedToken_);
    sceneLoadedToken_ = 0;
}

void NotificationManager::FindCanvas(bool warnWhenMissing) {
    engine::GameObject* holder = engine::GameObject::FindWithTag(kCanvasTag);
    // Assigned even when nothing is found, so the canvas of the previous scene is not kept.
    mainCanvas = holder ? holder->GetComponent<engine::Canvas>() : nullptr;
    if (mainCanvas || !warnWhenMissing) return;
    // Without its asset the service shows nothing, so a scene without a
    // canvas matters only when it has one.
    if (notificationAsset) engine::Log::Warning("NotificationManager: No Canvas found in the scene.");
    else engine::Log::Debug("NotificationManager: No Canvas found in the scene.");
}

engine::GameObject* NotificationManager::ShowYesNoDialog(const std::string& message, Action yesAction,
                                                         Action noAction, bool hasIcon, PopUpIconMode icon) {
    // The kind "yes/no" serves only the log lines; the button names must match the children of the
    // template's body.
    return ShowDialog(yesNoDialogPrefab.get(), "yes/no", message,
                      {{"YesButton", std::move(yesAction)}, {"NoButton", std::move(noAction)}}, hasIcon, icon);
}

engine::GameObject* NotificationManager::ShowAlertDialog(const std::string& message, Action okAction, bool hasIcon,
                                                         PopUpIconMode icon) {
    return ShowDialog(alertDialogPrefab.get(), "alert", message, {{"OkButton", std::move(okAction)}}, hasIcon, icon);
}

engine::GameObject* NotificationManager::ShowDialog(const engine::Prefab* dialogTemplate, const char* kind,
                                                    const std::string& message, std::vector<Answer> answers,
                                                    bool hasIcon, PopUpIconMode icon) {
    if (!dialogTemplate) {
        engine::Log::Warning("NotificationManager: no ", kind, " dialog template; \"", message, "\" is not shown");
        return nullptr;
    }
    // Covers a service made after the scene was loaded, which did not hear that load. No warning
    // is asked for, since the dialog is still created, without a parent.
    if (!mainCanvas) FindCanvas(false);
    engine::Canvas* canvas = mainCanvas.get();
    engine::GameObject* dialog = engine::Instantiate(*dialogTemplate, canvas ? &canvas->transform() : nullptr);
    if (!dialog) return nullptr;
    // Later siblings are drawn over earlier ones, so the newest dialog lies on top of the canvas's
    // other content.
    dialog->transform().SetAsLastSibling();

    // The message and the buttons are looked for directly under this child, while the indicator is
    // looked for under the dialog itself.
    engine::Transform* body = dialog->transform().GetChild(0);
    if (auto* text = ChildComponent<engine::Text>(body, "MessageText")) text->SetText(message);
    else engine::Log::Warning("NotificationManager: the ", kind, " dialog has no \"MessageText\"");

    if (hasIcon) {
        engine::Transform* indicator = dialog->transform().Find("Indicator");
        if (auto* image = ChildComponent<engine::Image>(indicator, "Icon")) {
            const NotificationAsset* asset = notificationAsset.get();
            // Without the asset the image keeps the template's own sprite.
            if (asset) image->sprite = icon == PopUpIconMode::success ? asset->successSprite : asset->failureSprite;
        }
        // Shown even when it has no "Icon" image; only a missing indicator is logged.
        if (indicator) indicator->gameObject().SetActive(true);
        else engine::Log::Warning("NotificationManager: the ", kind, " dialog has no \"Indicator\"");
    }

    // Each dialog answers with its own actions, once: a second dialog opened
    // before the first is answered does not take over the first's buttons.
    auto answered = std::make_shared<bool>(false);
    // A reference and not a bare pointer: the dialog may already be gone when a button answers,
    // and this then reads as null.
    const engine::Ref<engine::GameObject> self = dialog;
    for (Answer& answer : answers) {
        auto* button = ChildComponent<engine::Button>(body, answer.button);
        if (!button) {
            // A missing button is logged and skipped, so the remaining ones still get their
            // listeners.
            engine::Log::Warning("NotificationManager: the ", kind, " dialog has no \"", answer.button, "\"");
            continue;
        }
        // The dialog's buttons share one answered flag, so pressing Yes and then No before the
        // dialog is gone runs only the yes action. Each action can be moved, as the answers were
        // passed by value and each is used once.
        button->onClick.AddListener(*dialog, [answered, self, action = std::move(answer.action)] {
            if (*answered) return;
            *answered = true;
            // Closed first, so a failing action still closes its dialog.
            if (engine::GameObject* d = self.get()) engine::Destroy(d);
            // Calling an empty std::function would throw, and an empty action is allowed here.
            if (action) action();
        });
    }
    return dialog;
}

void NotificationManager::Describe(engine::TypeBuilder<NotificationManager>& t) {
    t.Base<engine::Component>();
    // The listener token is not registered, as it has meaning only for the listener of the running
    // service.
    t.Field("mainCanvas", &NotificationManager::mainCanvas);
    t.Field("yesNoDialogPrefab", &NotificationManager::yesNoDialogPrefab);
    t.Field("alertDialogPrefab", &NotificationManager::alertDialogPrefab);
    t.Field("notificationAsset", &NotificationManager::notificationAsset);
}

}  // namespace game
