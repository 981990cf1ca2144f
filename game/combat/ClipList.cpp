/*
 * Switches an audio source to one clip of a list; the stop comes before the index check, so a bad
 * index still silences it.
 */
#include "game/combat/ClipList.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

namespace game {

bool PlayFromList(engine::AudioSource* source, const ClipList& clips, int index) {
    if (!source) return false;
    source->Stop();
    if (index < 0 || index >= static_cast<int>(clips.size())) return false;
    source->clip = clips[static_cast<std::size_t>(index)];
    source->Play();
    return true;
}

}  // namespace game
