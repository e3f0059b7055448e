/*
 * Measures turning a save-shaped record into JSON text and back. MakePark fills the record with
 * the same values on each call, and both benchmarks start from it, so they handle the same text.
 * The record types expose their members through Reflect, which hands a visitor the name of a field
 * together with the field itself.
 */
#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Json.h"

namespace {

// Shaped like the largest save file: a park record of ~50 members whose lists hold ~150 small records.
enum class Quality { Simple, Medium, Difficulty };

struct Amount {
    double value = 0;
    template <class V>
    void Reflect(V& v) {
        v("value", value);
    }
};

struct PairIdLevel {
    int id = 0;
    int level = 0;
    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("level", level);
    }
};

// MakePark fills this by position, so the field order must match its braces: {20000 + i, i % 5,
// true, 2, {}} sets id, starNum, isUnlocked, phase and an empty list. Device and Order are filled
// the same way.
struct Building {
    int id = 0;
    int starNum = 0;
    bool isUnlocked = false;
    int phase = 1;
    std::vector<PairIdLevel> propertyLevelList;
    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("starNum", starNum);
        v("isUnlocked", isUnlocked);
        v("phase", phase);
        v("propertyLevelList", propertyLevelList);
    }
};

struct Device {
    int id = 0;
    bool isUnlock = false;
    int level = 0;
    Amount storeCoin;
    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("isUnlock", isUnlock);
        v("level", level);
        v("storeCoin", storeCoin);
    }
};

struct Order {
    int id = 0;
    Quality orderQuality = Quality::Simple;
    int guestId = 0;
    Amount reward;
    std::vector<Amount> needMaterials;
    int64_t deleteOrderTimeSec = 0;
    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("orderQuality", orderQuality);
        v("guestId", guestId);
        v("reward", reward);
        v("needMaterials", needMaterials);
        v("deleteOrderTimeSec", deleteOrderTimeSec);
    }
};

struct Park {
    std::vector<Building> buildings;
    std::vector<Device> devices;
    std::vector<Order> curOrders;
    std::map<std::string, float> counters;
    // MakePark leaves this null, so both directions also meet an empty pointer.
    std::shared_ptr<Device> curReward;
    float praiseValue = 90;
    int64_t lastOnlineTimeStamp = 1700000000;
    // Parentheses matter inside the initializer: (40, 7) makes forty sevens, while {40, 7} would
    // make two elements.
    std::vector<int> ints = std::vector<int>(40, 7);
    // 1.5e20 lies beyond the range of a 64-bit integer, so these values cannot take an integer
    // path.
    std::vector<double> reals = std::vector<double>(40, 1.5e20);
    std::string userId = "123456789";
    template <class V>
    void Reflect(V& v) {
        v("buildings", buildings);
        v("devices", devices);
        v("curOrders", curOrders);
        v("counters", counters);
        v("curReward", curReward);
        v("praiseValue", praiseValue);
        v("lastOnlineTimeStamp", lastOnlineTimeStamp);
        v("ints", ints);
        v("reals", reals);
        v("userId", userId);
    }
};

Park MakePark() {
    Park park;
    // Building 7, for example, gets id 20007, 2 stars and four properties at levels 7 to 10.
    for (int i = 0; i < 20; ++i) {
        Building b{20000 + i, i % 5, true, 2, {}};
        for (int p = 0; p < 4; ++p) b.propertyLevelList.push_back({27000 + p, i + p});
        park.buildings.push_back(b);
    }
    for (int i = 0; i < 60; ++i) park.devices.push_back({30000 + i, i % 2 == 0, i, {i * 1234.567}});
    for (int i = 0; i < 10; ++i) {
        park.curOrders.push_back({i, Quality::Medium, 3, {i * 1e6}, {{1}, {2}, {3}}, 1700000000 + i});
    }
    for (int i = 0; i < 20; ++i) park.counters["counter_" + std::to_string(i)] = static_cast<float>(i) * 0.1f;
    return park;
}

void BM_WriteSave(benchmark::State& state) {
    Park park = MakePark();
    for (auto _ : state) benchmark::DoNotOptimize(eng::ToJson(park));
    // The text is built once more after the timed loop, just to learn its length.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * eng::ToJson(park).size()));
}
BENCHMARK(BM_WriteSave);

void BM_ReadSave(benchmark::State& state) {
    std::string text = eng::ToJson(MakePark());
    // The text was made before the loop, so an iteration pays for parsing and for destroying the
    // parsed result, not for writing.
    for (auto _ : state) benchmark::DoNotOptimize(eng::FromJson<Park>(text));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadSave);

}  // namespace
