/*
 * Builds the ordered fallback list by asking fontconfig for single best matches and for a sorted
 * set, then adding two fixed paths and dropping repeated faces. Answers from fontconfig pass
 * through Read, which copies what is needed into a Found, so the patterns can be destroyed before
 * the result is used. Order carries meaning: the first candidate naming a file and index keeps its
 * place, and BoldOf runs just for the candidates that are kept. Fallbacks does the search once,
 * logs the outcome and hands out the same list from then on.
 */
#include "platform/sdl/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "platform/core/Log.h"

namespace hs {

namespace {

// Caps both the sorted set and the finished list; candidates are taken in order until it is
// reached, so earlier ones win.
constexpr size_t kMaxFonts = 24;

const FcChar8* Fc(const char* s) { return reinterpret_cast<const FcChar8*>(s); }

// The default weight matters for the fixed paths, which never meet Read: they count as regular, so
// BoldOf still searches for a bold partner.
struct Found {
    std::string family;
    FontFace face;
    int weight = FC_WEIGHT_REGULAR;
    bool embolden = false;  // fontconfig asks for the outlines to be thickened
};

// Reads file, face index, family and weight from a matched pattern; only
// scalable fonts are of use.
std::optional<Found> Read(FcPattern* pattern) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(pattern, FC_FILE, 0, &file) != FcResultMatch || !file) return std::nullopt;
    // A pattern that does not state this property is accepted; an explicit false is what rejects
    // it.
    FcBool scalable = FcTrue;
    if (FcPatternGetBool(pattern, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable) return std::nullopt;
    Found f;
    // The string belongs to the pattern, so it is copied here before the caller destroys the
    // pattern.
    f.face.file = reinterpret_cast<const char*>(file);
    int index = 0;
    if (FcPatternGetInteger(pattern, FC_INDEX, 0, &index) == FcResultMatch) f.face.index = index;
    FcChar8* family = nullptr;
    if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch && family)
        f.family = reinterpret_cast<const char*>(family);
    int weight = FC_WEIGHT_REGULAR;
    if (FcPatternGetInteger(pattern, FC_WEIGHT, 0, &weight) == FcResultMatch) f.weight = weight;
    FcBool embolden = FcFalse;
    if (FcPatternGetBool(pattern, FC_EMBOLDEN, 0, &embolden) == FcResultMatch) f.embolden = embolden != FcFalse;
    return f;
}

// The best font for a pattern built by `fill`.
template <class Fill>
std::optional<Found> Match(Fill fill) {
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::nullopt;
    fill(pattern);
    // FcFontMatch expects the configuration's rules and then the defaults to have been applied to
    // the pattern, in this order.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcPatternDestroy(pattern);
    if (!match) return std::nullopt;
    std::optional<Found> found = Read(match);
    FcPatternDestroy(match);
    return found;
}

std::optional<Found> MatchSans(const char* lang) {
    return Match([lang](FcPattern* p) {
        FcPatternAddString(p, FC_FAMILY, Fc("sans-serif"));
        FcPatternAddInteger(p, FC_WEIGHT, FC_WEIGHT_REGULAR);
        FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
        if (lang) FcPatternAddString(p, FC_LANG, Fc(lang));
    });
}

// Regular sans-serif faces in fontconfig's order, each adding coverage.
std::vector<Found> SortSans() {
    std::vector<Found> out;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return out;
    FcPatternAddString(pattern, FC_FAMILY, Fc("sans-serif"));
    FcPatternAddInteger(pattern, FC_WEIGHT, FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, FC_SLANT_ROMAN);
    FcPatternAddString(pattern, FC_LANG, Fc("en"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    // FcTrue asks for trimming, which leaves out fonts that add no characters beyond those sorted
    // before them.
    FcFontSet* set = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    FcPatternDestroy(pattern);
    if (!set) return out;
    // The cap counts accepted faces, so skipped italics do not use it up.
    for (int i = 0; i < set->nfont && out.size() < kMaxFonts; ++i) {
        int slant = FC_SLANT_ROMAN;
        if (FcPatternGetInteger(set->fonts[i], FC_SLANT, 0, &slant) == FcResultMatch && slant != FC_SLANT_ROMAN)
            continue;
        // Upright faces of a book weight only: bold and light cuts add little coverage.
        std::optional<Found> f = Read(set->fonts[i]);
        // Both ends are included: book, regular and medium are 75, 80 and 100 in fontconfig, while
        // a demibold at 180 is dropped. A face that states no weight counts as regular.
        if (f && f->weight >= FC_WEIGHT_BOOK && f->weight <= FC_WEIGHT_MEDIUM) out.push_back(*f);
    }
    FcFontSetDestroy(set);
    return out;
}

// A face already demibold or heavier serves as its own bold. Otherwise a real bold of the same
// family is taken, and failing that the regular face is returned marked for emboldening, so the
// result names a file in all three cases.
FontFace BoldOf(const Found& regular) {
    if (regular.weight >= FC_WEIGHT_DEMIBOLD) return regular.face;
    std::optional<Found> bold = Match([&](FcPattern* p) {
        FcPatternAddString(p, FC_FAMILY, Fc(regular.family.c_str()));
        FcPatternAddInteger(p, FC_WEIGHT, FC_WEIGHT_BOLD);
        FcPatternAddInteger(p, FC_SLANT, FC_SLANT_ROMAN);
    });
    // FcFontMatch returns the closest font it has even when the family lacks a bold, so the answer
    // is checked. A family with nothing but weight 80 comes back at 80, below 180, or with
    // embolden set, and falls through to the synthetic copy.
    if (bold && bold->family == regular.family && bold->weight >= FC_WEIGHT_DEMIBOLD && !bold->embolden)
        return bold->face;
    FontFace synthetic = regular.face;
    synthetic.syntheticBold = true;
    return synthetic;
}

}  // namespace

std::vector<FontChoice> FontLibrary::Discover() {
    std::vector<Found> candidates;
    // If fontconfig cannot start, the fixed paths further down are still tried.
    if (FcInit()) {
        // The same faces whatever the system's language: a Japanese desktop
        // would otherwise draw the Latin captions and the Chinese names in a
        // Japanese face. The game's own script comes right after the Latin one.
        if (auto f = MatchSans("en")) candidates.push_back(*f);
        if (auto f = MatchSans("zh-cn")) candidates.push_back(*f);
        for (const Found& f : SortSans()) candidates.push_back(f);
        for (const char* lang : {"zh-cn", "zh-tw", "ja", "ko", "ar", "he", "ru", "hi", "th"})
            if (auto f = MatchSans(lang)) candidates.push_back(*f);
    }
    // Without fontconfig's help, the usual Debian places.
    for (const char* path : {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                             "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"}) {
        // With an error code, a failed check yields false instead of throwing, and the path is
        // skipped.
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            Found f;
            f.face.file = path;
            f.family = std::filesystem::path(path).stem().string();
            candidates.push_back(f);
        }
    }

    std::vector<FontChoice> out;
    for (const Found& c : candidates) {
        // Identity is the file plus the index, so two faces of one .ttc are both kept, while a
        // face found for several languages is listed once.
        bool seen = std::any_of(out.begin(), out.end(), [&](const FontChoice& o) {
            return o.regular.file == c.face.file && o.regular.index == c.face.index;
        });
        if (seen || out.size() >= kMaxFonts) continue;
        out.push_back({c.family, c.face, BoldOf(c)});
    }
    return out;
}

const std::vector<FontChoice>& FontLibrary::Fallbacks() {
    // A local static is initialized once even when several threads arrive together, and later
    // calls skip the search.
    static const std::vector<FontChoice> fonts = [] {
        std::vector<FontChoice> list = Discover();
        if (list.empty()) {
            Log::Write("text: no fonts found, labels stay blank");
        } else {
            std::string line = "text: fonts";
            // Seven fonts give four names followed by "+3 more".
            for (size_t i = 0; i < list.size() && i < 4; ++i) line += (i ? ", " : ": ") + list[i].family;
            if (list.size() > 4) line += ", +" + std::to_string(list.size() - 4) + " more";
            Log::Write(line);
        }
        return list;
    }();
    return fonts;
}

}  // namespace hs
