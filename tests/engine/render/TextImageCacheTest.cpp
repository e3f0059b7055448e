#include <gtest/gtest.h>

#include <algorithm>
#include <list>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>

#include "engine/render/sdl/TextImageCache.h"

namespace {

using Key = std::pair<std::string, int>;
using eng::TextImageCache;

// The cache against a plain list in asking order, through a long random run of lookups, additions and drawn
// frames: each kept text finds its own picture, the one asked for longest ago is the one that goes, and the cache
// says beforehand when that one was asked for since the last drawing. Many more texts than it holds, the same
// words at several sizes, so entries are replaced and the index is rearranged all the time.
TEST(TextImageCache, KeepsTheTextsAskedForLastAndSaysWhenAWaitingOneWouldGo) {
    TextImageCache cache;
    std::list<Key> byAsking;  // longest ago first
    std::map<Key, int> pictures;
    std::set<Key> askedSinceDrawn;
    std::mt19937 random(7);
    int nextPicture = 1, replaced = 0;
    for (int step = 0; step < 40000; ++step) {
        if (random() % 50 == 0) {
            cache.Drawn();
            askedSinceDrawn.clear();
        }
        const Key key{"text " + std::to_string(random() % 300), 10 + static_cast<int>(random() % 3)};
        const TextImageCache::Image* found = cache.Find(key.first, key.second);
        const auto kept = pictures.find(key);
        ASSERT_EQ(found != nullptr, kept != pictures.end()) << key.first << " at " << key.second << ", step " << step;
        askedSinceDrawn.insert(key);
        if (found) {
            ASSERT_EQ(found->width, kept->second) << key.first;
            byAsking.remove(key);
            byAsking.push_back(key);
            continue;
        }
        const bool full = pictures.size() == TextImageCache::kCapacity;
        const Key* goes = full ? &byAsking.front() : nullptr;
        // The new text counts as asked for, but is not in yet: only the one about to go matters.
        askedSinceDrawn.erase(key);
        ASSERT_EQ(cache.Pending(), goes && askedSinceDrawn.count(*goes) > 0) << "step " << step;
        askedSinceDrawn.insert(key);
        if (goes) {
            pictures.erase(*goes);
            byAsking.pop_front();
            ++replaced;
        }
        const TextImageCache::Image& added = cache.Add(key.first, key.second, {nullptr, nullptr, nextPicture, 1});
        EXPECT_EQ(added.width, nextPicture);
        pictures[key] = nextPicture++;
        byAsking.push_back(key);
        ASSERT_EQ(cache.Size(), pictures.size());
    }
    EXPECT_GT(replaced, 1000);
    for (const auto& [key, picture] : pictures) {
        const TextImageCache::Image* found = cache.Find(key.first, key.second);
        ASSERT_TRUE(found) << key.first;
        EXPECT_EQ(found->width, picture);
    }
    cache.Clear();
    EXPECT_EQ(cache.Size(), 0u);
    EXPECT_FALSE(cache.Find(byAsking.back().first, byAsking.back().second));
}

}  // namespace
