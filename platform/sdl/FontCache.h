#pragma once
// The open fonts of one text renderer: a TTF_Font per (fallback face, pixel
// size, bold), opened on first use, and which face draws each character.
// Used by TextRenderer only; this header brings in SDL_ttf.

#include <SDL_ttf.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/FontLibrary.h"

namespace hs {

// How a run of text is shaped: its script as an ISO 15924 tag packed in four
// bytes ('Arab', 'Latn', 'Hani'; 0 when unknown, the shaper then guesses) and
// its direction.
struct TextScript {
    uint32_t tag = 0;
    bool rightToLeft = false;
    bool operator==(const TextScript&) const = default;
};

class FontCache {
public:
    FontCache();
    ~FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;

    bool HasFonts() const { return !m_faces.empty(); }
    size_t FaceCount() const { return m_faces.size(); }

    // Fallback face `face` at `pixelSize`, set up for `script`; null when the
    // face cannot be opened. Pointers stay valid until Trim().
    TTF_Font* Get(size_t face, int pixelSize, bool bold, TextScript script = {});
    // Whether `face` draws `ch`.
    bool Provides(size_t face, char32_t ch, bool bold);
    // The first face that draws `ch`; the first face when none does.
    size_t FaceFor(char32_t ch, bool bold);
    // Closes the least recently used fonts beyond the cap.
    void Trim();

    static constexpr size_t kMaxOpenFonts = 48;

private:
    struct Slot {
        TTF_Font* font = nullptr;
        uint64_t lastUse = 0;
        TextScript script;
        bool failed = false;
    };
    static uint64_t Key(size_t face, int pixelSize, bool bold) {
        return (static_cast<uint64_t>(face) << 32) | (static_cast<uint64_t>(pixelSize) << 1) | (bold ? 1u : 0u);
    }

    bool m_ttfReady = false;
    std::vector<FontChoice> m_faces;
    std::unordered_map<uint64_t, Slot> m_open;
    std::unordered_map<uint64_t, uint16_t> m_faceOfChar;  // (ch << 1 | bold) -> face
    uint64_t m_clock = 0;
};

}  // namespace hs
