#pragma once
#include <functional>
#include <vector>

#include "game/core/config/AcceptPraiseValueGuestWordConfig.h"
#include "game/core/config/PraiseValueConfig.h"

namespace game {

// The praise bands and the guests' praise lines.
class PraiseValueConfigMgr {
public:
    // Whether the player has unlocked a guest kind; the guest state answers it.
    using GuestUnlockedPredicate = std::function<bool(int guestId)>;

    static PraiseValueConfigMgr& Instance();

    void Init();
    void SetGuestUnlockedPredicate(GuestUnlockedPredicate predicate) { _isGuestUnlocked = std::move(predicate); }

    const std::vector<PraiseValueConfig>& GetAllPraiseValueConfigs() const { return _configs; }
    // The first band holding the value truncated toward zero; the first band when none does (null for an empty
    // table).
    const PraiseValueConfig* GetConfigByPraiseValue(float praiseValue) const;
    // The last band's percentage; 0 for an empty table.
    float GetMaxProfitAddition() const;
    // Three distinct lines of unlocked guest kinds, in random order; fewer when fewer are eligible.
    std::vector<const AcceptPraiseValueGuestWordConfig*> GetThreeRandomAcceptPraiseValueGuestWord() const;

private:
    std::vector<PraiseValueConfig> _configs;
    std::vector<AcceptPraiseValueGuestWordConfig> _acceptPraiseValueGuestWordConfigs;
    GuestUnlockedPredicate _isGuestUnlocked;
};

}  // namespace game
