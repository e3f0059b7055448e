/*
 * Runs the hand-out as a loop: StartCDTiming picks a random delay, OnDelay gives a bubble or waits
 * for room, and AddOneBubbleToGuest starts the next delay. The loop ends once the day needs no
 * more bubbles or today's level has no row. Two flags, one for a running delay and one for waiting
 * on a removal, keep a second loop from starting beside the first. Taps come in separately through
 * ClickBubble, which counts the bubble and updates the main page.
 */
#include "game/features/events/BubbleEventMgrBase.h"

#include <string>

#include "engine/core/Random.h"
#include "game/core/config/GameConfig.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/features/events/IBubbleEventServices.h"

namespace game {

namespace {

std::string WithLevel(const char* text, int level) {
    // Fills the first {0} with the level, so "level {0}" at level 4 becomes "level 4"; a text
    // without the mark comes back unchanged.
    std::string line = text;
    auto at = line.find("{0}");
    if (at != std::string::npos) line.replace(at, 3, std::to_string(level));
    return line;
}

}  // namespace

void BubbleEventMgrBase::Init() {
    line_.reserve(kLineRoom);
    RoomListener();
    RemovedEvent().Reserve(RemovedEvent().size() + 1);
    if (!GatePassed()) {
        auto listener = eng::Delegate<>::Static(std::string(Token()) + ".gate", [this] { StartCDTiming(); });
        // The check keeps a repeated Init from listening twice. The listener holds a bare pointer
        // to this manager, which must outlive it.
        if (!GateEvent().Contains(listener)) GateEvent().AddListener(listener);
        return;
    }
    StartCDTiming();
    if (Day().CanStartEvent()) BubbleEventServices::Get().SetBubbleOutView(SideBubble(), true, false);
}

void BubbleEventMgrBase::StartCDTiming() {
    BubbleEventDay& day = Day();
    // Two ways to be done: the last level has had its events, or the bubbles held already cover
    // what today can still use.
    if ((day.IsMaxLevel() && day.IsMaxTimesThisLevel()) || day.CanAppearBubbleToday()) {
        LogUtil::Log(Line("enough for today, hand-out stopped"));
        return;
    }
    auto stage = day.GetStage();
    if (!stage) {
        LogUtil::LogErr(WithLevel(day.texts().noStage, day.GetLevel()));
        return;
    }
    if (delayPending_ || waitingForRoom_) return;
    if (!TimeMgr::instance) {
        LogUtil::LogErr(Line("no timer service"));
        return;
    }
    // The upper bound is kept at least one above the lower, so a row of 30 to 30 is drawn with
    // bounds 30 and 31.
    const int to = stage->intervalTo > stage->intervalFrom ? stage->intervalTo : stage->intervalFrom + 1;
    const int seconds = eng::Random::Range(stage->intervalFrom, to);
    delayPending_ = true;
    TimeMgr::instance->DelayDo(static_cast<float>(seconds), [this] { OnDelay(); });
    StrUtil::AppendInt(Line("next in "), seconds);
    LogUtil::Log(line_ += " s");
}

void BubbleEventMgrBase::OnDelay() {
    // Cleared before the bubble is given, because StartCDTiming returns early while the flag is
    // set and the loop would stop here.
    delayPending_ = false;
    if (BubblesInPlay() < GameConfig::guestBubbleMaxNumEachType) {
        AddOneBubbleToGuest();
        return;
    }
    waitingForRoom_ = true;
    const eng::Delegate<>& listener = RoomListener();
    if (!RemovedEvent().Contains(listener)) RemovedEvent().AddListener(listener);
    LogUtil::Log(Line("three in play, waiting for one to go"));
}

void BubbleEventMgrBase::AddOneBubbleToGuest() {
    GiveOneBubble();
    LogUtil::Log(Line("one waits for the next guest"));
    StartCDTiming();
}

void BubbleEventMgrBase::OnBubbleRemoved() {
    // Listening ends first, so one removal brings one bubble; the flag must be down before
    // StartCDTiming is reached again.
    RemovedEvent().RemoveListener(RoomListener());
    waitingForRoom_ = false;
    AddOneBubbleToGuest();
}

void BubbleEventMgrBase::ClickBubble(eng::Vector2 bubblePos) {
    BubbleEventDay& day = Day();
    day.AddBubbleNum();
    auto stage = day.GetStage();
    if (!stage) {
        LogUtil::LogErr("配置获取失败");
        return;
    }
    const int count = day.GetBubbleNum();
    IBubbleEventServices& services = BubbleEventServices::Get();
    // The last argument is true while bubbles are still short: with 3 needed, it is true at 2 and
    // false at 3.
    services.SetBubbleOutView(SideBubble(), true, count < stage->bubbleNum);
    const eng::Vector3 from = services.WorldToLocalPos(eng::Vector3{bubblePos.x, bubblePos.y, 0});
    services.PlayGetPublicityAndAirplaneEffect(from, services.GatherBubbleEffectPoint(SideBubble()));
    StrUtil::AppendInt(Line("collected "), count);
    StrUtil::AppendInt(line_ += "/", stage->bubbleNum);
    LogUtil::Log(line_);
}

std::string& BubbleEventMgrBase::Line(std::string_view what) {
    // One buffer serves all the info lines and each call overwrites it, so a line must be finished
    // and logged before the next is begun.
    line_.assign(Name()).append(" bubbles: ").append(what);
    return line_;
}

const eng::Delegate<>& BubbleEventMgrBase::RoomListener() {
    if (!roomListener_)
        roomListener_ = eng::Delegate<>::Static(std::string(Token()) + ".room", [this] { OnBubbleRemoved(); });
    return roomListener_;
}

}  // namespace game
