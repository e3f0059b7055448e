/*
 * Checks template loading on fixture files: a nested template is expanded in place with the
 * overrides of the one that nests it, and malformed input gives null plus an error that says
 * where. The fixture points the asset catalogue at the test templates and gathers error-level log
 * text in errors_. A test loads by address, then reads the parsed tree or that text.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/data/Template.h"

namespace {

class TemplateParse : public ::testing::Test {
protected:
    void SetUp() override {
        eng::AssetCatalog::SetRoot(SNOWFIELD_FIXTURES "/templates");
        token_ = eng::Log::AddListener([this](const std::string& text, const std::string&, eng::LogLevel level) {
            if (level == eng::LogLevel::Error) errors_ += text + "\n";
        });
    }
    // The listener captured this fixture's address, so it has to go before the fixture does.
    void TearDown() override { eng::Log::RemoveListener(token_); }
    int token_ = 0;
    std::string errors_;
};

TEST_F(TemplateParse, NestedTemplatesAreExpandedWithOverrides) {
    auto scene = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("Scenes/Park.scene"));
    ASSERT_TRUE(scene) << errors_;
    EXPECT_TRUE(scene->isScene);
    ASSERT_EQ(scene->roots.size(), 3u);
    const auto& low = scene->roots[0];
    EXPECT_EQ(low.name, "LowZone");
    EXPECT_EQ(low.id, "zoneA");  // kept where not overridden
    EXPECT_EQ(low.components.at(0).fields["label"], "overridden");
    EXPECT_EQ(low.components.at(0).fields["count"], 1);
    EXPECT_EQ(low.children.at(0).children.at(1).id, "a2");
    const auto& b = scene->roots[1];
    EXPECT_EQ(b.name, "ZoneB");
    EXPECT_EQ(b.id, "zoneB2");
    EXPECT_EQ(b.transform["position"]["x"], 3);
    // The nested template itself is parsed once and left unchanged by the overrides.
    auto zoneB = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("Zones/ZoneB.prefab"));
    // The scene gave this root the id zoneB2. The file loaded by itself must still say zoneB, so
    // overrides may not be written into the shared nodes.
    EXPECT_EQ(zoneB->roots[0].id, "zoneB");
    EXPECT_TRUE(errors_.empty()) << errors_;
}

TEST_F(TemplateParse, BadNestingFailsWithItsPlace) {
    struct Case {
        const char* address;
        const char* message;
    } cases[] = {
        {"Bad/SelfNesting.prefab", "nests itself"},
        {"Bad/MissingOverride.prefab", "override of a Marker the nested template does not have"},
    };
    for (const auto& c : cases) {
        // Errors pile up in one string; without clearing, text from one case could satisfy the
        // next.
        errors_.clear();
        EXPECT_FALSE(eng::Assets::LoadNow(c.address)) << c.address;
        EXPECT_NE(errors_.find(c.message), std::string::npos) << errors_;
        EXPECT_NE(errors_.find(c.address), std::string::npos) << errors_;
    }
    errors_.clear();
    // A number stands where a string belongs, and the error gives the path inside the document,
    // root.name.
    EXPECT_FALSE(eng::Template::Parse(R"({"name": 3})", "Inline.prefab"));
    EXPECT_NE(errors_.find("root.name"), std::string::npos) << errors_;
}

}  // namespace
