// The treasure hunt's board at its busiest: a 5 x 5 frame of the shipped game window whose every row and every
// column shifts, frame after frame (tile moves, leaving copies, arrows, the frame's clipping, the window's UI).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/EngineTypes.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/null/NullBackend.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/UiTypes.h"
#include "game/startup/GameTypes.h"
#include "game/core/time/TimeMgr.h"
#include "game/treasurehunt/TreasureHuntPlate.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace {

constexpr float kStep = 1.0f / 45;

struct Board {
    game::TreasureHuntPlate* plate = nullptr;

    Board() {
        eng::Log::SetOutputEnabled(false);
        eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
        eng::RegisterEngineTypes();
        eng::RegisterUiTypes();
        game::RegisterGameTypes();
        eng::EngineOptions options;
        options.headless = true;
        eng::Engine::Init(options);
        eng::Screen::SetSize(750, 1334);
        eng::Graphics::Install(std::make_unique<eng::NullBackend>());
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetPosition({0, 0, -10});
        cam->AddComponent<eng::Camera>()->orthographicSize = 6.67f;
        eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
        auto* root = eng::GameObject::CreateWith<eng::RectTransform>("Canvas");
        root->AddComponent<eng::Canvas>()->sortingLayerName = "UI";
        root->AddComponent<eng::GraphicRaycaster>();
        auto source = std::dynamic_pointer_cast<eng::Template>(eng::Assets::LoadNow("WindowPrefab/TreasureHuntWindow.prefab"));
        eng::GameObject* go = source ? eng::TemplateInstantiator::Instantiate(*source, &root->transform()) : nullptr;
        auto* window = go ? go->GetComponent<game::TreasureHuntWindow>() : nullptr;
        plate = window ? window->gamePlate.Get() : nullptr;
        if (!plate) return;
        window->needStep = 99;
        plate->Init(window);
        std::vector<game::TreasureHuntPieceDto> pieces(25);
        for (int i = 0; i < 25; ++i) {
            pieces[static_cast<size_t>(i)].id = i + 1;
            pieces[static_cast<size_t>(i)].pieceType = game::TreasureHuntPieceTypeEnum::FunctionPiece;
            pieces[static_cast<size_t>(i)].functionPieceId = game::TreasureHuntFunctionPieceIdEnum::Blank;
        }
        pieces[0].pieceType = game::TreasureHuntPieceTypeEnum::BombPiece;
        plate->StartCreateChess(pieces);
        for (float t = 0; t < 12; t += kStep) eng::Engine::RunFrame(kStep);
    }
    ~Board() { eng::Engine::Shutdown(); }
};

// One frame per iteration; every second the ten lines of the board shift again (rows, then columns a second
// later), so the frames measured are those of a board in motion.
void BM_FiveByFiveEveryLineShifting(benchmark::State& state) {
    Board board;
    if (!board.plate || board.plate->BoardSize() != 5) {
        state.SkipWithError("the hunt's board could not be built");
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 90 == 0) board.plate->RunChaos(10);
        eng::Engine::RunFrame(kStep);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FiveByFiveEveryLineShifting)->Unit(benchmark::kMicrosecond);

}  // namespace
