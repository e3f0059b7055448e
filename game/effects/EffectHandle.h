#pragma once
#include "engine/core/Ref.h"

namespace game {

// A running effect as its holder sees it: null once the effect is gone or its use has ended (given back, even if
// the same instance is now playing for someone else).
template <class T>
class EffectHandle {
public:
    EffectHandle() = default;
    explicit EffectHandle(T* effect) : ref_(effect), play_(effect ? effect->playId() : 0) {}

    T* Get() const {
        T* effect = ref_.Get();
        return effect && effect->playId() == play_ && effect->isPlaying() ? effect : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    void Reset() { ref_ = nullptr; }

private:
    eng::Ref<T> ref_;
    int play_ = 0;
};

}  // namespace game
