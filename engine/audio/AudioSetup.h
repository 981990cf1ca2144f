#pragma once

namespace engine {

class Registry;
class World;

// Registers AudioClip, AudioMixer, AudioMixerGroup, AudioSource and AudioListener.
void RegisterAudioTypes(Registry& registry);

// Adds the audio module to the world: the `.ogg`, `.wav` and `.mixer.json`
// loaders, every mixer under the content folder loaded up front (so that
// links to their groups resolve from any file), and the device: the null
// device when `headless`, else the sound card, falling back to the null
// device with one log line when there is none.
void InstallAudio(World& world, bool headless);

}  // namespace engine
