#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

class TutorialCtrlBase;

// The tutorials that can run in this build: each key with what adds its controller to the manager's object. A key
// of the fourteen that is not here is due but cannot run yet (its neighbours are not wired).
class TutorialCatalog {
public:
    using Factory = std::function<TutorialCtrlBase*(eng::GameObject& host)>;

    static TutorialCatalog& Instance();

    void Add(const std::string& key, Factory factory);
    // Adds a new controller for the key to `host`; null for a key without one.
    TutorialCtrlBase* Create(const std::string& key, eng::GameObject& host) const;
    bool Has(const std::string& key) const;
    void Clear() { entries_.clear(); }

    template <class T>
    static Factory ComponentFactory() {
        return [](eng::GameObject& host) -> TutorialCtrlBase* { return host.AddComponent<T>(); };
    }

private:
    struct Entry {
        std::string key;
        Factory factory;
    };
    std::vector<Entry> entries_;
};

}  // namespace game
