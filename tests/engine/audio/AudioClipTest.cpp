/*
 * Checks that WAV bytes decode to float samples, that malformed data is refused with a reason, and
 * that WAV and Ogg files load as clips with the right length and format. The decoder tests work on
 * byte arrays in memory, built from a valid header whose fields are then patched. The clip tests
 * write files into a temporary content folder and load them through a world rooted there. A decode
 * failure that is a returned reason at the lower level becomes an AuthoredDataError naming the
 * file at the upper one.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/WavDecoder.h"
#include "engine/reflect/LoadContext.h"
#include "tests/engine/audio/AudioTestSupport.h"
#include "tests/support/TestWorld.h"

using namespace engine;
using audio_test::TempContent;
using audio_test::WavBytes;
using testing_support::TestWorld;

namespace {

// Takes ints because std::byte has no implicit conversion from numbers or characters; a value must
// fit in 8 bits.
std::vector<std::byte> Bytes(std::initializer_list<int> v) {
    std::vector<std::byte> out;
    for (int b : v) out.push_back(static_cast<std::byte>(b));
    return out;
}

// A WAV with one format chunk and raw data bytes.
std::vector<std::byte> RawWav(int format, int channels, int bits, const std::vector<std::byte>& data) {
    // With no samples this yields just the 44-byte header, so the data appended at the end lands
    // directly after the data chunk's size field.
    auto header = WavBytes({}, channels, 8000, 16);
    // Patch format code, block size and bits of the 16-bit template.
    header[20] = static_cast<std::byte>(format);
    // Bytes per frame across all channels: 16-bit stereo gives 2 × 16 / 8 = 4.
    const int block = channels * bits / 8;
    header[32] = static_cast<std::byte>(block);
    header[34] = static_cast<std::byte>(bits);
    // The size is little-endian and its lower two bytes are written here, so the data must stay
    // under 65536 bytes.
    header[40] = static_cast<std::byte>(data.size() & 0xFF);
    header[41] = static_cast<std::byte>((data.size() >> 8) & 0xFF);
    header.insert(header.end(), data.begin(), data.end());
    return header;
}

TEST(WavDecoderTest, DecodesEverySampleFormatToFloats) {
    struct Case {
        const char* name;
        int format, channels, bits;
        std::vector<std::byte> data;
        std::vector<float> expected;
    };
    // Integer samples are divided by half their range. 8-bit ones are unsigned around 128, so 0xC0
    // gives (192 - 128) / 128 = 0.5. Wider ones are signed and little-endian, so 0x00 0x40 is
    // 16384 / 32768 = 0.5.
    const Case cases[] = {
        {"8-bit", 1, 1, 8, Bytes({0x80, 0xC0, 0x00}), {0.0f, 0.5f, -1.0f}},
        {"16-bit", 1, 1, 16, Bytes({0x00, 0x40, 0x00, 0x80}), {0.5f, -1.0f}},
        {"24-bit", 1, 1, 24, Bytes({0x00, 0x00, 0xC0}), {-0.5f}},
        {"32-bit", 1, 1, 32, Bytes({0x00, 0x00, 0x00, 0x40}), {0.5f}},
        {"float", 3, 1, 32, Bytes({0x00, 0x00, 0x80, 0x3E}), {0.25f}},
        {"float NaN is silenced", 3, 1, 32, Bytes({0x00, 0x00, 0xC0, 0x7F}), {0.0f}},
        {"16-bit stereo", 1, 2, 16, Bytes({0x00, 0x40, 0x00, 0xC0}), {0.5f, -0.5f}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto decoded = DecodeWav(RawWav(c.format, c.channels, c.bits, c.data), error);
        // Ends the test on a refusal, since the lines below dereference the result; the decoder's
        // reason is printed.
        ASSERT_TRUE(decoded) << c.name << ": " << error;
        EXPECT_EQ(decoded->channels, c.channels) << c.name;
        EXPECT_EQ(decoded->frequency, 8000) << c.name;
        EXPECT_EQ(decoded->samples, c.expected) << c.name;
    }
}

TEST(WavDecoderTest, RefusesMalformedFilesWithAReason) {
    auto good = WavBytes({0.1f, 0.2f}, 1, 8000);
    auto truncatedChunk = good;
    truncatedChunk.resize(truncatedChunk.size() - 2);  // data chunk claims more than there is
    auto noData = good;
    // Changes the first letter of the "data" chunk id, so the chunk is still there but no longer
    // recognised.
    noData[36] = std::byte{'x'};
    auto threeChannels = good;
    // Low byte of the channel count in the format chunk.
    threeChannels[22] = std::byte{3};
    auto adpcm = good;
    // Replaces the format code, which is 1 for PCM, with one for compressed samples.
    adpcm[20] = std::byte{2};
    struct Case {
        const char* name;
        std::vector<std::byte> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty", {}, "not a RIFF/WAVE"},
        {"text", Bytes({'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}), "not a RIFF/WAVE"},
        {"truncated", truncatedChunk, "past the end"},
        {"no data chunk", noData, "no data chunk"},
        {"three channels", threeChannels, "channel count"},
        {"compressed", adpcm, "sample format"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DecodeWav(c.bytes, error)) << c.name;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.name << ": " << error;
    }
}

TEST(AudioClipTest, ClipsLoadFromWavAndOggWithTheirLengthKnown) {
    // Declared before the world so that it is destroyed after it, and the folder outlives the
    // world using it.
    TempContent content;
    // Two seconds at 8000 Hz in mono make the 16000 samples expected below.
    content.Write("audio/two-seconds.wav", WavBytes(audio_test::Tone(2.0, 8000), 1, 8000));
    // copy_file creates no directories, so the audio folder must exist by the time it runs.
    std::filesystem::copy_file(TestWorld::FixturesDir() / "audio" / "tone-440hz-half-second.ogg",
                               content.root() / "audio" / "tone.ogg");
    TestWorld::Options options;
    options.content = content.root();
    TestWorld world(options);

    auto* wav = world->assets().Load<AudioClip>("audio/two-seconds");
    EXPECT_FLOAT_EQ(wav->length(), 2.0f);
    EXPECT_EQ(wav->samples(), 16000);
    EXPECT_EQ(wav->frequency(), 8000);
    EXPECT_EQ(wav->name(), "two-seconds");
    EXPECT_EQ(wav->typeName(), "AudioClip");

    auto* ogg = world->assets().Load<AudioClip>("audio/tone");
    EXPECT_EQ(ogg->channels(), 1);
    EXPECT_EQ(ogg->frequency(), 22050);
    // The tolerance of 0.01 s is about 220 samples at 22050 Hz.
    EXPECT_NEAR(ogg->length(), 0.5f, 0.01f);
    float peak = 0;
    for (float s : ogg->data()) peak = std::max(peak, std::abs(s));
    EXPECT_NEAR(peak, 0.5f, 0.1f);  // the tone was made at half scale
}

TEST(AudioClipTest, AnAudioFileThatDoesNotDecodeFailsItsLoadWithTheFileName) {
    TempContent content;
    content.Write("audio/broken.ogg", std::string("OggS but not really a vorbis stream"));
    content.Write("audio/empty.ogg", std::string());
    // Has a valid 12-byte RIFF/WAVE start but just four bytes after it, too few for the 8-byte
    // header of a chunk.
    content.Write("audio/bad-riff.wav", std::string("RIFF....WAVEjunk"));
    TestWorld::Options options;
    options.content = content.root();
    TestWorld world(options);
    for (const char* name : {"broken.ogg", "empty.ogg", "bad-riff.wav"}) {
        std::string path = std::string("audio/") + name;
        // Cuts the extension, so "audio/broken.ogg" is requested as "audio/broken". The error must
        // then give the name with its extension.
        path.resize(path.rfind('.'));
        try {
            world->assets().Load<AudioClip>(path);
            ADD_FAILURE() << name << " loaded";
        } catch (const AuthoredDataError& e) {
            EXPECT_EQ(e.file(), std::string("audio/") + name);
            EXPECT_NE(std::string(e.what()).find("does not decode"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
