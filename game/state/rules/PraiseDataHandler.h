#pragma once
#include <memory>
#include <vector>

#include "game/core/config/PraiseValueConfig.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/records/CongratulationGetPraiseValueWindowGuestWord.h"

namespace game {

// The park's praise (0 to 100) with its band, stars and profit multiplier, and the praise waiting in the mailbox.
// Nothing here saves; the next save of another operation carries the values.
class PraiseDataHandler {
public:
    // What the last mailbox collection handed out.
    float _mailBoxPraiseValue = 0;
    // The next collection gives exactly 100 (the mailbox tutorial).
    bool isAdd100ForTutorial = false;

    static PraiseDataHandler& Instance();

    void Init(std::shared_ptr<GamePlayStorageModel> storage) { _storage = std::move(storage); }

    float GetPraiseValue() const { return _storage->praiseValue; }
    int GetStar() const;
    // The praise part of the profit rate: the band's percentage / 100.
    float GetCurPraiseValueParkProfitTimes() const;
    // What a full bar would give.
    float GetMaxPraiseValueParkProfitPercent() const;
    float GetPraiseRate() const;

    // Both clamp into the limits and announce (old, new), also when nothing moved.
    void AddPraise(float value);
    void ReducePraiseByBadBehaviour(float value);
    void AddPraiseByGuestBubble();
    // Fills the bar; the amount added.
    float WatchAdToAddPraiseValueComplete();

    // One mailbox tick: the store grows by the band's gain up to the mailbox cap; the fill rate (0 without a cap).
    float AddOnceMailBoxPraiseValueStorage();
    float GetAutoAddPraiseNumEachTime() const;
    // Pays the store out as praise and empties it; the amount paid.
    float ReceiveMailBoxPraiseValueStorage();
    void SetMailBoxPraiseValueStorageForTutorial();
    float GetMailBoxPraiseValueStorage() const { return _storage->storageOfMailBoxPraiseValue; }
    float GetMailBoxPraiseValue() const { return _mailBoxPraiseValue; }

    // Up to three lines of unlocked guest kinds, on alternating sides starting at random.
    std::vector<CongratulationGetPraiseValueWindowGuestWord> GetCongratulationGetPraiseValueGuestWords() const;
    void LimitMinAndMax();

private:
    void ChangeTo(float newValue);
    // Null only for an empty band table, which is a table fault.
    const PraiseValueConfig* CurBand() const;

    std::shared_ptr<GamePlayStorageModel> _storage = GamePlayDataHandler::Instance().SharedStorage();
};

}  // namespace game
