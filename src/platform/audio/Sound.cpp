/*
 * Keeps a list of playing voices in each source and mirrors it onto a sound device, if one is
 * open. Play and PlayOneShot add voices; Audio::Update later starts or adjusts their channels,
 * then moves their positions by real time. Voices that end leave the list and hand their channels
 * back. The mixer levels, the device and the recording are shared by all sources.
 */
#include "platform/audio/Sound.h"

#include <array>
#include <map>

#include "platform/audio/SoundDevice.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/scene/ActiveSet.h"

namespace dusk {
namespace {

std::array<float, 2> levels{};  // decibels, by MixerGroup
std::unique_ptr<SoundDevice> device;
bool isRecording = false;
std::vector<float> recording;

float& LevelOf(std::string_view parameter) {
    if (parameter == "musicVol") return levels[size_t(MixerGroup::music)];
    if (parameter == "fxVol") return levels[size_t(MixerGroup::effects)];
    throw std::invalid_argument("the mixer has no parameter " + std::string(parameter));
}

float PanOf(const Object& sounding) {
    if (!SoundListener::current) return 0;
    const Object& ears = SoundListener::current->object();
    // The cosine of the angle between the listener's right and the sound: 1 is fully right, 0 is
    // ahead or behind, -1 is fully left.
    return glm::dot(Normalized(sounding.position() - ears.position()), ears.right());
}

}  // namespace

SoundClipPtr SoundClip::Load(const std::string& asset) {
    static std::map<std::string, SoundClipPtr> cache;
    // A new asset gets an empty slot, filled below. The cache holds its own reference, so a clip
    // outlives the callers that asked for it.
    SoundClipPtr& clip = cache[asset];
    if (!clip) clip = std::make_shared<SoundClip>(asset);
    return clip;
}

float SoundClip::length() const {
    // Negative means not measured yet; the file is opened for this once, on the first call.
    if (length_ < 0) length_ = MeasureSound(name_);
    return length_;
}

void Mixer::SetLevel(std::string_view parameter, float decibels) { LevelOf(parameter) = decibels; }

float Mixer::Level(std::string_view parameter) { return LevelOf(parameter); }

float Mixer::Gain(MixerGroup group) {
    const float decibels = levels[size_t(group)];
    // Every 20 decibels is a factor of ten in amplitude: 0 gives 1 and -20 gives 0.1. At kSilent
    // or below the gain is exactly 0.
    return decibels <= kSilent ? 0 : std::pow(10.0f, decibels / 20);
}

void SoundSource::Enable() { ActiveSet<SoundSource>::Add(this); }

void SoundSource::Disable() {
    Stop();
    ActiveSet<SoundSource>::Remove(this);
}

template <class Predicate>
void SoundSource::EndVoices(Predicate ends) {
    std::erase_if(voices_, [&](const Voice& voice) {
        if (!ends(voice)) return false;
        // A voice cut before its end asks for a fade; one that has reached its end is left to play
        // out.
        if (device && voice.channel) device->Release(voice.channel, voice.position < voice.clip->length());
        return true;
    });
}

void SoundSource::Begin(Voice voice) {
    // Not isLive: an object that is being shown may play before this component's own Enable has come.
    if (!voice.clip || !enabled() || !object().activeInHierarchy() || voice.clip->length() <= 0) return;
    // The pause belongs to the whole source, so starting a voice also resumes those that were
    // paused.
    isPaused_ = false;
    voices_.push_back(std::move(voice));
}

void SoundSource::Play() {
    EndVoices([](const Voice& voice) { return !voice.isOneShot; });
    Begin({.clip = clip});
}

void SoundSource::Play(SoundClipPtr newClip) {
    clip = std::move(newClip);
    Play();
}

void SoundSource::PlayOneShot(const SoundClipPtr& shot, float volumeScale) {
    Begin({.clip = shot, .volumeScale = volumeScale, .isOneShot = true});
}

void SoundSource::Stop() {
    EndVoices([](const Voice&) { return true; });
}

void SoundSource::SendToDevice() {
    for (Voice& voice : voices_) {
        const SoundDevice::ChannelState state{.gain = volume * voice.volumeScale * Mixer::Gain(group),
                                              .pitch = pitch,
                                              .pan = isPositional ? PanOf(object()) : 0,
                                              .loop = loop && !voice.isOneShot,
                                              .isPaused = isPaused_};
        // Channel 0 means not started, or that the device had none to give. Such a voice tries
        // again at the next update, from the position it has reached by then.
        if (voice.channel) {
            device->Apply(voice.channel, state);
        } else {
            voice.channel = device->Start(voice.clip->name(), float(voice.position), state);
        }
    }
}

void SoundSource::Advance(float seconds) {
    if (isPaused_) return;
    for (Voice& voice : voices_) {
        voice.position += seconds * std::max(pitch, 0.0f);
        if (loop && !voice.isOneShot) voice.position = std::fmod(voice.position, double{voice.clip->length()});
    }
    // The fmod above keeps a looping voice short of its length, so only the others can end here.
    EndVoices([](const Voice& voice) { return voice.position >= voice.clip->length(); });
}

bool Audio::OpenSpeakers() {
    // The last 0 keeps a value that the environment already sets.
    setenv("ALSOFT_LOGLEVEL", "0", 0);
    device = SoundDevice::Open(false, kSampleRate);
    return device != nullptr;
}

void Audio::OpenRecorder() {
    device = SoundDevice::Open(true, kSampleRate);
    if (!device) throw FatalError("cannot open the loopback sound device");
    isRecording = true;
}

std::vector<float> Audio::TakeRecording() { return std::exchange(recording, {}); }

void Audio::Close() {
    // Voices hold channel numbers of this device, so they must end before it goes; a later device
    // would know nothing of those numbers.
    for (SoundSource* source : ActiveSet<SoundSource>::All()) source->Stop();
    device.reset();
    isRecording = false;
}

void Audio::Update(float realDelta) {
    for (SoundSource* source : ActiveSet<SoundSource>::All()) {
        if (source->voices_.empty()) continue;
        if (device) source->Guarded([&] { source->SendToDevice(); });
        // Runs after SendToDevice, so a new voice starts on the device from its first position,
        // and runs without a device too, so voices still end on time.
        source->Advance(realDelta);
    }
    if (device) device->Update();
    // A frame of 1/60 second asks for 735 stereo frames.
    if (isRecording) device->Render(Round(realDelta * kSampleRate), recording);
}

}  // namespace dusk
