// contact_sheet <out.png> [folder prefix]
// Renders every sprite file under the assets folder (SVG and PNG, optionally only those under one folder) into one
// labelled PNG, grouped by folder, each sprite fitted into its cell as the park camera draws it at zoom 1; then every
// skeleton in each of its skins and a few of its poses. For review of the art, not used by the game.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/data/EngineTypes.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/sdl/SdlBackend.h"

namespace {

namespace fs = std::filesystem;

// Ten cells of 1.6 units make the sheet 16 units wide, which is 1600 pixels at 100 pixels per
// unit.
constexpr int kColumns = 10;
constexpr float kCell = 1.6f;        // world units per cell (160 pixels)
constexpr float kPicture = 1.25f;    // the largest a picture is drawn inside its cell
constexpr float kHeader = 0.5f;      // height of a folder's title row
// The first skin of a skeleton shows every pose, each other skin its first few.
constexpr int kSkinPoses = 2;

struct Sheet {
    // The map keeps folders in name order, so the measuring pass and the drawing pass in Render
    // walk them alike.
    std::map<std::string, std::vector<std::string>> sprites;  // folder -> addresses
    std::vector<std::string> skeletons;
};

// Directory iteration has no fixed order, so the lists are sorted to give the same sheet for the
// same files.
Sheet Collect(const std::string& prefix) {
    Sheet sheet;
    const fs::path root = eng::AssetCatalog::Root();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        // Generic form uses forward slashes on every platform, which the comparison with
        // "Skeleton/" relies on.
        const std::string address = fs::relative(entry.path(), root).generic_string();
        const std::string ext = entry.path().extension().string();
        // A plain text match at the start of the address: an empty prefix takes everything, and
        // "Park" would also take a folder named "Parking". Skeletons have to pass it too, so a
        // prefix of another folder leaves them out.
        if (address.rfind(prefix, 0) != 0) continue;
        if (ext == ".svg" || ext == ".png")
            sheet.sprites[fs::path(address).parent_path().generic_string()].push_back(address);
        else if (ext == ".json" && address.rfind("Skeleton/", 0) == 0)
            sheet.skeletons.push_back(address);
    }
    for (auto& [folder, list] : sheet.sprites) std::sort(list.begin(), list.end());
    std::sort(sheet.skeletons.begin(), sheet.skeletons.end());
    return sheet;
}

eng::GameObject* Label(const std::string& text, eng::Vector3 at, int pixels, eng::TextAnchor anchor) {
    auto* go = eng::GameObject::Create("Label");
    go->transform().SetPosition(at);
    auto* mesh = go->AddComponent<eng::TextMesh>();
    mesh->text = text;
    mesh->fontSize = pixels;
    mesh->characterSize = 1;
    mesh->color = {0.13f, 0.17f, 0.25f, 1};
    mesh->anchor = anchor;
    // Raised so that a label is drawn over a picture that reaches into it.
    mesh->sortingOrder = 10;
    return go;
}

// Cells fill left to right, then downwards from top, as y falls down the sheet. Index 23 is column
// 3, row 2, so its centre is x = 3.5 * 1.6 = 5.6 and y = top - 2.5 * 1.6 = top - 4.
eng::Vector3 CellCentre(int index, float top) {
    const int column = index % kColumns, row = index / kColumns;
    return {(static_cast<float>(column) + 0.5f) * kCell, top - (static_cast<float>(row) + 0.5f) * kCell, 0};
}

// Rounds up to whole rows: 11 items give (11 + 9) / 10 = 2 rows, or 3.2 units, and none gives 0.
float RowsHeight(size_t count) { return static_cast<float>((count + kColumns - 1) / kColumns) * kCell; }

// A sprite fitted into its cell (never enlarged), with its file name below it.
void PlaceSprite(const std::string& address, eng::Vector3 centre) {
    auto sprite = std::dynamic_pointer_cast<eng::Sprite>(eng::Assets::LoadNow(address));
    // An address that yields no sprite leaves its cell empty. The index comes from the list, so
    // the following pictures keep their places.
    if (!sprite) return;
    auto* go = eng::GameObject::Create(address);
    const eng::Vector2 size = sprite->Size();
    // The tighter side decides: a 2.5 by 1 picture gets min(1, 0.5, 1.25) = 0.5. The small floor
    // keeps a zero size from dividing by zero.
    const float fit = std::min({1.0f, kPicture / std::max(size.x, 1e-3f), kPicture / std::max(size.y, 1e-3f)});
    // Centre the picture whatever its pivot.
    go->transform().SetPosition({centre.x + (sprite->pivot.x - 0.5f) * size.x * fit,
                                 centre.y + 0.1f + (sprite->pivot.y - 0.5f) * size.y * fit, 0});
    go->transform().SetLocalScale({fit, fit, 1});
    go->AddComponent<eng::SpriteRenderer>()->sprite = sprite;
    std::string label = fs::path(address).filename().string();
    // The reduction is rounded to a whole number, so a fit of 0.5 reads "(1:2)" and one of 0.8
    // reads "(1:1)".
    if (fit < 1) label += " (1:" + std::to_string(static_cast<int>(1 / fit + 0.5f)) + ")";
    // The label sits 0.672 below the cell's centre. A picture of full height, raised by 0.1, ends
    // 0.525 below it, so the two stay apart.
    Label(label, {centre.x, centre.y - kCell * 0.42f, 0}, 12, eng::TextAnchor::MiddleCenter);
}

// Shared by the measuring pass and PlaceSkeleton, which must agree or the figures would not fit
// the height set aside. With five animations the first skin takes 5 cells and another skin 2. A
// skeleton without animations still takes one cell, for its setup pose.
int PosesShown(const eng::SkeletonData& data, size_t skin) {
    const int all = static_cast<int>(data.animations.size());
    return std::max(1, skin == 0 ? all : std::min(kSkinPoses, all));
}

// Each skin of a skeleton in its poses, labelled "skin / animation".
int PlaceSkeleton(const std::string& address, float top, int& index) {
    auto data = std::dynamic_pointer_cast<eng::SkeletonData>(eng::Assets::LoadNow(address));
    if (!data) return 0;
    int placed = 0;
    for (size_t s = 0; s < data->skins.size(); ++s) {
        const auto& skin = data->skins[s];
        const int poses = PosesShown(*data, s);
        // The index is the caller's and runs on from one skeleton to the next, so they share rows
        // instead of each starting a new one.
        for (int i = 0; i < poses; ++i, ++index, ++placed) {
            const eng::Vector3 centre = CellCentre(index, top);
            auto* go = eng::GameObject::Create(address);
            const float fit = std::min(1.0f, kPicture / std::max(data->height, 1e-3f));
            go->transform().SetPosition({centre.x, centre.y - 0.45f, 0});
            go->transform().SetLocalScale({fit, fit, 1});
            auto* skeleton = go->AddComponent<eng::SkeletonAnimation>();
            skeleton->initialSkinName = skin.name;
            skeleton->loop = true;
            std::string pose = "setup";
            // With no animations the loop still runs once, so reading entry 0 has to be guarded.
            // The label then says "setup".
            if (!data->animations.empty())
                skeleton->animationName = pose = data->animations[static_cast<size_t>(i)].name;
            skeleton->SetSkeletonData(data);
            Label(data->name + " " + skin.name + " / " + pose, {centre.x, centre.y - kCell * 0.42f, 0}, 11,
                  eng::TextAnchor::MiddleCenter);
        }
    }
    return placed;
}

// Works in two passes: the first adds up the height, because the offscreen surface and the camera
// need the final size, and the second places everything with the same row and header sums. A
// change to the layout of one pass has to be made in the other.
int Render(const std::string& out, const std::string& prefix) {
    const Sheet sheet = Collect(prefix);
    float height = 0;
    for (const auto& [folder, list] : sheet.sprites) height += kHeader + RowsHeight(list.size());
    size_t figures = 0;
    for (const auto& address : sheet.skeletons) {
        auto data = std::dynamic_pointer_cast<eng::SkeletonData>(eng::Assets::LoadNow(address));
        if (data)
            for (size_t s = 0; s < data->skins.size(); ++s) figures += static_cast<size_t>(PosesShown(*data, s));
    }
    if (figures) height += kHeader + RowsHeight(figures);
    // A prefix that matches nothing still gives an image one cell high instead of a surface of
    // zero height.
    height = std::max(height, kCell);
    const int pixelWidth = static_cast<int>(kColumns * kCell * 100), pixelHeight = static_cast<int>(height * 100);
    if (pixelHeight > 16384) {
        std::fprintf(stderr, "contact_sheet: %d pixels high is too tall; pass a folder prefix\n", pixelHeight);
        return 1;
    }
    eng::Screen::SetSize(pixelWidth, pixelHeight);
    auto backend = eng::SdlBackend::CreateOffscreen(pixelWidth, pixelHeight);
    if (!backend) return 1;
    eng::Graphics::Install(std::move(backend));
    auto* cameraObject = eng::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    // The sheet covers x from 0 to 16 and y from 0 down to -height, so the camera stands at the
    // middle of that area.
    cameraObject->transform().SetPosition({kColumns * kCell / 2, -height / 2, -10});
    auto* camera = cameraObject->AddComponent<eng::Camera>();
    // Orthographic size is half the visible height, so the view spans the sheet exactly from top
    // to bottom.
    camera->orthographicSize = height / 2;
    camera->backgroundColor = {0.9f, 0.93f, 0.96f, 1};

    float top = 0;
    int count = 0;
    for (const auto& [folder, list] : sheet.sprites) {
        Label(folder + "  (" + std::to_string(list.size()) + ")", {0.1f, top - kHeader / 2, 0}, 22,
              eng::TextAnchor::MiddleLeft);
        // top is the running edge of the layout: it drops by the header and then by the folder's
        // rows, the same amounts that were added to height.
        top -= kHeader;
        for (size_t i = 0; i < list.size(); ++i) PlaceSprite(list[i], CellCentre(static_cast<int>(i), top));
        top -= RowsHeight(list.size());
        count += static_cast<int>(list.size());
    }
    if (figures) {
        Label("Skeleton  (" + std::to_string(sheet.skeletons.size()) + ")", {0.1f, top - kHeader / 2, 0}, 22,
              eng::TextAnchor::MiddleLeft);
        top -= kHeader;
        int index = 0;
        for (const auto& address : sheet.skeletons) PlaceSkeleton(address, top, index);
    }
    // Start, a few poses' worth of animation, a drawn frame.
    for (int i = 0; i < 20; ++i) eng::Engine::RunFrame(eng::Engine::kHeadlessStep);
    // The scene has been advanced by twenty steps before this, so the skeletons are caught in
    // motion rather than at their first frame.
    if (!eng::Graphics::SaveScreenshot(out)) return 1;
    std::printf("contact_sheet: %d sprites in %zu folders, %zu figures -> %s (%dx%d)\n", count, sheet.sprites.size(),
                figures, out.c_str(), pixelWidth, pixelHeight);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: contact_sheet <out.png> [folder prefix]\n");
        return 2;
    }
    eng::AssetCatalog::SetRoot(SNOWFIELD_SOURCE_ASSETS);
    eng::RegisterEngineTypes();
    eng::EngineOptions options;
    // No window is needed, since Render installs an offscreen backend of the sheet's own size.
    options.headless = true;
    eng::Engine::Init(options);
    const int rc = Render(argv[1], argc == 3 ? argv[2] : "");
    // The backend is released while the engine is still up, also when Render gave up early.
    eng::Graphics::Install(nullptr);
    eng::Engine::Shutdown();
    return rc;
}
