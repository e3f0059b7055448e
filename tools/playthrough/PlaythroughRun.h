/*
 * Wires the scripted player to a headless engine and measures how the game goes. Control starts in
 * PlayUntil, which lets the player act and then fills the rest of the look gap with frames; the
 * player's own taps and waits come back through the callback given to its hands, so both ways of
 * passing time end in Frame and the timeline misses none of it. Boot has to come before PlayUntil,
 * and the summary reads whatever the counters hold when it is called. The engine, registry, clock
 * and input are process-wide, so two runs cannot be alive side by side.
 */
#pragma once
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/bridge/RewardedAds.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Time.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/SceneFile.h"
#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/render/null/NullBackend.h"
#include "engine/ui/UiTypes.h"
#include "game/core/config/UrlConfig.h"
#include "game/startup/GameTypes.h"
#include "tools/playthrough/PlayTimeline.h"
#include "tools/playthrough/PlayerHands.h"
#include "tools/playthrough/ScriptedPlayer.h"

namespace playthrough {

// One headless game from a fresh data folder with the scripted player at the screen: the shipped scenes, tables
// and start-up, fixed 1/45 s frames, the player looking at the screen twice a second. The seed decides the whole
// run: the clock starts on a fixed date in UTC whatever the day and the machine's time zone, so a run can be
// played again frame for frame, and a 12-hour run passes a midnight (the daily resets) 4 hours in.
class PlaythroughRun {
public:
    static constexpr double kStartUtc = 1798401600;  // 2026-12-27 20:00 UTC

    // Nothing here empties dataDir: the caller has to supply a fresh folder, or an earlier save
    // changes the run despite an equal seed.
    struct Options {
        double hours = 1;
        uint32_t seed = 1;
        bool noAds = false;
        bool verbose = false;
        std::string assetsDir;
        std::filesystem::path dataDir;
    };

    // Both callbacks capture this, so a copied or moved run would still drive the old object;
    // construct it where it will stay.
    explicit PlaythroughRun(Options options)
        : options_(std::move(options)),
          hands_([this] { Frame(); }),
          player_(hands_, !options_.noAds, [this](const std::string& line) { Note(line); }) {}

    // The engine goes down before the members are destroyed, so player_ still holds its object
    // references at that point.
    ~PlaythroughRun() {
        eng::Graphics::Install(nullptr);
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
    }

    // Types and scenes are registered before Init, which is given its first scene by name.
    void Boot() {
        eng::Registry::ResetAll();
        eng::AssetCatalog::SetRoot(options_.assetsDir);
        eng::RegisterEngineTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        eng::SceneFile::RegisterAll();
        eng::Log::SetOutputEnabled(false);
        game::UrlConfig::SetBaseUrl("");
        eng::EngineOptions o;
        o.headless = true;
        o.seed = options_.seed;
        o.clockFollowsSimulation = true;
        o.clockStartUtc = kStartUtc;
        o.firstScene = "Init";
        o.dataDir = options_.dataDir.string();
        o.assetsDir = options_.assetsDir;
        eng::Engine::Init(o);
        eng::Clock::SetTimeZoneOffset(0);
        eng::Graphics::Install(std::make_unique<eng::NullBackend>());
        eng::Engine::AddHook(eng::FramePhase::Input, [] { eng::Input::Update(); });
        // Ads take their time from the simulation, first set here and then advanced in every
        // frame's input phase, so an ad's length does not depend on how fast the machine runs.
        eng::RewardedAds::Instance().FollowClock(eng::Time::unscaledTime);
        eng::Engine::AddHook(eng::FramePhase::Input,
                             [] { eng::RewardedAds::Instance().AdvanceClock(eng::Time::unscaledTime); });
    }

    // Plays until `seconds` of simulated time have passed since the boot.
    void PlayUntil(double seconds) {
        // The limit counts from boot, not from this call, and is checked only between looks, so a
        // long action can run past it.
        while (eng::Time::unscaledTime < seconds && !eng::Engine::QuitRequested()) {
            // Taken before the player acts, so frames spent acting count towards the gap. An idle
            // look is followed by 23 frames (0.5 s at 1/45 s is 22.5), while a tap with its 23
            // settling frames takes 25 and the next look follows at once.
            const double next = eng::Time::unscaledTime + kLookGap;
            player_.Act();
            while (eng::Time::unscaledTime < next) Frame();
        }
    }

    void PrintSummary(std::FILE* out) const {
        // The hours printed are those really simulated, which may differ from the hours asked for.
        std::fprintf(out,
                     "playthrough: seed %u, %.1f h%s, zones %d/%zu (last at %s), rating %d, purchases %d, coin "
                     "collections %d, longest wait without a purchase %s, coins earned %.0f, taps %d, drags %d, pinches "
                     "%d, orders filled %d, gatherings %d, airplanes %d (guest bubbles %d)%s\n",
                     options_.seed, eng::Time::unscaledTime / 3600, options_.noAds ? " without ads" : "",
                     timeline_.ZonesOpen(), PlayTimeline::kZones.size(),
                     PlayTimeline::Clock(std::max(0.0, timeline_.LastZoneTime())).c_str(), timeline_.Rating(),
                     player_.purchases(), player_.collections(), PlayTimeline::Clock(timeline_.LongestWait()).c_str(),
                     timeline_.Earned(), hands_.taps(), hands_.drags(), hands_.pinches(), player_.orders().filled(),
                     player_.gatherer().gatherings(), player_.airplanes().flyersTapped(),
                     player_.airplanes().bubblesTapped(), Complete().c_str());
    }

    std::string Complete() const {
        if (timeline_.CompleteAt() < 0) return "";
        return ", everything bought at " + PlayTimeline::Clock(timeline_.CompleteAt());
    }

    const PlayTimeline& timeline() const { return timeline_; }
    const ScriptedPlayer& player() const { return player_; }
    const PlayerHands& hands() const { return hands_; }

private:
    static constexpr double kLookGap = 0.5;

    void Frame() {
        eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
        // The player counts a purchase between frames, so the timeline hears of it one frame
        // later; the purchase time is passed along to keep the exact moment.
        timeline_.Frame(player_.purchases(), player_.lastPurchaseTime(), player_.nothingLeft());
    }

    void Note(const std::string& line) {
        if (options_.verbose) std::fprintf(stderr, "%s  %s\n", PlayTimeline::Clock(eng::Time::unscaledTime).c_str(), line.c_str());
    }

    Options options_;
    // Declared before player_, which keeps a reference to it.
    PlayerHands hands_;
    ScriptedPlayer player_;
    PlayTimeline timeline_;
};

}  // namespace playthrough
