/*
 * Measures what one update of the tween manager costs with many tweens alive. Each tween reads and
 * writes its own slot of one vector, and the timed loop only advances the manager and keeps the
 * results from being optimised away.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Registry.h"
#include "engine/tween/Tweens.h"

namespace {

// 2,000 running tweens (moves, yoyo scale pulses, paths and small sequences), advanced one 1/45 s frame per
// iteration.
void BM_TweenFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    // Sized once and never grown, because the getters and setters hold raw pointers into it; a
    // reallocation would leave them dangling.
    std::vector<eng::Vector3> values(count);
    for (int i = 0; i < count; ++i) {
        eng::Vector3* v = &values[i];
        auto get = [v] { return *v; };
        auto set = [v](eng::Vector3 p) { *v = p; };
        // The four kinds take turns, so a count of 2000 makes 500 of each.
        switch (i % 4) {
            case 0: eng::Tweens::To<eng::Vector3>(get, set, {100, 50, 0}, 5)->SetLoops(-1, eng::LoopType::Yoyo); break;
            case 1:
                eng::Tweens::To<eng::Vector3>(get, set, {1.2f, 1.2f, 1}, 1)
                    ->SetLoops(-1, eng::LoopType::Yoyo)
                    .SetEase(eng::Ease::OutSine);
                break;
            case 2:
                eng::Tweens::Path(get, set, std::vector<eng::Vector3>{{3, 0, 0}, {3, 4, 0}, {8, 4, 1}}, 6)
                    ->OnWaypointChange([](int) {})
                    .SetLoops(-1);
                break;
            default: {
                // Half a second of waiting and half a second of punch make a 1 s cycle, which is
                // 45 updates.
                auto sequence = eng::Tweens::NewSequence();
                sequence->AppendInterval(0.5f).Append(eng::Tweens::Punch(get, set, {0, 0, 5}, 0.5f));
                sequence->SetLoops(-1);
            }
        }
    }
    for (auto _ : state) {
        eng::TweenManager::Update(1.f / 45, 1.f / 45);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * count);
    eng::Registry::ResetAll();
}
BENCHMARK(BM_TweenFrame)->Arg(2000);

}  // namespace
