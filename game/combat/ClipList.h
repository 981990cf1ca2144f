#pragma once

#include <vector>

#include "engine/assets/AssetRef.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

using ClipList = std::vector<engine::AssetRef<engine::AudioClip>>;

// What the sound holders of the chase do for an animation event: stop the
// source, set element `index` of the list and play it. False, with nothing
// played, when the source is missing or the list has no such element.
bool PlayFromList(engine::AudioSource* source, const ClipList& clips, int index);

}  // namespace game
