#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/Tween.h"

namespace eng {

// Holds every running tween and advances them only when Update is called (once per frame, by the game's timer
// service). Tweens created during an update first move in the next one.
class TweenManager {
public:
    ~TweenManager();

    // Scaled tweens advance by scaledDt, unscaled ones by unscaledDt, each times its own time scale. A callback
    // that throws is logged and its tween killed; the other tweens go on.
    static void Update(float scaledDt, float unscaledDt);
    static void Add(std::shared_ptr<Tween> tween);
    // Kill every running tween with that target (or id); returns how many.
    static int Kill(const void* target, bool complete = false);
    static int KillById(const std::string& id, bool complete = false);
    static void KillAll(bool complete = false);
    static bool IsTweening(const void* target);

private:
    static TweenManager& Instance();
    template <class Match>
    int KillWhere(Match match, bool complete);
    void Step(float scaledDt, float unscaledDt);
    void Compact();

    std::vector<std::shared_ptr<Tween>> tweens_;
    bool updating_ = false;
};

}  // namespace eng
