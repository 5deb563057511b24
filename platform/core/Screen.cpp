#include "platform/core/Screen.h"

namespace hs {

int Screen::width = 540;
int Screen::height = 960;

}  // namespace hs
