#include "platform/core/StoreKit.h"

namespace hs {

StoreKit* StoreKit::current = nullptr;

}  // namespace hs
