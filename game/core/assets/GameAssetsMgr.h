#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SmallFunction.h"
#include "engine/data/Template.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Shader.h"

namespace game {

// The game's one door to its resources: templates, sprites, sounds and configuration texts by address pattern or
// label. Every load completes once, on the main thread, in a later frame, with null when nothing could be loaded.
// Missing sprites come back as placeholders and missing sounds as null, each with one log line.
class GameAssetsMgr : public eng::Component {
public:
    using TemplatePtr = std::shared_ptr<eng::Template>;
    using SpritePtr = std::shared_ptr<eng::Sprite>;
    using ClipPtr = std::shared_ptr<eng::AudioClip>;
    using ShaderPtr = std::shared_ptr<eng::Shader>;
    using TemplateDone = std::function<void(TemplatePtr)>;
    using SpriteDone = std::function<void(SpritePtr)>;
    using ClipDone = std::function<void(ClipPtr)>;
    using ShaderDone = std::function<void(ShaderPtr)>;
    // Effect arrivals are made all the time: their callbacks build no heap blocks once warm.
    using ObjDone = eng::SmallFunction<void(eng::GameObject*)>;
    using Fail = eng::SmallFunction<void()>;

    static GameAssetsMgr* Instance();
    void Awake() override;

    // The guest templates (label "Guest"), then the configuration texts (label "Config"), one after the other;
    // complete runs once both lists are stored.
    void LoadGameSceneAsset(std::function<void()> complete);
    void Init(std::function<void()> complete) { LoadGameSceneAsset(std::move(complete)); }
    const std::vector<TemplatePtr>& GetGuestPrefabList() const { return _guestPrefabList; }
    // The text of the first configuration resource with exactly this name; nullopt when there is none.
    std::optional<std::string> GetCfgTextStrByFileName(const std::string& fileName) const;

    void GetWindowPrefab(const std::string& key, TemplateDone complete);
    void PreLoadWindowPrefab(const std::string& key, TemplateDone complete);
    void GetGuestSkeletonUiPrefab(const std::string& key, TemplateDone complete);
    void GetGizmosPrefab(const std::string& key, TemplateDone complete);
    void GetNotUnlockPrefab(const std::string& key, TemplateDone complete);
    void GetGatherMaterialPrefab(const std::string& key, TemplateDone complete);
    void FunctionalCardIntroduceWindow(TemplateDone complete);

    // path holds folder and name; ".png" is added.
    void GetImg(const std::string& path, SpriteDone complete);
    void GetParkObjImgInScene(const std::string& key, bool isInDoor, SpriteDone complete);
    void GetTreasureHuntSprite(const std::string& key, SpriteDone complete);
    void GetIllustratedBookSprite(const std::string& key, SpriteDone complete);
    void GetShaderByName(const std::string& shaderName, ShaderDone complete);

    void PreLoadPlot(TemplateDone complete);
    // At once, within the call, when the story was preloaded; otherwise loaded again (and not kept).
    void LoadPlot(TemplateDone complete);
    void LoadCharacter(const std::string& characterName, TemplateDone complete);
    void LoadSchoolBus(TemplateDone complete);
    void LoadHotSellAirBall(TemplateDone complete);
    void LoadBadExclamationMarks(TemplateDone complete);
    void LoadGuestEmojiRenderer(TemplateDone complete);
    void LoadAudioByKey(const std::string& key, ClipDone complete);

    // Effects: "Effect/" + key + ".prefab", pooled under the key when useObjPool.
    void PreLoadGameObjByKey(std::string_view key, bool useObjPool, TemplateDone succ, Fail fail);
    // The same with a pool of initNum objects made ahead (when the key has none yet; 0: no pool).
    void PreLoadEffectPool(std::string_view key, int initNum, TemplateDone succ, Fail fail);
    // From the key's pool at once when it has one and useObjPool; otherwise after the load.
    void GetEffectGameObjByKey(std::string_view key, eng::Transform* parent, ObjDone succ, Fail fail,
                               bool useObjPool);

    TemplatePtr plotPrefab;

private:
    static constexpr int kPoolInitNum = 2;

    // Loads a template; errorLog (when set) is written before a null result is handed on.
    static void LoadTemplate(const std::string& address, const std::string& errorLog, TemplateDone complete);
    static void CreatePool(std::string_view key, const TemplatePtr& origin, int initNum = kPoolInitNum);
    // "Effect/" + key + ".prefab", made once per key.
    const std::string& EffectAddress(std::string_view key);

    std::map<std::string, std::string, std::less<>> effectAddresses_;

    std::vector<TemplatePtr> _guestPrefabList;
    std::vector<std::shared_ptr<eng::TextAsset>> _configList;
};

}  // namespace game
