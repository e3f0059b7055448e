#pragma once
#include "engine/core/RefSlots.h"

namespace eng {

// Base of everything a scene holds (game objects and components): a run-unique id and the slot Refs resolve.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int instanceId() const { return instanceId_; }
    RefSlots::Handle refHandle() const { return handle_; }
    // True from the moment Destroy is asked for.
    bool isDestroyed() const { return destroyed_; }

    // Takes effect at the end of the frame; Refs read null at once.
    static void Destroy(Object* object);
    static void DestroyImmediate(Object* object);
    // Carries out the Destroy calls made so far (and those they cause); the frame loop calls it.
    static void FlushDestroys();

protected:
    // Marks this object destroyed and cuts every Ref to it; true the first time.
    bool MarkDestroyed();
    // Marks (this and what goes with it) and calls QueueDestroy.
    virtual void ScheduleDestroy() = 0;
    virtual void DestroyNow() = 0;
    void QueueDestroy();

private:
    int instanceId_;
    RefSlots::Handle handle_;
    bool destroyed_ = false;
    bool queued_ = false;
};

}  // namespace eng
