#pragma once

namespace game {

// A contribution to a park-wide value: takes the value so far and gives the value after this contribution.
class IValueFilter {
public:
    virtual ~IValueFilter() = default;
    virtual double FilterValue(double originValue) const = 0;
    virtual bool IsPutBack() const = 0;
};

}  // namespace game
