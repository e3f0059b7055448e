/*
 * Looks up toast texts through a replaceable function, falling back to the language table.
 */
#include "game/core/localisation/ToastText.h"

#include "engine/core/Registry.h"
#include "game/core/localisation/LocalizationMgr.h"

namespace game {

namespace {

std::function<std::string(const std::string&)>& Resolver() {
    static std::function<std::string(const std::string&)> resolver;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Registered once, on first use, so that the registry can drop a resolver set earlier.
        eng::Registry::Add([] { resolver = nullptr; });
    }
    return resolver;
}

}  // namespace

std::string ToastText::Get(const std::string& key) {
    auto& resolver = Resolver();
    // An empty std::function tests false, so setting a null resolver restores the normal lookup.
    return resolver ? resolver(key) : LocalizationMgr::Instance().GetTextStringInScript(key);
}

void ToastText::SetResolver(std::function<std::string(const std::string&)> resolver) {
    Resolver() = std::move(resolver);
}

}  // namespace game
