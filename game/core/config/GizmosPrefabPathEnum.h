/*
 * Holds fixed keys that callers wrap in the folder and the extension, so airplane becomes
 * "Gizmos/Airplane.prefab".
 */
#pragma once

namespace game {

// Keys of the small scene-object templates, loaded as "Gizmos/" + key + ".prefab".
class GizmosPrefabPathEnum {
public:
    static constexpr const char* sceneObjClickHandler = "SceneObjClickHandler";
    static constexpr const char* overHeadQuarrelAnim = "OverHeadQuarrelAnim";
    static constexpr const char* guestBubbleTips = "GuestBubbleTips";
    static constexpr const char* badBehaviourObj = "BadBehaviourObj";
    static constexpr const char* airplane = "Airplane";
    // From here on the key differs from the member's name, and the key alone picks the template.
    static constexpr const char* guestBubbleForBadBehaviour = "GuestBubbleForBehaviour";
    static constexpr const char* guestCommonBubble = "GuestBubble";
    static constexpr const char* guestWordBubble = "GuestBubbleWord";
};

}  // namespace game
