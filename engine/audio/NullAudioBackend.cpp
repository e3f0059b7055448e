/*
 * Mimics a real backend with a map of voice states and no output. Calls on an unknown voice do
 * nothing, and a voice leaves the map when it is stopped or, for a stream, replaced.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

namespace eng {

AudioBackend::Voice NullAudioBackend::Play(const AudioClip& clip, bool stream, float volume) {
    // A new stream drops the old one's entry, keeping one stream at a time; channel sounds stay.
    if (stream) std::erase_if(voices_, [](const auto& entry) { return entry.second.stream; });
    // Numbers count up from 1, so 0 stays free to mean kNoVoice.
    const Voice voice = next_++;
    voices_[voice] = VoiceState{clip.name, stream, false, std::clamp(volume, 0.0f, 1.0f)};
    return voice;
}

NullAudioBackend::VoiceState* NullAudioBackend::Mutable(Voice voice) {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

const NullAudioBackend::VoiceState* NullAudioBackend::Find(Voice voice) const {
    auto it = voices_.find(voice);
    return it == voices_.end() ? nullptr : &it->second;
}

void NullAudioBackend::Pause(Voice voice) {
    if (auto* v = Mutable(voice)) v->paused = true;
}

void NullAudioBackend::Resume(Voice voice) {
    if (auto* v = Mutable(voice)) v->paused = false;
}

void NullAudioBackend::SetVolume(Voice voice, float volume) {
    if (auto* v = Mutable(voice)) v->volume = std::clamp(volume, 0.0f, 1.0f);
}

bool NullAudioBackend::IsPlaying(Voice voice) const {
    const VoiceState* v = Find(voice);
    // A paused voice is still found but does not count as playing.
    return v && !v->paused;
}

}  // namespace eng
