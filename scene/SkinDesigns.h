#pragma once
// The catalogue's designs as scene/SkinArt.cpp lists them, for the tests and
// the benchmark that look at them without building a scene.

#include <span>

#include "scene/Art.h"

namespace hs {

std::span<const Art::SkinDesign> PremiumSkinDesigns();  // premium skins 1 to 15
std::span<const Art::SkinDesign> VeteranSkinDesigns();  // veteran skins 1 to 24, levels 5 to 120

}  // namespace hs
