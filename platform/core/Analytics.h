#pragma once
// The analytics service: design events with a hierarchical name and a value.

#include <string_view>

namespace hs {

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void DesignEvent(std::string_view name, float value) = 0;

    static Analytics* current;  // none: events are dropped

protected:
    Analytics() = default;
};

}  // namespace hs
