#pragma once

#include "engine/assets/AssetRef.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType {
    // The whole sprite stretched over the rectangle.
    Simple = 0,
    // Only the part given by the fill amount.
    Filled = 1,
};

enum class FillMethod {
    Horizontal = 0,
    Vertical = 1,
    // A sweep around the centre.
    Radial360 = 2,
};

// A UI image: a sprite (or a plain rectangle of its colour) over the
// element's rectangle, simple or filled.
class Image : public Graphic {
public:
    // Empty draws a plain rectangle of the colour.
    AssetRef<Sprite> sprite;
    // Simple shows the whole sprite, Filled the part `fillAmount` gives.
    ImageType type = ImageType::Simple;
    // How a filled image grows (Filled).
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where a fill starts: horizontal 0 left, 1 right; vertical 0 bottom,
    // 1 top; radial 0 bottom, 1 left, 2 top, 3 right (clockwise quarter turns).
    int fillOrigin = 0;
    // 0..1 of the image shown (Filled).
    float fillAmount = 1;
    // Direction of a radial sweep.
    bool fillClockwise = true;
    // Keeps the sprite's aspect, centred in the rectangle.
    bool preserveAspect = false;

    void Draw(UiDrawContext& context) override;
    static void Describe(TypeBuilder<Image>& t);
};

}  // namespace engine
