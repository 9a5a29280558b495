#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"

namespace dusk {

class SoundClip;
using SoundClipPtr = std::shared_ptr<const SoundClip>;

// A recording. Its file is not opened until it is played.
class SoundClip {
public:
    // An Ogg Vorbis file under assets/, as in "sounds/ui/select.ogg". One SoundClip serves every caller.
    static SoundClipPtr Load(const std::string& asset);
    explicit SoundClip(std::string asset) : name_(std::move(asset)) {}

    const std::string& name() const { return name_; }
    float length() const;  // seconds

private:
    std::string name_;
    mutable float length_ = -1;
};

enum class MixerGroup { effects, music };

class Mixer {
public:
    static constexpr float kSilent = -80;

    // The parameters are "musicVol" and "fxVol", in decibels.
    static void SetLevel(std::string_view parameter, float decibels);
    static float Level(std::string_view parameter);
    static float Gain(MixerGroup group);
};

// Plays in real time, whatever the time scale, and falls silent when its object is hidden. Changes to the volume,
// the pitch and the loop apply to what is already playing. With no clip nothing plays.
class SoundSource : public Component {
public:
    SoundSource() : Component(Order::kPlatform) {}

    SoundClipPtr clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    MixerGroup group = MixerGroup::effects;
    bool isPositional = false;  // leans left or right by where the object is, as the listener hears it

    // From the beginning, cutting off the last Play.
    void Play();
    void Play(SoundClipPtr newClip);
    // Over whatever else this source is playing.
    void PlayOneShot(const SoundClipPtr& shot, float volumeScale = 1);
    void Stop();
    void Pause() { isPaused_ = true; }
    void Resume() { isPaused_ = false; }
    bool isPlaying() const { return !voices_.empty() && !isPaused_; }

    void Enable() override;
    void Disable() override;

private:
    friend class Audio;

    // The game's idea of what plays is kept here and not asked of the device, so it is the same with no device.
    struct Voice {
        SoundClipPtr clip;
        float volumeScale = 1;
        bool isOneShot = false;
        double position = 0;  // seconds into the clip
        unsigned channel = 0;
    };

    void Begin(Voice voice);
    void Advance(float seconds);
    void SendToDevice();
    template <class Predicate>
    void EndVoices(Predicate ends);

    std::vector<Voice> voices_;
    bool isPaused_ = false;
};

// The ears, for positional sources. Put it on the camera.
class SoundListener : public Component {
public:
    SoundListener() : Component(Order::kPlatform) {}

    void Enable() override { current = this; }

    static inline Ref<SoundListener> current;
};

class Audio {
public:
    static constexpr int kSampleRate = 44100;

    // False if the machine has no sound device. With no output open, nothing is decoded or mixed.
    static bool OpenSpeakers();
    // Mixes into memory instead, a frame's worth for each frame.
    static void OpenRecorder();
    // What has been mixed since the last call: left and right in turn, full scale at 1.
    static std::vector<float> TakeRecording();
    static void Close();

    // For the frame loop.
    static void Update(float realDelta);
};

}  // namespace dusk
