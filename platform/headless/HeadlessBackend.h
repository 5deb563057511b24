#pragma once
// The null driver: no window, no audio, exactly 1/60 s a frame. Input comes
// from a script called before every frame.

#include <functional>

#include "platform/core/Engine.h"

namespace hs {

class HeadlessBackend : public Backend {
public:
    using Script = std::function<void(Engine&, long long frame)>;

    HeadlessBackend(int width = 540, int height = 960);

    void SetScript(Script script) { m_script = std::move(script); }
    bool PumpEvents(Engine& engine) override;
    float NextFrameTime() override { return kFrameTime; }
    void Present(Scene&) override {}

    static constexpr float kFrameTime = 1.0f / 60.0f;

private:
    Script m_script;
    long long m_frame = 0;
};

}  // namespace hs
