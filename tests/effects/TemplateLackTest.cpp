/*
 * Shows that a template missing a part is caught twice: by the content checker, which names the
 * template and the lacking field, and at play time, where the effect logs one error and still
 * calls back. Each lack is made by instantiating a template and destroying one named child before
 * anything plays. The base scene supplies the captured log, the page object and the frame
 * stepping.
 */
#include "EffectScene.h"
#include "engine/assets/Assets.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/effects/EffectContentChecker.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/effects/FlyManyCoinEffect.h"
#include "game/effects/ZoneUnlockEffect.h"

namespace effecttest {
namespace {

using game::EffectKeyEnum;

class TemplateLackTest : public EffectScene {
protected:
    eng::GameObject* Make(const std::string& key, eng::Transform* parent) {
        auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("Effect/" + key + ".prefab"));
        return source ? eng::TemplateInstantiator::Instantiate(*source, parent) : nullptr;
    }
    // Destroys the named child at once (the template then lacks it).
    static void Remove(eng::GameObject& root, const std::string& child) {
        // The assertion returns from this helper alone, which is why it must be void; on an empty
        // result it keeps found[0] from being read.
        auto found = Named(root.transform(), child);
        ASSERT_FALSE(found.empty()) << child;
        eng::Object::DestroyImmediate(found[0]);
    }
};

TEST_F(TemplateLackTest, EveryShippedTemplateHasWhatItsEffectPlays) {
    EXPECT_EQ(game::EffectContentChecker::Check(), std::vector<std::string>{});
}

TEST_F(TemplateLackTest, TheCheckerNamesTheTemplateAndTheLack) {
    eng::GameObject* build = Make(EffectKeyEnum::zoneUnlock, nullptr);
    ASSERT_NE(build, nullptr);
    Remove(*build, "Hammer");
    // Takes the altered copy, not the asset, so the missing child is seen. The message gives the
    // field, hammerAnim, rather than the child's name.
    auto faults = game::EffectContentChecker::CheckInstance(EffectKeyEnum::zoneUnlock, *build);
    ASSERT_FALSE(faults.empty());
    EXPECT_NE(faults[0].find("Effect/ZoneUnlock.prefab"), std::string::npos);
    EXPECT_NE(faults[0].find("hammerAnim"), std::string::npos);
}

TEST_F(TemplateLackTest, AnEffectLackingAPartLogsOnceAndEndsAtOnce) {
    struct Target : game::IZoneUnlockEffect {
        void PlayGuardrailEffect() override {}
        void OnZoneUnlockEffectComplete() override {}
        void OnViewZoneScene() override {}
    };
    // Static, so lambdas that capture nothing can still take its address.
    static Target target;
    struct Case {
        const char* key;
        const char* child;
        std::function<void(eng::GameObject&, game::EffectCallback)> play;
    };
    const Case cases[] = {
        {EffectKeyEnum::flyManyCoinEffect, "Mask",
         [](eng::GameObject& obj, game::EffectCallback done) {
             obj.GetComponent<game::FlyManyCoinEffect>()->PlayEffect({}, done);
         }},
        {EffectKeyEnum::zoneUnlock, "Hammer",
         [](eng::GameObject& obj, game::EffectCallback done) {
             obj.GetComponent<game::ZoneUnlockEffect>()->CommonPlayBuildEffect({}, &target, done);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // Cleared for each case, so the error count below belongs to this key alone.
        logs.lines.clear();
        eng::GameObject* obj = Make(c.key, &pageObj->transform());
        ASSERT_NE(obj, nullptr);
        Remove(*obj, c.child);
        int done = 0;
        c.play(*obj, Count(done));
        // No frame has run since the call, so the callback came from inside it; the five seconds
        // run below show that it does not come again.
        EXPECT_EQ(done, 1) << "completion called at once";
        EXPECT_EQ(logs.Count(eng::LogLevel::Error), 1);
        EXPECT_TRUE(logs.Contains(c.key));
        Run(5);
        EXPECT_EQ(done, 1);
    }
}

}  // namespace
}  // namespace effecttest
