/*
 * Makes a live instance of each listed effect template and collects, as text lines, what the
 * instance lacks. Check loads and instantiates, CheckInstance looks at one object, and a Faults
 * value travels through the helpers and gathers their lines. References are found generically
 * through each component's Reflect, while animator states, skeleton animations and list sizes are
 * tested by hand-written rules per component. A fault does not stop the run, so one pass reports
 * the faults of the whole list.
 */
#include "game/effects/EffectContentChecker.h"

#include <memory>
#include <type_traits>

#include "engine/assets/Assets.h"
#include "engine/data/Template.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/effects/AgreementEffect.h"
#include "game/effects/AirplaneGetCoinEffect.h"
#include "game/effects/BiddingWaiterLight.h"
#include "game/effects/BuildingFiveStarEffect.h"
#include "game/effects/DeviceUpgradeTransformEffect.h"
#include "game/effects/EffectBase.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/effects/EffectParts.h"
#include "game/effects/EvaluationSystemUpgradeEffect.h"
#include "game/effects/TreasureHuntPassLevelViewCurAwardEffect.h"
#include "game/effects/FlyCoinOnUIEffect.h"
#include "game/effects/FlyHuntGameGainEffect.h"
#include "game/effects/FlyManyCoinEffect.h"
#include "game/effects/FlyObjEffect.h"
#include "game/effects/FlyPropertyImageEffect.h"
#include "game/effects/GetCoinTextEffect.h"
#include "game/effects/GetCoinTextEffect2.h"
#include "game/effects/GetPraiseStarEffect1.h"
#include "game/effects/GetPraiseStarEffect2.h"
#include "game/effects/GetPublicityAndAirplaneEffect.h"
#include "game/effects/HotSellCoinTextEffect.h"
#include "game/effects/HotSellFullScreenSnowEffect.h"
#include "game/effects/HotSellGuestCoinEffect.h"
#include "game/effects/HotSellTopBeltEffect.h"
#include "game/effects/ReducePraiseValueTextEffect.h"
#include "game/effects/RightBottomButtonShowEffect.h"
#include "game/effects/ShowTextEffect.h"
#include "game/effects/SkiFallSnowEffect.h"
#include "game/effects/SkiTrailEffect.h"
#include "game/effects/UnlockDeviceDropEffect.h"
#include "game/effects/ZoneUnlockEffect.h"

namespace game {
namespace {

// Tells a reference field from plain data at compile time, so that the visitor below can skip
// numbers, flags and strings without touching them.
template <class>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<eng::Ref<T>> : std::true_type {};

// Visits a component's fields and names every reference that is not set.
struct UnsetReferences {
    std::vector<std::string> names;

    template <class T>
    void operator()(const char* name, T& field) {
        // The branches are chosen at compile time because T::value_type may be named only for
        // types that have one. Fields that are neither references nor lists of references compile
        // to nothing.
        if constexpr (IsRef<T>::value) {
            if (!field) names.emplace_back(name);
        } else if constexpr (requires { typename T::value_type; } && !std::is_same_v<T, std::string>) {
            if constexpr (IsRef<typename T::value_type>::value) {
                // An empty list gives one line. A list of three with two unset entries gives two
                // identical lines, since the position is not recorded.
                if (field.empty()) names.push_back(std::string(name) + " (empty)");
                for (const auto& item : field)
                    if (!item) names.push_back(std::string(name) + " (an unset entry)");
            }
        }
    }
};

struct Faults {
    std::string key;
    std::vector<std::string> lines;
    void Add(const std::string& what) { lines.push_back("Effect/" + key + ".prefab: " + what); }
};

template <class T>
void CheckReferences(eng::GameObject& obj, Faults& faults) {
    // A component that is absent is no fault here, which lets the full list of types be run
    // against any template. What is checked is what Reflect names: a new reference field has to be
    // added there to be seen.
    T* component = obj.GetComponent<T>();
    if (!component) return;
    UnsetReferences unset;
    component->Reflect(unset);
    for (const auto& name : unset.names) faults.Add("lacks " + name);
}

template <class... T>
void CheckAllReferences(eng::GameObject& obj, Faults& faults) {
    (CheckReferences<T>(obj, faults), ...);
}

void RequireState(const eng::Animator* animator, const std::string& state, Faults& faults) {
    if (!EffectParts::HasState(animator, state)) faults.Add("lacks the animator state \"" + state + "\"");
}

// The name must match exactly what the effect plays at run time. When an effect starts playing
// another animation, its string has to be changed in the checks below as well.
void RequireAnimation(const eng::SkeletonComponent* skeleton, const std::string& animation, Faults& faults) {
    if (!EffectParts::HasAnimation(skeleton, animation)) faults.Add("lacks the skeleton animation \"" + animation + "\"");
}

// Covers what a set reference cannot prove: that the thing it points to holds the state,
// animation, child or number of entries the effect counts on. Several rules may apply to one
// object, so the tests follow one another without an early return.
void CheckPlayedParts(eng::GameObject& obj, Faults& faults) {
    if (auto* build = obj.GetComponent<ZoneUnlockEffect>()) {
        RequireState(build->hammerAnim.Get(), "hammer2", faults);
        // Both lists need at least three entries, and one line covers either shortage: 3 and 2 is
        // a fault, 3 and 3 or 4 and 3 passes.
        if (build->unLockProgress.size() < 3 || build->unLockCompletes.size() < 3)
            faults.Add("lacks one of the three particle sets");
    }
    if (auto* cross = obj.GetComponent<DeviceUpgradeTransformEffect>())
        RequireState(cross->animator.Get(), "EquipmentUpgrade", faults);
    if (auto* rating = obj.GetComponent<EvaluationSystemUpgradeEffect>())
        RequireState(rating->ani.Get(), rating->aniName, faults);
    if (auto* award = obj.GetComponent<TreasureHuntPassLevelViewCurAwardEffect>())
        RequireState(award->perAwardAni.Get(), "reward", faults);
    // Looks for the five names 1_1 to 1_5, with a line for each one missing.
    if (auto* stars = obj.GetComponent<BuildingFiveStarEffect>())
        for (int n = 1; n <= 5; ++n) RequireAnimation(stars->buildStarSkeletonGraphic.Get(), "1_" + std::to_string(n), faults);
    if (auto* star = obj.GetComponent<GetPraiseStarEffect2>()) {
        RequireAnimation(star->starSecond.Get(), "1", faults);
        RequireAnimation(star->starThird.Get(), "1", faults);
    }
    // Both timing lists must be at least as long as the coin list. Ten coins with ten spaces and
    // nine speeds is a fault, while spare timings are accepted.
    if (auto* shower = obj.GetComponent<FlyManyCoinEffect>())
        if (shower->golds.size() > shower->flyCoinSpaceSecList.size() ||
            shower->golds.size() > shower->flyCoinSpeedList.size())
            faults.Add("has more coins than timing entries");
    // An unset text template is passed over here, as there would be nothing to search for the
    // child.
    if (auto* text = obj.GetComponent<ReducePraiseValueTextEffect>())
        if (text->textTemplate && !EffectParts::FindChild(*text->textTemplate, "NumText"))
            faults.Add("lacks the child \"NumText\" of its text template");
    // These three templates are played as a plain EffectBase, so no component type tells them
    // apart and the root's name has to. An instance whose root is misnamed gets the name fault
    // from CheckInstance but skips these tests.
    if (obj.name() == EffectKeyEnum::fishJump)
        RequireAnimation(obj.GetComponentInChildren<eng::SkeletonAnimation>(true), "jump", faults);
    if (obj.name() == EffectKeyEnum::birdEffect && !obj.GetComponentInChildren<eng::SkeletonAnimation>(true))
        faults.Add("lacks its skeleton");
    if (obj.name() == EffectKeyEnum::snowDrop && !obj.GetComponentInChildren<eng::ParticleSystem>(true))
        faults.Add("lacks its particle system");
}

}  // namespace

const std::vector<std::string>& EffectContentChecker::Keys() {
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. The list also decides which pools EffectMgr reports, and its order is the order
    // of both reports. A key added to EffectKeyEnum has to be added here too.
    static const std::vector<std::string> keys = {
        EffectKeyEnum::zoneUnlock,
        EffectKeyEnum::deviceUpgrade,
        EffectKeyEnum::getCoin,
        EffectKeyEnum::getCoinTextEffect,
        EffectKeyEnum::getCoinTextEffect2,
        EffectKeyEnum::hotSellTextEffect,
        EffectKeyEnum::hotSellGuestCoin,
        EffectKeyEnum::getPraiseStarEffect1,
        EffectKeyEnum::getPraiseStarEffect2,
        EffectKeyEnum::flyCoinOnUIEffect,
        EffectKeyEnum::reducePraiseValueTextEffect,
        EffectKeyEnum::buildingFiveStarEffect,
        EffectKeyEnum::skiFallSnow,
        EffectKeyEnum::flyManyCoinEffect,
        EffectKeyEnum::skiTrail,
        EffectKeyEnum::AirplaneGetCoinEffect,
        EffectKeyEnum::birdEffect,
        EffectKeyEnum::snowDrop,
        EffectKeyEnum::fishJump,
        EffectKeyEnum::hotSellFullScreenSnowEffect,
        EffectKeyEnum::hotSellTopBeltEffect,
        EffectKeyEnum::biddingWaiterLightEffect,
        EffectKeyEnum::flyHuntGameGainEffect,
        EffectKeyEnum::agreementEffect,
        EffectKeyEnum::showTextEffect,
        EffectKeyEnum::deviceUpgradeTransformEffect,
        EffectKeyEnum::unlockDeviceDropEffect,
        EffectKeyEnum::flyPropertyImageEffect,
        EffectKeyEnum::getPublicityAndAirplaneEffect,
        EffectKeyEnum::evaluationSystemUpgradeEffect,
        EffectKeyEnum::rightBottomButtonShowEffect,
        EffectKeyEnum::flyObjEffect,
        EffectKeyEnum::treasureHuntPassLevelViewCurAwardEffect,
    };
    return keys;
}

std::vector<std::string> EffectContentChecker::CheckInstance(const std::string& key, eng::GameObject& instance) {
    Faults faults{key, {}};
    // The name matters beyond tidiness: TemplateName uses the root's name in its error lines, and
    // the bird, snow and fish tests go by it.
    if (instance.name() != key) faults.Add("its root is named \"" + instance.name() + "\", not after its key");
    if (!instance.GetComponent<EffectComponent>()) faults.Add("has no effect component on its root");
    // Types are listed by hand, and a component type left out has its references unchecked. An
    // instance normally matches one of them and passes through the rest untouched.
    CheckAllReferences<ZoneUnlockEffect, FlyCoinOnUIEffect, FlyManyCoinEffect, GetCoinTextEffect, GetCoinTextEffect2,
                       UnlockDeviceDropEffect, DeviceUpgradeTransformEffect, GetPraiseStarEffect1, GetPraiseStarEffect2,
                       ReducePraiseValueTextEffect, EvaluationSystemUpgradeEffect, BuildingFiveStarEffect, FlyObjEffect,
                       FlyPropertyImageEffect, FlyHuntGameGainEffect, GetPublicityAndAirplaneEffect, AgreementEffect,
                       RightBottomButtonShowEffect, ShowTextEffect, TreasureHuntPassLevelViewCurAwardEffect>(instance,
                                                                                                            faults);
    CheckPlayedParts(instance, faults);
    return faults.lines;
}

std::vector<std::string> EffectContentChecker::Check() {
    std::vector<std::string> faults;
    for (const std::string& key : Keys()) {
        std::string address = "Effect/" + key + ".prefab";
        // An asset of another type makes the cast null, so a failed load, a wrong type and a
        // failed instantiation all end in the one line below, and the loop goes on with the next
        // key.
        auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow(address));
        eng::GameObject* instance = source ? eng::TemplateInstantiator::Instantiate(*source) : nullptr;
        if (!instance) {
            faults.push_back(address + ": does not load or make an instance (see the log)");
            continue;
        }
        auto found = CheckInstance(key, *instance);
        faults.insert(faults.end(), found.begin(), found.end());
        // The instance is removed before the next one is made, so templates are checked one at a
        // time. The lines in found are copies and outlive it.
        eng::Object::DestroyImmediate(instance);
    }
    return faults;
}

}  // namespace game
