/*
 * Plays a time-sorted list of tweens and callbacks as one tween, with a cursor holding the last
 * time shown. Apply turns the eased fraction into a time and moves the cursor there, forwards in
 * stretches cut at entry starts and ends, or backwards in one pass. Since a callback may kill or
 * rewind the sequence, playing stops once the epoch changes.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace eng {

Sequence& Sequence::Append(std::shared_ptr<Tween> tween) { return Insert(duration_, std::move(tween)); }

Sequence& Sequence::Join(std::shared_ptr<Tween> tween) {
    return Insert(static_cast<float>(lastStart_), std::move(tween));
}

Sequence& Sequence::Insert(float at, std::shared_ptr<Tween> tween) {
    if (!CanChange() || !CanAdd(tween)) return *this;
    // Marked tweens are moved and released by this sequence; the manager skips them and drops them
    // from its list.
    tween->nested_ = true;
    lastStart_ = at;
    duration_ = std::max(duration_, static_cast<float>(at + tween->Span()));
    Place({at, std::move(tween), nullptr});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (CanChange()) duration_ += std::max(0.f, seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) { return InsertCallback(duration_, std::move(callback)); }

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    if (!CanChange()) return *this;
    duration_ = std::max(duration_, at);
    Place({at, nullptr, std::move(callback)});
    return *this;
}

bool Sequence::CanChange() const {
    if (!HasStarted() && IsActive()) return true;
    Log::Error("a sequence cannot be changed once it has started or ended");
    return false;
}

// Span has to be finite and known while building, which rules out endless and speed-based tweens.
// The null test comes first because later ones dereference the tween.
bool Sequence::CanAdd(const std::shared_ptr<Tween>& tween) const {
    const char* problem = !tween                         ? "no tween"
                          : tween.get() == this          ? "the sequence itself"
                          : tween->nested_               ? "a tween already in a sequence"
                          : tween->started_ || !tween->IsActive() ? "a tween that has started or ended"
                          : tween->loops_ < 0            ? "a tween looping for ever"
                          : tween->speedBased_           ? "a speed-based tween"
                                                         : nullptr;
    if (problem) Log::Error(std::string("a sequence cannot take ") + problem);
    return problem == nullptr;
}

// Entries stay sorted by time; entries at the same time keep the order they were added in.
void Sequence::Place(Entry entry) {
    auto it = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                               [](double at, const Entry& e) { return at < e.at; });
    entries_.insert(it, std::move(entry));
}

// Starting below zero lets a callback at time 0 pass the test for lying after the cursor.
void Sequence::Begin() { cursor_ = -1; }

// Restart and incremental loops play the timeline again from its start; yoyo loops play it back and forth.
void Sequence::BeginLoop(int loop) {
    // The next yoyo loop carries on from the state the last one left.
    if (loop > 0 && GetLoopType() == LoopType::Yoyo) return;
    // Rewinding from last to first lets the earliest tween write last when several drive the same
    // value.
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
        if (it->tween) it->tween->Reset();
    cursor_ = -1;
}

void Sequence::Apply(float eased, int /*loop*/) {
    double to = double(eased) * duration_;
    if (to >= cursor_)
        PlayForward(to);
    else
        PlayBackward(to);
}

// With tweens at 0 to 1 and 1 to 2, a step from 0.5 to 1.5 is played as 0.5 to 1 and then 1 to
// 1.5, so events on both sides of the mark come in time order.
void Sequence::PlayForward(double to) {
    int epoch = Epoch();
    do {
        double next = NextMark(cursor_, to);
        PlayStretch(cursor_, next);
        // A rewind during the stretch has already reset the cursor, which must not be overwritten.
        if (Epoch() != epoch) return;
        cursor_ = next;
    } while (cursor_ < to);
}

void Sequence::PlayStretch(double from, double to) {
    int epoch = Epoch();
    for (const Entry& entry : entries_) {
        if (entry.at > to) break;
        if (entry.tween)
            entry.tween->Seek(to - entry.at);
        else if (entry.at > from)
            Invoke(entry.callback);
        if (Epoch() != epoch) return;
    }
}

void Sequence::PlayBackward(double to) {
    int epoch = Epoch();
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
        // A tween that has not started has nothing to undo; a started one is held at its
        // beginning.
        if (it->tween && it->tween->started_) it->tween->Seek(std::max(0.0, to - it->at));
        if (Epoch() != epoch) return;
    }
    cursor_ = to;
}

double Sequence::NextMark(double after, double limit) const {
    double next = limit;
    auto consider = [&](double mark) {
        if (mark > after && mark < next) next = mark;
    };
    for (const Entry& entry : entries_) {
        consider(entry.at);
        if (entry.tween) consider(entry.at + entry.tween->Span());
    }
    return next;
}

void Sequence::Release() {
    for (Entry& entry : entries_)
        if (entry.tween) entry.tween->Release();
    entries_.clear();
    Tween::Release();
}

}  // namespace eng
