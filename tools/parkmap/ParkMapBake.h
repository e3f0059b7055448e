/*
 * Turns the text of a map prefab into baked texts by holding it in two forms at once: as ordered
 * JSON, and as live objects instantiated from the same text. Ids, paths and sorting orders are
 * worked out on the objects, then written into the JSON, which keeps its member order when it is
 * dumped. The graph has to pass its rules before the paths are searched, and the ids have to be
 * set before either the cache or the JSON uses them. The check runs the same bake again on the
 * shipped text and compares the results, so both share one code path.
 */
#pragma once
// The map's bake and its check, shared by tools/bake_paths and the tests: numbers the path nodes in map order,
// bakes the path cache, stores the orders of the "Game" sprites and skeletons (of the map and of the locked-zone
// covers), and checks the graph against the layout's rules. Needs an initialised engine with the game's types.
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/NumberText.h"
#include "engine/data/Template.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/guests/PathFindingStorageMgr.h"
#include "game/guests/paths/PathFindingHelper.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/scene/SortingOrderMgr.h"
#include "tools/parkmap/PathCacheBaker.h"

namespace parkmap {

using OrderedJson = nlohmann::ordered_json;

// An axis-aligned rectangle whose edges count as inside; z is ignored. The values are listed as
// both x bounds and then both y bounds, lower one first, since a swapped pair would hold no point.
struct Box {
    float x0, x1, y0, y1;
    bool Holds(eng::Vector3 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// Where each zone tag's nodes may lie.
inline const std::map<std::string, std::vector<Box>>& TagBoxes() {
    // A tag's area is the union of its boxes, which may touch or overlap. For Lease, (0, -8.6)
    // lies in the first and third box, while (0.1, -10) falls in the gap between x = 0 and x = 0.2
    // and is refused. CheckGraph also demands an exit for each key here, so a new tag needs an
    // exit node in the map.
    static const std::map<std::string, std::vector<Box>> boxes = {
        {"TicketOffice", {{-18.75f, 22.55f, -32.35f, -16.4f}}},
        {"Lease", {{-10, 0, -16.7f, -8.6f}, {0.2f, 1.4f, -17, -5.4f}, {-10, 5.3f, -8.6f, -3}}},
        {"DressEnter", {{1, 7, -16, -11.4f}}},
        {"DressLeave", {{1.2f, 7, -11, -6.4f}}},
        {"FoodZone", {{-18.5f, -10, -8.6f, 4}}},
        {"PlayZone", {{-9.4f, -3.4f, -2.8f, 4}}},
        {"BusinessZone", {{-2.9f, 5.3f, -2.8f, 4}}},
        {"SkiLow", {{6.3f, 22.5f, -16, 0.6f}, {3, 22.5f, 0.6f, 24.5f}}},
        {"SnowSculptureZone", {{7.4f, 13.2f, -0.6f, 5.6f}}},
        {"PlaySnowZone", {{-9.6f, 3, 6, 17.6f}}},
    };
    return boxes;
}

// The zone each path finder serves.
inline const std::map<std::string, std::string>& PathFinderZones() {
    // Keys are the names of game objects, values are keys of TagBoxes. Two finders may share a
    // zone, as pf_ski_low and pf_ski_high do, and CheckGraph fails if one listed here is absent
    // from the map.
    static const std::map<std::string, std::string> zones = {
        {"pf_ticket", "TicketOffice"}, {"pf_lease", "Lease"},         {"pf_dress_enter", "DressEnter"},
        {"pf_dress_leave", "DressLeave"}, {"pf_food", "FoodZone"},    {"pf_arcade", "PlayZone"},
        {"pf_shop", "BusinessZone"},   {"pf_ski_low", "SkiLow"},      {"pf_ski_high", "SkiLow"},
        {"pf_sculpture", "SnowSculptureZone"}, {"pf_play_snow", "PlaySnowZone"}, {"pf_exit", "TicketOffice"},
    };
    return zones;
}

// Parts of file names, not zone tags: ReadCovers turns "FoodZone" into
// NotUnlockZone/NotUnlockFoodZone.prefab, and "ShoppingZone" has no entry in TagBoxes.
inline const char* const kCoverNames[] = {"SkiLowZone", "SkiHighZone", "FoodZone", "PlayZone", "ShoppingZone",
                                          "SnowSculptureZone", "PlaySnowZone"};

// Read error before the texts: a failure keeps whatever was filled so far, so a cover that does
// not load still leaves the map's and the cache's texts set.
struct BakeResult {
    std::string error;  // empty on success: the first fault found
    std::string prefabText;
    std::string cacheText;
    std::map<std::string, std::string> coverTexts;  // address -> text
    std::vector<std::string> summary;
};

class ParkMapBake {
public:
    // Bakes from the map's text and the covers' texts (address -> text).
    static BakeResult Bake(const std::string& prefabText, const std::map<std::string, std::string>& covers) {
        BakeResult result;
        // The last argument turns parse exceptions off; malformed text gives a discarded value
        // instead, which is tested together with root below.
        OrderedJson json = OrderedJson::parse(prefabText, nullptr, false);
        auto source = eng::Template::Parse(prefabText, "Park/ParkMap.prefab");
        eng::GameObject* root = source ? eng::TemplateInstantiator::Instantiate(*source) : nullptr;
        if (json.is_discarded() || !root) return Fail(result, "Park/ParkMap.prefab does not load (see the log)");
        std::vector<game::PathFindingNode*> nodes = GraphNodes(*root);
        // The id is the node's position in the list, so children without the component leave no
        // gap: node, plain object, node become 0 and 1. Reordering the graph's children therefore
        // renumbers the nodes and changes the cache's keys.
        for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->nodeId = static_cast<int>(i);
        if (result.error = CheckGraph(*root, nodes); !result.error.empty()) return result;
        game::PathFindingMgr* finder = FinderNamed(*root, "pf_lease");
        if (!finder) return Fail(result, "no path finder pf_lease");
        // This one finder runs the searches for all pairs, not just those of its own zone.
        std::vector<PathCacheBaker::Entry> entries;
        if (result.error = PathCacheBaker::Bake(nodes, *finder, entries); !result.error.empty()) return result;
        result.cacheText = PathCacheBaker::ToText(entries);
        // Needs the live objects with their new ids, so it comes after the numbering and before
        // root is destroyed.
        StoreValues(json, *root);
        result.prefabText = json.dump(2) + "\n";
        result.summary = PathCacheBaker::PrintMapInfo(nodes);
        // The nodes and the finder belong to root's hierarchy; nothing may use them past this
        // point.
        eng::GameObject::DestroyImmediate(root);
        for (const auto& [address, text] : covers) {
            std::string cover = BakeCover(address, text);
            // An empty result can only mean failure, because a baked cover ends in at least a
            // newline.
            if (cover.empty()) return Fail(result, address + " does not load (see the log)");
            result.coverTexts[address] = cover;
        }
        return result;
    }

    // The first difference between what the map bakes to and the shipped texts; empty when they agree.
    static std::string Check(const std::string& prefabText, const std::string& cacheText,
                             const std::map<std::string, std::string>& covers) {
        // Stored ids and orders are overwritten by the bake, so stale ones show up as differences.
        // Layout counts too: a prefab with the right values but other indentation than the dump's
        // is reported.
        BakeResult baked = Bake(prefabText, covers);
        if (!baked.error.empty()) return baked.error;
        if (std::string d = FirstLineDifference(baked.prefabText, prefabText); !d.empty())
            return "Park/ParkMap.prefab is not as baked (run bake_paths): " + d;
        if (std::string d = PathCacheBaker::FirstDifference(baked.cacheText, cacheText); !d.empty())
            return "Resources/ZonePathData.json is not as baked (run bake_paths): " + d;
        for (const auto& [address, text] : covers)
            if (std::string d = FirstLineDifference(baked.coverTexts[address], text); !d.empty())
                return address + " is not as baked (run bake_paths): " + d;
        return {};
    }

    // Looks at direct children only, both for PathGraph under the root and for nodes under it; if
    // several children bear that name, the last one is used. Without a graph the list is empty,
    // and CheckGraph then reports BusinessZone, the first tag in key order, as having no exit.
    static std::vector<game::PathFindingNode*> GraphNodes(eng::GameObject& root) {
        std::vector<game::PathFindingNode*> nodes;
        eng::Transform* graph = nullptr;
        for (size_t i = 0; i < root.transform().childCount(); ++i)
            if (root.transform().GetChild(i)->gameObject().name() == "PathGraph") graph = root.transform().GetChild(i);
        if (!graph) return nodes;
        for (size_t i = 0; i < graph->childCount(); ++i)
            if (auto* node = graph->GetChild(i)->gameObject().GetComponent<game::PathFindingNode>()) nodes.push_back(node);
        return nodes;
    }

    // The graph's rules: known tags, two-way links listed once, no self links, an exit in every zone, nodes
    // inside their tag's boxes, path finders starting inside their zone.
    static std::string CheckGraph(eng::GameObject& root, const std::vector<game::PathFindingNode*>& nodes) {
        // Filled while walking the nodes and read only afterwards, since a zone's exit may be the
        // last node in the map.
        std::map<std::string, int> exits;
        for (game::PathFindingNode* node : nodes) {
            const std::string name = node->gameObject().name();
            auto boxes = TagBoxes().find(node->Zone());
            if (boxes == TagBoxes().end()) return name + " has the unknown tag \"" + node->Zone() + "\"";
            if (!InBoxes(boxes->second, node->Position())) return name + " lies outside the boxes of " + node->Zone();
            if (node->isZoneOutNode) ++exits[node->Zone()];
            if (std::string e = CheckLinks(*node); !e.empty()) return e;
        }
        for (const auto& [tag, boxes] : TagBoxes())
            if (!exits.count(tag)) return "zone " + tag + " has no exit";
        for (const auto& [finderName, zone] : PathFinderZones()) {
            game::PathFindingMgr* finder = FinderNamed(root, finderName);
            if (!finder || !finder->startNode) return "path finder " + finderName + " is missing or has no start node";
            if (finder->startNode->Zone() != zone)
                return "path finder " + finderName + " starts outside its zone " + zone + " (at " +
                       finder->startNode->gameObject().name() + ")";
        }
        return {};
    }

private:
    static BakeResult& Fail(BakeResult& result, std::string error) {
        result.error = std::move(error);
        return result;
    }

    // One matching box is enough; an empty list holds nothing.
    static bool InBoxes(const std::vector<Box>& boxes, eng::Vector3 p) {
        for (const Box& b : boxes)
            if (b.Holds(p)) return true;
        return false;
    }

    // Judges just the node's own list, which is enough because CheckGraph calls it for each node:
    // if A lists B but B does not list A, the fault is found at A. The null test comes first, as
    // the later messages and the search for the way back dereference the other node.
    static std::string CheckLinks(game::PathFindingNode& node) {
        const std::string name = node.gameObject().name();
        for (size_t i = 0; i < node.connectNode.size(); ++i) {
            game::PathFindingNode* other = node.connectNode[i].Get();
            if (!other) return name + " links to a missing node";
            if (other == &node) return name + " links to itself";
            // Compares with earlier entries only, so in a list A, B, A the third entry is the one
            // that reports the repeat.
            for (size_t k = 0; k < i; ++k)
                if (node.connectNode[k].Get() == other) return name + " lists its link to " + other->gameObject().name() + " twice";
            bool back = false;
            for (const auto& l : other->connectNode) back = back || l.Get() == &node;
            if (!back) return "the link " + name + " -> " + other->gameObject().name() + " is one-way";
        }
        return {};
    }

    // Returns the first finder whose object has this name, or null, which callers must test.
    static game::PathFindingMgr* FinderNamed(eng::GameObject& root, const std::string& name) {
        for (auto* finder : root.GetComponentsInChildren<game::PathFindingMgr>(true))
            if (finder->gameObject().name() == name) return finder;
        return nullptr;
    }

    // Both the type and the layer must match; a missing key reads as the default given here
    // instead of throwing.
    static bool IsOrdered(const OrderedJson& component) {
        const std::string type = component.value("type", "");
        return (type == "SpriteRenderer" || type == "SkeletonAnimation") &&
               component.value("sortingLayerName", "") == game::SortingOrderMgr::kOrderedLayer;
    }

    // Walks the template's text beside the objects made from it (same children, same order) and writes the
    // node ids and the orders.
    static void StoreValues(OrderedJson& j, eng::GameObject& go) {
        if (j.contains("components")) {
            for (auto& component : j["components"]) {
                // Assigning replaces the value in place or appends the key if the component had
                // none, so baking a baked text again does not move its members.
                if (IsOrdered(component)) component["sortingOrder"] = game::SortingOrderMgr::OrderOf(go.transform());
                if (component.value("type", "") == "PathFindingNode")
                    component["nodeId"] = go.GetComponent<game::PathFindingNode>()->nodeId;
            }
        }
        if (!j.contains("children")) return;
        auto& children = j["children"];
        // Children are paired by index alone, so the instantiator must keep the text's order. The
        // loop stops at the shorter side, leaving further JSON children as they were.
        for (size_t i = 0; i < children.size() && i < go.transform().childCount(); ++i)
            StoreValues(children[i], go.transform().GetChild(i)->gameObject());
    }

    // Covers get the same two-form treatment as the map, but no numbering and no graph check.
    static std::string BakeCover(const std::string& address, const std::string& text) {
        OrderedJson json = OrderedJson::parse(text, nullptr, false);
        auto source = eng::Template::Parse(text, address);
        eng::GameObject* root = source ? eng::TemplateInstantiator::Instantiate(*source) : nullptr;
        if (json.is_discarded() || !root) return {};
        StoreValues(json, *root);
        eng::GameObject::DestroyImmediate(root);
        return json.dump(2) + "\n";
    }

    static std::string FirstLineDifference(const std::string& expected, const std::string& actual) {
        size_t a = 0, b = 0;
        for (int line = 1;; ++line) {
            const size_t ea = expected.find('\n', a), eb = actual.find('\n', b);
            // The line is cut without its newline; with none left it runs to the end. After a
            // final newline the offset equals the text's size, which substr accepts and answers
            // with an empty line.
            const std::string la = expected.substr(a, ea == std::string::npos ? std::string::npos : ea - a);
            const std::string lb = actual.substr(b, eb == std::string::npos ? std::string::npos : eb - b);
            if (la != lb) return "line " + std::to_string(line) + " should read \"" + la + "\", not \"" + lb + "\"";
            if (ea == std::string::npos || eb == std::string::npos) return {};
            a = ea + 1;
            b = eb + 1;
        }
    }
};

}  // namespace parkmap
