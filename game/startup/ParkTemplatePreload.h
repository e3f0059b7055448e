#pragma once

namespace game {

// Before play: every effect template and every template the park makes objects from while it runs are parsed,
// and the pools of the pooled effects hold what a full park has out at once, so that play takes instances from
// pools and templates from the asset cache instead of parsing and building them on first use.
class ParkTemplatePreload {
public:
    // Loads go through the asset queue and land in the next frame; a template that is not shipped is skipped.
    static void Run();
    // The instances a pooled effect's pool is made with.
    static int WarmCount(const char* effectKey);
};

}  // namespace game
