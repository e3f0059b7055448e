#pragma once
#include <functional>
#include <vector>

namespace game {

// One channel of the state's events: subscribers called in subscription order, synchronously. A subscriber added
// or removed during a raise takes effect from the next raise.
template <class... Args>
class StateSignal {
public:
    using Handler = std::function<void(Args...)>;

    int AddListener(Handler handler) {
        handlers_.push_back({++lastToken_, std::move(handler)});
        return lastToken_;
    }

    void RemoveListener(int token) {
        std::erase_if(handlers_, [token](const Entry& e) { return e.token == token; });
    }

    void RemoveAllListeners() { handlers_.clear(); }

    void Invoke(Args... args) {
        std::vector<Entry> snapshot = handlers_;
        for (auto& entry : snapshot) entry.handler(args...);
    }

private:
    struct Entry {
        int token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    int lastToken_ = 0;
};

}  // namespace game
