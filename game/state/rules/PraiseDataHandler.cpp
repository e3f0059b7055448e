/*
 * Holds the praise value within its limits and derives stars, profit factor and mailbox gain from
 * the band it falls in. Guest bubbles, bad behaviour, ads and mailbox collections all end in
 * ChangeTo, which writes, clamps and then announces. The mailbox fills a store of its own tick by
 * tick until a collection turns it into praise. Both values live in the shared park record and are
 * changed in place.
 */
#include "game/state/rules/PraiseDataHandler.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/PraiseValueConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/RandomUtil.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {

PraiseDataHandler& PraiseDataHandler::Instance() {
    return eng::SingletonInstance<PraiseDataHandler>();
}

const PraiseValueConfig* PraiseDataHandler::CurBand() const {
    return PraiseValueConfigMgr::Instance().GetConfigByPraiseValue(GetPraiseValue());
}

int PraiseDataHandler::GetStar() const {
    const PraiseValueConfig* band = CurBand();
    return band ? band->starNum : 0;
}

float PraiseDataHandler::GetCurPraiseValueParkProfitTimes() const {
    const PraiseValueConfig* band = CurBand();
    // A percentage of 200 gives a factor of 2. Without a band the factor is 0, which also zeroes
    // the park's profit rate.
    return band ? band->profitPercent / 100 : 0;
}

float PraiseDataHandler::GetMaxPraiseValueParkProfitPercent() const {
    const PraiseValueConfig* band = PraiseValueConfigMgr::Instance().GetConfigByPraiseValue(GameConfig::maxPraise);
    return band ? band->profitPercent : 0;
}

float PraiseDataHandler::GetPraiseRate() const {
    return GetPraiseValue() / GameConfig::maxPraise;
}

void PraiseDataHandler::ChangeTo(float newValue) {
    float old = _storage->praiseValue;
    // The raw value is stored first and clamped in place, so the event has to come last to carry
    // the final value: with limits of 0 and 100, 95 plus 10 is announced as 95 to 100.
    _storage->praiseValue = newValue;
    LimitMinAndMax();
    EventMgr::Instance().praiseChange.Invoke(old, _storage->praiseValue);
}

void PraiseDataHandler::AddPraise(float value) {
    ChangeTo(GetPraiseValue() + value);
}

void PraiseDataHandler::ReducePraiseByBadBehaviour(float value) {
    ChangeTo(GetPraiseValue() - value);
}

void PraiseDataHandler::AddPraiseByGuestBubble() {
    AddPraise(static_cast<float>(GameConfig::guestBubbleFixedAddPraiseValue));
}

float PraiseDataHandler::WatchAdToAddPraiseValueComplete() {
    // Read before AddPraise, since the gap is closed afterwards. With a maximum of 100, praise of
    // 70 gives 30, and a full bar gives 0.
    float added = GameConfig::maxPraise - GetPraiseValue();
    AddPraise(added);
    return added;
}

float PraiseDataHandler::GetAutoAddPraiseNumEachTime() const {
    const PraiseValueConfig* band = CurBand();
    return GameConfig::autoAddPraiseNum * (band ? band->coefficient : 0);
}

float PraiseDataHandler::AddOnceMailBoxPraiseValueStorage() {
    float cap = GamePropertyMgr::Instance().TryGetPropertyValue(parkObjIdEnum::MailBox,
                                                                PropertyIdEnum::MaxStorePraiseValue, 0.0f);
    // A reference, so the gain and the cap below act on the park record itself.
    float& store = _storage->storageOfMailBoxPraiseValue;
    store += GetAutoAddPraiseNumEachTime();
    // With a cap of 50, a store of 48 and a gain of 5 end at 50 and a fill rate of 1. A cap of 0
    // empties the store, and the return avoids dividing by it.
    if (cap <= store) store = cap;
    return cap == 0 ? 0 : store / cap;
}

float PraiseDataHandler::ReceiveMailBoxPraiseValueStorage() {
    // A tick after the tutorial set the store can cut it down to a smaller cap; the flag still
    // makes this one payout 100.
    float amount = isAdd100ForTutorial ? 100 : _storage->storageOfMailBoxPraiseValue;
    isAdd100ForTutorial = false;
    // Listeners of praiseChange run while the store is still filled, those of receivePraise after
    // it is emptied. The amount reported is what was paid in, which can exceed what praise gained
    // after clamping.
    AddPraise(amount);
    _storage->storageOfMailBoxPraiseValue = 0;
    EventMgr::Instance().receivePraise.Invoke(amount);
    _mailBoxPraiseValue = amount;
    return amount;
}

void PraiseDataHandler::SetMailBoxPraiseValueStorageForTutorial() {
    _storage->storageOfMailBoxPraiseValue = 100;
    isAdd100ForTutorial = true;
}

std::vector<CongratulationGetPraiseValueWindowGuestWord> PraiseDataHandler::GetCongratulationGetPraiseValueGuestWords()
    const {
    auto& table = PraiseValueConfigMgr::Instance();
    // Set before the lines are drawn below, so the table can ask which guests are unlocked. A
    // guest without a record counts as locked. The lambda captures nothing, so the table may keep
    // it.
    table.SetGuestUnlockedPredicate([](int guestId) {
        const GuestStorageModel* guest = GuestDataHandler::Instance().GetGuestStorageModelById(guestId);
        return guest && guest->isUnlock;
    });
    std::vector<CongratulationGetPraiseValueWindowGuestWord> words;
    bool isLeft = RandomUtil::FlipCoin();
    for (const AcceptPraiseValueGuestWordConfig* line : table.GetThreeRandomAcceptPraiseValueGuestWord()) {
        words.emplace_back(line->guestId, line->word, isLeft);
        isLeft = !isLeft;
    }
    return words;
}

void PraiseDataHandler::LimitMinAndMax() {
    _storage->praiseValue = std::clamp(_storage->praiseValue, GameConfig::minPraise, GameConfig::maxPraise);
}

}  // namespace game
