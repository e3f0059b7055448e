#pragma once

namespace game {

// Localisation keys that code uses by name.
class LocalizationKeyEnum {
public:
    static constexpr const char* guestBubbleWord = "GuestBubbleWord_Content";
    static constexpr const char* guestBubbleWordForParkFull = "GuestBubbleWord_ContentForParkFull";
    // The string cannot be derived from the constant's name: this one has an underscore and a
    // different ending.
    static constexpr const char* tutorialNewerWord = "tutorialNewer_word";
    static constexpr const char* tutorialBadBehaviourWord = "tutorialBadBehaviour_word";
    static constexpr const char* tutorialQuickUpgrade = "tutorialQuickUpgrade";
    static constexpr const char* tutorialAirPlane = "tutorialAirPlane";
    static constexpr const char* tutorialMaterialGather = "tutorialMaterialGather";
    static constexpr const char* tutorialOrder = "tutorialOrder";
    static constexpr const char* tutorialTreasureHunt = "tutorialTreasureHunt";
    static constexpr const char* tutorialSnowSculpture = "tutorialSnowSculpture";
    static constexpr const char* tutorialEvaluation = "tutorialEvaluation";
    static constexpr const char* tutorialSchoolBus = "tutorialSchoolBus";
};

}  // namespace game
