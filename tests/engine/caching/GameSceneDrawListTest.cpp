// The shipped "Game" scene, booted headless with a fixed seed and clock, draws the same entries in the same order
// and the same pieces of geometry and text as the recorded reference.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/Graphics.h"
#include "engine/render/null/NullBackend.h"
#include "engine/render/Screen.h"
#include "game/startup/GameScene.h"
#include "tests/core/startup/BootFixture.h"
#include "tests/engine/render/RecordingBackend.h"

namespace {

class GameSceneDrawListTest : public startup_test::BootTest {
protected:
    // Pins what could differ from run to run: the random seed, the clock with its time zone, and
    // the screen size that layout depends on. The null backend takes the frames that are not
    // compared.
    void BootGameAt(double utcSeconds) {
        eng::EngineOptions options;
        options.headless = true;
        options.seed = 7;
        options.clockFollowsSimulation = true;
        options.firstScene = "Init";
        options.dataDir = dataDir_.string();
        options.assetsDir = SNOWFIELD_SOURCE_ASSETS;
        eng::Engine::Init(options);
        eng::Clock::SetTimeZoneOffset(0);
        eng::Clock::SetManual(utcSeconds);
        eng::Screen::SetSize(750, 1334);
        eng::Graphics::Install(std::make_unique<eng::NullBackend>());
    }
};

// Recurses up to the root and joins names on the way back, so Box under Root gives Root/Box.
std::string PathOf(const eng::GameObject& go) {
    return go.parent() ? PathOf(*go.parent()) + "/" + go.name() : go.name();
}

// Tenths of a pixel: coordinates on half pixels stay clear of the rounding boundary.
long Tenths(float v) { return std::lround(v * 10); }
// Used on scaled values: a z of 1.25 becomes 125 and a colour channel of 1.0 becomes 255.
long Rounded(float v) { return std::lround(v); }

// Writes one line per list entry, then one per drawing call. SameLine relies on this layout: the
// leading word entry, or a kind followed by four box numbers and then colour and text. A change
// here has to be matched there and in the recorded reference.
std::string Describe(const eng::DrawList& list, const std::vector<rendertest::Drawn>& drawn) {
    std::ostringstream out;
    for (const auto& entry : list.Entries()) {
        // A drawable need not be a component; the cast then gives null and the type and path are
        // written as question marks.
        const auto* component = dynamic_cast<const eng::Component*>(entry.drawable);
        out << "entry " << (component ? eng::TypeRegistry::NameOf(*component) : "?") << " "
            << (component ? PathOf(component->gameObject()) : "?") << " " << entry.key.layer << " "
            << entry.key.order << " " << Rounded(entry.key.z * 100) << "\n";
    }
    for (const auto& d : drawn)
        out << d.kind << " " << Tenths(d.min.x) << " " << Tenths(d.min.y) << " " << Tenths(d.max.x) << " "
            << Tenths(d.max.y) << " " << Rounded(d.color.r * 255) << " " << Rounded(d.color.g * 255) << " "
            << Rounded(d.color.b * 255) << " " << Rounded(d.color.a * 255) << " " << d.text << "\n";
    return out.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // A closing newline adds no empty line, so a text compares the same with or without one.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Entries exactly; drawing calls with the same kind, colour and text, their boxes within a tenth of a pixel (a
// coordinate on a rounding boundary may fall either side of it).
bool SameLine(const std::string& a, const std::string& b) {
    // One entry line is enough to require equal text, so an entry never matches a drawing call.
    if (a.rfind("entry", 0) == 0 || b.rfind("entry", 0) == 0) return a == b;
    std::istringstream x(a), y(b);
    std::string kindA, kindB;
    x >> kindA;
    y >> kindB;
    if (kindA != kindB) return false;
    for (int i = 0; i < 4; ++i) {
        long p = 0, q = 0;
        x >> p;
        y >> q;
        // The numbers are tenths of a pixel: 3750 matches 3751 but not 3752.
        if (std::labs(p - q) > 1) return false;
    }
    std::string restA, restB;
    // Reads to the end of the line, because the drawn text may contain spaces.
    std::getline(x, restA);
    std::getline(y, restB);
    return restA == restB;
}

bool SameDrawing(const std::string& now, const std::string& reference) {
    const auto a = Lines(now), b = Lines(reference);
    // Has to come first, since the loop uses the length of one list to index both.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameLine(a[i], b[i])) return false;
    return true;
}

TEST_F(GameSceneDrawListTest, TheShippedGameSceneDrawsWhatTheReferenceRecords) {
    BootGameAt(1.8e9);
    // Waiting for the scene first means the 90 frames count from its arrival and not from boot.
    ASSERT_TRUE(RunUntil([] { return game::GameScene::instance != nullptr; }, 10));
    RunFrames(90);

    std::vector<rendertest::Drawn> drawn;
    // Installed for the compared frame only, so the recording and the draw list read after it
    // describe the same single frame.
    eng::Graphics::Install(std::make_unique<rendertest::RecordingBackend>(&drawn));
    eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    const std::string now = Describe(eng::Graphics::LastDrawList(), drawn);
    ASSERT_FALSE(eng::Graphics::LastDrawList().Entries().empty());

    std::ifstream in(std::string(SNOWFIELD_FIXTURES) + "/drawlist/Game.txt");
    std::stringstream reference;
    reference << in.rdbuf();
    // Not fatal, so a reference that cannot be read counts as empty and the current list is still
    // written out below.
    EXPECT_TRUE(in) << "the reference draw list is missing";
    if (!SameDrawing(now, reference.str())) {
        // The suffix is added to the directory's own name, so the file lands beside the data
        // directory, not inside it.
        const std::string path = dataDir_.string() + ".drawlist.txt";
        std::ofstream(path) << now;
        ADD_FAILURE() << "the Game scene draws differently; this frame's list is in " << path;
    }
}

}  // namespace
