#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Singleton.h"
#include "game/state/records/GameGuestGiveTipsUnlockData.h"

namespace game {

class CountDownTimer;

// Times the guests' wishes that the player unlock or upgrade something: three to six minutes after the previous
// wish the cheapest affordable upgrade waits for the next plain guest, who carries it to the tips point.
class GuestGiveTipsUnlockMgr {
public:
    static GuestGiveTipsUnlockMgr& Instance() { return eng::SingletonInstance<GuestGiveTipsUnlockMgr>(); }

    void Init();
    bool HasWaitingTipsForGenGuest() const { return waitToGiveTipsDataForGenGuest.has_value(); }
    // Moves the waiting wish from the generation slot to the behaviour slot.
    void MoveWaitingTipsToGuestBehaviour();
    std::optional<GameGuestGiveTipsUnlockData> TryGetWaitToTipsUnlockDataForGen();
    // The wish of the tips guest now in the park; null (with a warning) when none.
    const GameGuestGiveTipsUnlockData* TryGetTipsUnlockDataForGuestBehaviour() const;
    // A tips guest's visit is over (tapped, or it left with nothing to show): the slots clear, a new count-down.
    void OnTipsComplete();
    void OnGuestUnlockTipsClick();

    void StartCountDown();
    void OnTimerComplete();
    static float GetRandomDuration();
    // The lowest price; of equal prices the earliest.
    static std::optional<GameGuestGiveTipsUnlockData> GetCheapestDataInList(
        const std::vector<GameGuestGiveTipsUnlockData>& list);
    const std::shared_ptr<CountDownTimer>& Timer() const { return timer; }

private:
    static constexpr size_t kKeptCandidates = 128;  // more than the tables' devices, buildings and zones together

    std::shared_ptr<CountDownTimer> timer;
    std::optional<GameGuestGiveTipsUnlockData> waitToGiveTipsDataForGenGuest;
    std::optional<GameGuestGiveTipsUnlockData> WaitToGiveTipsDataForGuestBehaviour;

    void BindEvent();
    void ClearSlots();
    std::vector<GameGuestGiveTipsUnlockData> _candidates;  // kept from one gathering to the next

    // Every wish that can be made now, in the kept list.
    const std::vector<GameGuestGiveTipsUnlockData>& GatherCandidates();
};

}  // namespace game
