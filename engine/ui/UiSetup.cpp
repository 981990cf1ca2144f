/*
 * Enters the UI's types into a registry and connects the UI module to the modules already in a
 * world. Registration and installation are separate calls that share no state here. Installation
 * looks up the render, physics and input modules once and skips those it does not find, so a
 * module added later is not connected. The callbacks it hands out keep plain pointers to the world
 * or the UI module, which must stay alive as long as the callbacks can run.
 */
#include "engine/ui/UiSetup.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/core/World.h"
#include "engine/input/InputModule.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/reflect/Registry.h"
#include "engine/render/LabelPainter.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Font.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/PlaceholderLabel.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiModule.h"
#include "engine/ui/UiRaycaster.h"

namespace engine {

// Gives types and enum values the names they go by in the registry. The strings are written by
// hand next to the C++ names, so a renamed class or enumerator needs its string changed too, and a
// new enumerator has no name until a pair is added.
void RegisterUiTypes(Registry& r) {
    r.Add<RectTransform>("RectTransform");
    r.Enum<CanvasRenderMode>("CanvasRenderMode", {{"ScreenSpaceOverlay", CanvasRenderMode::ScreenSpaceOverlay},
                                                  {"ScreenSpaceCamera", CanvasRenderMode::ScreenSpaceCamera}});
    r.Enum<CanvasScaleMode>("CanvasScaleMode", {{"ConstantPixelSize", CanvasScaleMode::ConstantPixelSize},
                                                {"ScaleWithScreenSize", CanvasScaleMode::ScaleWithScreenSize}});
    r.Add<Canvas>("Canvas");
    r.Add<UiRaycaster>("UiRaycaster");
    r.Add<CanvasGroup>("CanvasGroup");
    r.Add<RectMask2D>("RectMask2D");
    // Registered in its own right, beside Image and Text, so the name Graphic can be looked up as
    // well as the concrete elements.
    r.Add<Graphic>("Graphic");
    r.Enum<ImageType>("ImageType", {{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
    r.Enum<FillMethod>("FillMethod", {{"Horizontal", FillMethod::Horizontal},
                                      {"Vertical", FillMethod::Vertical},
                                      {"Radial360", FillMethod::Radial360}});
    r.Add<Image>("Image");
    // Nine names, three rows by three columns, with the row written first: MiddleLeft is the
    // middle row at the left edge.
    r.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", TextAnchor::UpperLeft},
                                      {"UpperCenter", TextAnchor::UpperCenter},
                                      {"UpperRight", TextAnchor::UpperRight},
                                      {"MiddleLeft", TextAnchor::MiddleLeft},
                                      {"MiddleCenter", TextAnchor::MiddleCenter},
                                      {"MiddleRight", TextAnchor::MiddleRight},
                                      {"LowerLeft", TextAnchor::LowerLeft},
                                      {"LowerCenter", TextAnchor::LowerCenter},
                                      {"LowerRight", TextAnchor::LowerRight}});
    r.Add<Font>("Font");
    r.Add<Text>("Text");
    r.Enum<SelectableTransition>("SelectableTransition",
                                 {{"None", SelectableTransition::None}, {"ColorTint", SelectableTransition::ColorTint}});
    // Selectable has no include of its own name above; its declaration arrives through another of
    // the UI headers. The same goes for RectOffset and LayoutGroup further down.
    r.Add<Selectable>("Selectable");
    r.Add<Button>("Button");
    r.Enum<SliderDirection>("SliderDirection", {{"LeftToRight", SliderDirection::LeftToRight},
                                                {"RightToLeft", SliderDirection::RightToLeft},
                                                {"BottomToTop", SliderDirection::BottomToTop},
                                                {"TopToBottom", SliderDirection::TopToBottom}});
    r.Add<Slider>("Slider");
    // Holds the same four names as SliderDirection but is a separate enum, so a direction added to
    // one must be added to the other by hand if both are to offer it.
    r.Enum<ScrollbarDirection>("ScrollbarDirection", {{"LeftToRight", ScrollbarDirection::LeftToRight},
                                                      {"RightToLeft", ScrollbarDirection::RightToLeft},
                                                      {"BottomToTop", ScrollbarDirection::BottomToTop},
                                                      {"TopToBottom", ScrollbarDirection::TopToBottom}});
    r.Add<Scrollbar>("Scrollbar");
    r.Enum<ScrollMovement>("ScrollMovement", {{"Unrestricted", ScrollMovement::Unrestricted},
                                              {"Elastic", ScrollMovement::Elastic},
                                              {"Clamped", ScrollMovement::Clamped}});
    r.Add<ScrollView>("ScrollView");
    r.Add<RectOffset>("RectOffset");
    r.Add<LayoutGroup>("LayoutGroup");
    // UpperLeft and the other three corner names also occur in TextAnchor. The pairs belong to
    // their enum, so the two sets do not mix.
    r.Enum<GridCorner>("GridCorner", {{"UpperLeft", GridCorner::UpperLeft},
                                      {"UpperRight", GridCorner::UpperRight},
                                      {"LowerLeft", GridCorner::LowerLeft},
                                      {"LowerRight", GridCorner::LowerRight}});
    r.Enum<GridAxis>("GridAxis", {{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
    r.Enum<GridConstraint>("GridConstraint", {{"Flexible", GridConstraint::Flexible},
                                              {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                              {"FixedRowCount", GridConstraint::FixedRowCount}});
    r.Add<GridLayout>("GridLayout");
    r.Add<HorizontalLayout>("HorizontalLayout");
    r.Enum<FitMode>("FitMode", {{"Unconstrained", FitMode::Unconstrained},
                                {"MinSize", FitMode::MinSize},
                                {"PreferredSize", FitMode::PreferredSize}});
    r.Add<SizeFitter>("SizeFitter");
    // Nine events have names here. The drag sequence uses BeginDrag, Drag and EndDrag, while Drop
    // is a value of its own.
    r.Enum<EventTriggerType>("EventTriggerType", {{"PointerEnter", EventTriggerType::PointerEnter},
                                                  {"PointerExit", EventTriggerType::PointerExit},
                                                  {"PointerDown", EventTriggerType::PointerDown},
                                                  {"PointerUp", EventTriggerType::PointerUp},
                                                  {"PointerClick", EventTriggerType::PointerClick},
                                                  {"Drag", EventTriggerType::Drag},
                                                  {"Drop", EventTriggerType::Drop},
                                                  {"BeginDrag", EventTriggerType::BeginDrag},
                                                  {"EndDrag", EventTriggerType::EndDrag}});
    // The entry record is registered separately from the EventTrigger component.
    r.Add<EventTriggerEntry>("EventTriggerEntry");
    r.Add<EventTrigger>("EventTrigger");
}

void InstallUi(World& world) {
    // Needs the world's asset database to exist already.
    RegisterFontLoader(world.assets());
    // The callback captures this pointer by value. Capturing the parameter by reference would work
    // through a name that ends with this call. The callback is stored in the same world's local
    // state.
    World* w = &world;
    world.Local<LabelPainter>().paint = [w](Texture& target, const std::string& label, const Color& color) {
        PaintPlaceholderLabel(*w, target, label, color);
    };
    UiModule& ui = world.AddModule<UiModule>(world);
    // Without a render module the UI is still installed and can lay out and answer raycasts, but
    // it is not added as a layer.
    if (auto* render = world.Module<RenderModule>()) render->AddLayer(&ui);
    // Colliders under a canvas live in its pixel space.
    if (auto* physics = world.Module<PhysicsWorld>()) physics->SetCanvasSpaceTest(&UiModule::IsUnderCanvas);
    // Scripted input taps UI elements by name.
    if (auto* input = world.Module<InputModule>()) {
        // A pointer copy for the hook, which outlives the local reference.
        UiModule* uiModule = &ui;
        input->scriptedHooks().uiScreenRect = [uiModule](const GameObject& object) -> std::optional<ScreenRect> {
            // Scripted input may ask before the frame's layout has run, so the layout is brought
            // up to date before the rectangle is read.
            uiModule->EnsureLayout();
            Rect r;
            // An object that is not a UI element gives an empty result, which the caller can tell
            // apart from a rectangle of zero size.
            if (!uiModule->ScreenRectOf(object, r)) return std::nullopt;
            return ScreenRect{r.min(), r.max()};
        };
    }
}

}  // namespace engine
