#pragma once
#include <cstddef>

namespace game {

// Reports uncaught errors to the back end as one form post each ("userId", "deviceMsg", "errMsg"): every
// exception-level line of the engine's log, from any thread, and whatever ends the program through
// std::terminate. The log listener only copies the line; the report is built and posted on the main thread at
// the start of the next frame, at most once per 60 s for the same report and 10 times a minute in all (the
// suppressed ones are counted in a log line). Lines logged while a report is built or posted are not reported,
// so a failing report cannot feed itself.
class ApmAgentMgr {
public:
    // Lines waiting for the main thread beyond this are counted as suppressed.
    static constexpr size_t kMaxPendingLines = 64;
    // Only the start of a message names its type.
    static constexpr size_t kMaxMessageBytes = 4 * 1024;
    // A report holds 8 KB; longer stacks are cut before cleaning.
    static constexpr size_t kMaxStackBytes = 64 * 1024;
    // The suppressed count is logged at most this often.
    static constexpr double kSuppressedLogSeconds = 10;
    // How long the terminate handler waits for its post.
    static constexpr double kTerminatePostWaitSeconds = 2;

    // Registers the log listener and the terminate handler once.
    static void Init();
    static bool IsInitialized();
};

}  // namespace game
