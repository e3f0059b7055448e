#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace eng {

// One sound source: its clip, loop, volume and mute, and one-shots at a volume over it. Loop may change while the
// clip plays: a looping clip starts again each time it plays to its end. Playing without a clip is silent and
// logs one line.
class AudioPlayer {
public:
    explicit AudioPlayer(std::string label = "AudioSource") : label_(std::move(label)) {}
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // Names the player in its log lines.
    void SetLabel(std::string label) { label_ = std::move(label); }

    std::shared_ptr<AudioClip> clip;
    // Plays through the music stream (one at a time) instead of a sound channel.
    bool stream = false;

    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    float volume() const { return volume_; }
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);

    // The clip from its start (a playing one restarts).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // The clip plays (started and neither stopped, paused nor played out).
    bool isPlaying() const;
    bool isPaused() const { return paused_; }
    // The clip once at volume × volumeScale, beside whatever plays.
    void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1);

    // From the audio service: a voice of this player played to its end.
    void OnVoiceFinished(AudioBackend::Voice voice);

private:
    float EffectiveVolume() const { return mute_ ? 0.0f : volume_; }
    void StartVoice();
    void ReleaseVoice();

    std::string label_;
    bool loop_ = false;
    float volume_ = 1;
    bool mute_ = false;
    bool paused_ = false;
    AudioBackend::Voice voice_ = AudioBackend::kNoVoice;
};

}  // namespace eng
