#pragma once

namespace game {

// Before play: every effect template and every template the park makes objects from while it runs are parsed,
// and the pools of the pooled effects, of the objects over guests' heads and of the event props that come back (the
// hot-sell balloon) hold what a full park has out at once, their pictures and skeletons read with them,
// so that play takes instances from pools, templates from the asset cache and emoji pictures from the kept ones
// instead of loading and building them on first use.
class ParkTemplatePreload {
public:
    // Loads go through the asset queue and land in the next frame; a template that is not shipped is skipped.
    static void Run();
    // The instances a pooled effect's pool is made with.
    static int WarmCount(const char* effectKey);
};

}  // namespace game
