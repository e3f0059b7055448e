#include "engine/bridge/JavaCallRecord.h"

#include <algorithm>

namespace eng {
namespace {

// Room for the publisher SDK's calls: its longest method name, three arguments, an event name or user id.
constexpr size_t kMethodRoom = 40;
constexpr size_t kArgRoom = 3;
constexpr size_t kTextRoom = 48;
constexpr size_t kValuesPerCall = 2;

}  // namespace

JavaCallRecord::JavaCallRecord(size_t capacity) : capacity_(std::max<size_t>(capacity, 1)) {
    calls_.reserve(capacity_);
    spareSlots_.resize(capacity_);
    for (JavaCall& slot : spareSlots_) {
        slot.method.reserve(kMethodRoom);
        slot.args.reserve(kArgRoom);
    }
    spareValues_.resize(capacity_ * kValuesPerCall);
    for (JavaValue& value : spareValues_) value.ReserveText(kTextRoom);
}

void JavaCallRecord::Add(const JavaCall& call) {
    Fill(NextSlot(), call);
}

JavaCall& JavaCallRecord::NextSlot() {
    if (calls_.size() < capacity_) {
        if (spareSlots_.empty()) return calls_.emplace_back();
        calls_.push_back(std::move(spareSlots_.back()));
        spareSlots_.pop_back();
        return calls_.back();
    }
    // The oldest slot moves to the end, with its room, for the newest call.
    std::rotate(calls_.begin(), calls_.begin() + 1, calls_.end());
    return calls_.back();
}

void JavaCallRecord::Fill(JavaCall& slot, const JavaCall& call) {
    slot.method.assign(call.method);
    while (slot.args.size() > call.args.size()) {
        spareValues_.push_back(std::move(slot.args.back()));
        slot.args.pop_back();
    }
    while (slot.args.size() < call.args.size()) {
        if (spareValues_.empty()) {
            slot.args.emplace_back();
            continue;
        }
        slot.args.push_back(std::move(spareValues_.back()));
        spareValues_.pop_back();
    }
    for (size_t i = 0; i < call.args.size(); ++i) slot.args[i] = call.args[i];
}

}  // namespace eng
