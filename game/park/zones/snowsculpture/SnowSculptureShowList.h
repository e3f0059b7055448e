#pragma once
#include <functional>
#include <optional>
#include <vector>

namespace game {

// The sculptures the player's collection puts on show, best first (at most five); none until the collection
// installs its own list.
class SnowSculptureShowList {
public:
    using Provider = std::function<std::optional<std::vector<int>>()>;

    static void Install(Provider provider) { provider_ = std::move(provider); }
    static std::optional<std::vector<int>> Get() { return provider_ ? provider_() : std::nullopt; }

private:
    static inline Provider provider_;
};

}  // namespace game
