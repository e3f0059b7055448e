/*
 * Fills a zone's pit views and runs one shared countdown to the latest end among its working pits.
 * InitMgr stores the zone first, because the title, the rock on the next pit and the countdown
 * read zoneId or the filled places. Pit state comes from MaterialDataHandler, and a view's _config
 * ties it to its pit, so views without one are skipped. The handle cor marks a running countdown,
 * which has to be stopped before another one is started.
 */
#include "game/features/orders/materials/GatherMaterialPlaceMgr.h"

#include <algorithm>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Routines.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/DateUtil.h"
#include "game/features/orders/materials/FixedViews.h"
#include "game/features/orders/materials/MaterialDataHandler.h"

namespace game {

void GatherMaterialPlaceMgr::InitMgr(MaterialZoneIdEnum zone, GatherMaterialWindow* window) {
    zoneId = zone;
    gather = window;
    SetTitleTxt();
    auto pits = MaterialConfigMgr::Instance().GetMaterialPitConfigsByZone(zone);
    FixedViews::Fill(places, pits, "pits", static_cast<int>(zone),
                     [window](GatherMaterialPlaceItem& view, const MaterialPitConfig* row) { view.Init(row, window); });
    RefreshLockIconRock();
    SetMaxWorkingTime();
}

void GatherMaterialPlaceMgr::SetTitleTxt() {
    const MaterialZoneConfig* zone = MaterialConfigMgr::Instance().GetMaterialZoneConfigById(zoneId);
    if (titleTxt && zone) titleTxt->SetText(LocalizationMgr::GetText(zone->name));
}

GatherMaterialPlaceItem* GatherMaterialPlaceMgr::GetPlaceItemById(int id) const {
    for (const auto& place : places)
        if (place && place->_config && place->_config->id == id) return place.Get();
    return nullptr;
}

void GatherMaterialPlaceMgr::RefreshAllPlace() {
    for (const auto& place : places)
        if (place && place->_config) place->RefreshViewGather();
}

void GatherMaterialPlaceMgr::RefreshLockIconRock() {
    int pitId = -1;
    // The call writes the next locked pit to pitId and succeeds only when its exp and coin needs
    // are met, so a pit still out of reach gets no rock.
    if (!MaterialDataHandler::Instance().CanNextMaterialPitUnlock(zoneId, pitId).result) return;
    if (GatherMaterialPlaceItem* next = GetPlaceItemById(pitId)) next->LockIconRock();
}

void GatherMaterialPlaceMgr::SetMaxWorkingTime() {
    auto& materials = MaterialDataHandler::Instance();
    std::vector<int64_t> ends;
    for (const auto& place : places) {
        if (!place || !place->_config) continue;
        int id = place->_config->id;
        if (materials.GetMaterialPitState(id) != MaterialPitStateEnum::Working) continue;
        auto pair = MaterialConfigMgr::Instance().GetMaterialConfigsById(materials.GetMaterialIdByPit(id));
        ends.push_back(materials.GetMaterialPitStartWorkingTime(id) + (pair ? pair->materialConfig->productSec : 0));
    }
    StopTopTime();
    // StopTopTime hides the text only if a routine was running, so the case with no working pit
    // has to hide it here.
    if (ends.empty()) {
        if (txtObj) txtObj->SetActive(false);
        return;
    }
    if (txtObj) txtObj->SetActive(true);
    // Pits started at 1000 and 1100 with 600 and 300 seconds end at 1600 and 1400; at time 1200
    // the countdown starts from 400.
    TopTime(*std::max_element(ends.begin(), ends.end()) - DateUtil::GetTimestamp());
}

void GatherMaterialPlaceMgr::TopTime(int64_t maxTime) {
    if (!gameObject().activeInHierarchy()) return;
    // The counter sits behind a shared pointer so that it carries over from step to step. From 2
    // the text shows 2, 1 and 0, and the step that finds -1 hides it.
    auto left = std::make_shared<int64_t>(maxTime);
    cor = StartRoutine([self = eng::Ref<GatherMaterialPlaceMgr>(this), left](int) {
        GatherMaterialPlaceMgr* mgr = self.Get();
        if (!mgr) return eng::Wait::Done();
        if (*left < 0) {
            if (mgr->txtObj) mgr->txtObj->SetActive(false);
            mgr->cor = {};
            return eng::Wait::Done();
        }
        if (mgr->timeTxt) mgr->timeTxt->SetText(DateUtil::SecToFormatHourStr(static_cast<int>(*left)));
        --*left;
        return eng::Wait::Seconds(1);
    });
}

void GatherMaterialPlaceMgr::StopTopTime() {
    if (!cor) return;
    eng::Routines::Stop(cor);
    cor = {};
    if (txtObj) txtObj->SetActive(false);
}

void GatherMaterialPlaceMgr::RemoveAll() {
    for (const auto& place : places) {
        if (!place) continue;
        place->StopCor();
        place->TryKillLockIconRock();
    }
    StopTopTime();
}

}  // namespace game
