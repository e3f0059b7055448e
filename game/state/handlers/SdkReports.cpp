#include "game/state/handlers/SdkReports.h"

namespace game {
namespace {

// Wiring, not state: a registry reset keeps it.
SdkReports::Sink& Current() {
    static SdkReports::Sink sink;
    return sink;
}

}  // namespace

void SdkReports::Install(Sink sink) {
    Current() = std::move(sink);
}

void SdkReports::ReportUserDataWhenUpgrade() {
    if (Current().userDataWhenUpgrade) Current().userDataWhenUpgrade();
}

void SdkReports::ReportRetained(int day) {
    if (Current().retained) Current().retained(day);
}

}  // namespace game
