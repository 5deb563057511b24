#include "ads/ADGGType.h"

#include "platform/core/ADManager.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

namespace hs {

void ADGGType::Update() {
    // Stepped every frame while active: the first frame after a gap is a
    // switch-on, which asks for the check.
    if (m_lastFrame != Time::frameCount - 1) Invoke("Check", 0.01f, [this] { Check(); });
    m_lastFrame = Time::frameCount;
}

void ADGGType::Check() {
    if (ADManager::_instance && ADManager::_instance->ggtype == 0) Object().SetActive(false);
}

}  // namespace hs
