#pragma once
#include <memory>
#include <vector>

#include "game/core/util/LogUtil.h"

namespace game {

// The steps of a behaviour, numbered from 1 in the order they were added. Switching exits the current step, then
// enters step n; a number beyond the steps logs an error and leaves the exited step current.
template <class T>
class CommonStepMgr {
public:
    T* curStep = nullptr;
    std::vector<std::unique_ptr<T>> stepCtrls;
    int curStepNum = 1;

    void AddStep(std::unique_ptr<T> step) { stepCtrls.push_back(std::move(step)); }

    // As it was when its steps were added: none current, every step put back.
    void ResetForLife() {
        curStep = nullptr;
        curStepNum = 1;
        for (const auto& step : stepCtrls) step->ResetForLife();
    }

    void SwitchStep(int n) {
        if (curStep) curStep->Exit();
        if (n > static_cast<int>(stepCtrls.size()) || n < 1) {
            LogUtil::LogErr("step num is more than step list");
            return;
        }
        curStepNum = n;
        curStep = stepCtrls[static_cast<size_t>(n - 1)].get();
        curStep->Enter();
    }
};

}  // namespace game
