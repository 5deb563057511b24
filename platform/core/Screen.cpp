/*
 * Defines the shared window size; initial values and ResetStatics must stay equal.
 */
#include "platform/core/Screen.h"

#include "platform/core/ProcessState.h"

namespace hs {

int Screen::width = 540;
int Screen::height = 960;

void Screen::ResetStatics() {
    width = 540;
    height = 960;
}
HS_RESETS_WITH_SESSION(Screen)

}  // namespace hs
