#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

struct stb_vorbis;

namespace dusk {

// OpenAL, as a set of numbered channels. Channel 0 is none.
class SoundDevice {
public:
    struct ChannelState {
        float gain = 1;
        float pitch = 1;
        float pan = 0;  // -1 is left, 1 is right
        bool loop = false;
        bool isPaused = false;
    };

    // None if it cannot be opened.
    static std::unique_ptr<SoundDevice> Open(bool isLoopback, int sampleRate);
    SoundDevice(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {}
    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    // None when every channel is busy.
    unsigned Start(const std::string& asset, float offsetSeconds, const ChannelState& state);
    void Apply(unsigned channel, const ChannelState& state);
    // The channel plays out its clip, or fades within a few frames, and is then free again.
    void Release(unsigned channel, bool fadeOut);
    void Update();

    // Loopback only: appends that many stereo frames of the mix.
    void Render(int frames, std::vector<float>& into);

private:
    struct Released {
        unsigned channel;
        bool isFading;
    };

    // A long recording, music or ambience, is decoded as it plays, a few pieces ahead, so that only those are ever
    // held.
    struct Stream {
        unsigned channel = 0;
        std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> decoder{nullptr, nullptr};
        std::vector<unsigned> pieces;
        bool loop = false;
    };

    // 0 for a long recording, which is streamed.
    unsigned BufferOf(const std::string& asset);
    unsigned StartStream(const std::string& asset, float offsetSeconds);
    // Decodes the next piece into `piece`; false once there is nothing more to play.
    bool Fill(Stream& stream, unsigned piece);
    void Feed(Stream& stream);
    Stream* StreamOn(unsigned channel);

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::string, unsigned> buffers_;  // 0 for the long recordings
    std::vector<Stream> streams_;
    std::vector<short> samples_;
    std::vector<Released> released_;
};

// The length of an Ogg Vorbis asset in seconds, without decoding it.
float MeasureSound(const std::string& asset);

}  // namespace dusk
