#include "game/ui/MainPageAnalytics.h"

namespace game {
namespace {

// Wiring, not state: a registry reset keeps it.
MainPageAnalytics::Sink& Current() {
    static MainPageAnalytics::Sink sink;
    return sink;
}

}  // namespace

void MainPageAnalytics::Install(Sink sink) { Current() = std::move(sink); }

void MainPageAnalytics::Send(Report Sink::*which) {
    if (const Report& report = Current().*which) report();
}

}  // namespace game
