/*
 * Sets the global Screen size once, then runs the optional script with a frame number counting
 * from 0.
 */
#include "platform/headless/HeadlessBackend.h"

#include "platform/core/Screen.h"

namespace hs {

HeadlessBackend::HeadlessBackend(int width, int height) {
    Screen::width = width;
    Screen::height = height;
}

bool HeadlessBackend::PumpEvents(Engine& engine) {
    if (m_script) m_script(engine, m_frame);
    ++m_frame;
    return true;
}

}  // namespace hs
