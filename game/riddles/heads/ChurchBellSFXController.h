#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
class Routine;
template <class T> class TypeBuilder;
}  // namespace engine

namespace game {

// The church bell, created from its template when the heads are solved or
// placed: rings four times, then hides; two seconds in, it hands the game
// back (modal state off, HUD shown).
class ChurchBellSFXController : public engine::Component {
public:
    engine::Ref<engine::AudioSource> churchBellSFX;

    static constexpr int kRings = 4;

    void PlaySound();

    static void Describe(engine::TypeBuilder<ChurchBellSFXController>& t);

private:
    engine::Routine Ring();
    engine::Routine HandBack();
};

}  // namespace game
