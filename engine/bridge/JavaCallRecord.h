#pragma once
#include <cstddef>
#include <vector>

#include "engine/bridge/JavaCall.h"

namespace eng {

// The latest calls a stand-in saw, oldest first: at most `capacity` of them, past that the oldest is dropped.
// The slots and argument values are made with their room along with the record. A call is copied into a spare
// slot, or once the record is full into the slot of the call it drops, and argument values move between the
// slots and a spare list, so recording makes nothing unless a call outgrows that room.
class JavaCallRecord {
public:
    explicit JavaCallRecord(size_t capacity);

    void Add(const JavaCall& call);
    const std::vector<JavaCall>& Calls() const { return calls_; }
    size_t Capacity() const { return capacity_; }

private:
    JavaCall& NextSlot();
    void Fill(JavaCall& slot, const JavaCall& call);

    size_t capacity_;
    std::vector<JavaCall> calls_;
    std::vector<JavaCall> spareSlots_;
    std::vector<JavaValue> spareValues_;
};

}  // namespace eng
