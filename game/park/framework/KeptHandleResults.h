#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace game {

// A facility's answers to the guests it serves, kept and handed out again. An answer is free once nobody but the
// facility holds it any more (the guest's use of it is over and dropped), so serving makes nothing once enough
// are kept. A reused answer still carries its last use: the taker sets every field.
template <class R>
class KeptHandleResults {
public:
    void Warm(size_t count) {
        _kept.reserve(count);
        while (_kept.size() < count) _kept.push_back(std::make_shared<R>());
    }
    // A free answer, or a new one kept from now on when all are in use.
    std::shared_ptr<R> Take() {
        for (const auto& result : _kept)
            if (result.use_count() == 1) return result;
        _kept.push_back(std::make_shared<R>());
        return _kept.back();
    }

private:
    std::vector<std::shared_ptr<R>> _kept;
};

}  // namespace game
