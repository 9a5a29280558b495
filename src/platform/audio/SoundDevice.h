#pragma once

#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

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
    // Lets go of the long recordings, music and ambience, that no channel holds any more.
    void ForgetLongUnused();

    // Loopback only: appends that many stereo frames of the mix.
    void Render(int frames, std::vector<float>& into);

private:
    struct Released {
        unsigned channel;
        bool isFading;
    };

    // A long recording is queued in pieces, so that the whole of it is never held twice while it goes over.
    struct Buffer {
        std::vector<unsigned> pieces;
        size_t bytes = 0;
    };

    const Buffer& BufferOf(const std::string& asset);

    ALCdevice* device_;
    ALCcontext* context_;
    std::map<std::string, Buffer> buffers_;
    std::vector<Released> released_;
};

// The length of an Ogg Vorbis asset in seconds, without decoding it.
float MeasureSound(const std::string& asset);

}  // namespace dusk
