#include <gtest/gtest.h>

#include <filesystem>

#include "core/util/LogCapture.h"
#include "engine/anim/AnimationClip.h"
#include "engine/anim/SkeletonData.h"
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
        EXPECT_TRUE(data->FindSkin(data->defaultSkin)) << file.path();
        ++skeletons;
    }
    for (const auto& file : fs::directory_iterator(fs::path(SNOWFIELD_SOURCE_ASSETS) / "Clip")) {
        auto text = eng::Files::ReadText(file.path());
        ASSERT_TRUE(text);
        auto clip = eng::AnimationClip::Parse(*text, file.path().stem().string());
        ASSERT_TRUE(clip) << file.path();
        // Every run ends with the mark that hands control back.
        ASSERT_FALSE(clip->events.empty()) << file.path();
        EXPECT_FLOAT_EQ(clip->events.back().time, clip->length) << file.path();
        ++clips;
    }
    EXPECT_GT(skeletons, 0);
    EXPECT_EQ(clips, 20);
    EXPECT_TRUE(log.lines.empty());
}

}  // namespace
