#pragma once
#include <array>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

// SDL_mixer: sounds decoded whole onto a fixed set of channels, music streamed from its file. SDL_mixer reports
// finished channels and music on its audio thread; they reach the main thread through MainThreadQueue.
class SdlAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    // Null (one info line) when there is no audio device or SDL_mixer cannot open it.
    static std::unique_ptr<SdlAudioBackend> Create();
    ~SdlAudioBackend() override;

    const char* name() const override { return "sdl_mixer"; }
    Voice Play(const AudioClip& clip, bool stream, float volume) override;
    void Stop(Voice voice) override;
    void Pause(Voice voice) override;
    void Resume(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    bool IsPlaying(Voice voice) const override;

private:
    static constexpr int kMusicSlot = kChannels;

    SdlAudioBackend() = default;
    static void OnChannelFinished(int channel);
    static void OnMusicFinished();
    // Clears the slot and tells the main thread which voice ended there.
    void SlotFinished(int slot);
    int SlotOf(Voice voice) const;
    int FreeChannel() const;
    // Loaded once per file; a file that fails logs once and stays silent.
    Mix_Chunk* ChunkOf(const AudioClip& clip);
    Mix_Music* MusicOf(const AudioClip& clip);
    Voice PlayOnChannel(const AudioClip& clip, float volume);
    Voice PlayStream(const AudioClip& clip, float volume);
    void SetSlot(int slot, Voice voice);

    mutable std::mutex mutex_;
    std::array<Voice, kChannels + 1> slots_{};
    Voice next_ = 1;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::map<std::string, Mix_Music*> music_;
};

}  // namespace eng
