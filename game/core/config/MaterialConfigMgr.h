/*
 * Gives one access point to the gathering data, with lookups by id, by zone or over a whole table,
 * and the cost of unlocking. Init fills the tables, and the unlock predicate must also be set
 * before the query for unlocked materials can return anything.
 */
#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "game/core/config/MaterialAndItemConfig.h"
#include "game/core/config/MaterialPitConfig.h"
#include "game/core/config/MaterialZoneConfig.h"
#include "game/core/util/BigNumber.h"

namespace game {

// The material tables: materials, gathering pits and gathering zones.
class MaterialConfigMgr {
public:
    // Whether the player has unlocked a material; the material state answers it.
    using MaterialUnlockedPredicate = std::function<bool(int itemId)>;

    static MaterialConfigMgr& Instance();

    void Init();
    // Replaces an earlier predicate. The manager keeps it, so whatever it captures by reference
    // must outlive its use here.
    void SetMaterialUnlockedPredicate(MaterialUnlockedPredicate predicate) { _isMaterialUnlocked = std::move(predicate); }

    std::optional<MaterialAndItemConfig> GetMaterialConfigsById(int itemId) const;
    // Empty when no material belongs to the zone. The list is built on each call, but its pairs
    // point to the shared rows.
    std::vector<MaterialAndItemConfig> GetMaterialConfigsByZone(MaterialZoneIdEnum zoneId) const;
    std::vector<MaterialAndItemConfig> GetAllMaterialConfigs() const;
    BigNumber GetUnlockMaterialNeedExp(int itemId) const;
    // The unlocked materials produced in at most inputSec seconds, in table order.
    std::vector<int> GetMaterialConfigProductTimeLessThanInputTimeWhenUnlock(float inputSec) const;

    // Null for an unknown pit, without a log.
    const MaterialPitConfig* GetMaterialPitConfigById(int pitId) const;
    std::vector<const MaterialPitConfig*> GetMaterialPitConfigsByZone(MaterialZoneIdEnum zoneId) const;
    // The live table rather than a copy, in table order.
    const std::vector<MaterialPitConfig>& GetAllMaterialPitConfigs() const { return _materialPitConfigs; }
    BigNumber GetUnlockMaterialPitNeedExp(int pitId) const;
    BigNumber GetUnlockMaterialPitNeedCoin(int pitId) const;

    const MaterialZoneConfig* GetMaterialZoneConfigById(MaterialZoneIdEnum zoneId) const;
    const std::vector<MaterialZoneConfig>& GetAllMaterialZoneConfigs() const { return _materialZoneConfigs; }
    BigNumber GetUnlockMaterialZoneNeedExp(MaterialZoneIdEnum zoneId) const;
    bool IsMaterialZoneContainThisId(MaterialZoneIdEnum zoneId) const;

private:
    // The search shared by the lookups by item id; null when no row matches.
    const MaterialConfig* FindMaterial(int itemId) const;
    static MaterialAndItemConfig MakePair(const MaterialConfig& material);

    std::vector<MaterialConfig> _materialConfigs;
    std::vector<MaterialPitConfig> _materialPitConfigs;
    std::vector<MaterialZoneConfig> _materialZoneConfigs;
    // Empty until set, which the query treats as nothing being unlocked.
    MaterialUnlockedPredicate _isMaterialUnlocked;
};

}  // namespace game
