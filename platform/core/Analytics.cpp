/*
 * Defines the shared analytics pointer, null until a service is installed.
 */
#include "platform/core/Analytics.h"

namespace hs {

Analytics* Analytics::current = nullptr;

}  // namespace hs
