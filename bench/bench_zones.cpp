/*
 * Measures the ticket office under a crowd that cannot get in. The park, the waiting area and the
 * ticket zone are built by hand in that order, then more guests ask to line up than the queues
 * have slots for. The timed loop only runs frames, and guest positions carry over from one
 * iteration to the next.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/park/framework/Guest.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/park/zones/ticket/ITicketGuest.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"

namespace {

// A guest that stands where its path ends and buys at once when asked.
class Waiting : public game::Guest, public game::ITicketGuest {
public:
    eng::Vector3 at;
    eng::Vector3 GetPosition() const override { return at; }
    game::GuestStateEnum GetState() const override { return game::GuestStateEnum::Idle; }
    void ShowWordOverHead(const std::string&, float) override {}
    // Jumps to the last point of the path at once and never calls the callback. The path must have
    // at least one point, since back() on an empty list is undefined.
    void LineUpMoveToPos(const game::PathData& path, std::function<void()>) override { at = path.pointList.back(); }
    game::Guest* GetGuest() override { return this; }
    bool TryDoBuyingTicket(eng::Vector3, float, std::function<void()>) override { return false; }
    void CanNotEnterQueueAndGoToBufferArea(eng::Vector3 pos) override { at = pos; }
    void BuyTicketComplete(game::PathFindingNode*) override {}
};

// The ticket office with four full lines and 121 guests in the waiting area over a full park: 60 s of frames.
void BM_TicketOfficeFullFor60Seconds(benchmark::State& state) {
    eng::Log::SetOutputEnabled(false);
    eng::EngineOptions options;
    options.headless = true;
    eng::Engine::Init(options);
    eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
    auto* main = eng::GameObject::Create("Main")->AddComponent<game::MainZoneMgr>();
    // With room for one guest, the single entry announced below fills the park. The zone manager
    // is created first so that it exists when the event is sent.
    main->parkMaxGuestNum = 1;
    Waiting inside;
    game::EventMgr::Instance().guestEnterPark.Invoke(&inside);
    auto* buffer = eng::GameObject::Create("Buffer")->AddComponent<game::GuestWaitingBuffer>();
    // The corners span x from -14 to -10 and y from -23 to -18.4, and all four must be added
    // before BuildStandPoints runs.
    for (auto [x, y] : {std::pair{-14.f, -18.4f}, {-10.f, -18.4f}, {-14.f, -23.f}, {-10.f, -23.f}}) {
        auto* corner = eng::GameObject::Create("corner");
        corner->transform().SetPosition({x, y, 0});
        buffer->bufferPointTs.emplace_back(corner);
    }
    buffer->BuildStandPoints();
    auto* mgr = eng::GameObject::Create("Ticket")->AddComponent<game::TicketZoneMgr>();
    mgr->guestWaitingBuffer = buffer;
    for (int i = 0; i < 4; ++i) {
        auto* line = eng::GameObject::Create("line");
        for (int s = 0; s < 8; ++s) {
            auto* slot = eng::GameObject::Create("slot");
            slot->transform().SetParent(&line->transform(), false);
            // Lines stand 2.5 apart from x = -8.75 to -1.25, and the eight slots of each go from y
            // = -22.8 up to -18.6.
            slot->transform().SetPosition({-8.75f + 2.5f * i, -22.8f + 0.6f * s, 0});
        }
        mgr->queueGameObjList.emplace_back(line);
    }
    mgr->Init();
    // The queues are unlocked after Init and before the first guest asks to line up.
    for (auto& q : mgr->_queueList) q->isUnlock = true;
    // Four lines of eight slots take 32, which leaves 121 over. The manager is given raw pointers,
    // so each guest is allocated separately and outlives the Shutdown below.
    std::vector<std::unique_ptr<Waiting>> guests(32 + 121);
    for (auto& g : guests) {
        g = std::make_unique<Waiting>();
        mgr->GuestTryStartLineUp(g.get());
    }
    for (auto _ : state)
        for (int f = 0; f < 45 * 60; ++f) eng::Engine::RunFrame(1.0f / 45);
    // Read before Shutdown, because the buffer is a component of an engine object.
    state.counters["waiting"] = static_cast<double>(buffer->WaitingNum());
    eng::Engine::Shutdown();
}
BENCHMARK(BM_TicketOfficeFullFor60Seconds)->Unit(benchmark::kMillisecond);

}  // namespace
