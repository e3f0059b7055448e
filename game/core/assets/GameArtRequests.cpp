/*
 * Lists the image and sound files that config tables and code ask for, each with a note on what
 * asks for it. Collect gathers them in three passes: names in table columns, the in-scene looks of
 * devices, and names that come from enums, id mappings and fixed lists. Nothing is loaded or
 * checked for existence here, and a table that can't be read simply adds nothing. Names are unique
 * within one column, but passes aren't compared with each other, so a path may be listed twice.
 */
#include "game/core/assets/GameArtRequests.h"

#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/data/Json.h"
#include "game/core/assets/GuestEmojiEnum.h"
#include "game/core/audio/EffectSoundEnum.h"
#include "game/core/config/DeviceConfig.h"
#include "game/core/config/PathConfig.h"
#include "game/core/util/CommonClassExtension.h"

namespace game {
namespace {

constexpr const char* kInDoor = "Texture/ParkObjTexInScene/InDoor/";

// Gives an empty array when the file is missing, doesn't parse or holds something other than an
// array, so callers can loop over the result without checks.
nlohmann::json Table(const std::string& name) {
    auto text = eng::AssetCatalog::ReadText("Config/" + name + ".json");
    if (!text) return nlohmann::json::array();
    // The false turns exceptions off: bad JSON comes back as a discarded value, which the is_array
    // test rejects.
    auto json = nlohmann::json::parse(*text, nullptr, false);
    return json.is_array() ? json : nlohmann::json::array();
}

// Every text of a column (a text or a list of texts) of a table, once each, in table order.
std::vector<std::string> Column(const std::string& table, const std::string& column) {
    std::vector<std::string> names;
    std::set<std::string> seen;
    auto add = [&](const nlohmann::json& value) {
        // insert(...).second is false for a name already seen, so b, a, b comes out as b, a.
        // Values that aren't texts are passed over.
        if (value.is_string() && seen.insert(value.get<std::string>()).second) names.push_back(value.get<std::string>());
    };
    for (const auto& row : Table(table)) {
        // find gives end() both for a row without the column and for a row that isn't an object,
        // so either is skipped.
        auto it = row.find(column);
        if (it == row.end()) continue;
        if (it->is_array())
            for (const auto& item : *it) add(item);
        else
            add(*it);
    }
    return names;
}

void AddSprites(std::vector<eng::AssetRequest>& out, const std::string& folder, const std::vector<std::string>& names,
                const std::string& askedBy) {
    // An empty name or the text "null" means no picture, so it asks for no file.
    for (const auto& name : names)
        if (!name.empty() && name != "null") out.push_back({folder + name + ".png", askedBy});
}

}  // namespace

std::vector<eng::AssetRequest> GameArtRequests::Collect() {
    std::vector<eng::AssetRequest> out;
    FromTables(out);
    FromDevices(out);
    FromCode(out);
    return out;
}

void GameArtRequests::FromTables(std::vector<eng::AssetRequest>& out) {
    struct Family {
        const char* table;
        const char* column;
        const char* folder;
    };
    // One entry for each image column, so a table can occur twice: snow_sculpture_config has img
    // in one folder and imgInScene in another. Covering a further column takes only a new entry.
    const Family families[] = {
        {"item_config", "img", PathConfig::itemImageLoadPath},
        {"material_config", "img", PathConfig::gatherMaterialImagePath},
        {"evaluation_system_config", "img", PathConfig::evaluationSystemPath},
        {"building_config", "img", PathConfig::buildingUIImageLoadPath},
        {"device_config", "img", PathConfig::deviceUIImageLoadPath},
        {"building_phase_config", "img", kInDoor},
        {"snow_sculpture_config", "img", PathConfig::illustratedBookImgPath},
        {"snow_sculpture_config", "imgInScene", kInDoor},
        {"bidding_task_config", "img", PathConfig::biddingIconImage},
    };
    // The note joins table and column, as in "Config/item_config.json: img", and so leads from a
    // path back to the data that named it.
    for (const auto& family : families)
        AddSprites(out, family.folder, Column(family.table, family.column),
                   std::string("Config/") + family.table + ".json: " + family.column);
    // A guest kind's skin names its portraits too.
    for (const char* folder : {PathConfig::guestHeadImageLoadPath, PathConfig::guestBodyImageLoadPath,
                               PathConfig::congratulateGainPraise})
        AddSprites(out, folder, Column("guest_config", "skin"), "Config/guest_config.json: skin");
    for (const char* table : {"treasure_hunt_clearance_reward_config", "treasure_hunt_function_piece_config",
                              "treasure_hunt_reward_piece_config"})
        AddSprites(out, PathConfig::treasureHuntAwardPath, Column(table, "img"),
                   std::string("Config/") + table + ".json: img");
}

void GameArtRequests::FromDevices(std::vector<eng::AssetRequest>& out) {
    auto text = eng::AssetCatalog::ReadText("Config/device_config.json");
    // Empty when the file is missing or doesn't convert to DeviceConfig. The devices' img column
    // doesn't depend on this, as FromTables reads it from the raw table.
    auto devices = text ? eng::FromJson<std::vector<DeviceConfig>>(*text) : std::nullopt;
    if (!devices) return;
    std::vector<std::string> names;
    std::set<std::string> seen;
    // A "null" name leaves its scene object hidden, locked or not.
    for (const auto& device : *devices)
        for (bool unlocked : {true, false}) {
            // Asks the device itself for its names in both states, so the list follows the rule
            // that GetImgNameInScene applies to locked devices.
            const auto looks = device.GetImgNameInScene(unlocked);
            // The "null" test looks at the configured name with the same index, not at the look
            // derived from it. That needs looks to have no more entries than imgInScene.
            for (size_t i = 0; i < looks.size(); ++i)
                if (device.imgInScene[i] != "null" && seen.insert(looks[i]).second) names.push_back(looks[i]);
        }
    AddSprites(out, kInDoor, names, "Config/device_config.json: imgInScene (and its locked look)");
}

void GameArtRequests::FromCode(std::vector<eng::AssetRequest>& out) {
    // Runs from 0 through EvaluationUpgrade, which has to stay the highest value: a sound added
    // after it would be left out.
    for (int i = 0; i <= static_cast<int>(EffectSoundEnum::EvaluationUpgrade); ++i)
        out.push_back({"Sound/" + NameOf(static_cast<EffectSoundEnum>(i)) + ".mp3", "EffectSoundEnum"});
    // Starts at 1, so the value 0 asks for no picture. Boring has to stay the highest value here.
    for (int i = 1; i <= static_cast<int>(GuestEmojiEnum::Boring); ++i)
        out.push_back({"Texture/Emoji/" + NameOf(static_cast<GuestEmojiEnum>(i)) + ".png", "GuestEmojiEnum"});
    // Every property id maps to an icon name; unknown ids share one.
    std::set<std::string> icons;
    // Tries the ids 0 to 49999, and the set folds them into the distinct names. An icon used only
    // by ids from 50000 up would be missed.
    for (int id = 0; id < 50000; ++id) icons.insert(CommonClassExtension::GetPropertyIconName(id));
    // Each icon is asked for in two folders, so 10 names give 20 requests.
    for (const auto& icon : icons) {
        out.push_back({std::string(PathConfig::PropertyIconImageLoadPath) + "icon_" + icon + ".png",
                       "CommonClassExtension::GetPropertyIconName"});
        out.push_back({std::string(PathConfig::QuickUpdateBuildingPropertyIconImageLoadPath) + "icon_" + icon + ".png",
                       "CommonClassExtension::GetPropertyIconName"});
    }
    // The type test comes before get<int>, which would throw on a text; rows without a
    // whole-number id are skipped.
    for (const auto& row : Table("zone_config"))
        if (row.contains("id") && row["id"].is_number_integer()) {
            const std::string icon = CommonClassExtension::GetZoneIconName(row["id"].get<int>());
            // Without this test an empty name would ask for a file called just ".png".
            if (!icon.empty())
                out.push_back({std::string(PathConfig::zoneUIImageLoadPath) + icon + ".png",
                               "CommonClassExtension::GetZoneIconName"});
        }
    // The lists from here on are written out by hand, so they have to change together with the
    // code that uses these images.
    for (const char* name : {"lockGateMachine", "vending_machine0", "zhaoshang0", "zhaoshang1", "table_shadow", "table_shadow2"})
        out.push_back({std::string(kInDoor) + name + ".png", "fixed scene image names of the park objects"});
    for (const char* name : {"task_order", "hourglass", "Coin", "Happy", "Sos"})
        out.push_back({std::string("Texture/GuestBubble/") + name + ".png", "fixed guest bubble image names"});
    for (const char* name : {"button_red", "button_blue"})
        out.push_back({std::string(PathConfig::buttonImage) + name + ".png", "the language buttons' images"});
    // The percent sign is a plain part of the file name.
    out.push_back({std::string(PathConfig::residentAdMultipleImage) + "X200%.png", "the resident-ad badge at rest"});
    out.push_back({std::string(PathConfig::itemImageLoadPath) + "gold.png", "the coin price icon"});
}

}  // namespace game
