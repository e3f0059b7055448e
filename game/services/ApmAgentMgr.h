#pragma once

namespace game {

// Installs the exception reporters that post uncaught errors to the back end. Start-up calls it in its place in
// the boot order; the reporters themselves are still to come, so there is nothing to install yet.
class ApmAgentMgr {
public:
    static void Init() {}
};

}  // namespace game
