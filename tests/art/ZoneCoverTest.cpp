// The locked look of every zone as its manager loads it: the cover drawn in its picture's own colours, no words
// of its own, and a guardrail along its front that falls when the zone is built.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/UiTypes.h"
#include "game/effects/GuardrailEffect.h"
#include "game/park/scene/ParkObjIdName.h"
#include "game/startup/GameTypes.h"

namespace {

// Loads the shipped cover templates in a headless engine and instantiates them as real objects, so
// their components can be inspected and the guardrail effect played.
class ZoneCoverTest : public ::testing::Test {
protected:
    // Templates name their components by type, so engine, UI and game types are registered before
    // any test instantiates one. The reset comes first, so that it does not wipe these
    // registrations.
    void SetUp() override {
        eng::Registry::ResetAll();
        eng::RegisterEngineTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    }
    void TearDown() override {
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
    }

    // Builds the address from the zone's name and returns a new root object, which the caller must
    // destroy. The result is null if the asset does not load as a template.
    static eng::GameObject* Cover(int zoneId) {
        const std::string address = "NotUnlockZone/NotUnlock" + game::parkObjIdName(zoneId) + ".prefab";
        auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow(address));
        return source ? eng::TemplateInstantiator::Instantiate(*source, nullptr) : nullptr;
    }
};

TEST_F(ZoneCoverTest, EveryZoneCoverIsUntintedWordlessAndItsGuardrailFalls) {
    for (int zoneId = 10001; zoneId <= 10007; ++zoneId) {
        SCOPED_TRACE(zoneId);
        eng::GameObject* cover = Cover(zoneId);
        ASSERT_NE(cover, nullptr);
        auto* picture = cover->GetComponent<eng::SpriteRenderer>();
        ASSERT_NE(picture, nullptr);
        // With channels between 0 and 1 the product is 1 only when each of them is 1, which is
        // opaque white, so the picture shows its own colours. A single channel at 0.9 would give
        // 0.9 and fail.
        EXPECT_FLOAT_EQ(picture->color.r * picture->color.g * picture->color.b * picture->color.a, 1.0f);
        EXPECT_TRUE(cover->GetComponentsInChildren<eng::TextMesh>(true).empty());

        auto* guardrail = cover->GetComponentInChildren<game::GuardrailEffect>();
        ASSERT_NE(guardrail, nullptr);
        // An empty list would let the loop below pass without checking any mesh.
        ASSERT_FALSE(guardrail->meshs.empty());
        // Must run before the loop, which reads the animation this call starts on track 0 of each
        // mesh.
        guardrail->PlayEffect();
        for (const auto& mesh : guardrail->meshs) {
            ASSERT_NE(mesh.Get(), nullptr);
            // A mesh without an animation state gives null here, so the assert reports it instead
            // of the test crashing.
            auto playing = mesh->animationState() ? mesh->animationState()->GetCurrent(0) : nullptr;
            ASSERT_NE(playing, nullptr);
            EXPECT_EQ(playing->animationName(), "animation");
            // The fall has to play once; a looping one would start over and raise the guardrail
            // again.
            EXPECT_FALSE(playing->loop());
        }
        // Destroyed at once, so that covers do not pile up from zone to zone.
        eng::GameObject::DestroyImmediate(cover);
    }
}

}  // namespace
