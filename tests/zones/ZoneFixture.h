/*
 * Supplies a scripted guest and a small engine for zone tests that need no booted game. Zone code
 * calls the guest through its interfaces; the guest jumps to where it is sent, waits on the timer
 * service and notes what happened for the test to read. Time moves only when a test calls
 * RunFrames, so results depend on frame counts and not on the clock. SetUp must have created the
 * timer service before a guest can buy a ticket.
 */
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/time/TimeMgr.h"
#include "game/park/framework/Guest.h"
#include "game/park/zones/ticket/ITicketGuest.h"
#include "tests/core/util/LogCapture.h"

namespace zonetest {

// A scripted guest: it stands where its last path ended, buys a ticket on the timer service's count-downs, and
// records every path and call.
class StandInGuest : public game::Guest, public game::ITicketGuest {
public:
    eng::Vector3 position;
    game::GuestStateEnum state = game::GuestStateEnum::Idle;
    std::vector<game::PathData> paths;
    std::vector<std::string> words;
    // Counts finished waits, whereas passedGate is set only when the office completes the sale. A
    // wait can end without the guest getting through.
    int served = 0;
    bool passedGate = false;
    eng::Vector3 bufferPos;

    explicit StandInGuest(int id) { guestData.guestId = id; }

    eng::Vector3 GetPosition() const override { return position; }
    game::GuestStateEnum GetState() const override { return state; }
    void ShowWordOverHead(const std::string& text, float) override { words.push_back(text); }
    // Moves at once to the last point and never calls the arrival callback. An empty path is
    // recorded but leaves the guest where it was.
    void LineUpMoveToPos(const game::PathData& path, std::function<void()>) override {
        paths.push_back(path);
        if (!path.pointList.empty()) position = path.pointList.back();
    }
    game::Guest* GetGuest() override { return this; }
    bool TryDoBuyingTicket(eng::Vector3 targetPos, float duration, std::function<void()> complete) override {
        // Refuses a guest who is busy or not exactly on the target, so a second purchase cannot
        // start during the first.
        if (state != game::GuestStateEnum::Idle || !(targetPos == position)) return false;
        return Wait(duration, std::move(complete));
    }
    void CanNotEnterQueueAndGoToBufferArea(eng::Vector3 pos) override { bufferPos = position = pos; }
    void BuyTicketComplete(game::PathFindingNode*) override { passedGate = true; }
    // Gives the heights of the recorded paths in call order, with an empty list for an empty path.
    std::vector<std::vector<float>> PathYs() const {
        std::vector<std::vector<float>> out;
        for (const auto& p : paths) {
            out.emplace_back();
            for (const auto& pt : p.pointList) out.back().push_back(pt.y);
        }
        return out;
    }

private:
    bool Wait(float duration, std::function<void()> complete) {
        state = game::GuestStateEnum::StandAndWait;
        timer_ = game::TimeMgr::instance->DelayDoByTimer(duration, [this, complete] {
            // The guest is idle and counted before the callback runs, so code called from there
            // finds it ready for its next action.
            state = game::GuestStateEnum::Idle;
            ++served;
            complete();
        }, nullptr);
        return true;
    }
    std::shared_ptr<game::CountDownTimer> timer_;
};

// A headless engine with the timer service, stepped at 45 frames a second.
class ZoneTest : public ::testing::Test {
protected:
    // At this step 10 seconds are 450 frames, and half a second is 22.5, so it is reached on the
    // 23rd.
    static constexpr float kFrame = 1.0f / 45;

    void SetUp() override {
        eng::EngineOptions options;
        options.headless = true;
        // A fixed seed keeps random choices the same from run to run.
        options.seed = 7;
        eng::Engine::Init(options);
        eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
    }
    void TearDown() override { eng::Engine::Shutdown(); }

    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the frame runs, so the first frame is number 1 and code called during
            // a frame sees its own number.
            ++frame;
            eng::Engine::RunFrame(kFrame);
        }
    }
    eng::GameObject* Point(const std::string& name, float x, float y, eng::GameObject* parent = nullptr) {
        auto* go = eng::GameObject::Create(name);
        if (parent) go->transform().SetParent(&parent->transform(), false);
        go->transform().SetPosition({x, y, 0});
        return go;
    }
    // A slot container with n children, `step` apart from `first` in child order.
    eng::GameObject* Slots(const std::string& name, int n, float x, float firstY, float step) {
        // The children get full coordinates, not offsets from the container, and the first lies on
        // the container itself. Eight children from -22.8 in steps of 0.6 end at -18.6; a negative
        // step builds the line downwards.
        auto* container = Point(name, x, firstY);
        for (int i = 0; i < n; ++i) Point(name + "_" + std::to_string(i), x, firstY + step * i, container);
        return container;
    }
    StandInGuest& NewGuest() {
        // Held by pointer, so references stay valid while the list grows. Ids start at 1, which
        // gives guests[i] the id i + 1.
        guests.push_back(std::make_unique<StandInGuest>(static_cast<int>(guests.size()) + 1));
        return *guests.back();
    }

    testutil::LogCapture logs;
    int frame = 0;
    std::vector<std::unique_ptr<StandInGuest>> guests;
};

}  // namespace zonetest
