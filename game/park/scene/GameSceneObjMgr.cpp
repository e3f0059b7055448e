/*
 * Makes the park's scene objects by copying templates. A few come at once from templates held here
 * or from the object pool; the others go through Make, which asks GameAssetsMgr for the template
 * and hands the finished copy to the caller's callback. The nullOnMissing flag decides what a
 * missing template means: the callback gets null, or an error is logged and the callback is not
 * called. Callers that wait for an answer depend on that choice.
 */
#include "game/park/scene/GameSceneObjMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectIds.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/input/SceneObjClickListener.h"
#include "game/park/scene/ParkObjIdName.h"

namespace game {
namespace {

// A null source gives null, so callers test only the result.
eng::GameObject* Copy(const std::shared_ptr<eng::Template>& source, eng::Transform* parent) {
    return source ? eng::TemplateInstantiator::Instantiate(*source, parent) : nullptr;
}

}  // namespace

eng::GameObject* GameSceneObjMgr::GenOneRubbish() { return Copy(rubbishTemplate, &transform()); }

SceneObjClickListener* GameSceneObjMgr::GenOneSceneObjClickListener() {
    // From the pool made before play; a copy of the template when there is none.
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    eng::GameObject* go = pools ? pools->GetObj(SceneObjClickListener::kPoolKey, &transform()) : nullptr;
    if (!go) go = Copy(clickAreaTemplate, &transform());
    // The result is also null when the object carries no SceneObjClickListener.
    return go ? go->GetComponent<SceneObjClickListener>() : nullptr;
}

// The canvas is created without a parent and moved to the world position of the focus object, so
// it does not follow that object later. Returns null when the row, its object or the template is
// missing.
eng::GameObject* GameSceneObjMgr::GenQuickUpdateCanvas(int parkObjIdEnum) {
    const FocusItemData* row = CameraFocusMgr::instance ? CameraFocusMgr::instance->GeFocusItemDataById(parkObjIdEnum)
                                                        : nullptr;
    if (!row || !row->obj || !quickUpdateCanvas) {
        eng::Log::Error("GenQuickUpdateCanvas: no focus row or canvas for " + parkObjIdName(parkObjIdEnum));
        return nullptr;
    }
    eng::GameObject* canvas = Copy(quickUpdateCanvas, nullptr);
    if (canvas) canvas->transform().SetPosition(row->obj->transform().position());
    return canvas;
}

// The load may finish after this manager or the parent is gone, so both are held by reference and
// checked again on arrival; if either has vanished, nothing is made and complete is not called.
// The text in what serves only the error message, while load decides which template is fetched.
void GameSceneObjMgr::Make(const std::string& what, Loader load, eng::Transform* parent, ObjDone complete,
                           bool nullOnMissing) {
    eng::Ref<GameSceneObjMgr> self = this;
    eng::Ref<eng::Transform> under = parent;
    // An empty reference cannot tell \"no parent wanted\" from \"parent destroyed\", so the wish
    // is remembered separately.
    const bool hasParent = parent != nullptr;
    load([self, under, hasParent, what, complete = std::move(complete), nullOnMissing](TemplatePtr source) {
        if (!self || (hasParent && !under)) return;
        eng::GameObject* go = Copy(source, hasParent ? under.Get() : nullptr);
        if (!go && !nullOnMissing) {
            eng::Log::Error("GameSceneObjMgr: no template " + what);
            return;
        }
        if (complete) complete(go);
    });
}

// The loader captures name as a bare pointer, so the text must outlive the load; the calls here
// pass named constants.
void GameSceneObjMgr::MakeGizmo(const char* name, ObjDone complete, bool nullOnMissing) {
    Make(std::string("Gizmos/") + name + ".prefab",
         [name](auto done) {
             if (GameAssetsMgr* a = GameAssetsMgr::Instance()) a->GetGizmosPrefab(name, std::move(done));
         },
         &transform(), std::move(complete), nullOnMissing);
}

void GameSceneObjMgr::GenOneQuarrelOverHeadAnim(ObjDone c) { MakeGizmo(GizmosPrefabPathEnum::overHeadQuarrelAnim, std::move(c)); }
void GameSceneObjMgr::GenOneGuestBubbleTipsForUnlock(ObjDone c) { MakeGizmo(GizmosPrefabPathEnum::guestBubbleTips, std::move(c)); }
void GameSceneObjMgr::GenOneBadBehaviourObj(ObjDone c) { MakeGizmo(GizmosPrefabPathEnum::badBehaviourObj, std::move(c)); }
// Takes from the pool only, with no template copy as a fallback, so the caller must handle null.
eng::GameObject* GameSceneObjMgr::TakePooledBadBehaviourObj() {
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    return pools ? pools->GetObj(kBadBehaviourObjPoolKey, &transform()) : nullptr;
}
void GameSceneObjMgr::GenOneGuestBubbleForBadBehaviour(ObjDone c) {
    MakeGizmo(GizmosPrefabPathEnum::guestBubbleForBadBehaviour, std::move(c));
}
void GameSceneObjMgr::GenOneCommonGuestBubble(ObjDone c) { MakeGizmo(GizmosPrefabPathEnum::guestCommonBubble, std::move(c)); }
void GameSceneObjMgr::GenOneGuestWordBubble(ObjDone c) { MakeGizmo(GizmosPrefabPathEnum::guestWordBubble, std::move(c)); }

// Gives the world point at the centre of the view, on the plane z = 0. Without a main camera it is
// the default position.
eng::Vector3 GameSceneObjMgr::AirplaneStart(bool isTutorial) {
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return {};
    eng::Vector3 p = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
    if (InputTargetCamera* c = InputTargetCamera::instance; c && isTutorial) {
        // In the tutorial the point gets a lower bound: with a half view of 5 and a half
        // background of 12, x is at least 5 - 12 = -7, so a centre at -9 becomes -7. The upper
        // side is not limited.
        p.x = std::max(p.x, c->GetViewPortHalfWidth() - c->GetBgHalfWidth());
        p.y = std::max(p.y, c->GetViewPortHalfHeight() - c->GetBgHalfHeight());
    }
    return {p.x, p.y, 0};
}

void GameSceneObjMgr::GenAirplane(ObjDone complete, bool isTutorial) {
    // A flyer that cannot be made is told to the caller as none: an accepted start waits on it.
    MakeGizmo(
        GizmosPrefabPathEnum::airplane,
        [isTutorial, complete = std::move(complete)](eng::GameObject* go) {
            // Placed before complete runs, so the caller can start the flight from the final
            // position.
            if (go) go->transform().SetPosition(AirplaneStart(isTutorial));
            if (complete) complete(go);
        },
        true);
}

void GameSceneObjMgr::LoadNotUnlockZone(int parkObjIdEnum, ObjDone complete) {
    // Any other id ends here without a call to complete.
    if (!CommonClassExtension::IsZoneId(parkObjIdEnum)) return;
    const std::string key = "NotUnlock" + parkObjIdName(parkObjIdEnum);
    Make("NotUnlockZone/" + key + ".prefab",
         [key](auto done) {
             if (GameAssetsMgr* a = GameAssetsMgr::Instance()) a->GetNotUnlockPrefab(key, std::move(done));
         },
         &transform(), std::move(complete), false);
}

void GameSceneObjMgr::LoadGatherMaterialPrefab(const std::string& perName, ObjDone complete) {
    if (std::find(gatherMaterialState.begin(), gatherMaterialState.end(), perName) != gatherMaterialState.end()) return;
    // Recorded before the load starts, so a second request for the same name is refused even while
    // the first is still loading. The refused caller's complete is not called.
    gatherMaterialState.push_back(perName);
    Make("GatherMaterialFloor/" + perName + ".prefab",
         [perName](auto done) {
             if (GameAssetsMgr* a = GameAssetsMgr::Instance()) a->GetGatherMaterialPrefab(perName, std::move(done));
         },
         &transform(), std::move(complete), false);
}

void GameSceneObjMgr::LoadFunctionalCardIntroduceWindow(eng::Transform* parent, ObjDone complete) {
    Make("FunctionalCardIntroduceWindow.prefab",
         [](auto done) {
             if (GameAssetsMgr* a = GameAssetsMgr::Instance()) a->FunctionalCardIntroduceWindow(std::move(done));
         },
         parent, std::move(complete), false);
}

// Created without a parent; complete must accept null, which is passed when the template is
// missing.
void GameSceneObjMgr::LoadPlot(ObjDone complete) {
    Make("Plot.prefab", [](auto done) {
        if (GameAssetsMgr* a = GameAssetsMgr::Instance()) a->LoadPlot(std::move(done));
    }, nullptr, std::move(complete), true);
}

// Hands over the template itself and makes no copy in the scene.
void GameSceneObjMgr::PreLoadPlot(std::function<void(TemplatePtr)> complete) {
    if (GameAssetsMgr* a = GameAssetsMgr::Instance()) a->PreLoadPlot(std::move(complete));
}

// Objects made under this become siblings of the manager; when it has no parent, they are made
// without one.
eng::Transform* GameSceneObjMgr::SceneRoot() const { return transform().parent() ? transform().parent() : nullptr; }

void GameSceneObjMgr::CreateOnePostman(eng::Vector3 pos, ObjDone complete) {
    Make("Character/Postman.prefab",
         [](auto done) {
             if (GameAssetsMgr* a = GameAssetsMgr::Instance()) a->LoadCharacter("Postman", std::move(done));
         },
         SceneRoot(), [pos, complete = std::move(complete)](eng::GameObject* go) {
             // No null check is needed because the false below keeps missing templates from
             // reaching this callback; changing that flag would require one.
             go->transform().SetPosition(pos);
             if (complete) complete(go);
         }, false);
}

// A missing template is reported to complete as null.
void GameSceneObjMgr::CreateOneSchoolBus(ObjDone complete) {
    Make("SchoolBus.prefab", [](auto done) {
        if (GameAssetsMgr* a = GameAssetsMgr::Instance()) a->LoadSchoolBus(std::move(done));
    }, SceneRoot(), std::move(complete), true);
}

void GameSceneObjMgr::CreateOneHotSellAirBall(std::string_view poolKey, ObjDone complete) {
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    // A pooled object is delivered before this function returns. poolKey is a view and is used
    // only here, so it need not outlive the call.
    if (eng::GameObject* pooled = pools ? pools->GetObj(poolKey, SceneRoot()) : nullptr) {
        if (complete) complete(pooled);
        return;
    }
    Make("HotSellAirBall.prefab", [](auto done) {
        if (GameAssetsMgr* a = GameAssetsMgr::Instance()) a->LoadHotSellAirBall(std::move(done));
    }, SceneRoot(), std::move(complete), false);
}

void GameSceneObjMgr::CreateFakeBadExclamationMarksFor(ObjDone complete) {
    // When no such object is in the scene, the marks are made without a parent.
    eng::GameObject* ui = eng::ObjectIds::FindInScene("mainPage");
    Make("ExclamationMarks.prefab", [](auto done) {
        if (GameAssetsMgr* a = GameAssetsMgr::Instance()) a->LoadBadExclamationMarks(std::move(done));
    }, ui ? &ui->transform() : nullptr, std::move(complete), false);
}

// If targetTrans is destroyed during the load, no renderer is made and complete is not called.
void GameSceneObjMgr::CreateOneGuestEmojiRenderer(eng::Transform* targetTrans, ObjDone complete) {
    Make("GuestEmojiRenderer.prefab", [](auto done) {
        if (GameAssetsMgr* a = GameAssetsMgr::Instance()) a->LoadGuestEmojiRenderer(std::move(done));
    }, targetTrans, std::move(complete), false);
}

}  // namespace game
