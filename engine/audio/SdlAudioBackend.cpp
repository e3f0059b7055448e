/*
 * Plays clips through SDL_mixer and keeps a table of slots, one for each channel and one for the
 * music, holding the voice that occupies it. Play fills a slot, the other calls find the slot by
 * voice, and the mixer's finish callbacks empty it and post the end to the main thread. Those
 * callbacks may run on the audio thread, so the table is guarded by mutex_. Decoded files are
 * cached by path until the backend is destroyed.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"

namespace eng {
namespace {

// The mixer's finish callbacks are plain functions with no user pointer, so they reach the backend
// through this. It is atomic because they may run on another thread.
std::atomic<SdlAudioBackend*> live{nullptr};

// Adding 0.5 rounds to the nearest step: with a maximum of 128, 0.7 gives 89.6 and becomes 90.
int MixVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f); }

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Create() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info(std::string("No audio device, sound is off: ") + SDL_GetError());
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3 | MIX_INIT_OGG);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Info(std::string("Audio device cannot be opened, sound is off: ") + Mix_GetError());
        // Undoes the earlier steps in reverse before giving up; on null, Audio::Init falls back to
        // the null backend.
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kChannels);
    std::unique_ptr<SdlAudioBackend> backend(new SdlAudioBackend());
    // Set before the callbacks are hooked up, so the first one already finds the backend.
    live = backend.get();
    Mix_ChannelFinished(&SdlAudioBackend::OnChannelFinished);
    Mix_HookMusicFinished(&SdlAudioBackend::OnMusicFinished);
    return backend;
}

SdlAudioBackend::~SdlAudioBackend() {
    // The callbacks are unhooked before anything is halted, since halting would call them on a
    // backend that is being torn down.
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    live = nullptr;
    // Everything playing is halted before its data is freed below, and the data is freed before
    // the device closes. Channel -1 means all channels.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, chunk] : chunks_)
        if (chunk) Mix_FreeChunk(chunk);
    for (auto& [path, music] : music_)
        if (music) Mix_FreeMusic(music);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioBackend::OnChannelFinished(int channel) {
    if (SdlAudioBackend* backend = live.load(); backend && channel >= 0 && channel < kChannels)
        backend->SlotFinished(channel);
}

void SdlAudioBackend::OnMusicFinished() {
    if (SdlAudioBackend* backend = live.load()) backend->SlotFinished(kMusicSlot);
}

void SdlAudioBackend::SlotFinished(int slot) {
    Voice voice;
    {
        // Reading and clearing under one lock means a voice is taken from its slot once, so its
        // end is posted once.
        std::lock_guard lock(mutex_);
        voice = slots_[slot];
        slots_[slot] = kNoVoice;
    }
    // Posted rather than called, because the watch map in Audio has no lock and players belong to
    // the main thread. An empty slot means the voice was stopped on purpose, and nothing is
    // reported.
    if (voice != kNoVoice) MainThreadQueue::Post([voice] { Audio::VoiceFinished(voice); });
}

void SdlAudioBackend::SetSlot(int slot, Voice voice) {
    // Held for the write alone: halting a channel can run the finish callback on this same thread,
    // and that takes mutex_ again.
    std::lock_guard lock(mutex_);
    slots_[slot] = voice;
}

int SdlAudioBackend::SlotOf(Voice voice) const {
    // Empty slots hold kNoVoice, so searching for it would wrongly find a free slot.
    if (voice == kNoVoice) return -1;
    std::lock_guard lock(mutex_);
    auto it = std::find(slots_.begin(), slots_.end(), voice);
    return it == slots_.end() ? -1 : static_cast<int>(it - slots_.begin());
}

int SdlAudioBackend::FreeChannel() const {
    for (int channel = 0; channel < kChannels; ++channel) {
        bool free;
        {
            std::lock_guard lock(mutex_);
            free = slots_[channel] == kNoVoice;
        }
        // Both tests are needed: the slot may already be cleared while the mixer still counts the
        // channel as playing.
        if (free && !Mix_Playing(channel)) return channel;
    }
    return -1;
}

Mix_Chunk* SdlAudioBackend::ChunkOf(const AudioClip& clip) {
    // try_emplace leaves an existing entry alone, so each path is decoded once. A failure stays
    // cached as null and is neither retried nor logged again.
    auto [it, added] = chunks_.try_emplace(clip.path, nullptr);
    if (added) {
        it->second = Mix_LoadWAV(clip.path.c_str());
        if (!it->second) Log::Warning("Sound cannot be decoded: " + clip.path + " (" + Mix_GetError() + ")");
    }
    return it->second;
}

Mix_Music* SdlAudioBackend::MusicOf(const AudioClip& clip) {
    // Same caching as for chunks, failures included, but the music object is a stream the mixer
    // decodes as it plays.
    auto [it, added] = music_.try_emplace(clip.path, nullptr);
    if (added) {
        it->second = Mix_LoadMUS(clip.path.c_str());
        if (!it->second) Log::Warning("Music cannot be decoded: " + clip.path + " (" + Mix_GetError() + ")");
    }
    return it->second;
}

AudioBackend::Voice SdlAudioBackend::Play(const AudioClip& clip, bool stream, float volume) {
    return stream ? PlayStream(clip, volume) : PlayOnChannel(clip, volume);
}

AudioBackend::Voice SdlAudioBackend::PlayOnChannel(const AudioClip& clip, float volume) {
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return kNoVoice;
    const int channel = FreeChannel();
    if (channel < 0) {
        Log::Warning("All sound channels busy, not played: " + clip.name);
        return kNoVoice;
    }
    const Voice voice = next_++;
    // The slot is taken before the sound starts, so even a sound that ends at once is reported.
    SetSlot(channel, voice);
    Mix_Volume(channel, MixVolume(volume));
    // The 0 means no repeats. Looping is left to AudioPlayer, which starts a new voice after each
    // end.
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        // Nothing started, so no callback will free the slot; without this the channel would stay
        // taken.
        SetSlot(channel, kNoVoice);
        Log::Warning("Sound not played: " + clip.name + " (" + Mix_GetError() + ")");
        return kNoVoice;
    }
    return voice;
}

AudioBackend::Voice SdlAudioBackend::PlayStream(const AudioClip& clip, float volume) {
    Mix_Music* music = MusicOf(clip);
    if (!music) return kNoVoice;
    // The old stream is cut first, so its end is not taken for the new one's.
    SetSlot(kMusicSlot, kNoVoice);
    Mix_HaltMusic();
    const Voice voice = next_++;
    SetSlot(kMusicSlot, voice);
    Mix_VolumeMusic(MixVolume(volume));
    // Here the count is the number of plays, so 1 is once, unlike the repeat count given to
    // Mix_PlayChannel.
    if (Mix_PlayMusic(music, 1) != 0) {
        SetSlot(kMusicSlot, kNoVoice);
        Log::Warning("Music not played: " + clip.name + " (" + Mix_GetError() + ")");
        return kNoVoice;
    }
    return voice;
}

void SdlAudioBackend::Stop(Voice voice) {
    const int slot = SlotOf(voice);
    if (slot < 0) return;
    // Emptied before the halt, so the callback that the halt triggers finds no voice and reports
    // no end.
    SetSlot(slot, kNoVoice);
    if (slot == kMusicSlot)
        Mix_HaltMusic();
    else
        Mix_HaltChannel(slot);
}

void SdlAudioBackend::Pause(Voice voice) {
    const int slot = SlotOf(voice);
    // A voice that has ended or been replaced gives -1, which matches neither branch, so the call
    // does nothing.
    if (slot == kMusicSlot)
        Mix_PauseMusic();
    else if (slot >= 0)
        Mix_Pause(slot);
}

void SdlAudioBackend::Resume(Voice voice) {
    const int slot = SlotOf(voice);
    if (slot == kMusicSlot)
        Mix_ResumeMusic();
    else if (slot >= 0)
        Mix_Resume(slot);
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
    const int slot = SlotOf(voice);
    if (slot == kMusicSlot)
        Mix_VolumeMusic(MixVolume(volume));
    else if (slot >= 0)
        Mix_Volume(slot, MixVolume(volume));
}

bool SdlAudioBackend::IsPlaying(Voice voice) const {
    const int slot = SlotOf(voice);
    // The mixer still counts paused sound as playing, so pausing has to be tested separately.
    if (slot == kMusicSlot) return Mix_PlayingMusic() && !Mix_PausedMusic();
    return slot >= 0 && Mix_Playing(slot) && !Mix_Paused(slot);
}

}  // namespace eng
