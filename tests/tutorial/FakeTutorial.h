#pragma once
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/tutorial/TutorialCatalog.h"
#include "game/tutorial/TutorialCtrlBase.h"
#include "game/tutorial/TutorialMgr.h"

namespace tutorial_test {

// A tutorial that only records its start and completes when the test says so; a first-start one hands over to
// the next link as the real ones do.
class FakeTutorial : public game::TutorialCtrlBase {
public:
    struct Start {
        std::string key;
        double time;
    };
    static inline std::vector<Start> starts;
    static inline std::vector<FakeTutorial*> running;

    std::string key;
    bool chain = false;
    bool completeAtOnce = false;
    Action continuation;

    std::string tutorialKey() const override { return key; }
    void StartTutorial(Action obj) override {
        TutorialCtrlBase::StartTutorial(obj);
        continuation = std::move(obj);
        starts.push_back({key, eng::Time::time});
        running.push_back(this);
        if (completeAtOnce) Finish();
    }
    void Finish() {
        std::erase(running, this);
        Complete();
        if (continuation) continuation();
        if (chain) game::TutorialMgr::instance->CompleteNewerTutorial(*this);
    }

    // Makes every key of `keys` runnable with this fake.
    static void Register(const std::vector<std::string>& keys, bool completeAtOnce = false) {
        starts.clear();
        running.clear();
        for (const std::string& k : keys)
            game::TutorialCatalog::Instance().Add(k, [k, completeAtOnce](eng::GameObject& host) {
                auto* fake = host.AddComponent<FakeTutorial>();
                fake->key = k;
                fake->chain = k.rfind("Newer", 0) == 0;
                fake->completeAtOnce = completeAtOnce;
                return fake;
            });
    }

    static std::vector<std::string> StartedKeys() {
        std::vector<std::string> keys;
        for (const Start& s : starts) keys.push_back(s.key);
        return keys;
    }
};

}  // namespace tutorial_test
