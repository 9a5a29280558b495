/*
 * Plays Ogg Vorbis assets on OpenAL sources, whose ids serve as the channel numbers. Start takes a
 * short clip from a cached buffer, or sets up a stream with its own decoder and a queue of pieces
 * for a long one, and Apply sets the channel going. Release only marks a channel; Update fades it,
 * deletes it once it is over, and refills the streams that remain. Update must therefore run
 * regularly, or streams run dry and released channels pile up.
 */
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

std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> OpenVorbis(const std::string& asset) {
    stb_vorbis* stream = stb_vorbis_open_filename(Paths::Asset(asset).c_str(), nullptr, nullptr);
    if (!stream) throw FatalError("cannot read the sound " + asset);
    return {stream, &stb_vorbis_close};
}

// Short clips come back in every play and cost little, so they stay whole.
constexpr size_t kLongClip = 1 << 20;  // bytes; some six seconds of stereo
// Some 2.2 seconds ahead at 44.1 kHz, which outlasts the longest load of a scene.
constexpr int kStreamPieces = 6;
// For each channel; at 44.1 kHz one piece lasts about 0.37 seconds.
constexpr size_t kStreamFrames = 16384;

ALenum FormatOf(int channels) { return channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16; }

ALint StateOf(ALuint channel) {
    ALint state = 0;
    alGetSourcei(channel, AL_SOURCE_STATE, &state);
    return state;
}

}  // namespace

// The decoder lives until the end of the full expression, so it is still open while the length is
// read.
float MeasureSound(const std::string& asset) { return stb_vorbis_stream_length_in_seconds(OpenVorbis(asset).get()); }

std::unique_ptr<SoundDevice> SoundDevice::Open(bool isLoopback, int sampleRate) {
    ALCdevice* device = isLoopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
    if (!device) return nullptr;

    std::vector<ALCint> attributes = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (isLoopback) {
        attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate});
    }
    // OpenAL reads the attributes as pairs of key and value up to this closing zero.
    attributes.push_back(0);
    ALCcontext* context = alcCreateContext(device, attributes.data());
    if (!context) {
        alcCloseDevice(device);
        return nullptr;
    }
    alcMakeContextCurrent(context);
    // Without distance attenuation a source's position only steers its panning, and loudness comes
    // from the gain alone.
    alDistanceModel(AL_NONE);
    alListenerf(AL_GAIN, 1.7f);  // the clips leave room for a whole squad; the limiter catches the rare pile-up
    return std::make_unique<SoundDevice>(device, context);
}

SoundDevice::~SoundDevice() {
    // Sources go before buffers, because OpenAL refuses to delete a buffer that a source still
    // uses. Only released channels are deleted here, so the owner has to release the others first,
    // as Audio::Close does by stopping the sources.
    for (const Released& released : released_) alDeleteSources(1, &released.channel);
    for (const Stream& stream : streams_) alDeleteBuffers(ALsizei(stream.pieces.size()), stream.pieces.data());
    for (const auto& [asset, buffer] : buffers_) {
        if (buffer) alDeleteBuffers(1, &buffer);
    }
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context_);
    alcCloseDevice(device_);
}

unsigned SoundDevice::BufferOf(const std::string& asset) {
    if (const auto found = buffers_.find(asset); found != buffers_.end()) return found->second;

    const auto stream = OpenVorbis(asset);
    const stb_vorbis_info info = stb_vorbis_get_info(stream.get());
    const int channels = std::min(info.channels, 2);
    const size_t length = size_t{stb_vorbis_stream_length_in_samples(stream.get())} * channels;
    // The stored 0 marks the asset as long, so later calls go straight to streaming without
    // opening the file to measure it again. Clips that get past this line are under 1 MiB, which
    // keeps the integer casts below in range.
    if (length * sizeof(short) >= kLongClip) return buffers_[asset] = 0;

    std::vector<short> samples(length);
    stb_vorbis_get_samples_short_interleaved(stream.get(), channels, samples.data(), int(samples.size()));
    ALuint id = 0;
    alGenBuffers(1, &id);
    alBufferData(id, FormatOf(channels), samples.data(), ALsizei(samples.size() * sizeof(short)),
                 ALsizei(info.sample_rate));
    return buffers_[asset] = id;
}

unsigned SoundDevice::Start(const std::string& asset, float offsetSeconds, const ChannelState& state) {
    const unsigned buffer = BufferOf(asset);
    if (!buffer) {
        const unsigned channel = StartStream(asset, offsetSeconds);
        if (channel) Apply(channel, state);
        return channel;
    }
    ALuint channel = 0;
    alGenSources(1, &channel);
    // OpenAL leaves the id at 0 when it cannot create another source.
    if (!channel) return 0;
    alSourcei(channel, AL_BUFFER, ALint(buffer));
    alSourcef(channel, AL_SEC_OFFSET, offsetSeconds);
    // Apply also starts playback, as a new source is in the initial state, so the buffer and the
    // offset have to be set before it.
    Apply(channel, state);
    return channel;
}

unsigned SoundDevice::StartStream(const std::string& asset, float offsetSeconds) {
    Stream stream{.decoder = OpenVorbis(asset)};
    const stb_vorbis_info info = stb_vorbis_get_info(stream.decoder.get());
    // The seek counts samples per channel: 2.5 seconds at 44.1 kHz is 110250. The clamp keeps a
    // negative offset from being cast to unsigned.
    stb_vorbis_seek(stream.decoder.get(), unsigned(std::max(offsetSeconds, 0.f) * float(info.sample_rate)));
    alGenSources(1, &stream.channel);
    if (!stream.channel) return 0;
    stream.pieces.resize(kStreamPieces);
    alGenBuffers(kStreamPieces, stream.pieces.data());
    // The queue is filled before the channel plays; a piece that gets no data stays out of it.
    for (const unsigned piece : stream.pieces) {
        if (Fill(stream, piece)) alSourceQueueBuffers(stream.channel, 1, &piece);
    }
    return streams_.emplace_back(std::move(stream)).channel;
}

bool SoundDevice::Fill(Stream& stream, unsigned piece) {
    const stb_vorbis_info info = stb_vorbis_get_info(stream.decoder.get());
    const int channels = std::min(info.channels, 2);
    // One scratch buffer serves all streams, since alBufferData copies the samples out before the
    // next Fill.
    samples_.resize(kStreamFrames * size_t(channels));
    size_t filled = 0;
    bool rewound = false;
    while (filled < samples_.size()) {
        const int frames = stb_vorbis_get_samples_short_interleaved(
            stream.decoder.get(), channels, samples_.data() + filled, int(samples_.size() - filled));
        // The decoder returns frames per channel, while filled counts single samples. If a looping
        // stereo stream has 10000 frames left, they fill 20000 of the 32768 samples, and after the
        // rewind the other 12768 come from the start, so the seam falls inside a piece without a
        // gap.
        filled += size_t(frames) * size_t(channels);
        if (frames > 0) {
            // Set again only by the next rewind. Two empty reads with a rewind between them mean
            // that the recording yields nothing, and the loop would otherwise never finish.
            rewound = false;
        } else if (!stream.loop || rewound || !stb_vorbis_seek_start(stream.decoder.get())) {
            break;
        } else {
            rewound = true;
        }
    }
    if (filled == 0) return false;
    alBufferData(piece, FormatOf(channels), samples_.data(), ALsizei(filled * sizeof(short)),
                 ALsizei(info.sample_rate));
    return true;
}

void SoundDevice::Feed(Stream& stream) {
    ALint done = 0;
    alGetSourcei(stream.channel, AL_BUFFERS_PROCESSED, &done);
    for (; done > 0; --done) {
        ALuint piece = 0;
        alSourceUnqueueBuffers(stream.channel, 1, &piece);
        // At the end of a recording that does not loop, the piece is left out, so the queue
        // shrinks until the channel stops by itself.
        if (Fill(stream, piece)) alSourceQueueBuffers(stream.channel, 1, &piece);
    }
    // A long stall (a load, say) lets the queue run dry; the recording goes on from where it stopped.
    ALint queued = 0;
    alGetSourcei(stream.channel, AL_BUFFERS_QUEUED, &queued);
    // The played pieces were unqueued above, so playing again starts at the first fresh piece. A
    // paused channel is not in the stopped state and stays paused.
    if (queued > 0 && StateOf(stream.channel) == AL_STOPPED) alSourcePlay(stream.channel);
}

SoundDevice::Stream* SoundDevice::StreamOn(unsigned channel) {
    // The pointer is good only until streams_ next grows or shrinks.
    const auto found = std::ranges::find(streams_, channel, &Stream::channel);
    return found == streams_.end() ? nullptr : &*found;
}

void SoundDevice::Apply(unsigned channel, const ChannelState& state) {
    constexpr float kWidestAngle = 0.45f;  // radians: a little inside the speakers
    alSourcef(channel, AL_GAIN, std::max(state.gain, 0.0f));
    alSourcef(channel, AL_PITCH, std::max(state.pitch, 0.01f));
    if (Stream* stream = StreamOn(channel)) {
        stream->loop = state.loop;  // the decoder goes round; the queue must not
    } else {
        alSourcei(channel, AL_LOOPING, state.loop);
    }
    // Places the sound on a unit circle around the listener: pan 0 is straight ahead at (0, 0,
    // -1), and pan 1 is about (0.43, 0, -0.90).
    alSource3f(channel, AL_POSITION, std::sin(state.pan * kWidestAngle), 0, -std::cos(state.pan * kWidestAngle));

    const ALint playing = StateOf(channel);
    if (state.isPaused && playing == AL_PLAYING) alSourcePause(channel);
    // A stopped channel is left alone, or a clip that has played out would start over at the next
    // Apply.
    if (!state.isPaused && (playing == AL_INITIAL || playing == AL_PAUSED)) alSourcePlay(channel);
}

void SoundDevice::Release(unsigned channel, bool fadeOut) {
    // Without this a looping clip released without a fade would play on and its channel would
    // never come free.
    alSourcei(channel, AL_LOOPING, AL_FALSE);
    if (Stream* stream = StreamOn(channel)) stream->loop = false;
    released_.push_back({channel, fadeOut});
}

// Cutting a sound dead would click, and a fast gun cuts off its own last shot ten times a second.
void SoundDevice::Update() {
    std::erase_if(released_, [&](const Released& released) {
        ALfloat gain = 0;
        alGetSourcef(released.channel, AL_GAIN, &gain);
        if (released.isFading) alSourcef(released.channel, AL_GAIN, gain * 0.4f);
        // Tests the gain read before this step's cut. From gain 1 the readings go 1, 0.4, 0.16 and
        // so on, and the seventh, about 0.004, ends the channel. One that is not fading lasts
        // until it stops playing, unless it is already nearly silent.
        const bool isOver = gain < 0.005f || StateOf(released.channel) != AL_PLAYING;
        if (!isOver) return false;
        // The source goes first, so that its queue lets go of the pieces deleted next.
        alDeleteSources(1, &released.channel);
        std::erase_if(streams_, [&](const Stream& stream) {
            if (stream.channel != released.channel) return false;
            alDeleteBuffers(ALsizei(stream.pieces.size()), stream.pieces.data());
            return true;
        });
        return true;
    });
    // Comes after the clean-up, so no deleted channel is fed.
    for (Stream& stream : streams_) Feed(stream);
}

void SoundDevice::Render(int frames, std::vector<float>& into) {
    const size_t start = into.size();
    // Each frame is two floats, left and right, so 735 frames add 1470 values.
    into.resize(start + size_t(frames) * 2);
    alcRenderSamplesSOFT(device_, into.data() + start, frames);
}

}  // namespace dusk
