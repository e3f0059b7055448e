/*
 * Runs two conveyor belts and a cable car, assembled in code instead of loaded from a scene,
 * through simulated minutes of frames. BuildBelts and BuildCableCar create the objects, fill in
 * the references of their zone, call its Init and only then open the places or unlock the seats.
 * The hot sell state lives in one local flag, which the game can query through an installed
 * callback and hears about through an event.
 */
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/park/zones/ParkHotSell.h"
#include "game/park/zones/skihigh/SkiHighZoneMgr.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"

namespace {

// Callers pass full park coordinates even with a parent: a place on the first belt gets 12.6 +
// 1.44 * i, not its distance from the belt.
eng::GameObject* Point(const char* name, float x, float y, eng::GameObject* parent = nullptr) {
    auto* go = eng::GameObject::Create(name);
    if (parent) go->transform().SetParent(&parent->transform(), false);
    go->transform().SetPosition({x, y, 0});
    return go;
}

void BuildBelts() {
    auto* zone = eng::GameObject::Create("SkiLowZone")->AddComponent<game::SkiLowZoneMgr>();
    for (int b = 0; b < 2; ++b) {
        auto* beltObj = Point("belt", 12.6f + 1.2f * b, -12.6f - 1.2f * b);
        auto* belt = beltObj->AddComponent<game::SkiLowZoneBelt>();
        belt->beltId = b + 1;
        belt->beltBottomPoint = Point("bottom", 12.6f + 1.2f * b, -12.6f - 1.2f * b)->AddComponent<game::PathFindingNode>();
        belt->beltTopPoint = Point("top", 19.8f + 1.2f * b, -5.6f - 1.2f * b)->AddComponent<game::PathFindingNode>();
        for (int i = 0; i < 5; ++i) {
            // Five steps of (1.44, 1.4) span the belt from bottom to top. On the first belt the
            // last place, i = 4, sits at (18.36, -7), one step short of the top at (19.8, -5.6).
            auto* place = Point("place", 12.6f + 1.2f * b + 1.44f * i, -12.6f - 1.2f * b + 1.4f * i, beltObj);
            place->AddComponent<eng::SpriteRenderer>();
            belt->itemList.emplace_back(place->AddComponent<game::SkiLowZoneBeltItem>());
        }
        // These three lists run parallel, one entry per belt, and are complete before Init.
        zone->conveyorBelt.emplace_back(belt);
        zone->queueNodesContainer.emplace_back(Point("line", 0, 0));
        zone->queueEnterNode.emplace_back(Point("enter", 0, 0)->AddComponent<game::PathFindingNode>());
    }
    zone->Init();
    for (const auto& belt : zone->conveyorBelt) belt->OpenPlaces(10);
}

void BuildCableCar() {
    auto* zone = eng::GameObject::Create("SkiHighZone")->AddComponent<game::SkiHighZoneMgr>();
    zone->queuePointContainer = Point("line", 0, 0);
    auto* car = Point("car", 19.6f, 2.4f)->AddComponent<game::SkiHighZoneCableCar>();
    const float rise[][2] = {{19.6f, 2.4f}, {19, 8}, {17.8f, 14}, {16.6f, 19.6f}, {15.4f, 22.4f}};
    for (const auto& p : rise) car->risePathPoint.emplace_back(Point("rise", p[0], p[1]));
    // The way down visits the same points in reverse, with the three middle ones moved 0.4 to the
    // right: (16.6, 19.6) becomes (17, 19.6). Both ends, i = 4 and i = 0, stay shared with the way
    // up.
    for (int i = 4; i >= 0; --i) car->fallPathPoint.emplace_back(Point("fall", rise[i][0] + (i % 4 ? 0.4f : 0), rise[i][1]));
    for (int i = 0; i < 12; ++i) {
        auto* seat = Point("seat", rise[i % 4][0], rise[i % 4][1]);
        seat->AddComponent<eng::SpriteRenderer>();
        auto* s = seat->AddComponent<game::SkiHighCableCarSeat>();
        s->isSeatRising = i % 2 == 0;
        // A seat stands on point i % 4 and its index names the following one, so it stays within 1
        // to 4. Seat 6 is rising, starts at (17.8, 14) and has index 3.
        s->curPathPointIndex = 1 + i % 4;
        car->seatList.emplace_back(s);
    }
    zone->cableCar = car;
    zone->Init();
    for (const auto& seat : car->seatList) seat->InitUnlock(true);
}

// Both belts with all ten places and the cable car with its twelve seats, a hot sell starting and ending every
// ten seconds: 60 s of frames.
void BM_AllMachineryMovingFor60Seconds(benchmark::State& state) {
    eng::Log::SetOutputEnabled(false);
    eng::EngineOptions options;
    options.headless = true;
    eng::Engine::Init(options);
    eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
    bool hotSell = false;
    game::ParkHotSell::Install([&hotSell] { return hotSell; });
    BuildBelts();
    BuildCableCar();
    for (auto _ : state)
        for (int f = 1; f <= 45 * 60; ++f) {
            if (f % 450 == 0) {
                // Flipped before the event goes out, so a listener that asks the callback sees the
                // state it is being told.
                hotSell = !hotSell;
                game::EventMgr::Instance().hotSellStateChange.Invoke(hotSell);
            }
            eng::Engine::RunFrame(1.0f / 45);
        }
    // The callback refers to the local flag and must be gone before this function returns.
    game::ParkHotSell::Install(nullptr);
    eng::Engine::Shutdown();
}
BENCHMARK(BM_AllMachineryMovingFor60Seconds)->Unit(benchmark::kMillisecond);

}  // namespace
