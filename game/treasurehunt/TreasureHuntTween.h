#pragma once
#include <memory>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

// A tween with its ease set, ready to be appended to a sequence.
template <class T>
std::shared_ptr<T> Eased(std::shared_ptr<T> tween, eng::Ease ease) {
    tween->SetEase(ease);
    return tween;
}

}  // namespace game
