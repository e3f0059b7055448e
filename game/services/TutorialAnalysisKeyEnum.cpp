#include "game/services/TutorialAnalysisKeyEnum.h"

#include <array>

namespace game {
namespace {

constexpr std::array kNames = {
#define X(n) #n,
    TUTORIAL_ANALYSIS_KEYS(X)
#undef X
};

}  // namespace

std::string TutorialAnalysisKeyName(TutorialAnalysisKeyEnum value) {
    const auto index = static_cast<size_t>(static_cast<int>(value));
    return index < kNames.size() ? kNames[index] : "";
}

}  // namespace game
