#pragma once
// The player's profile as static properties over the persistent store: every
// read and write goes to the store. Also holds IDs, the counter the computer
// snakes take their identifiers from.

namespace hs {

class Items {
public:
    // Incremented by every computer snake that is constructed; never reset
    // while the program runs (tests may set it back).
    static int IDs;

    static int currentXpLevel();
};

}  // namespace hs
