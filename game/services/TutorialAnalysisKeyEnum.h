/*
 * Keeps the tutorial analytics steps in one macro list, expanded here into the enum and in the
 * .cpp into the name table, so numbers and names stay in step. A new step needs an entry in the
 * list and nothing else.
 */
#pragma once
#include <string>

namespace game {

// The tutorial steps that send an analytics event; each name is the event's name.
#define TUTORIAL_ANALYSIS_KEYS(X) \
    X(TutorialNewer1) X(TutorialNewer2) X(TutorialNewer3) X(TutorialNewer4) X(TutorialNewer5) X(TutorialNewer6) \
    X(TutorialNewer7) X(TutorialNewer8) X(TutorialNewer9) X(TutorialNewer10) X(TutorialNewer11) X(TutorialNewer12) \
    X(TutorialNewer13) X(TutorialNewer14) X(TutorialNewer15) X(TutorialNewer16) X(TutorialNewer17) X(TutorialNewer18) \
    X(TutorialNewer19) X(TutorialNewer20) X(TutorialNewer21) X(TutorialNewer22) \
    X(TutorialBadBehaviour1) X(TutorialBadBehaviour2) X(TutorialBadBehaviour3) X(TutorialBadBehaviour4) \
    X(TutorialBadBehaviour5) X(TutorialBadBehaviour6) X(TutorialBadBehaviour7) X(TutorialBadBehaviour8) \
    X(TutorialBadBehaviour9) X(TutorialBadBehaviour10) X(TutorialBadBehaviour11) \
    X(TutorialQuickUpgrade1) X(TutorialQuickUpgrade2) X(TutorialQuickUpgrade3) X(TutorialQuickUpgrade4) \
    X(TutorialAirPlane1) X(TutorialAirPlane2) X(TutorialAirPlane3) \
    X(TutorialMaterialGather0) X(TutorialMaterialGather1) X(TutorialMaterialGather2) X(TutorialMaterialGather3) \
    X(TutorialMaterialGather4) X(TutorialMaterialGather5) X(TutorialMaterialGather6) X(TutorialMaterialGather7) \
    X(TutorialOrder0) X(TutorialOrder1) X(TutorialOrder2) X(TutorialOrder3) X(TutorialOrder4) X(TutorialOrder5) \
    X(TutorialOrder6) X(TutorialOrder7) \
    X(TutorialTreasureHunt1) X(TutorialTreasureHunt2) X(TutorialTreasureHunt3) X(TutorialTreasureHunt4) \
    X(TutorialSnowSculpture1) X(TutorialSnowSculpture2) X(TutorialSnowSculpture3) X(TutorialSnowSculpture4) \
    X(TutorialSnowSculpture5) X(TutorialSnowSculpture6) X(TutorialSnowSculpture7) \
    X(TutorialEvaluation1) X(TutorialEvaluation2) X(TutorialEvaluation3) X(TutorialEvaluation4)

// Values count from 0 in list order: TutorialNewer1 is 0, TutorialNewer22 is 21 and
// TutorialBadBehaviour1 is 22. An entry inserted in the middle shifts the number of every later
// one, while the names stay with their entries.
enum class TutorialAnalysisKeyEnum : int {
// Each entry becomes an enumerator with a trailing comma, which C++ allows after the last one too.
// X is undefined again afterwards so that the short macro name does not leak into including files.
#define X(n) n,
    TUTORIAL_ANALYSIS_KEYS(X)
#undef X
};

// The declared name of the value ("" for a number outside the list).
std::string TutorialAnalysisKeyName(TutorialAnalysisKeyEnum value);

}  // namespace game
