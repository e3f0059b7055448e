#pragma once
#include "engine/core/Component.h"

namespace game {

// The named receiver of messages from the SDK's Java side, on an object under the start-up manager's object so it
// lives for the whole run.
class SdkCallBackHandler : public eng::Component {
public:
    static constexpr const char* kObjectName = "SdkCallBack";
    static inline SdkCallBackHandler* instance = nullptr;

    // Creates the receiver once, under `host` (the start-up manager's object, kept across scene loads); without a
    // host there is nothing to hang it on (error line).
    static void Init(eng::Transform* host);

    void Awake() override { instance = this; }
    void OnDestroy() override;
};

}  // namespace game
