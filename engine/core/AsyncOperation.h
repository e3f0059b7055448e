#pragma once
#include "engine/core/Event.h"

namespace eng {

// A background scene load. It is ready after the frame it was asked for (progress 0.9); it activates at the end
// of a frame in which allowSceneActivation is true (progress 1, isDone), and `completed` fires at the start of
// the next frame.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    Event<AsyncOperation&> completed;

private:
    friend class SceneManager;
    float progress_ = 0;
    bool done_ = false;
};

}  // namespace eng
