#pragma once
// The path cache's bake: for every exit S in map order and every other node E in map order that has S's tag or
// is an exit, the search path from S to E and its length, unless the pair is stored already in either direction.
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/data/NumberText.h"
#include "game/guests/PathFindingStorageMgr.h"
#include "game/guests/paths/PathFindingHelper.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/guests/paths/PathFindingNode.h"

namespace parkmap {

class PathCacheBaker {
public:
    struct Entry {
        int start, end;
        std::vector<int> path;
        float distance;
    };

    // Fills entries in bake order; a search that does not reach its end is refused, naming the pair.
    static std::string Bake(const std::vector<game::PathFindingNode*>& nodes, game::PathFindingMgr& finder,
                            std::vector<Entry>& entries) {
        std::set<std::pair<int, int>> stored;
        for (game::PathFindingNode* s : nodes) {
            if (!s->isZoneOutNode) continue;
            for (game::PathFindingNode* e : nodes) {
                if (e->nodeId == s->nodeId || stored.count({s->nodeId, e->nodeId}) || stored.count({e->nodeId, s->nodeId}))
                    continue;
                if (e->Zone() != s->Zone() && !e->isZoneOutNode) continue;
                game::PathData path = finder.FindPathBase(*s, *e);
                if (!game::PathFindingHelper::LastSearchReachedEnd())
                    return "the search from " + s->gameObject().name() + " (" + std::to_string(s->nodeId) + ") to " +
                           e->gameObject().name() + " (" + std::to_string(e->nodeId) + ") does not reach its end";
                Entry entry{s->nodeId, e->nodeId, {}, path.distance};
                for (const game::PathFindingNode* n : path.nodeList) entry.path.push_back(n->nodeId);
                entries.push_back(std::move(entry));
                stored.insert({s->nodeId, e->nodeId});
            }
        }
        return {};
    }

    // "ZonePathData": one member per entry, in bake order.
    static std::string ToText(const std::vector<Entry>& entries) {
        std::string out = "{";
        for (size_t i = 0; i < entries.size(); ++i) {
            const Entry& e = entries[i];
            out += (i ? ",\n\"" : "\n\"") + std::to_string(e.start) + "," + std::to_string(e.end) + "\":{\"path\":[";
            for (size_t k = 0; k < e.path.size(); ++k) out += (k ? "," : "") + std::to_string(e.path[k]);
            out += "],\"distance\":";
            eng::NumberText::AppendFloat(out, e.distance);
            out += "}";
        }
        return out + "\n}\n";
    }

    // The first member that differs between two cache texts, by name; empty when they agree.
    static std::string FirstDifference(const std::string& expected, const std::string& actual) {
        const auto a = game::PathFindingStorageMgr::Decode(expected);
        const auto b = game::PathFindingStorageMgr::Decode(actual);
        for (const auto& [name, value] : a) {
            auto it = b.find(name);
            if (it == b.end()) return "member " + name + " is missing";
            if (it->second.path != value.path || it->second.distance != value.distance)
                return "member " + name + " differs";
        }
        for (const auto& [name, value] : b)
            if (!a.count(name)) return "member " + name + " should not be there";
        if (expected != actual) return "the text differs from the bake's";
        return {};
    }

    // Per zone: nodes, exits and exit paths inside the zone; then the park's totals.
    static std::vector<std::string> PrintMapInfo(const std::vector<game::PathFindingNode*>& nodes) {
        static const std::pair<const char*, const char*> zones[] = {
            {"TicketOffice", "购票区"}, {"Lease", "租赁区"},        {"DressEnter", "入雪区"},
            {"DressLeave", "出雪区"},   {"PlayZone", "街机区"},     {"FoodZone", "食品区"},
            {"BusinessZone", "商业区"}, {"SnowSculptureZone", "雪雕区"}, {"SkiLow", "滑雪区"},
            {"PlaySnowZone", "娱雪区"}};
        std::map<std::string, std::pair<int, int>> counts;
        std::vector<std::string> lines;
        for (const game::PathFindingNode* n : nodes) {
            bool known = false;
            for (const auto& z : zones) known = known || n->Zone() == z.first;
            if (!known) {
                lines.push_back("该点未在图中区域内");
                continue;
            }
            ++counts[n->Zone()].first;
            if (n->isZoneOutNode) ++counts[n->Zone()].second;
        }
        int allNodes = 0, allExits = 0, inside = 0;
        for (const auto& z : zones) {
            auto [n, e] = counts[z.first];
            allNodes += n;
            allExits += e;
            inside += e * (n - 1);
            lines.push_back(std::string(z.second) + "Node总数=" + std::to_string(n) + ",outNode总数=" +
                            std::to_string(e) + ",区域内寻找出口路径条数=" + std::to_string(e * (n - 1)));
        }
        int between = 0;
        for (const auto& z : zones) between += counts[z.first].second * (allExits - counts[z.first].second);
        lines.push_back("园区Node总数=" + std::to_string(allNodes));
        lines.push_back("园区outNode总数=" + std::to_string(allExits));
        lines.push_back("园区区域内寻找出口路径总条数=" + std::to_string(inside));
        lines.push_back("园区区域间寻找出口->出口路径总条数=" + std::to_string(between));
        lines.push_back("区域间寻路算法所需记录路径总条数=" + std::to_string(inside + between));
        return lines;
    }
};

}  // namespace parkmap
