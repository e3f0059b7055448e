/*
 * Maps tutorial keys to factories in a plain list searched from front to back; Create runs the
 * matching factory on the given host.
 */
#include "game/tutorial/TutorialCatalog.h"

#include <algorithm>

#include "engine/core/Singleton.h"

namespace game {

TutorialCatalog& TutorialCatalog::Instance() { return eng::SingletonInstance<TutorialCatalog>(); }

void TutorialCatalog::Add(const std::string& key, Factory factory) {
    // Any earlier entry goes first, so a key has at most one factory and the latest one added
    // wins.
    std::erase_if(entries_, [&](const Entry& e) { return e.key == key; });
    entries_.push_back({key, std::move(factory)});
}

TutorialCtrlBase* TutorialCatalog::Create(const std::string& key, eng::GameObject& host) const {
    for (const Entry& e : entries_)
        if (e.key == key) return e.factory(host);
    return nullptr;
}

bool TutorialCatalog::Has(const std::string& key) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
}

}  // namespace game
