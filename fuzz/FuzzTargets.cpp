#include "fuzz/FuzzTargets.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/AdData.h"
#include "app/EventLog.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "platform/core/AppFiles.h"
#include "platform/core/JsonDocument.h"
#include "platform/core/Browser.h"
#include "platform/core/ImageDecoder.h"
#include "platform/core/LocalClock.h"
#include "platform/core/Log.h"
#include "platform/core/RichText.h"
#include "platform/core/Utf8.h"
#include "platform/sdl/SoftwareTarget.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/store/SqliteStore.h"
#include "progression/StoreKeys.h"
#include "progression/SkinPrices.h"
#include "progression/XpManager.h"
#include "screens/GUiManager.h"
#include "screens/LanguageData.h"

namespace hs::fuzz {
namespace {

namespace fs = std::filesystem;

// One scratch folder per process, emptied before every input, so a run never
// sees what the last input left (a moved-aside damaged profile, say), and
// removed when the process ends.
const fs::path& ScratchFolder() {
    // Never destroyed, so that the removal at exit still has it.
    static const fs::path* folder = [] {
        auto* p = new fs::path(fs::temp_directory_path() / ("hornsnake-fuzz-" + std::to_string(getpid())));
        fs::create_directories(*p);
        std::atexit([] {
            std::error_code ec;
            fs::remove_all(ScratchFolder(), ec);
        });
        return p;
    }();
    return *folder;
}

fs::path FreshFolderWith(std::string_view fileName, std::string_view bytes) {
    const fs::path& folder = ScratchFolder();
    std::error_code ec;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, ec)) fs::remove_all(entry.path(), ec);
    std::ofstream out(folder / fileName, std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return folder;
}

// A reader that returns but gets it wrong is a fault too: stop as a crash
// would, so the fuzzer keeps the input.
void Check(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

constexpr std::array kIntKeys{
    StoreKeys::bestScore,          StoreKeys::coinCountPlayerHas,      StoreKeys::currentXpLevel,
    StoreKeys::currentInterXp,     StoreKeys::ghostBoosterYouHave,     StoreKeys::doubleGrowBoosterYouHave,
    StoreKeys::lastSelectedSkinID, StoreKeys::lastSelectedSkinTypeIndex, StoreKeys::gameOpenCount,
    StoreKeys::firstSkinPanelOpen, StoreKeys::lookAudioTimesSave,      StoreKeys::getTimesGhostSave,
    StoreKeys::getTimesGrowSave,   StoreKeys::firstOpenFreeCoin,       StoreKeys::quenGamecenterDay,
};
constexpr std::array kTextKeys{
    StoreKeys::unlockedPrimativeSkins, StoreKeys::unlockedExperienceSkins, StoreKeys::playerName,
    StoreKeys::signDataSave,
};

}  // namespace

void RichTextInput(std::string_view bytes) {
    RichText::Parse(bytes);
    RichText::ParseColor(bytes);
    // A typed name goes into a label escaped: whatever it holds, it must
    // show exactly as typed, in the label's own colour.
    std::string shown;
    for (const RichSpan& span : RichText::Parse(RichText::Escape(bytes))) {
        Check(!span.color.has_value(), "an escaped text has a coloured stretch");
        shown += span.text;
    }
    Check(shown == bytes, "an escaped text does not show as written");
}

// Through the file, as the game reads it: the size cap and the nesting limit
// are part of what is tried.
void SettingsInput(std::string_view bytes) {
    Settings settings = Settings::Load(FreshFolderWith("settings.json", bytes).string());
    for (const SettingEntry& entry : SettingTable()) entry.Show(settings);
}

void ThresholdsInput(std::string_view bytes) {
    XpManager xp;
    xp.LoadLimits(std::string(bytes));
    const int highest = std::min(xp.HighestLevel(), 1000);
    for (int level = 1; level <= highest + 1; ++level) xp.Threshold(level);
}

// The premium skins' prices: whatever the file holds, each line is a price or nothing.
void SkinPricesInput(std::string_view bytes) {
    const std::vector<std::optional<int>> prices = ParseSkinPrices(bytes);
    size_t lines = 1;
    for (char c : bytes) lines += c == '\n' ? 1 : 0;
    Check(prices.size() <= lines, "more prices than lines");
    for (const std::optional<int>& p : prices) Check(!p || *p >= 0, "a negative price came through");
}

// The event log as --events reads it: any bytes, line by line; what parses
// writes back as a line that parses to the same event.
void EventLogInput(std::string_view bytes) {
    size_t start = 0;
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        if (end == std::string_view::npos) end = bytes.size();
        if (std::optional<LoggedEvent> e = EventLog::ParseLine(bytes.substr(start, end - start))) {
            std::optional<LoggedEvent> again = EventLog::ParseLine(EventLog::FormatLine(*e));
            Check(again && again->name == e->name && again->time == e->time, "an event does not write back");
        }
        start = end + 1;
    }
    EventLog::ReadLast(FreshFolderWith("events.jsonl", bytes).string(), 20);
}

void ProfileInput(std::string_view bytes) {
    std::unique_ptr<SqliteStore> store = SqliteStore::Open(FreshFolderWith("profile.db", bytes).string());
    for (const StoreKeys::IntKey& key : kIntKeys) {
        store->GetInt(key.name, key.defaultValue);
        store->HasKey(key.name);
    }
    for (const StoreKeys::TextKey& key : kTextKeys) {
        store->GetString(key.name, key.defaultValue);
        store->HasKey(key.name);
    }
}

void CommandLineInput(std::string_view bytes) {
    std::vector<std::string> args;
    size_t start = 0;
    while (start <= bytes.size()) {
        size_t end = bytes.find('\0', start);
        if (end == std::string_view::npos) end = bytes.size();
        args.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    ParseOptions(args);
}

// A day stored as text (the date of the last video counted for a booster):
// whatever the bytes, either nothing or a date on the calendar that writes
// back as exactly the bytes read, so a stored day never drifts.
void StoredDayInput(std::string_view bytes) {
    const std::optional<LocalDateTime> at = LocalClock::FromText(bytes);
    if (!at) return;
    Check(LocalClock::IsValid(*at), "an accepted day is not on the calendar");
    Check(LocalClock::ToText(*at) == bytes, "an accepted day does not write back as read");
}

// The profile's copy of the language data: whatever it holds, the screens
// end up with rows of eight texts (the packaged copy's, when it is damaged),
// and the copy they keep reads back as such rows.
void LanguageDataInput(std::string_view bytes) {
    JsonDocument doc;
    if (ParseLanguageData(bytes, doc).empty()) {
        Check(doc.RowSize(0) == 8u, "accepted language data without eight columns");
        JsonDocument again;
        Check(ParseLanguageData(doc.Dump(), again).empty(), "accepted language data does not read back");
    } else {
        Check(doc.Empty(), "refused language data left a document behind");
    }
    MemoryFiles files;
    files.packaged[kLanguageDataPath] = R"([["零","zero","2","3","4","5","6","7"],["一","one","2","3","4","5","6","7"]])";
    files.persistent[kLanguageDataPath] = std::string(bytes);
    AppFiles* before = AppFiles::current;
    AppFiles::current = &files;
    {
        GUiManager gui;
        gui.AndroidLoadJSON();
        gui.ReadJson();
        Check(gui.json.RowSize(1) == 8u, "the screens were left without language data");
    }
    AppFiles::current = before;
    JsonDocument kept;
    Check(ParseLanguageData(files.persistent[kLanguageDataPath], kept).empty(), "the profile keeps a damaged copy");
}

namespace {

// What the palette mode draws from: a byte picks one.
constexpr char32_t kPalette[] = {
    U'a', U'Z', U'e', U' ', U' ', U'1', U'5', U'0', U'+', U'-', U'(', U')', U'[', U']', U'<', U'>', U'.', U',',
    U'\n', U'\t', U'\r', U'\0', U'\x01', U'\x1B', U'\x7F', U'\u0085', U'\u00A0', U'\u00E9',
    U'\u0627', U'\u0644', U'\u0639', U'\u0628', U'\u0646', U'\u0642', U'\u0637', U'\u064B', U'\u0661',
    U'\u05D0', U'\u05D1', U'\u05B8', U'\u0416', U'\u044F', U'\u4F60', U'\u86C7', U'\u3002', U'\uFF0C',
    U'\uFF08', U'\uFF09', U'\u300C', U'\u300D', U'\u3000', U'\u0301', U'\u0308', U'\u20DD', U'\u200B',
    U'\u200C', U'\u200D', U'\u200E', U'\u200F', U'\u061C', U'\u202A', U'\u202B', U'\u202C', U'\u202D',
    U'\u202E', U'\u2066', U'\u2067', U'\u2068', U'\u2069', U'\u2028', U'\u2029', U'\uFE0F', U'\uFFFD',
    U'\uFEFF', U'\U0001F40D', U'\U0001F3FD', U'\U00020000',
};

}  // namespace

void TextLayoutInput(std::string_view bytes) {
    // One renderer for the process: the fonts are found and opened once.
    static SoftwareTarget target(64, 64);
    static TextRenderer text(target.Renderer(), 64);
    if (!target.Ok() || !text.HasFonts() || bytes.size() < 4) return;
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(bytes[i]); };
    TextStyle style;
    style.pixelSize = 1 + byte(0) % 48;
    style.wrapWidth = byte(1) < 64 ? 0 : byte(1) * 2 - 120;
    style.bold = (byte(2) & 1) != 0;
    style.richText = (byte(2) & 2) != 0;
    style.balance = (byte(2) & 4) != 0;
    const bool palette = (byte(2) & 8) != 0;
    const auto alignment = static_cast<TextAnchor>(byte(3) % 9);
    // Labels are short; a long one only makes each run slower.
    std::string label;
    for (size_t i = 4; i < bytes.size() && label.size() < 1024; ++i) {
        if (palette)
            AppendUtf8(label, kPalette[byte(i) % std::size(kPalette)]);
        else
            label.push_back(bytes[i]);
    }

    const TextMeasure m = text.Measure(label, style);
    Check(m.visualLines.size() == m.lineWidths.size(), "a line without its width");
    int widest = 0;
    for (int w : m.lineWidths) {
        Check(w >= 0, "a line of negative width");
        widest = std::max(widest, w);
        if (style.wrapWidth > 0 && !m.wordsCut) Check(w <= style.wrapWidth, "a line wider than the wrap width");
    }
    Check(widest == m.width, "the block is not as wide as its widest line");

    const TextBlock& block = text.Layout(label, style);
    Check(block.width == m.width && block.height == m.height && block.rightToLeft == m.rightToLeft,
          "the drawn layout differs from the measured one");
    const long long rasterized = text.RasterizeCount();
    text.Draw(label, style, PixelRect{0, 0, 64, 64}, alignment, TextPaint{});
    Check(text.RasterizeCount() == rasterized, "the same label rasterized again");

    const int fitted = text.FitPixels(label, style, 4, 64, 32);
    Check(fitted >= std::min(4, style.pixelSize) && fitted <= style.pixelSize, "a fitted size out of its range");
}

// The house advert's record: whatever the server sends, a file name becomes
// one path segment of the picture's address and nothing else, the log line
// stays one short line, and a picture's header never declares a negative size.
void AdvertRecordInput(std::string_view bytes) {
    constexpr std::string_view kBase = "http://127.0.0.1:8047";
    const std::string prefix = std::string(kBase) + "/upload/reklamlar/";
    if (const std::optional<AdData> d = AdData::Parse(bytes)) {
        d->Unpublished();
        for (const std::string* name : {&d->banner, &d->icon, &d->url, &d->yazi}) {
            const std::string address = AdAddress::Picture(kBase, *name);
            Check(address.rfind(prefix, 0) == 0, "a picture's address does not start at the folder");
            const std::string_view segment = std::string_view(address).substr(prefix.size());
            for (char c : segment)
                Check(std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~' ||
                          c == '%',
                      "a file name put a character into the address that could change it");
            Check(segment != "." && segment != "..", "a file name walks the path");
        }
        Browser::Openable(d->url);
    }
    const std::string line = LogSafe(bytes, 512);
    for (char c : line) Check(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "a control character in a log line");
    Check(line.size() <= 512 + 4 + 40, "a log line past its cap");
    if (const std::optional<ImageHeader> h = ImageDecoder::ReadHeader(bytes))
        Check(h->width >= 0 && h->height >= 0, "a picture of negative size");
}

std::span<const FuzzTarget> FuzzTargets() {
    static constexpr std::array kTargets{
        FuzzTarget{"FuzzRichText", RichTextInput},   FuzzTarget{"FuzzSettings", SettingsInput},
        FuzzTarget{"FuzzThresholds", ThresholdsInput}, FuzzTarget{"FuzzProfile", ProfileInput},
        FuzzTarget{"FuzzCommandLine", CommandLineInput}, FuzzTarget{"FuzzSkinPrices", SkinPricesInput},
        FuzzTarget{"FuzzEventLog", EventLogInput},
        FuzzTarget{"FuzzStoredDay", StoredDayInput},  FuzzTarget{"FuzzLanguageData", LanguageDataInput},
        FuzzTarget{"FuzzTextLayout", TextLayoutInput},
        FuzzTarget{"FuzzAdvertRecord", AdvertRecordInput},
    };
    return kTargets;
}

void SilenceLog() {
    Log::SetSink([](std::string_view) {});
}

}  // namespace hs::fuzz
