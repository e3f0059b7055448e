/*
 * Loads the merchant's offers and serves them as pointers into its own table, as a full list or
 * one by id. Those pointers hold only until Init loads the table again.
 */
#include "game/core/config/BiddingConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"
#include "game/core/util/LogUtil.h"

namespace game {

BiddingConfigMgr& BiddingConfigMgr::Instance() { return eng::SingletonInstance<BiddingConfigMgr>(); }

void BiddingConfigMgr::Init() { ConfigTable::Load(AssetNameEnum::cfgBidding, _configs); }

std::vector<const BiddingConfig*> BiddingConfigMgr::GetAllBiddingConfigs() const {
    std::vector<const BiddingConfig*> offers;
    // Taken by reference on purpose: a copied loop variable would leave each pointer aimed at an
    // object that is gone after its turn.
    for (const auto& offer : _configs) offers.push_back(&offer);
    return offers;
}

const BiddingConfig* BiddingConfigMgr::GetBiddingConfigById(int id) const {
    auto config = ConfigTable::FindFirst(_configs, [&](const auto& c) { return c.id == id; });
    if (!config) LogUtil::LogErr("招商配置表中没有此Id");
    return config;
}

const BiddingConfig* BiddingConfigMgr::GetTheFirst12HourBidding() const {
    // Looks for the fixed id 16, not for a duration, so the offer's hours come from its table row.
    auto config = ConfigTable::FindFirst(_configs, [](const auto& c) { return c.id == firstOfferId; });
    if (!config) LogUtil::Log("未找到ID为16的店");
    return config;
}

}  // namespace game
