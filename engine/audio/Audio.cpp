/*
 * Holds the current backend and a map from each watched voice to the player that started it. A
 * finished voice comes in through VoiceFinished, is looked up there and passed to its player. The
 * map keeps raw pointers, so a player must unwatch its voice before it dies.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioPlayer.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/core/Singleton.h"

namespace eng {
namespace {

struct AudioState {
    std::unique_ptr<AudioBackend> backend = std::make_unique<NullAudioBackend>();
    std::map<AudioBackend::Voice, AudioPlayer*> watched;
};

AudioState& State() { return SingletonInstance<AudioState>(); }

}  // namespace

void Audio::Init(bool headless) {
    std::unique_ptr<AudioBackend> backend;
    if (!headless) backend = SdlAudioBackend::Create();
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    UseBackend(std::move(backend));
}

void Audio::UseBackend(std::unique_ptr<AudioBackend> backend) {
    // Voice numbers mean something only to the backend that gave them, so the old entries go
    // before it is replaced.
    State().watched.clear();
    State().backend = std::move(backend);
}

void Audio::Shutdown() { UseBackend(std::make_unique<NullAudioBackend>()); }

AudioBackend& Audio::backend() { return *State().backend; }

void Audio::VoiceFinished(AudioBackend::Voice voice) {
    auto& watched = State().watched;
    auto it = watched.find(voice);
    if (it == watched.end()) return;
    AudioPlayer* player = it->second;
    // The entry is removed before the call, because a looping player starts and watches a new
    // voice inside it.
    watched.erase(it);
    player->OnVoiceFinished(voice);
}

void Audio::Watch(AudioBackend::Voice voice, AudioPlayer* player) { State().watched[voice] = player; }

void Audio::Unwatch(AudioBackend::Voice voice) { State().watched.erase(voice); }

}  // namespace eng
