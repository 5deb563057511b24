#pragma once
// Put on objects that only exist for adverts (the video offers, the free-coin
// and bigger-start buttons): each time such an object is switched on, it
// hides itself a moment later when the store kit's strategy is 0.

#include "platform/core/Behaviour.h"

namespace hs {

class ADGGType : public ComponentOf<ADGGType, Behaviour> {
public:
    ADGGType() = default;
    ADGGType(const ADGGType&) = default;
    void Update() override;
    void Check();

private:
    long long m_lastFrame = -2;  // the last frame it was stepped: a gap means it was switched off
};

}  // namespace hs
