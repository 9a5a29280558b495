#include "platform/audio/SoundDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Paths.h"

namespace dusk {
namespace {

std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> OpenVorbis(const std::string& asset) {
    stb_vorbis* stream = stb_vorbis_open_filename(Paths::Asset(asset).c_str(), nullptr, nullptr);
    if (!stream) throw FatalError("cannot read the sound " + asset);
    return {stream, &stb_vorbis_close};
}

// Short clips come back in every play and cost little, so they stay.
constexpr size_t kLongClip = 1 << 20;  // bytes; some six seconds of stereo
constexpr size_t kPieceSamples = kLongClip / sizeof(short);

ALint StateOf(ALuint channel) {
    ALint state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

float MeasureSound(const std::string& asset) { return stb_vorbis_stream_length_in_seconds(OpenVorbis(asset).get()); }

std::unique_ptr<SoundDevice> SoundDevice::Open(bool isLoopback, int sampleRate) {
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;

    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (isLoopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
    }
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, 1.7f);  // the clips leave room for a whole squad; the limiter catches the rare pile-up
    return std::make_unique<SoundDevice>(device, context);
}

SoundDevice::~SoundDevice() {
    for (const Released& released : released_) alDeleteSources(1, &released.channel);
    for (const auto& [asset, buffer] : buffers_) alDeleteBuffers(ALsizei(buffer.pieces.size()), buffer.pieces.data());
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

const SoundDevice::Buffer& SoundDevice::BufferOf(const std::string& asset) {
    if (const auto found = buffers_.find(asset); found != buffers_.end()) return found->second;

    const auto stream = OpenVorbis(asset);
    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    const int channels = std::min(info.channels, 2);
    const ALenum format = channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
    const size_t length = size_t{stb_vorbis_stream_length_in_samples(stream.get())} * channels;

    Buffer& buffer = buffers_[asset];
    buffer.bytes = length * sizeof(short);
    std::vector<short> piece(std::min(length, kPieceSamples));
    for (size_t done = 0; done < length; done += piece.size()) {
        piece.resize(std::min(piece.size(), length - done));
        stb_vorbis_get_samples_short_interleaved(stream.get(), channels, piece.data(), int(piece.size()));
        ALuint id = 0;
        alGenBuffers(1, &id);
        alBufferData(id, format, piece.data(), ALsizei(piece.size() * sizeof(short)), ALsizei(info.sample_rate));
        buffer.pieces.push_back(id);
    }
    return buffer;
}

void SoundDevice::ForgetLongUnused() {
    std::erase_if(buffers_, [](const auto& entry) {
        if (entry.second.bytes < kLongClip) return false;
        const std::vector<unsigned>& pieces = entry.second.pieces;
        alGetError();
        // Refused while a channel holds any of them, even one that is fading out.
        alDeleteBuffers(ALsizei(pieces.size()), pieces.data());
        return alGetError() == AL_NO_ERROR;
    });
}

unsigned SoundDevice::Start(const std::string& asset, float offsetSeconds, const ChannelState& state) {
    const Buffer& buffer = BufferOf(asset);
    ALuint channel = 0;
    alGenSources(1, &channel);
    if (!channel) return 0;
    alSourceQueueBuffers(channel, ALsizei(buffer.pieces.size()), buffer.pieces.data());
    alSourcef(channel, AL_SEC_OFFSET, offsetSeconds);
    Apply(channel, state);
    return channel;
}

void SoundDevice::Apply(unsigned channel, const ChannelState& state) {
    constexpr float kWidestAngle = 0.45f;  // radians: a little inside the speakers
    alSourcef(channel, AL_GAIN, std::max(state.gain, 0.0f));
    alSourcef(channel, AL_PITCH, std::max(state.pitch, 0.01f));
    alSourcei(channel, AL_LOOPING, state.loop);
    alSource3f(channel, AL_POSITION, std::sin(state.pan * kWidestAngle), 0, -std::cos(state.pan * kWidestAngle));

    const ALint playing = StateOf(channel);
    if (state.isPaused && playing == AL_PLAYING) alSourcePause(channel);
    if (!state.isPaused && (playing == AL_INITIAL || playing == AL_PAUSED)) alSourcePlay(channel);
}

void SoundDevice::Release(unsigned channel, bool fadeOut) {
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    released_.push_back({channel, fadeOut});
}

// Cutting a sound dead would click, and a fast gun cuts off its own last shot ten times a second.
void SoundDevice::Update() {
    std::erase_if(released_, [](const Released& released) {
        ALfloat gain = 0;
        alGetSourcef(released.channel, AL_GAIN, &gain);
        if (released.isFading) alSourcef(released.channel, AL_GAIN, gain * 0.4f);
        const bool isOver = gain < 0.005f || StateOf(released.channel) != AL_PLAYING;
        if (isOver) alDeleteSources(1, &released.channel);
        return isOver;
    });
}

void SoundDevice::Render(int frames, std::vector<float>& into) {
    const size_t start = into.size();
    into.resize(start + size_t(frames) * 2);
    alcRenderSamplesSOFT(device_, into.data() + start, frames);
}

}  // namespace dusk
