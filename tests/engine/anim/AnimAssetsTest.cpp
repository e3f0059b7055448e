/*
 * Reads animation data in two ways. The first test parses every skeleton and clip in the source
 * assets straight from disk, so a malformed file fails here by name. The second goes through the
 * asset loader with a fixture root and checks that the folder in an address decides the type of
 * asset, and that failed loads give null and log errors.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "core/util/LogCapture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Registry.h"
#include "engine/data/Files.h"

namespace {

namespace fs = std::filesystem;

TEST(AnimAssetsTest, EverySkeletonAndClipFileReads) {
    testutil::LogCapture log;
    int skeletons = 0, clips = 0;
    for (const auto& file : fs::directory_iterator(fs::path(SNOWFIELD_SOURCE_ASSETS) / "Skeleton")) {
        auto text = eng::Files::ReadText(file.path());
        ASSERT_TRUE(text);
        auto data = eng::SkeletonData::Parse(*text, file.path().stem().string());
        ASSERT_TRUE(data) << file.path();
        EXPECT_FALSE(data->animations.empty()) << file.path();
        // The default skin is stored by name, so it has to resolve to a skin in the same file.
        EXPECT_TRUE(data->FindSkin(data->defaultSkin)) << file.path();
        ++skeletons;
    }
    for (const auto& file : fs::directory_iterator(fs::path(SNOWFIELD_SOURCE_ASSETS) / "Clip")) {
        auto text = eng::Files::ReadText(file.path());
        ASSERT_TRUE(text);
        auto clip = eng::AnimationClip::Parse(*text, file.path().stem().string());
        ASSERT_TRUE(clip) << file.path();
        // Every ski run ends with the mark that hands control back; the effects' clips have no such mark.
        if (file.path().stem().string().rfind("ski_", 0) != 0) continue;
        ASSERT_FALSE(clip->events.empty()) << file.path();
        EXPECT_FLOAT_EQ(clip->events.back().time, clip->length) << file.path();
        ++clips;
    }
    // Keeps an empty folder from passing unnoticed, since the loop would then check nothing.
    EXPECT_GT(skeletons, 0);
    EXPECT_EQ(clips, 20);
    EXPECT_TRUE(log.lines.empty());
}

TEST(AnimAssetsTest, LoadersFollowTheFolderBeforeTheExtension) {
    eng::Registry::ResetAll();
    testutil::LogCapture log;
    eng::AssetCatalog::SetRoot(SNOWFIELD_FIXTURES "/anim");
    auto skeleton = std::dynamic_pointer_cast<eng::SkeletonData>(eng::Assets::LoadNow("Skeleton/Skier.json"));
    ASSERT_TRUE(skeleton);
    // The name is the bare file stem, while the address keeps the folder and extension used to
    // load it.
    EXPECT_EQ(skeleton->name, "Skier");
    EXPECT_EQ(skeleton->address, "Skeleton/Skier.json");
    EXPECT_TRUE(skeleton->FindAnimation("wave"));
    auto clip = std::dynamic_pointer_cast<eng::AnimationClip>(eng::Assets::LoadNow("Clip/coin_bounce.json"));
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 1.0f);
    // A ".json" outside those folders is still a text.
    EXPECT_TRUE(std::dynamic_pointer_cast<eng::TextAsset>(eng::Assets::LoadNow("labels.json")));
    auto sound = std::dynamic_pointer_cast<eng::AudioClip>(eng::Assets::LoadNow("Sound/pop.wav"));
    ASSERT_TRUE(sound);
    EXPECT_EQ(sound->name, "pop");
    EXPECT_EQ(sound->path, eng::AssetCatalog::PathOf("Sound/pop.wav"));
    EXPECT_TRUE(log.lines.empty());

    // Missing files and unreadable data give null with an error line; nothing throws.
    eng::Files::WriteAtomic(testing::TempDir() + "/anim_assets/Skeleton/Broken.json", "{\"animations\": 5}", false);
    eng::AssetCatalog::SetRoot(testing::TempDir() + "/anim_assets");
    EXPECT_FALSE(eng::Assets::LoadNow("Skeleton/Broken.json"));
    EXPECT_FALSE(eng::Assets::LoadNow("Sound/none.mp3"));
    EXPECT_FALSE(eng::Assets::LoadNow("Clip/none.json"));
    // The log was still empty before these loads, so all five lines are theirs: two for the broken
    // data, then three for the loads themselves.
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 5);  // the broken data twice (type and file), then one per load
}

}  // namespace
