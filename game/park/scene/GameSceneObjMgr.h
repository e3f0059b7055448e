#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateFields.h"
#include "game/core/config/GizmosPrefabPathEnum.h"
#include "game/core/util/SceneInstance.h"

namespace game {

class SceneObjClickListener;

// The one place the park scene makes its auxiliary objects from templates, and decides where they hang. It sits
// at the origin, so an object made under it keeps its template's root position as its world position. The
// asynchronous makers hand the new object to their completion; a template that cannot be loaded gives one error
// line naming it and no completion, except where a null completion is the answer (the story, the school bus).
class GameSceneObjMgr : public SceneInstance<GameSceneObjMgr> {
public:
    using ObjDone = std::function<void(eng::GameObject*)>;
    using TemplatePtr = std::shared_ptr<eng::Template>;
    // The misbehaviour markers are pooled under their template's address (warmed before play).
    static constexpr const char* kBadBehaviourObjPoolKey = "Gizmos/BadBehaviourObj.prefab";

    TemplatePtr rubbishTemplate;
    TemplatePtr clickAreaTemplate;
    TemplatePtr quickUpdateCanvas;
    std::vector<std::string> gatherMaterialState;

    eng::GameObject* GenOneRubbish();
    SceneObjClickListener* GenOneSceneObjClickListener();
    // A copy of the canvas at the focus-row object of the id, without a parent; null without a row or canvas.
    eng::GameObject* GenQuickUpdateCanvas(int parkObjIdEnum);

    void GenOneQuarrelOverHeadAnim(ObjDone complete);
    void GenOneGuestBubbleTipsForUnlock(ObjDone complete);
    void GenOneBadBehaviourObj(ObjDone complete);
    // A misbehaviour marker from the pool made before play, under this factory, at once; null when there is none.
    eng::GameObject* TakePooledBadBehaviourObj();
    void GenOneGuestBubbleForBadBehaviour(ObjDone complete);
    void GenOneCommonGuestBubble(ObjDone complete);
    void GenOneGuestWordBubble(ObjDone complete);
    void GenAirplane(ObjDone complete, bool isTutorial);
    // Only zone ids; the cover "NotUnlockZone/NotUnlock<member name>.prefab" under the factory.
    void LoadNotUnlockZone(int parkObjIdEnum, ObjDone complete);
    // Each name once: a name asked for before is ignored.
    void LoadGatherMaterialPrefab(const std::string& perName, ObjDone complete);
    void LoadFunctionalCardIntroduceWindow(eng::Transform* parent, ObjDone complete);
    void LoadPlot(ObjDone complete);
    void PreLoadPlot(std::function<void(TemplatePtr)> complete);
    void CreateOnePostman(eng::Vector3 pos, ObjDone complete);
    void CreateOneSchoolBus(ObjDone complete);
    // From the pool under poolKey when there is one (made before play), at once; a copy of the template otherwise.
    void CreateOneHotSellAirBall(std::string_view poolKey, ObjDone complete);
    void CreateFakeBadExclamationMarksFor(ObjDone complete);
    void CreateOneGuestEmojiRenderer(eng::Transform* targetTrans, ObjDone complete);

    // Where the airplane starts: the view's centre, raised to the background's floor for the tutorial.
    static eng::Vector3 AirplaneStart(bool isTutorial);

    template <class V>
    void Reflect(V& v) {
        v("rubbishTemplate", rubbishTemplate);
        v("clickAreaTemplate", clickAreaTemplate);
        v("quickUpdateCanvas", quickUpdateCanvas);
    }

private:
    using Loader = std::function<void(std::function<void(TemplatePtr)>)>;
    // Loads, copies under parent and hands the copy on; nullOnMissing passes null instead of logging.
    void Make(const std::string& what, Loader load, eng::Transform* parent, ObjDone complete, bool nullOnMissing);
    void MakeGizmo(const char* name, ObjDone complete, bool nullOnMissing = false);
    eng::Transform* SceneRoot() const;
};

}  // namespace game
