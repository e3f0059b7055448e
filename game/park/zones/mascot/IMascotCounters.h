#pragma once
#include <memory>

namespace game {

// The mascot's daily ad refills and its saved total of called guests, as the mascot counters keep them.
// Start-up installs the real counters; until then the stand-in answers.
class IMascotCounters {
public:
    virtual ~IMascotCounters() = default;
    virtual bool HasRemainChanceToWatchAdRecover() = 0;
    virtual void AddMascotTotalSuccGenerateGuestNum() = 0;

    static IMascotCounters& Get();
    // Null puts the stand-in back.
    static void Set(std::shared_ptr<IMascotCounters> counters);
};

}  // namespace game
