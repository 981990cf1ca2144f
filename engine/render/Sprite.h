#pragma once

#include <memory>
#include <string>

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

class AssetDatabase;
template <class T> class TypeBuilder;

// An image as renderers and UI images show it: its pixels, the pivot it
// turns and stands on, and how many pixels make one world unit. Loaded
// from `x.png` (with optional `x.sprite.json` beside it) or made from a
// `x.sprite.json` that names a placeholder colour instead of an image.
class Sprite : public Asset {
public:
    // The pixels; shared by copies of the sprite.
    std::shared_ptr<Texture> texture;
    // The point the sprite is placed by, as a fraction of its size from the
    // bottom left ((0.5, 0.5) is the centre).
    Vector2 pivot{0.5f, 0.5f};
    // Image pixels per world unit (> 0).
    float pixelsPerUnit = 100;
    // Placeholder art: a plain shape of `placeholderColor`, with `label` written on it.
    bool isPlaceholder = false;
    Color placeholderColor = Color::white();
    std::string label;

    // Size in image pixels.
    Vector2 pixelSize() const;
    // Size in world units at scale 1.
    Vector2 worldSize() const;

    static void Describe(TypeBuilder<Sprite>& t);
};

// Adds the loaders for `.sprite.json` and `.png` sprite files.
void RegisterSpriteLoaders(AssetDatabase& assets);

}  // namespace engine
