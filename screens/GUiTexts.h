#pragma once
// Every text of the screens that GUiManager keeps a field for, so that a
// change of language can walk them all and a test can tell a label the scene
// added without a field from one a later re-text would reach.

#include <vector>

#include "screens/GUiManager.h"

namespace hs {

// The set text fields of `gui`, screen by screen; fields the scene left empty are skipped.
std::vector<UIText*> GUiTexts(const GUiManager& gui);

}  // namespace hs
