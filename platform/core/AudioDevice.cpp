/*
 * Holds the pointer to the current device, which sources look up on each call.
 */
#include "platform/core/AudioDevice.h"

#include "platform/core/ProcessState.h"

namespace hs {

AudioDevice* AudioDevice::current = nullptr;

void AudioDevice::ResetStatics() { current = nullptr; }

HS_RESETS_WITH_SESSION(AudioDevice)

AudioDevice::~AudioDevice() {
    // A device that was already replaced leaves its successor installed.
    if (current == this) current = nullptr;
}

}  // namespace hs
