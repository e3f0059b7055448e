/*
 * Declares the handler that stores which tutorials the player has passed and derives from them
 * whether a tutorial is due. Named checks wrap one search with fixed keys, so callers need not
 * repeat the strings.
 */
#pragma once
#include <string>
#include <string_view>

#include "game/state/handlers/IDataHandler.h"
#include "game/state/records/TutorialStorageModel.h"

namespace game {

// The list of passed tutorials; keys compare exactly, case included.
class TutorialDataHandler : public IDataHandler {
public:
    // LoadLocalData replaces this whole object, so references into it should not be kept across a
    // load.
    TutorialStorageModel storage;

    static TutorialDataHandler& Instance();

    // Only loads; unlike the user handler's Init, it writes nothing and contacts no server.
    void Init() override { LoadLocalData(); }
    void LoadLocalData() override;
    void SaveLocalData() override;

    bool CheckHasTutorialPass(std::string_view key) const;
    // Appends the key (even when already there) and runs the full save.
    void RecordTutorialPass(const std::string& key);

    bool CheckHasNewerTutorialPass() const;
    // The literal must equal the key given to RecordTutorialPass, letter for letter; a mismatch
    // reads as not passed, without any error.
    bool CheckHasSkiLowBeltLineUpTutorialPass() const { return CheckHasTutorialPass("skiLowBeltLineUp"); }
    bool CheckHasAirPlaneTutorialPass() const { return CheckHasTutorialPass("airPlane"); }
    bool CheckHasEvaluationTutorialPass() const { return CheckHasTutorialPass("evaluation"); }
    bool HasBadBehaviourTutorialPass() const { return CheckHasTutorialPass("badBehaviour"); }
    bool HasTreasureHuntTutorialPass() const { return CheckHasTutorialPass("treasureHunt"); }
    // The checks from here on read other handlers as well, so they depend on more than this list.
    bool ShouldShowMaterialGatherTutorial() const;
    bool ShouldShowOrderTutorial() const;
    bool ShouldShowTreasureHuntTutorial() const;
    bool ShouldShowBadBehaviourHardTutorial() const;
    bool ShouldShowBadBehaviourSoftTutorial() const;
};

}  // namespace game
