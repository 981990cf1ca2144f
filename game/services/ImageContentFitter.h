#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T> class TypeBuilder;
}

namespace game {

// Makes its image a square of a fraction of its parent's height, when
// created and each time it is enabled.
class ImageContentFitter : public engine::Component {
public:
    // Side of the square / the parent's height.
    float scaler = 0.95f;

    void OnCreated() override;
    void OnEnable() override;

    static void Describe(engine::TypeBuilder<ImageContentFitter>& t);

private:
    void Fit();
};

}  // namespace game
