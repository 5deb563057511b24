/*
 * Opens fonts on demand and keeps them by face, pixel size and boldness, and remembers which face
 * was chosen for each character. FaceFor tries the faces in order through Provides, which asks Get
 * for a small font to probe. Get stamps each use with a counter, and Trim closes the least
 * recently used fonts once too many are open. The cache owns the fonts, so a pointer from Get must
 * not be kept across Trim.
 */
#include "platform/sdl/FontCache.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace hs {

namespace {
// Glyph coverage does not depend on size; this one is opened to ask.
constexpr int kProbeSize = 16;
constexpr int kMaxPixelSize = 1024;

void ApplyScript(TTF_Font* font, TextScript script) {
    TTF_SetFontDirection(font, script.rightToLeft ? TTF_DIRECTION_RTL : TTF_DIRECTION_LTR);
    char name[5] = {'Z', 'z', 'z', 'z', 0};  // unknown: the shaper guesses
    // The tag packs four characters, the first in the top byte: 0x41726162 gives Arab.
    if (script.tag != 0)
        for (int i = 0; i < 4; ++i) name[i] = static_cast<char>((script.tag >> (24 - 8 * i)) & 0xFF);
    TTF_SetFontScriptName(font, name);
}
}  // namespace

FontCache::FontCache() {
    if (TTF_Init() != 0) {
        Log::Write(std::string("text: SDL_ttf failed to start: ") + TTF_GetError());
        return;
    }
    // Lets the destructor call TTF_Quit only when TTF_Init succeeded.
    m_ttfReady = true;
    m_faces = FontLibrary::Fallbacks();
}

FontCache::~FontCache() {
    // Fonts have to be closed while SDL_ttf is still running, so this comes before TTF_Quit.
    for (auto& [key, slot] : m_open)
        if (slot.font) TTF_CloseFont(slot.font);
    m_open.clear();
    if (m_ttfReady) TTF_Quit();
}

TTF_Font* FontCache::Get(size_t face, int pixelSize, bool bold, TextScript script) {
    if (face >= m_faces.size()) return nullptr;
    pixelSize = std::clamp(pixelSize, 1, kMaxPixelSize);
    Slot& slot = m_open[Key(face, pixelSize, bold)];
    slot.lastUse = ++m_clock;
    if (slot.failed) return nullptr;
    if (!slot.font) {
        const FontFace& f = bold ? m_faces[face].bold : m_faces[face].regular;
        slot.font = TTF_OpenFontIndex(f.file.c_str(), pixelSize, f.index);
        if (!slot.font) {
            Log::Write("text: cannot open " + f.file + ": " + TTF_GetError());
            // Remembered in the slot, so later calls neither retry the file nor log again while
            // the slot lives.
            slot.failed = true;
            return nullptr;
        }
        if (f.syntheticBold) TTF_SetFontStyle(slot.font, TTF_STYLE_BOLD);
        TTF_SetFontHinting(slot.font, TTF_HINTING_LIGHT);
        slot.script = script;
        ApplyScript(slot.font, script);
    } else if (slot.script != script) {
        // Direction and script are settings of the shared font, so asking for another script
        // changes the font that earlier callers hold.
        slot.script = script;
        ApplyScript(slot.font, script);
    }
    return slot.font;
}

bool FontCache::Provides(size_t face, char32_t ch, bool bold) {
    TTF_Font* font = Get(face, kProbeSize, bold);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(ch)) != 0;
}

size_t FontCache::FaceFor(char32_t ch, bool bold) {
    // The low bit holds the boldness: for A, 0x41, the key is 0x82 regular and 0x83 bold.
    uint64_t key = (static_cast<uint64_t>(ch) << 1) | (bold ? 1u : 0u);
    auto it = m_faceOfChar.find(key);
    if (it != m_faceOfChar.end()) return it->second;
    // Face 0 stands when no face has the character, and that answer is cached too.
    size_t chosen = 0;
    for (size_t i = 0; i < m_faces.size(); ++i) {
        if (Provides(i, ch, bold)) {
            chosen = i;
            break;
        }
    }
    m_faceOfChar.emplace(key, static_cast<uint16_t>(chosen));
    return chosen;
}

void FontCache::Trim() {
    if (m_open.size() <= kMaxOpenFonts) return;
    std::vector<std::pair<uint64_t, uint64_t>> byAge;  // (last use, key)
    byAge.reserve(m_open.size());
    for (const auto& [key, slot] : m_open) byAge.emplace_back(slot.lastUse, key);
    // Pairs order by last use first, so the stalest fonts come to the front.
    std::sort(byAge.begin(), byAge.end());
    size_t excess = m_open.size() - kMaxOpenFonts;
    for (size_t i = 0; i < excess; ++i) {
        auto it = m_open.find(byAge[i].second);
        // A slot that failed to open counts towards the limit but has no font to close.
        if (it->second.font) TTF_CloseFont(it->second.font);
        m_open.erase(it);
    }
}

}  // namespace hs
