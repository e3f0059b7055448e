#pragma once
#include <memory>
#include <vector>

#include "game/state/handlers/IDataHandler.h"
#include "game/state/handlers/IFormPoster.h"
#include "game/state/handlers/IParkCounters.h"

namespace game {

// Loads every part of the state at start-up, writes all save files on request, and reports the player's progress
// to the back end every 30 seconds of game time.
class MainDataHandler {
public:
    static constexpr float REPORT_INTERVAL = 30;
    static constexpr int OLD_SERVER_EVERY = 5;

    // Filled once at the end of Init; its order is the save order.
    std::vector<IDataHandler*> handlers;
    int intervalCount = 0;

    static MainDataHandler& Instance();

    void Init();
    // The full save: every handler's file in order user, park, item, tutorial, daily, retention. Nothing is
    // written before Init has finished.
    static void SaveLocalData() { Instance().RealSaveLocalData(); }
    void RealSaveLocalData();
    // The full save when the application quits or goes to the background, so progress earned since the last
    // saved change is kept.
    static void SaveOnQuitOrBackground() { SaveLocalData(); }
    void OnProgressTick();
    void ReportRemoteData(bool isReportToOldServer);
    // Deletes the save folder; nothing is written again in this run.
    void DeleteAllData();

    // The back-end transport; the engine's HTTP client unless one is set.
    IFormPoster& GetPoster();
    void SetPoster(std::shared_ptr<IFormPoster> poster) { poster_ = std::move(poster); }
    // Where the report reads the counters of the park events, collections and rating; the park record's own
    // counts unless a source is set.
    const IParkCounters& GetParkCounters();
    void SetParkCounters(std::shared_ptr<IParkCounters> counters) { counters_ = std::move(counters); }

    // The report's fields, filled anew into a kept list whose texts keep their room between reports.
    const IFormPoster::FormFields& BuildReportFields();

private:
    // The repeating 30-second timer of scaled time on the game's timer service; never stopped.
    static void StartProgressReport();

    std::shared_ptr<IFormPoster> poster_;
    std::shared_ptr<IParkCounters> counters_;
    IFormPoster::FormFields reportFields_;
};

}  // namespace game
