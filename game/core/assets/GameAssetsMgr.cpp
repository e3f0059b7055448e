/*
 * Turns short keys into resource addresses and hands the loads to eng::Assets. Template loads go
 * through LoadTemplate and sprite loads through GetImg, while shaders, sounds and label loads call
 * the asset system directly. Effects go one step further: a loaded template can become a pool in
 * ObjPoolMgr, and later pooled requests for that key take objects from it without loading.
 * Instance gives the component only after Awake has run, and the guest and configuration lists
 * stay empty until LoadGameSceneAsset has stored them.
 */
#include "game/core/assets/GameAssetsMgr.h"

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/assets/ObjPoolMgr.h"

namespace game {
namespace {

// A static inside a function is built on first use, so the slot does not depend on the order in
// which other files' statics are built.
eng::Ref<GameAssetsMgr>& Slot() {
    static eng::Ref<GameAssetsMgr> instance;
    return instance;
}

template <class T>
std::vector<std::shared_ptr<T>> OfType(const std::vector<std::shared_ptr<eng::Asset>>& assets) {
    // The cast gives null for an asset of another type, so a label holding template, text,
    // template yields two templates in their old order. The result holds no null entries.
    std::vector<std::shared_ptr<T>> out;
    for (const auto& asset : assets)
        if (auto typed = std::dynamic_pointer_cast<T>(asset)) out.push_back(std::move(typed));
    return out;
}

}  // namespace

GameAssetsMgr* GameAssetsMgr::Instance() {
    return Slot().Get();
}

void GameAssetsMgr::Awake() {
    Slot() = this;
}

void GameAssetsMgr::LoadGameSceneAsset(std::function<void()> complete) {
    // The loads finish in later frames, when this component may be gone. The Ref is asked again in
    // each callback instead of capturing a bare this.
    eng::Ref<GameAssetsMgr> self(this);
    eng::Assets::LoadByLabel("Guest", [self, complete](std::vector<std::shared_ptr<eng::Asset>> guests) {
        if (auto* mgr = self.Get()) mgr->_guestPrefabList = OfType<eng::Template>(guests);
        // The second load starts inside the first one's callback, which is what lets a single
        // complete stand for both. Each list is replaced, not appended to, so calling again leaves
        // no duplicates.
        eng::Assets::LoadByLabel("Config", [self, complete](std::vector<std::shared_ptr<eng::Asset>> configs) {
            if (auto* mgr = self.Get()) mgr->_configList = OfType<eng::TextAsset>(configs);
            // Runs even when the component has gone and nothing was stored, so a waiting caller is
            // not left hanging.
            if (complete) complete();
        });
    });
}

std::optional<std::string> GameAssetsMgr::GetCfgTextStrByFileName(const std::string& fileName) const {
    // Entries need no null check because OfType dropped the nulls. Before the configuration load
    // has finished the list is empty and the answer is nullopt.
    for (const auto& config : _configList)
        if (config->name == fileName) return config->text;
    return std::nullopt;
}

void GameAssetsMgr::GetWindowPrefab(const std::string& key, TemplateDone complete) {
    // Key "Bag" gives "WindowPrefab/Bag.prefab". The empty error text means LoadTemplate logs
    // nothing on failure, so the null passed to complete is the caller's sign.
    LoadTemplate("WindowPrefab/" + key + ".prefab", "", std::move(complete));
}

void GameAssetsMgr::PreLoadWindowPrefab(const std::string& key, TemplateDone complete) {
    GetWindowPrefab(key, std::move(complete));
}

void GameAssetsMgr::GetGuestSkeletonUiPrefab(const std::string& key, TemplateDone complete) {
    // The key gets a suffix as well as a folder: "Panda" becomes "GuestUI/PandaUI.prefab".
    LoadTemplate("GuestUI/" + key + "UI.prefab", "", std::move(complete));
}

void GameAssetsMgr::GetGizmosPrefab(const std::string& key, TemplateDone complete) {
    LoadTemplate("Gizmos/" + key + ".prefab", "", std::move(complete));
}

void GameAssetsMgr::GetNotUnlockPrefab(const std::string& key, TemplateDone complete) {
    LoadTemplate("NotUnlockZone/" + key + ".prefab", "", std::move(complete));
}

void GameAssetsMgr::GetGatherMaterialPrefab(const std::string& key, TemplateDone complete) {
    LoadTemplate("GatherMaterialFloor/" + key + ".prefab", "", std::move(complete));
}

void GameAssetsMgr::FunctionalCardIntroduceWindow(TemplateDone complete) {
    LoadTemplate("FunctionalCardIntroduceWindow.prefab", "", std::move(complete));
}

void GameAssetsMgr::GetImg(const std::string& path, SpriteDone complete) {
    // Built before the load and captured by value, since path may no longer exist when the
    // callback runs.
    const std::string address = path + ".png";
    eng::Assets::Load<eng::Sprite>(address, [address, complete](SpritePtr sprite) {
        // A placeholder is not null, so a caller testing only for null will take it for the real
        // sprite.
        if (sprite && sprite->IsPlaceholder()) eng::Log::Warning("Sprite not found, placeholder used: " + address);
        if (complete) complete(sprite);
    });
}

void GameAssetsMgr::GetParkObjImgInScene(const std::string& key, bool isInDoor, SpriteDone complete) {
    // Key "Bench" with isInDoor true ends up as "Texture/ParkObjTexInScene/InDoor/Bench.png" once
    // GetImg has added the extension.
    const char* folder = isInDoor ? "Texture/ParkObjTexInScene/InDoor/" : "Texture/ParkObjTexInScene/OutDoor/";
    GetImg(folder + key, std::move(complete));
}

void GameAssetsMgr::GetTreasureHuntSprite(const std::string& key, SpriteDone complete) {
    GetImg("Texture/TreasureHuntAward/" + key, std::move(complete));
}

void GameAssetsMgr::GetIllustratedBookSprite(const std::string& key, SpriteDone complete) {
    GetImg("Texture/IllustratedBook/" + key, std::move(complete));
}

void GameAssetsMgr::GetShaderByName(const std::string& shaderName, ShaderDone complete) {
    eng::Assets::Load<eng::Shader>("Shader/" + shaderName + ".shader", [shaderName, complete](ShaderPtr shader) {
        if (!shader) eng::Log::Error("Load Shader error, shaderName is:" + shaderName);
        if (complete) complete(shader);
    });
}

void GameAssetsMgr::PreLoadPlot(TemplateDone complete) {
    eng::Ref<GameAssetsMgr> self(this);
    LoadTemplate("Plot.prefab", "Load plot error", [self, complete](TemplatePtr plot) {
        // Stored before complete runs, so a LoadPlot call made from that callback already finds
        // it. A failed load leaves an earlier plotPrefab in place.
        if (auto* mgr = self.Get(); mgr && plot) mgr->plotPrefab = plot;
        if (complete) complete(plot);
    });
}

void GameAssetsMgr::LoadPlot(TemplateDone complete) {
    // Callers must cope with complete running either before this call returns or in a later frame.
    // A preload still under way does not count, and a second load is started.
    if (plotPrefab) {
        if (complete) complete(plotPrefab);
        return;
    }
    LoadTemplate("Plot.prefab", "Load plot error", std::move(complete));
}

void GameAssetsMgr::LoadCharacter(const std::string& characterName, TemplateDone complete) {
    LoadTemplate("Character/" + characterName + ".prefab", "Load character error, name is:" + characterName,
                 std::move(complete));
}

void GameAssetsMgr::LoadSchoolBus(TemplateDone complete) {
    LoadTemplate("SchoolBus.prefab", "Load school bus error", std::move(complete));
}

void GameAssetsMgr::LoadHotSellAirBall(TemplateDone complete) {
    LoadTemplate("HotSellAirBall.prefab", "Load hot sell air ball error", std::move(complete));
}

void GameAssetsMgr::LoadBadExclamationMarks(TemplateDone complete) {
    LoadTemplate("ExclamationMarks.prefab", "Load ExclamationMarks error", std::move(complete));
}

void GameAssetsMgr::LoadGuestEmojiRenderer(TemplateDone complete) {
    LoadTemplate("GuestEmojiRenderer.prefab", "Load GuestEmojiRenderer error", std::move(complete));
}

// Sounds are optional files: a missing one gives null and one error line.
void GameAssetsMgr::LoadAudioByKey(const std::string& key, ClipDone complete) {
    const std::string address = "Sound/" + key + ".mp3";
    eng::Assets::Load<eng::AudioClip>(address, [address, complete](ClipPtr clip) {
        if (!clip) eng::Log::Error("Load audio error, address is:" + address);
        if (complete) complete(clip);
    });
}

void GameAssetsMgr::PreLoadGameObjByKey(std::string_view key, bool useObjPool, TemplateDone succ, Fail fail) {
    // The flag becomes a count: true asks for a pool of 2 objects, false gives 0, which loads the
    // template without making a pool.
    PreLoadEffectPool(key, useObjPool ? kPoolInitNum : 0, std::move(succ), std::move(fail));
}

void GameAssetsMgr::PreLoadEffectPool(std::string_view key, int initNum, TemplateDone succ, Fail fail) {
    // The key is copied into a string because the view's characters need only live as long as this
    // call.
    LoadTemplate(EffectAddress(key), "", [key = std::string(key), initNum, succ, fail](TemplatePtr origin) {
        if (!origin) {
            if (fail) fail();
            return;
        }
        // The pool comes before succ, so succ can already take objects from it. Without a pool
        // manager CreatePool logs an error and succ still runs, as the template itself did load.
        if (initNum > 0) CreatePool(key, origin, initNum);
        if (succ) succ(origin);
    });
}

void GameAssetsMgr::GetEffectGameObjByKey(std::string_view key, eng::Transform* parent, ObjDone succ, Fail fail,
                                          bool useObjPool) {
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    // With an existing pool, succ or fail runs inside this call; on the path below it runs from
    // the load's callback.
    if (useObjPool && pools && pools->CheckHasObjPoolCreate(key)) {
        eng::GameObject* obj = pools->GetObj(key, parent);
        if (obj) {
            if (succ) succ(obj);
        } else if (fail) {
            fail();
        }
        return;
    }
    // The parent may be destroyed while the template loads, so it is held by Ref and read only
    // when the object is made.
    eng::Ref<eng::Transform> under(parent);
    LoadTemplate(EffectAddress(key), "",
                 [key = std::string(key), under, succ = std::move(succ), fail = std::move(fail),
                  useObjPool](TemplatePtr origin) {
                     eng::GameObject* obj = nullptr;
                     if (origin && !useObjPool) {
                         obj = eng::TemplateInstantiator::Instantiate(*origin, under.Get());
                     } else if (origin) {
                         // Several requests for one key can be loading together. The first to
                         // arrive makes 2 objects and takes one; the second finds the pool there,
                         // CreatePool changes nothing, and it takes the other.
                         CreatePool(key, origin);
                         if (ObjPoolMgr* pools = ObjPoolMgr::Instance()) obj = pools->GetObj(key, under.Get());
                     }
                     // One outcome per request: a failed load, a missing pool manager and an
                     // object that could not be made all end in fail.
                     if (obj) {
                         if (succ) succ(obj);
                     } else if (fail) {
                         fail();
                     }
                 });
}

const std::string& GameAssetsMgr::EffectAddress(std::string_view key) {
    // The map's transparent comparison searches with the view itself, so a string is built only
    // the first time a key is seen.
    auto it = effectAddresses_.find(key);
    if (it == effectAddresses_.end())
        it = effectAddresses_.emplace(std::string(key), "Effect/" + std::string(key) + ".prefab").first;
    // The reference stays valid as more keys are added, because inserting into a std::map does not
    // move its elements.
    return it->second;
}

void GameAssetsMgr::LoadTemplate(const std::string& address, const std::string& errorLog, TemplateDone complete) {
    // The callback captures no manager, so it works even if the component is destroyed during the
    // load.
    eng::Assets::Load<eng::Template>(address, [errorLog, complete](TemplatePtr origin) {
        if (!origin && !errorLog.empty()) eng::Log::Error(errorLog);
        if (complete) complete(origin);
    });
}

void GameAssetsMgr::CreatePool(std::string_view key, const TemplatePtr& origin, int initNum) {
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    if (!pools) {
        eng::Log::Error("No ObjPoolMgr in the scene; effect not pooled: " + std::string(key));
        return;
    }
    pools->TryCreateObjPoll(key, origin, initNum);
}

}  // namespace game
