/*
 * Holds the main camera pointer and clears it on a reset.
 */
#include "platform/core/Camera.h"

#include "platform/core/ProcessState.h"

namespace hs {

Camera* Camera::main = nullptr;

void Camera::ResetStatics() {
    main = nullptr;
}
HS_RESETS_WITH_SESSION(Camera)

}  // namespace hs
