/*
 * Gives each object its id and Ref slot and puts off destruction until a flush. Destroy reaches
 * the queue through the subclass's ScheduleDestroy, and FlushDestroys then calls DestroyNow on
 * what was queued.
 */
#include "engine/core/Object.h"

#include <algorithm>
#include <vector>

#include "engine/core/HierarchyVersion.h"

namespace eng {
namespace {
int g_nextInstanceId = 1;
std::vector<Object*>& PendingDestroys() {
    static std::vector<Object*> list;
    return list;
}
}  // namespace

Object::Object() : instanceId_(g_nextInstanceId++), handle_(RefSlots::Acquire(this)) {}

Object::~Object() {
    // Does nothing after MarkDestroyed, whose release already changed the slot's generation.
    RefSlots::Release(handle_);
    // An object deleted while queued must leave the list, or the flush would use a dead pointer.
    if (queued_) std::erase(PendingDestroys(), this);
}

bool Object::MarkDestroyed() {
    if (destroyed_) return false;
    destroyed_ = true;
    HierarchyVersion::Bump();
    RefSlots::Release(handle_);
    return true;
}

void Object::QueueDestroy() {
    if (queued_) return;
    queued_ = true;
    PendingDestroys().push_back(this);
}

void Object::Destroy(Object* object) {
    if (object && !object->destroyed_) object->ScheduleDestroy();
}

void Object::DestroyImmediate(Object* object) {
    if (object) object->DestroyNow();
}

void Object::FlushDestroys() {
    auto& pending = PendingDestroys();
    // Takes the front afresh each time, since DestroyNow may add or remove entries.
    while (!pending.empty()) {
        Object* next = pending.front();
        pending.erase(pending.begin());
        next->queued_ = false;
        next->DestroyNow();
    }
}

}  // namespace eng
