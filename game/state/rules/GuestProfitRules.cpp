/*
 * Works out how much more than the plain price a guest pays. School guests get a fixed extra rate
 * and a multiplier of 1; other guests get their level's multiplier at objects that favour them and
 * 1 elsewhere. Settlement code combines the two figures.
 */
#include "game/state/rules/GuestProfitRules.h"

#include <string>

#include "game/core/config/GuestConfigMgr.h"
#include "game/core/config/GuestIdEnum.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/GuestDataHandler.h"

namespace game {

namespace {

constexpr int Id(GuestIdEnum guest) { return static_cast<int>(guest); }
// Both sentinels must differ from every guest id, because GetGuestCurProfit compares the favourite
// with the guest directly. They lead to the same multiplier, but only UnknownObject logs a
// warning.
constexpr int NoFavourite = 0;
constexpr int UnknownObject = -1;

bool In(int id, int first, int last) {
    return id >= first && id <= last;
}

bool HasGuestRow(int guestId) {
    for (const auto& row : GuestConfigMgr::Instance().GetGuestConfigs())
        if (row.id == guestId) return true;
    return false;
}

}  // namespace

bool GuestProfitRules::IsSchoolGuest(int guestId) {
    return guestId == Id(GuestIdEnum::LittleBoy) || guestId == Id(GuestIdEnum::LittleGirl);
}

float GuestProfitRules::GuestExtraProfitRate(int guestId) {
    return IsSchoolGuest(guestId) ? SchoolGuestExtraProfitRate : 0;
}

// A guest without a saved entry counts as level 1. An attribute value of 0.5 gives a multiplier of
// 1.5; without a level row the result is 0, not the neutral 1.
float GuestProfitRules::GetAttributeProfit(int guestId) {
    const GuestStorageModel* entry = GuestDataHandler::Instance().GetGuestStorageModelById(guestId);
    const GuestLevelConfig* level =
        GuestConfigMgr::Instance().GetGuestLevelConfigByIdAndLevel(guestId, entry ? entry->level : 1);
    return level ? level->attributeValue + 1 : 0;
}

// The id groups do not overlap, so the order of the tests is free. A new park object has to be
// listed here, under NoFavourite if need be, or each settlement at it logs a warning.
int GuestProfitRules::FavouriteGuestOf(int id) {
    if (id == 10001 || id == 10002 || id == 20030 || id == 20040 || id == 34120 || id == 34130)
        return Id(GuestIdEnum::CollegeBoy);
    if (id == 10004 || In(id, 34090, 34094)) return Id(GuestIdEnum::HipHopPoet);
    if (id == 10005 || id == 34100) return Id(GuestIdEnum::WhiteCollar);
    // All six food tables (34020-34025), the bar table and the four food shops.
    if (id == 10003 || In(id, 34020, 34026) || In(id, 34080, 34083)) return Id(GuestIdEnum::Programmer);
    if (id == 10006 || id == 20050 || In(id, 34140, 34144)) return Id(GuestIdEnum::Writer);
    if (id == 34110 || id == 34111) return Id(GuestIdEnum::Journalist);
    if (id == 34150 || In(id, 34180, 34183)) return Id(GuestIdEnum::MuscleMan);
    if (id == 20000 || id == 20010 || id == 20020 || id == 34000 || id == 34001 || id == 34003) return NoFavourite;
    return UnknownObject;
}

float GuestProfitRules::GetGuestCurProfit(int guestId, int parkObjId) {
    if (!HasGuestRow(guestId)) {
        LogUtil::LogWarn("获取顾客当前收益warning：顾客ID输入有误");
        return 1;
    }
    // School guests leave here with 1 for every object, 90000 included, since this test comes
    // first. Their bonus comes from GuestExtraProfitRate.
    if (IsSchoolGuest(guestId)) return 1;
    // The money airplane pays at the high-school girl's rate, whoever carried it.
    if (parkObjId == 90000) return GetAttributeProfit(Id(GuestIdEnum::HighSchoolGirl));
    int favourite = FavouriteGuestOf(parkObjId);
    if (favourite == UnknownObject) {
        LogUtil::LogWarn(StrUtil::ReplacePlaceHolders("parkObj输入有误,parkObj={0},guestId={1}",
                                                      {std::to_string(parkObjId), std::to_string(guestId)}));
        return 1;
    }
    return favourite == guestId ? GetAttributeProfit(guestId) : 1;
}

}  // namespace game
