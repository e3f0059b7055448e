#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace game {

// The day's counters and rules of one collected-bubble event (the airplane or the publicity event): bubbles
// collected and not yet spent, today's level and the events started at it, all in the daily store.
class BubbleEventDay {
public:
    // One level row of the event's table.
    struct Stage {
        int level = 0;
        int intervalFrom = 0;
        int intervalTo = 0;
        int bubbleNum = 0;
        int eventTimes = 0;
    };
    struct Texts {
        const char* bubbleNumKey;
        const char* levelKey;
        const char* timesKey;
        // Logged when a rule finds no row for today's level, or no table at all.
        const char* noConfig;
        // Logged when a start finds too few bubbles.
        const char* notCollected;
        // Logged by the hand-out without a row, with the level after it.
        const char* noStage;
    };
    using Stages = std::function<std::vector<Stage>()>;

    BubbleEventDay(Texts texts, Stages stages) : texts_(texts), stages_(std::move(stages)) {}

    int GetBubbleNum() const { return Read(texts_.bubbleNumKey, 0); }
    int GetLevel() const { return Read(texts_.levelKey, 1); }
    int GetTimes() const { return Read(texts_.timesKey, 0); }
    void AddBubbleNum() { Write(texts_.bubbleNumKey, GetBubbleNum() + 1); }
    void UseBubbleNum(int num);
    void SetBubbleNum(int num) { Write(texts_.bubbleNumKey, num); }
    void AddLevel() { Write(texts_.levelKey, GetLevel() + 1); }
    void AddTimes() { Write(texts_.timesKey, GetTimes() + 1); }
    void CleanTimes() { Write(texts_.timesKey, 0); }

    // Today's row (the first with that level); none without one.
    std::optional<Stage> GetStage() const;
    bool IsMaxLevel() const;
    bool IsMaxTimesThisLevel() const;
    bool CanStartEvent() const;
    // The collected bubbles cover every event still possible today.
    bool CanAppearBubbleToday() const;
    // The bubbles the events still possible today need.
    int NeedToday() const;
    // Spends a level's bubbles and counts the event (levelling up after its events); false when refused.
    bool TryStart();
    const Texts& texts() const { return texts_; }

private:
    static int Read(const char* key, float defaultValue);
    static void Write(const char* key, int value);

    Texts texts_;
    Stages stages_;
};

}  // namespace game
