/*
 * Gathers counts from the sculpture, guest and material handlers into shared records that the
 * book's windows read. Init takes a first reading of all three and then subscribes to their
 * events, each of which refreshes just its own record. The records are created once and then
 * overwritten, so a holder of a pointer sees later figures without asking again.
 * SnowSculptureDataHandler needs its storage before Init runs here, otherwise the unlocked
 * sculpture count is logged as an error and read as 0.
 */
#include "game/features/orders/collections/IllustratedBookDataHandler.h"

#include <cmath>

#include "engine/core/Singleton.h"
#include "game/core/events/EventMgr.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/state/handlers/GuestDataHandler.h"

namespace game {

namespace {

// The delegate finds the handler through Instance() when the event fires, so it captures only the
// member function. The token identifies the listener, as each call builds a new lambda.
template <class Fn>
eng::Delegate<int> Listener(const char* token, Fn fn) {
    return eng::Delegate<int>::Static(token, [fn](int id) { (IllustratedBookDataHandler::Instance().*fn)(id); });
}

template <class Fn>
void Listen(IntEvent& channel, const char* token, Fn fn) {
    // Removing first leaves a single subscription when Init runs again, for example with another
    // storage.
    channel.RemoveListener(Listener(token, fn));
    channel.AddListener(Listener(token, fn));
}

// Returns the caller's own pointer by reference and fills it only when null, so an existing record
// keeps its address across updates.
template <class T>
std::shared_ptr<T>& Made(std::shared_ptr<T>& record) {
    if (!record) record = std::make_shared<T>();
    return record;
}

}  // namespace

IllustratedBookDataHandler& IllustratedBookDataHandler::Instance() {
    return eng::SingletonInstance<IllustratedBookDataHandler>();
}

void IllustratedBookDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    _storage = std::move(storage);
    UpdateSnowSculptureStatisticalDTO();
    UpdateGuestStatisticalDTO();
    UpdateMaterialStatisticalDTO();
    auto& events = EventMgr::Instance();
    Listen(events.getSnowSculpture, "IllustratedBook.OnGetSnowSculpture", &IllustratedBookDataHandler::OnGetSnowSculpture);
    Listen(events.guestUnlock, "IllustratedBook.OnGuestUnlock", &IllustratedBookDataHandler::OnGuestUnlock);
    Listen(events.unlockMaterialEvent, "IllustratedBook.OnUnlockMaterialEvent",
           &IllustratedBookDataHandler::OnUnlockMaterialEvent);
}

void IllustratedBookDataHandler::UpdateSnowSculptureStatisticalDTO() {
    auto& dto = *Made(_snowSculptureStatisticalDto);
    auto& sculptures = SnowSculptureDataHandler::Instance();
    dto.curNum = sculptures.GetSnowSculptureCurNum();
    dto.totalNum = sculptures.GetSnowSculptureTotalNum();
    dto.totalProfit = sculptures.GetSnowSculptureTotalProfit();
    UpdateIllustratedBookDTO();
}

void IllustratedBookDataHandler::UpdateGuestStatisticalDTO() {
    auto& dto = *Made(_guestStatisticalDto);
    dto.curNum = GuestDataHandler::Instance().GetGuestCurUnlockNum();
    dto.totalNum = GuestDataHandler::Instance().GetGuestTotalNum();
    dto.storyProgress = 0.5f;
    UpdateIllustratedBookDTO();
}

void IllustratedBookDataHandler::UpdateMaterialStatisticalDTO() {
    auto& dto = *Made(_materialStatisticalDto);
    dto.curNum = MaterialDataHandler::Instance().GetUnlockedMaterialNum();
    dto.totalNum = MaterialDataHandler::Instance().GetTotalMaterialNum();
    UpdateIllustratedBookDTO();
}

// During the first Init the later records are still null here, so readers of the book must check
// each pointer.
void IllustratedBookDataHandler::UpdateIllustratedBookDTO() {
    auto& book = *Made(_illustratedBookDto);
    book.snowSculptureStatisticalDto = _snowSculptureStatisticalDto;
    book.guestStatisticalDto = _guestStatisticalDto;
    book.materialStatisticalDto = _materialStatisticalDto;
}

int IllustratedBookDataHandler::GetOpenIllustratedBookWindowTimes() const {
    return _storage ? _storage->openIllustratedBookWindowTimes : 0;
}

void IllustratedBookDataHandler::AddOpenIllustratedBookWindowOneTime() {
    if (_storage) _storage->openIllustratedBookWindowTimes += 1;
}

int IllustratedBookDataHandler::Percent(int cur, int total) {
    if (total == 0) return 0;
    // The division is done in double to keep the fraction: 1 of 8 gives 12.5 and becomes 13, 7 of
    // 12 gives 58.33 and becomes 58.
    return static_cast<int>(std::lround(static_cast<double>(cur) / static_cast<double>(total) * 100.0));
}

}  // namespace game
