/*
 * Maps constants to the resource names that the configuration managers pass to ConfigTable::Load
 * in their Init. The constants are static constexpr, so they need no definition in a source file.
 */
#pragma once

namespace game {

// Names of the configuration text resources, one per table.
class AssetNameEnum {
public:
    // BuildingConfigMgr loads the four building tables together in one Init.
    static constexpr const char* cfgBuilding = "building_config";
    static constexpr const char* cfgBuildingUpgrade = "building_upgrade_config";
    static constexpr const char* cfgBuildingUpgradeDesc = "building_upgrade_desc_config";
    static constexpr const char* cfgBuildingPhase = "building_phase_config";
    static constexpr const char* cfgDevice = "device_config";
    static constexpr const char* cfgDeviceUpgradeDesc = "device_upgrade_desc_config";
    // This name and the next do not end in _config, so a resource name cannot be derived from its
    // constant by a rule; the string has to match the resource exactly.
    static constexpr const char* cfgPraiseValue = "praise_value";
    static constexpr const char* cfgAcceptPraiseValueGuestWord = "accept_praise_value_guest_word";
    static constexpr const char* cfgGuest = "guest_config";
    static constexpr const char* cfjGuestLevel = "guest_level_config";
    static constexpr const char* cfgGuestTips = "guest_tips_config";
    static constexpr const char* cfgZone = "zone_config";
    static constexpr const char* cfgMainTask = "main_task_config";
    // The resource name says bidding_task, which differs from the constant; BiddingConfigMgr loads
    // its offers from it.
    static constexpr const char* cfgBidding = "bidding_task_config";
    static constexpr const char* cfgItem = "item_config";
    static constexpr const char* cfgMaterial = "material_config";
    static constexpr const char* cfgFunctionCard = "function_card_config";
    static constexpr const char* cfgMaterialPit = "material_pit_config";
    static constexpr const char* cfgMaterialZone = "material_zone_config";
    static constexpr const char* cfgSnowSculpture = "snow_sculpture_config";
    static constexpr const char* cfgSnowSculptureLevel = "snow_sculpture_level_config";
    static constexpr const char* cfgTreasureChest = "treasure_chest_config";
    static constexpr const char* cfgTreasureHuntClearanceReward = "treasure_hunt_clearance_reward_config";
    static constexpr const char* cfgTreasureHuntFunctionPiece = "treasure_hunt_function_piece_config";
    static constexpr const char* cfgTreasureHuntLevel = "treasure_hunt_level_config";
    static constexpr const char* cfgTreasureHuntRewardPiece = "treasure_hunt_reward_piece_config";
    // Loaded by AirplaneBubbleConfigMgr. A misspelt string here still compiles and shows up only
    // when the table is loaded, so a renamed resource must be changed here as well.
    static constexpr const char* cfgAirplaneBubbleConfig = "airplane_bubble_config";
    static constexpr const char* cfgPublicityBubbleConfig = "publicity_bubble_config";
    static constexpr const char* cfgEvaluationSystemConfig = "evaluation_system_config";
};

}  // namespace game
