#pragma once
// Clips the drawing of every descendant of its element (images, raw images,
// texts) to the element's rectangle, and the pointer with it: a part of a
// child outside the rectangle is neither drawn nor pressed. The viewport of a
// scroll view carries one, so tiles slid out of it vanish at its edge. Masks
// inside masks clip to the part both keep. Screen canvases only.

#include "platform/core/Component.h"

namespace hs {

class RectMask : public ComponentOf<RectMask> {};

}  // namespace hs
