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
    // Fills the list (handed over empty) with the table's rows.
    using Stages = std::function<void(std::vector<Stage>&)>;

    BubbleEventDay(Texts texts, Stages stages);

    int GetBubbleNum() const { return Read(bubbleNumKey_, 0); }
    int GetLevel() const { return Read(levelKey_, 1); }
    int GetTimes() const { return Read(timesKey_, 0); }
    void AddBubbleNum() { Write(bubbleNumKey_, GetBubbleNum() + 1); }
    void UseBubbleNum(int num);
    void SetBubbleNum(int num) { Write(bubbleNumKey_, num); }
    void AddLevel() { Write(levelKey_, GetLevel() + 1); }
    void AddTimes() { Write(timesKey_, GetTimes() + 1); }
    void CleanTimes() { Write(timesKey_, 0); }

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
    static int Read(const std::string& key, float defaultValue);
    static void Write(const std::string& key, int value);
    // The table's rows, read afresh into a kept list at each call (the rules run on every hand-out).
    const std::vector<Stage>& ReadStages() const;

    Texts texts_;
    Stages stages_;
    // The daily store's keys, made once.
    std::string bubbleNumKey_;
    std::string levelKey_;
    std::string timesKey_;
    mutable std::vector<Stage> stagesRead_;
};

}  // namespace game
