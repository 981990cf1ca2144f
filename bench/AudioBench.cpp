// Mixing 32 playing sources into 10 ms of 48 kHz stereo: half mono, half
// stereo, all resampled from 44.1 kHz at varied pitches, half positional
// against a listener, all looping.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/assets/AssetDatabase.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/AudioSetup.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/reflect/Registry.h"

using namespace engine;

namespace {

// Makes a two-second sine clip: 44100 * 2 = 88200 samples in mono, 176400 in stereo.
AudioClip* MakeClip(World& world, const std::string& path, int channels) {
    const int rate = 44100;
    std::vector<float> samples(static_cast<std::size_t>(rate * 2 * channels));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.01f * static_cast<float>(channels));
    return static_cast<AudioClip*>(world.assets().Adopt(path, AudioClip::FromSamples(std::move(samples), channels, rate)));
}

void BM_AudioMix(benchmark::State& state) {
    Log::SetLevel(LogLevel::Warning);
    World world;
    RegisterAudioTypes(world.registry());
    InstallAudio(world, true);
    AudioModule& audio = *world.Module<AudioModule>();
    GameObject* ear = world.CreateGameObject("Main Camera");
    ear->tag = "MainCamera";
    ear->AddComponent<AudioListener>();
    AudioClip* mono = MakeClip(world, "mono", 1);
    AudioClip* stereo = MakeClip(world, "stereo", 2);
    for (int i = 0; i < 32; ++i) {
        GameObject* o = world.CreateGameObject("source" + std::to_string(i));
        // Spreads the sources from x = -16 to 15, on both sides of the origin.
        o->transform().SetPosition({static_cast<float>(i - 16), 0, 0});
        auto* s = o->AddComponent<AudioSource>();
        s->clip = i % 2 ? stereo : mono;
        // Without looping, a two-second clip at pitch 1 would end after about 200 mixes of 10 ms,
        // and later iterations would measure silence.
        s->loop = true;
        s->volume = 0.5f;
        // Runs from 0.8 to 1.1875, a different pitch for each source.
        s->pitch = 0.8f + 0.4f * static_cast<float>(i) / 32.0f;
        // Tests i % 4 where the clip tests i % 2, so mono and stereo each come positional and not,
        // 8 sources of each kind.
        s->spatialBlend = i % 4 < 2 ? 1.0f : 0.0f;
        s->Play();
    }
    const int frames = 480;  // 10 ms at 48 kHz
    // Two floats per frame, one for each output channel.
    std::vector<float> out(frames * 2);
    for (auto _ : state) {
        audio.Mix(out.data(), frames);
        // Together with ClobberMemory, makes the compiler treat the mixed samples as read, so it
        // can't drop the writes.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    Log::SetLevel(LogLevel::Info);
}
BENCHMARK(BM_AudioMix)->Unit(benchmark::kMicrosecond);

}  // namespace
