#pragma once

namespace eng {

// What an element would like to be laid out at by a layout group or a size fitter, in UI units.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual float preferredWidth() const = 0;
    virtual float preferredHeight() const = 0;
};

}  // namespace eng
