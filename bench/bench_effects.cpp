#include <benchmark/benchmark.h>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/data/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTypes.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/effects/EffectMgr.h"
#include "game/effects/EffectSeams.h"
#include "game/startup/GameTypes.h"
#include "tests/effects/EffectMainPageStandIn.h"
#include "tests/effects/EffectParkStandIn.h"

namespace {

// Must match the 45 frames per second that the benchmark below uses for its payment and warm-up
// counts.
constexpr float kStep = 1.0f / 45.0f;

// The park as the payment effects meet it: camera, clock, assets and pools, the main page and the effect service.
game::EffectMgr* StartPark() {
    eng::Registry::ResetAll();
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    eng::RegisterEngineTypes();
    eng::RegisterUiTypes();
    game::RegisterGameTypes();
    // The page is wired in before the engine starts, but it gets its root only at the end, once
    // the canvas exists.
    auto page = std::make_shared<game::EffectMainPageStandIn>();
    game::EffectSeams::WireMainPage(page);
    game::EffectSeams::WirePark(std::make_shared<game::EffectParkStandIn>());
    eng::EngineOptions options;
    options.headless = true;
    options.seed = 3;
    eng::Engine::Init(options);
    eng::Log::SetOutputEnabled(false);
    eng::Screen::SetSize(750, 1334);
    auto* cam = eng::GameObject::Create("Main Camera");
    cam->SetTag("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<eng::Camera>()->orthographicSize = 6.67f;
    eng::GameObject* main = eng::GameObject::Create("MainMgr");
    main->AddComponent<game::TimeMgr>();
    main->AddComponent<game::GameAssetsMgr>();
    main->AddComponent<game::ObjPoolMgr>();
    auto* canvas = eng::GameObject::CreateWith<eng::RectTransform>("MainPageCanvas");
    canvas->AddComponent<eng::Canvas>();
    auto* effects = eng::GameObject::Create("EffectMgr")->AddComponent<game::EffectMgr>();
    page->SetRoot(&canvas->transform());
    return effects;
}

int PoolSize(game::EffectMgr& effects, const std::string& key) {
    for (const auto& stat : effects.PoolStats())
        if (stat.key == key) return stat.size;
    // A key that has no pool yet counts as empty, so creating the pool later shows up as growth.
    return 0;
}

// Pays `perFrame` times in one frame: coin particles and the coin text at a random place in view.
void Pay(game::EffectMgr& effects, int perFrame) {
    for (int i = 0; i < perFrame; ++i) {
        // Both effects of a payment share this position. With a half height of 6.67 on a 750 by
        // 1334 screen the view reaches 3.75 to each side, so the ranges stay inside it.
        eng::Vector3 pos{eng::Random::Range(-3.5f, 3.5f), eng::Random::Range(-6.f, 6.f), 0};
        effects.PlayGetCoinEffect(pos, game::BigNumber(120));
        effects.PlayGetCoinTextEffect(pos, game::BigNumber(120), 1);
    }
}

// 1,000 payments per simulated second on warm pools; one iteration is one 1/45 s frame with its payments. The
// counters say how many copies the pools had to make while measured (none once warm).
void BM_PaymentsPerFrame(benchmark::State& state) {
    const int perSecond = static_cast<int>(state.range(0));
    // Rounds up, so the load is at least what was asked for: 1000 gives 1044 / 45 = 23 payments a
    // frame, which is 1035 per simulated second.
    const int perFrame = (perSecond + 44) / 45;
    game::EffectMgr* effects = StartPark();
    // Four simulated seconds, or 180 frames, during which the pools can grow to what this load
    // needs.
    for (int frame = 0; frame < 45 * 4; ++frame) {
        Pay(*effects, perFrame);
        eng::Engine::RunFrame(kStep);
    }
    // Read after the warm-up, so the differences below count only the copies made in the timed
    // loop.
    int coinsBefore = PoolSize(*effects, game::EffectKeyEnum::getCoin);
    int textsBefore = PoolSize(*effects, game::EffectKeyEnum::getCoinTextEffect2);
    for (auto _ : state) {
        Pay(*effects, perFrame);
        eng::Engine::RunFrame(kStep);
    }
    // This counter is the final size of the pool; the next two are growth.
    state.counters["coinPool"] = PoolSize(*effects, game::EffectKeyEnum::getCoin);
    state.counters["newCoinCopies"] = PoolSize(*effects, game::EffectKeyEnum::getCoin) - coinsBefore;
    state.counters["newTextCopies"] = PoolSize(*effects, game::EffectKeyEnum::getCoinTextEffect2) - textsBefore;
    // An item is one payment, so the reported rate is payments per second of measured time, not
    // simulated time.
    state.SetItemsProcessed(state.iterations() * perFrame);
    eng::Engine::Shutdown();
    eng::Registry::ResetAll();
}
BENCHMARK(BM_PaymentsPerFrame)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
