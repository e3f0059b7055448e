/*
 * Runs the content checker over two folders and compares the fault texts it returns. The source
 * assets must give no fault, while the broken fixture folder must give the listed ones and leave
 * out one that would only follow from an entry already rejected. Texts are matched whole, so
 * changing the wording, an id or a part count in a fault breaks the match.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/config/ConfigContentChecker.h"

using namespace game;

namespace {

bool Has(const std::vector<std::string>& faults, const std::string& text) {
    return std::any_of(faults.begin(), faults.end(), [&](const std::string& f) { return f == text; });
}

}  // namespace

TEST(ConfigContentChecker, ShippedDataIsSound) {
    auto faults = ConfigContentChecker::Check(SNOWFIELD_SOURCE_ASSETS);
    // A non-fatal failure per fault lets one run list them all.
    for (const auto& fault : faults) ADD_FAILURE() << fault;
}

TEST(ConfigContentChecker, ReportsEachKindOfFaultInABrokenFolder) {
    auto faults = ConfigContentChecker::Check(std::string(SNOWFIELD_FIXTURES) + "/config/broken");
    EXPECT_TRUE(Has(faults, "zone_config: duplicate id 10000"));
    EXPECT_TRUE(Has(faults, "zone_config: unknown zone 10009"));
    EXPECT_TRUE(Has(faults, "zone_config: unknown device 34999"));
    EXPECT_TRUE(Has(faults, "zone_config: compound text [1001] has 1 parts"));
    EXPECT_TRUE(Has(faults, "zone_config: text key [zone_half] lacks a language"));
    EXPECT_TRUE(Has(faults, "zone_config: unknown guest tip 1"));
    EXPECT_TRUE(Has(faults, "device_config: compound text [1,8,1,1] has 4 parts"));
    EXPECT_TRUE(Has(faults, "item_config: missing table"));
    EXPECT_TRUE(Has(faults, "building_config: unknown description of the displayed property 45999"));
    EXPECT_FALSE(Has(faults, "device_config: unknown device row 1"));  // its entry is rejected before
}
