#pragma once

#include <cstdint>

namespace hs {

// The last situation a computer snake recognised between itself and the
// nearest snake. Nothing steers by it; it is a record.
enum class EnemyAIState : int32_t {
    ArkadanTakipEdiyor = 0,    // following the other snake from behind
    ArkadanTakipEdiliyor = 1,  // being followed from behind
    KafaKafayaGeliyor = 2,     // meeting head-on
    DikAciIleGeliyor = 3,      // crossing at a right angle
    Bos = 4,                   // idle
};

}  // namespace hs
