/*
 * Keeps one bubble event's progress for the day in three stored counters and judges it against the
 * level table. Each rule reads the counters and rows anew, so a change by one method shows in the
 * next. A start spends bubbles, counts the event and may raise the level, in that order.
 */
#include "game/features/events/BubbleEventDay.h"

#include "game/core/util/LogUtil.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"

namespace game {

BubbleEventDay::BubbleEventDay(Texts texts, Stages stages)
    : texts_(texts),
      stages_(std::move(stages)),
      bubbleNumKey_(texts.bubbleNumKey),
      levelKey_(texts.levelKey),
      timesKey_(texts.timesKey) {}

const std::vector<BubbleEventDay::Stage>& BubbleEventDay::ReadStages() const {
    // The next call refills this same list, so a returned reference shows the rows just until
    // then; GetStage's copy outlasts it.
    stagesRead_.clear();
    if (stages_) stages_(stagesRead_);
    return stagesRead_;
}

int BubbleEventDay::Read(const std::string& key, float defaultValue) {
    // The cast drops the fraction, so the small addition makes a stored 2.9999 read as 3 instead
    // of 2.
    return static_cast<int>(EveryDayStorageDataHandler::Instance().GetData(key, defaultValue).value + 0.001f);
}

void BubbleEventDay::Write(const std::string& key, int value) {
    auto& daily = EveryDayStorageDataHandler::Instance();
    daily.SayData(key, static_cast<float>(value));
    daily.SaveLocalData();
}

void BubbleEventDay::UseBubbleNum(int num) {
    if (num <= 0) {
        LogUtil::LogWarn("使用个数不能为0或者负数");
        return;
    }
    // Spending more than is held leaves 0: with 3 held and 5 spent, 0 is stored, not -2.
    int left = GetBubbleNum() - num;
    Write(bubbleNumKey_, left < 0 ? 0 : left);
}

std::optional<BubbleEventDay::Stage> BubbleEventDay::GetStage() const {
    const int level = GetLevel();
    for (const Stage& stage : ReadStages())
        if (stage.level == level) return stage;
    return std::nullopt;
}

bool BubbleEventDay::IsMaxLevel() const { return GetLevel() >= static_cast<int>(ReadStages().size()); }

bool BubbleEventDay::IsMaxTimesThisLevel() const {
    auto stage = GetStage();
    if (!stage) {
        LogUtil::LogErr(texts_.noConfig);
        return false;
    }
    return GetTimes() >= stage->eventTimes;
}

bool BubbleEventDay::CanStartEvent() const {
    auto stage = GetStage();
    if (!stage) {
        LogUtil::LogErr("配置获取失败");
        return false;
    }
    return GetBubbleNum() >= stage->bubbleNum;
}

int BubbleEventDay::NeedToday() const {
    const std::vector<Stage>& stages = ReadStages();
    const int level = GetLevel();
    int need = 0;
    // Rows count by position here, row 0 standing for level 1. At level 2 with one event done,
    // rows of 3x2, 5x2 and 8x1 (bubbles x events) need 5x1 + 8x1 = 13.
    for (size_t i = static_cast<size_t>(level > 0 ? level - 1 : 0); i < stages.size(); ++i) {
        const Stage& stage = stages[i];
        const int times = static_cast<int>(i) == level - 1 ? stage.eventTimes - GetTimes() : stage.eventTimes;
        if (times > 0) need += stage.bubbleNum * times;
    }
    return need;
}

bool BubbleEventDay::CanAppearBubbleToday() const {
    // Without rows NeedToday gives 0, which a count of 0 would already cover, so an empty table is
    // refused first.
    if (ReadStages().empty()) {
        LogUtil::LogErr(texts_.noConfig);
        return false;
    }
    return GetBubbleNum() >= NeedToday();
}

bool BubbleEventDay::TryStart() {
    auto stage = GetStage();
    if (!stage) {
        LogUtil::LogErr("配置获取失败");
        return false;
    }
    if (GetBubbleNum() < stage->bubbleNum) {
        LogUtil::LogWarn(texts_.notCollected);
        return false;
    }
    UseBubbleNum(stage->bubbleNum);
    AddTimes();
    // The last level is not left: its times go on counting, which lets IsMaxTimesThisLevel turn
    // true there.
    if (!IsMaxLevel() && GetTimes() >= stage->eventTimes) {
        AddLevel();
        CleanTimes();
    }
    return true;
}

}  // namespace game
