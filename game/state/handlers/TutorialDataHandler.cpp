/*
 * Keeps the passed tutorials as a list of string keys and answers every pass question by searching
 * it. The checks on whether to show a tutorial combine that list with unlock flags from the
 * gameplay data or with the player's experience. Those other handlers must therefore have loaded
 * their data before such a check means anything. Recording a pass changes the list first and then
 * starts the full save.
 */
#include "game/state/handlers/TutorialDataHandler.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/config/GameConfig.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/SaveFileWriter.h"
#include "game/state/records/StoragePathConfig.h"

namespace game {

TutorialDataHandler& TutorialDataHandler::Instance() {
    return eng::SingletonInstance<TutorialDataHandler>();
}

void TutorialDataHandler::LoadLocalData() {
    // When no model can be loaded, a default one replaces whatever was in memory.
    storage = StoreUtil::Load<TutorialStorageModel>(StoragePathConfig::TUTORIAL_DATA_SAVE_PATH)
                  .value_or(TutorialStorageModel{});
}

void TutorialDataHandler::SaveLocalData() {
    SaveFileWriter::Save(StoragePathConfig::TUTORIAL_DATA_SAVE_PATH, storage);
}

bool TutorialDataHandler::CheckHasTutorialPass(std::string_view key) const {
    // A linear search that stops at the first match, so a key recorded twice gives the same answer
    // as one recorded once.
    const auto& list = storage.passedTutorialKeyList;
    return std::find(list.begin(), list.end(), key) != list.end();
}

void TutorialDataHandler::RecordTutorialPass(const std::string& key) {
    storage.passedTutorialKeyList.push_back(key);
    MainDataHandler::SaveLocalData();
}

// All four steps have to be recorded; with Newer1 to Newer3 alone the result is false. The user
// handler's first-login test looks at Newer1 only.
bool TutorialDataHandler::CheckHasNewerTutorialPass() const {
    return CheckHasTutorialPass("Newer1") && CheckHasTutorialPass("Newer2") && CheckHasTutorialPass("Newer3") &&
           CheckHasTutorialPass("Newer4");
}

// True only between the unlocking of the system and the recording of its tutorial, so the answer
// turns false for good once the key is stored.
bool TutorialDataHandler::ShouldShowMaterialGatherTutorial() const {
    return !CheckHasTutorialPass("materialGather") && GamePlayDataHandler::Instance().Storage().isUnlockMaterialSystem;
}

bool TutorialDataHandler::ShouldShowOrderTutorial() const {
    return !CheckHasTutorialPass("Order") && GamePlayDataHandler::Instance().Storage().isUnlockOrderSystem;
}

bool TutorialDataHandler::ShouldShowTreasureHuntTutorial() const {
    return !CheckHasTutorialPass("treasureHunt") && GamePlayDataHandler::Instance().Storage().isUnlockTreasureHunt;
}

// Experience has to reach the configured threshold, and a recorded pass ends it however high the
// experience grows.
bool TutorialDataHandler::ShouldShowBadBehaviourHardTutorial() const {
    return !HasBadBehaviourTutorialPass() &&
           ItemDataHandler::Instance().IsExpEnough(GameConfig::badBehaviourHardTutorialNeedExp);
}

// Depends on experience alone and does not consult the pass list: it holds until the configured
// maximum counts as reached.
bool TutorialDataHandler::ShouldShowBadBehaviourSoftTutorial() const {
    return !ItemDataHandler::Instance().IsExpEnough(GameConfig::badBehaviourSoftTutorialMaxExp);
}

}  // namespace game
