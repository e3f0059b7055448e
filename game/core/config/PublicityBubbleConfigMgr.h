/*
 * Declares the shared holder of the publicity stage table, which stays empty until Init() has run.
 */
#pragma once
#include <vector>

#include "game/core/config/PublicityBubbleConfig.h"

namespace game {

// The daily stages of the publicity event.
class PublicityBubbleConfigMgr {
public:
    static PublicityBubbleConfigMgr& Instance();

    void Init();

    const std::vector<PublicityBubbleConfig>& GetAllPublicityBubbleConfigs() const { return _publicityBubbleConfigs; }
    // Null when no row has this level; otherwise a pointer into the table owned here.
    const PublicityBubbleConfig* GetPublicityBubbleConfigByLevel(int level) const;

private:
    std::vector<PublicityBubbleConfig> _publicityBubbleConfigs;
};

}  // namespace game
