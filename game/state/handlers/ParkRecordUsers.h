#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The handlers of the feature floors that keep their fields in the park record. Start-up adds them before the
// state loads; the park handler's Init hands each the one record, in the order they were added.
class ParkRecordUsers {
public:
    using User = std::function<void(std::shared_ptr<GamePlayStorageModel>)>;

    static ParkRecordUsers& Instance();

    void Add(User user) { users_.push_back(std::move(user)); }
    void HandOut(const std::shared_ptr<GamePlayStorageModel>& storage) const {
        for (const User& user : users_) user(storage);
    }

private:
    std::vector<User> users_;
};

}  // namespace game
