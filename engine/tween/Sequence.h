#pragma once
#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

// A timeline of tweens and callbacks played as one tween; its ease, loops and time scale apply to the whole.
// Nested tweens keep their own delay (added to their place), ease and a finite number of loops; their own time
// scale and unscaled flag are not used. A sequence is built before it starts: adding to a started sequence, or
// adding a tween that has started, loops for ever, is speed-based or already belongs to a sequence, is refused
// with an error log. Callbacks fire while the sequence moves forwards, in time order.
class Sequence : public Tween {
public:
    Sequence() : Tween(0) {}

    // At the end of the timeline.
    Sequence& Append(std::shared_ptr<Tween> tween);
    // Together with the tween appended or inserted last.
    Sequence& Join(std::shared_ptr<Tween> tween);
    Sequence& Insert(float at, std::shared_ptr<Tween> tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float at, Callback callback);

protected:
    void Begin() override;
    void Apply(float eased, int loop) override;
    void BeginLoop(int loop) override;
    void Release() override;

private:
    struct Entry {
        double at;
        std::shared_ptr<Tween> tween;
        Callback callback;
    };

    bool CanAdd(const std::shared_ptr<Tween>& tween) const;
    bool CanChange() const;
    void Place(Entry entry);
    void PlayForward(double to);
    void PlayBackward(double to);
    // Plays one stretch of the timeline that holds no start or end of an entry inside it.
    void PlayStretch(double from, double to);
    double NextMark(double after, double limit) const;

    std::vector<Entry> entries_;
    double lastStart_ = 0;
    double cursor_ = -1;
};

}  // namespace eng
