#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/core/util/LogUtil.h"

namespace game {

// The gathering window's fixed views (one per material or pit of its template): view i shows row i, views
// without a row hide, and rows beyond the views are named in an error line and left out.
class FixedViews {
public:
    template <class View, class Row, class InitFn>
    static void Fill(const std::vector<eng::Ref<View>>& views, const std::vector<Row>& rows, const std::string& what,
                     int zone, InitFn init) {
        if (rows.size() > views.size())
            LogUtil::LogErr("gathering window: zone " + std::to_string(zone) + " has " + std::to_string(rows.size()) +
                            " " + what + " for " + std::to_string(views.size()) + " views; the first ones are shown");
        for (size_t i = 0; i < views.size(); ++i) {
            View* view = views[i].Get();
            if (!view) continue;
            view->gameObject().SetActive(i < rows.size());
            if (i < rows.size()) init(*view, rows[i]);
        }
    }
};

}  // namespace game
