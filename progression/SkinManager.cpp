#include "progression/SkinManager.h"

namespace hs {

SkinManager* SkinManager::instance = nullptr;

}  // namespace hs
