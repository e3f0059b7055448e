#pragma once
#include <optional>
#include <string>

#include "game/core/net/HttpMgr.h"
#include "game/state/handlers/EngineFormPoster.h"
#include "game/state/handlers/IFormPoster.h"

namespace fuzz {

// Answers each post at once with one reply text, decoded as the game's HTTP client decodes it; with no reply set
// the posts go unanswered. Counts the posts and the outcomes the callers heard.
class ReplayPoster : public game::IFormPoster {
public:
    std::optional<std::string> reply;
    int posts = 0;
    int outcomes = 0;

    void Post(const std::string&, const FormFields&, Callback callback) override {
        ++posts;
        if (!reply) return;
        Callback counted = [this, callback](const Outcome& outcome) {
            ++outcomes;
            if (callback) callback(outcome);
        };
        game::HttpMgr::OnReply(*reply, game::EngineFormPoster::Translate(std::move(counted)));
    }
};

}  // namespace fuzz
