/*
 * Records the park effects so that tests can compare kinds, places and amounts in the order they
 * were played. Coin effects are only written down, while an unlock burst is counted and then
 * passed on to the timed base class.
 */
#pragma once
#include <string>
#include <vector>

#include "support/TimedParkEffects.h"

namespace zonetest {

// The effects' timing, with every coin effect written down.
class RecordingEffects : public testutil::TimedParkEffects {
public:
    struct Coin {
        std::string kind;
        eng::Vector3 at;
        double amount;
        // Stays 0 for particles and tutorial coins, which are played without a multiple.
        float multiple;
    };
    std::vector<Coin> coins;
    int unlockBursts = 0;

    void PlayGetCoinEffect(eng::Vector3 at, const game::BigNumber& n) override { coins.push_back({"particles", at, n.GetDoubleValue(), 0}); }
    void PlayGetCoinEffectForTutorial(eng::Vector3 at, const game::BigNumber& n) override {
        coins.push_back({"tutorial", at, n.GetDoubleValue(), 0});
    }
    void PlayGetCoinTextEffect(eng::Vector3 at, const game::BigNumber& n, float m) override {
        coins.push_back({"text", at, n.GetDoubleValue(), m});
    }
    void PlayDeviceUnlockEffect(eng::Vector3 at, std::optional<std::string> layer, Action complete) override {
        ++unlockBursts;
        // The base gets the completion callback, so whoever waits for the burst's end still goes
        // on.
        TimedParkEffects::PlayDeviceUnlockEffect(at, std::move(layer), std::move(complete));
    }
    int Count(const std::string& kind) const {
        int n = 0;
        for (const auto& c : coins) n += c.kind == kind;
        return n;
    }
};

}  // namespace zonetest
