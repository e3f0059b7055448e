#pragma once
#include <vector>

namespace game {

// The local date of the first start and the retention days already reported ("svr/retained_data.json").
class RetainedStorageModel {
public:
    int firstLoginYear = 0;
    int firstLoginDay = 0;
    std::vector<int> hasReportRetainedDay;

    template <class V>
    void Reflect(V& v) {
        v("firstLoginYear", firstLoginYear);
        v("firstLoginDay", firstLoginDay);
        v("hasReportRetainedDay", hasReportRetainedDay);
    }
};

}  // namespace game
