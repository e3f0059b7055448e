/*
 * Drives at most one tracked voice at a time on the current backend. StartVoice obtains the voice
 * and watches it; it is given up either by Stop or by OnVoiceFinished, which starts the clip again
 * when looping. One-shots are played beside it and not tracked.
 */
#include "engine/audio/AudioPlayer.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

namespace eng {

AudioPlayer::~AudioPlayer() { Stop(); }

void AudioPlayer::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    // Muting sends 0 but leaves volume_ alone, so unmuting brings the set volume back.
    if (voice_ != AudioBackend::kNoVoice) Audio::backend().SetVolume(voice_, EffectiveVolume());
}

void AudioPlayer::SetMute(bool mute) {
    mute_ = mute;
    if (voice_ != AudioBackend::kNoVoice) Audio::backend().SetVolume(voice_, EffectiveVolume());
}

void AudioPlayer::Play() {
    Stop();
    if (!clip) {
        Log::Warning(label_ + ": no clip to play");
        return;
    }
    StartVoice();
}

void AudioPlayer::StartVoice() {
    voice_ = Audio::backend().Play(*clip, stream, EffectiveVolume());
    if (voice_ != AudioBackend::kNoVoice) Audio::Watch(voice_, this);
}

void AudioPlayer::Stop() {
    paused_ = false;
    if (voice_ == AudioBackend::kNoVoice) return;
    const AudioBackend::Voice voice = voice_;
    // The voice is forgotten before the backend stops it, so a stop can't come back as a natural
    // end and restart a looping clip.
    ReleaseVoice();
    Audio::backend().Stop(voice);
}

void AudioPlayer::ReleaseVoice() {
    Audio::Unwatch(voice_);
    voice_ = AudioBackend::kNoVoice;
}

void AudioPlayer::Pause() {
    if (voice_ == AudioBackend::kNoVoice) return;
    paused_ = true;
    Audio::backend().Pause(voice_);
}

void AudioPlayer::UnPause() {
    // paused_ is set only while a voice is held, so this test also covers a player with nothing to
    // resume.
    if (!paused_) return;
    paused_ = false;
    Audio::backend().Resume(voice_);
}

bool AudioPlayer::isPlaying() const {
    return voice_ != AudioBackend::kNoVoice && !paused_ && Audio::backend().IsPlaying(voice_);
}

void AudioPlayer::PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
    if (!oneShot) {
        Log::Warning(label_ + ": no clip to play once");
        return;
    }
    // The voice is not kept, so Stop and later volume changes do not reach it. Volume 0.5 with
    // scale 0.5 plays at 0.25; a scale of 3 counts as 1.
    Audio::backend().Play(*oneShot, false, EffectiveVolume() * std::clamp(volumeScale, 0.0f, 1.0f));
}

void AudioPlayer::OnVoiceFinished(AudioBackend::Voice voice) {
    if (voice != voice_) return;
    voice_ = AudioBackend::kNoVoice;
    if (loop_ && clip) StartVoice();
}

}  // namespace eng
