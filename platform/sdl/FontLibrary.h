#pragma once
// Finds the fonts labels are drawn with, through fontconfig: the system's
// sans-serif face first, then faces that add coverage (Cyrillic, Arabic,
// Chinese, ...), so a character missing from one font is taken from the next
// that has it. Each entry also names a bold face, or says the regular face
// is to be emboldened when the family has no bold.

#include <string>
#include <vector>

namespace hs {

struct FontFace {
    std::string file;
    int index = 0;               // face inside a collection file (.ttc)
    bool syntheticBold = false;  // embolden the regular outlines
};

struct FontChoice {
    std::string family;
    FontFace regular;
    FontFace bold;
};

class FontLibrary {
public:
    // The fallback list, searched once per process and kept.
    static const std::vector<FontChoice>& Fallbacks();
    // Searches afresh (the cached list above is the first result of this).
    static std::vector<FontChoice> Discover();
};

}  // namespace hs
