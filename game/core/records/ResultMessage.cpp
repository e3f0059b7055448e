/*
 * Resolves a toast key to its text on first read.
 */
#include "game/core/records/ResultMessage.h"

#include "game/core/localisation/ToastText.h"

namespace game {

ResultMessage ResultMessage::OfToastKey(std::string key) {
    ResultMessage message;
    message.key_ = std::move(key);
    return message;
}

const std::string& ResultMessage::Text() const {
    if (!key_.empty()) {
        text_ = ToastText::Get(key_);
        // An empty key marks the text as settled, so later reads skip the lookup.
        key_.clear();
    }
    return text_;
}

}  // namespace game
