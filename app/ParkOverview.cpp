/*
 * Adds an end-of-frame hook that turns the running park into a map. While the park camera exists,
 * the hook reframes it each frame and hides the main page again, which overrides what the frame's
 * earlier phases did to them. Nodes, links and labels are marked once, on the first frame that
 * finds nodes, because a second pass would create the link bars again.
 */
#include "app/ParkOverview.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/ObjectIds.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/camera/InputTargetCamera.h"

namespace app {
namespace {

constexpr float kLineWidth = 0.07f;
constexpr float kExitScale = 1.6f;

// A tag that is not in the table gives opaque black.
eng::Color TagColour(const std::string& tag) {
    static const std::map<std::string, eng::Color> colours = {
        {"TicketOffice", {0.95f, 0.55f, 0.2f, 1}},   {"Lease", {0.95f, 0.85f, 0.2f, 1}},
        {"DressEnter", {0.3f, 0.8f, 0.9f, 1}},      {"DressLeave", {0.2f, 0.5f, 0.95f, 1}},
        {"PlayZone", {0.85f, 0.3f, 0.85f, 1}},      {"FoodZone", {0.9f, 0.3f, 0.3f, 1}},
        {"BusinessZone", {0.4f, 0.85f, 0.4f, 1}},   {"SnowSculptureZone", {0.6f, 0.5f, 0.95f, 1}},
        {"SkiLow", {0.1f, 0.3f, 0.7f, 1}},          {"PlaySnowZone", {0.95f, 0.45f, 0.65f, 1}},
    };
    auto it = colours.find(tag);
    return it == colours.end() ? eng::Color{0, 0, 0, 1} : it->second;
}

// A thin dark bar from a to b, under the markers.
void Line(eng::Transform& parent, eng::Vector3 a, eng::Vector3 b) {
    auto* go = eng::GameObject::Create("link", &parent);
    // The bar sits at the midpoint, is turned to the link's angle and is as long as the link: from
    // (0, 0) to (3, 4) that means (1.5, 2), about 53 degrees and a length of 5.
    go->transform().SetPosition({(a.x + b.x) / 2, (a.y + b.y) / 2, 0});
    go->transform().SetLocalEulerAngles({0, 0, std::atan2(b.y - a.y, b.x - a.x) * 180.0f / 3.14159265f});
    auto* r = go->AddComponent<eng::SpriteRenderer>();
    r->sprite = eng::Sprite::Placeholder("");
    r->sprite->tint = {1, 1, 1, 1};
    r->color = {0.15f, 0.15f, 0.2f, 0.7f};
    r->drawMode = eng::SpriteDrawMode::Sliced;
    r->size = {eng::Vector3::Distance(a, b), kLineWidth};
    r->sortingLayerName = "GameSceneTop1";
    r->sortingOrder = -1;
}

// False while the park's nodes are not there yet.
bool MarkGraph() {
    auto nodes = eng::GameObject::FindObjectsOfType<game::PathFindingNode>();
    if (nodes.empty()) return false;
    auto* lines = eng::GameObject::Create("ParkOverviewLinks");
    for (game::PathFindingNode* node : nodes) {
        node->ChangeColor(TagColour(node->Zone()));
        if (node->isZoneOutNode) node->transform().SetLocalScale({kExitScale, kExitScale, 1});
        // A link is drawn from the end with the lower id, so nodes 3 and 7 that name each other
        // get one bar instead of two.
        for (const auto& link : node->connectNode)
            if (link && link->nodeId > node->nodeId) Line(lines->transform(), node->Position(), link->Position());
    }
    return true;
}

// The names of the floors and corners, hidden in play.
void ShowFloorLabels() {
    for (const char* id : {"floor_road", "floor_10000", "floor_10001", "floor_10002", "floor_10003", "floor_10004",
                           "floor_10005", "floor_10006", "floor_10007", "floor_10100", "area_order", "area_bidding"}) {
        eng::GameObject* floor = eng::ObjectIds::FindInScene(id);
        if (!floor) continue;
        // Only direct children are looked at; a "Label" deeper down keeps its state.
        for (size_t i = 0; i < floor->transform().childCount(); ++i) {
            eng::GameObject& child = floor->transform().GetChild(i)->gameObject();
            if (child.name() == "Label") child.SetActive(true);
        }
    }
}

void FrameTheBounds(const game::InputTargetCamera& park) {
    eng::Camera* camera = park.mainCamera.Get();
    if (!camera) return;
    const float halfWidth = (park.rightX - park.leftX) / 2, halfHeight = (park.topY - park.bottomY) / 2;
    // The size is half the visible height, and showing the full width takes halfWidth / aspect, so
    // the larger of the two fits both. Half extents of 20 by 32 at an aspect of 0.5625 give
    // max(32, 35.6), so here the width decides.
    camera->orthographicSize = std::max(halfHeight, halfWidth / camera->aspect());
    camera->transform().SetPosition({(park.leftX + park.rightX) / 2, (park.bottomY + park.topY) / 2, -10});
}

}  // namespace

void ParkOverview::Install() {
    // The flag lives inside the stored lambda, hence mutable. It stays false until MarkGraph finds
    // nodes, so the search is repeated each frame until then.
    eng::Engine::AddHook(eng::FramePhase::EndOfFrame, [marked = false]() mutable {
        game::InputTargetCamera* park = game::InputTargetCamera::instance;
        if (!park) return;
        FrameTheBounds(*park);
        if (eng::GameObject* page = eng::ObjectIds::FindInScene("mainPage"); page && page->activeSelf())
            page->SetActive(false);
        if (!marked && MarkGraph()) {
            ShowFloorLabels();
            marked = true;
        }
    });
}

}  // namespace app
