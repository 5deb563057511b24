#pragma once
// The development overlay: world-space lines that components draw each frame
// while it is switched on. Backends draw them over the world; they never
// affect play.

#include <vector>

#include "platform/core/Vector.h"

namespace hs {

class DevOverlay {
public:
    struct Line {
        Vector3 from;
        Vector3 to;
        Color color;
    };

    static bool enabled;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    static void DrawLine(Vector3 from, Vector3 to, Color color) {
        if (enabled) s_lines.push_back({from, to, color});
    }
    static const std::vector<Line>& Lines() { return s_lines; }
    // Called at the start of every frame.
    static void Clear() { s_lines.clear(); }

private:
    static std::vector<Line> s_lines;
};

}  // namespace hs
