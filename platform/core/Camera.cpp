#include "platform/core/Camera.h"

namespace hs {

Camera* Camera::main = nullptr;

}  // namespace hs
