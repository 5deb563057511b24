#include "platform/core/Application.h"

#include "platform/core/ProcessState.h"

namespace hs {

bool Application::s_quitRequested = false;

void Application::ResetStatics() { s_quitRequested = false; }
HS_RESETS_WITH_SESSION(Application)

}  // namespace hs
