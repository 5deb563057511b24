// The translation table is data the screens will copy onto their labels: a
// missing cell leaves a blank button, a quoted text changed by one character
// (a lost tab, a straight quote for a curly one) shows up on a pop-up, and a
// broken byte sequence draws as boxes.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "ads/TranslationTable.h"

namespace hs {
namespace {

// Column positions inside a row, in the order the cells are written: in row 0 below, cell 0 is the
// Chinese caption, cell 1 the English one and cell 7 the Spanish one. Columns 2, 5 and 6 have no
// constant here, because the tests that need them loop over kLanguageCount instead.
constexpr int kChinese = 0;
constexpr int kEnglish = 1;
constexpr int kFrench = 3;
constexpr int kGerman = 4;
constexpr int kSpanish = 7;

// Checks the byte sequences, overlong forms and surrogates included.
bool IsValidUtf8(std::string_view s) {
    // Decodes one character per turn. The lead byte gives the length and the first bits of the
    // code, and each byte after it adds six more. An empty string never enters the loop and counts
    // as valid.
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t length = 0;
        char32_t code = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xE0) == 0xC0) {
            length = 2;
            code = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            length = 3;
            code = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            length = 4;
            code = c & 0x07;
        } else {
            return false;
        }
        // Must come before the inner loop, which reads up to s[i + length - 1]. A lone C3
        // announces two bytes, and 0 + 2 > 1 refuses it without reading past the end.
        if (i + length > s.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(s[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            code = (code << 6) | (next & 0x3F);
        }
        // The smallest code that needs each length, indexed by the length itself, so entries 0 and
        // 1 are only padding. C0 AF decodes to 0x2F, which is below 0x80 and therefore overlong.
        // ED A0 80 decodes to 0xD800, a surrogate. F5 80 80 80 decodes to 0x140000, above the last
        // code 0x10FFFF.
        const char32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < smallest[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

// Proves the checker before the next test relies on it. The good text mixes characters of one, two
// and three bytes.
TEST(TranslationTableTest, TheUtf8CheckRefusesBrokenSequences) {
    EXPECT_TRUE(IsValidUtf8("¡Te comieron! 你 ب"));
    // Each string fails for a reason of its own: cut short, overlong, a surrogate, a continuation
    // byte where a lead byte belongs, and a code beyond the range. In the fourth the 'a' passes
    // alone and the 0x80 after it matches no lead pattern.
    for (const std::string& bad : {std::string("\xC3"), std::string("\xC0\xAF"), std::string("\xED\xA0\x80"),
                                  std::string("a\x80"), std::string("\xF5\x80\x80\x80")})
        EXPECT_FALSE(IsValidUtf8(bad)) << "accepted a broken sequence";
}

TEST(TranslationTableTest, EveryCellIsFilledAndValidUtf8) {
    // Reduces both tables to a pointer and a count, so that one loop can check them whatever their
    // sizes are.
    struct Table { const char* name; const TranslationRow* rows; std::size_t count; };
    const Table tables[] = {{"lan_", TranslationRows().data(), TranslationRows().size()},
                            {"own row ", OwnRows().data(), OwnRows().size()}};
    for (const Table& table : tables) {
        for (std::size_t r = 0; r < table.count; ++r) {
            for (int lang = 0; lang < kLanguageCount; ++lang) {
                const std::string_view cell = table.rows[r][static_cast<std::size_t>(lang)];
                // The expectations below carry no message of their own, so this trace is what
                // names the table, row and column of a bad cell.
                SCOPED_TRACE(std::string(table.name) + std::to_string(r) + " column " + std::to_string(lang));
                EXPECT_FALSE(cell.empty());
                EXPECT_TRUE(IsValidUtf8(cell));
                // A zero byte is valid UTF-8 and passes the check above, so it needs a check of
                // its own.
                EXPECT_EQ(cell.find('\0'), std::string_view::npos);
            }
            // A caption that reads the same in English and Chinese was left untranslated.
            EXPECT_NE(table.rows[r][kEnglish], table.rows[r][kChinese]) << table.name << r;
        }
    }
}

TEST(TranslationTableTest, TheFourCompleteRowsAreWordForWord) {
    struct Case { std::size_t row; TranslationRow texts; };
    const Case cases[] = {
        {0, {"免费蛇币", "Free coin", "Бесплатная монета", "Pièce de monnaie gratuite", "Freie Münze", "عملة حرة", "Koin gratis",
             "Moneda gratis"}},
        {14, {"你被吃了！", "You were eaten!", "Тебя съели!", "Tu as été mangé !", "Du wurdest gegessen!", "لقد أكلت!", "Anda dimakan!",
              "¡Te comieron!"}},
        {33, {"存活时间：", "Inventory time:", "Время инвентаризации:", "Temps d’inventaire :", "Lagerzeit:", "وقت الجرد:",
              "Waktu persediaan:", "Tiempo de inventario:"}},
        {43, {"你想要获得25枚蛇币吗？", "Do you want to get 25 snake COINS?", "Вы хотите получить 25 змей COINS?",
              "Voulez-vous obtenir 25 pièces de serpent?", "Möchten Sie 25 Schlange COINS erhalten?",
              "هل تريد الحصول على 25 قطعة نقدية ثعبان؟", "Apakah Anda ingin mendapatkan 25 koin ular?",
              "¿Quieres obtener 25 MONEDAS de serpiente?"}},
    };
    for (const Case& c : cases)
        for (int lang = 0; lang < kLanguageCount; ++lang)
            EXPECT_EQ(TranslationRows()[c.row][static_cast<std::size_t>(lang)], c.texts[static_cast<std::size_t>(lang)])
                << "lan_" << c.row << " column " << lang;
}

TEST(TranslationTableTest, EnglishColumnReadsAsTheCaptionListGivesIt) {
    // Sized by the table's own row count: too many captions do not compile, while a caption
    // missing at the end becomes an empty view and its row is skipped. A row added to the table
    // therefore needs its caption here, at the same index.
    const std::string_view english[kTranslationRowCount] = {
        "Free coin", "The best score", "start", "Get a bigger initial volume by watching the video", "ghost", "2 times",
        "The props", "The skin", "use", "cancel", "Buy the unlock", "Upgrade to unlock", "level", "The length of the",
        "You were eaten!", "Resurrect the fight now", "Also resurrected to the maximum length of the board",
        "Immediately resurrection", "No, thanks", "2 times development", "Congratulations!", "Have you obtained",
        "experience", "Double experience", "determine", "The world is producing...", "Ghost props", "The growth of props",
        "Watch the video", "The remaining", "Your score", "Consuming weight", "Devour enemies:", "Inventory time:",
        "Data statistics", "Check back tomorrow!", "", "Horn Snake Arena", "30 seconds invincible",
        "Growth rate X2 in 30 seconds", "You unlocked a level to unlock the skin", "Reward", "Next skin rating required",
        "Do you want to get 25 snake COINS?", "New level!", "Snake currency"};
    for (std::size_t r = 0; r < kTranslationRowCount; ++r) {
        if (english[r].empty()) continue;  // the default nickname is ours
        EXPECT_EQ(TranslationRows()[r][kEnglish], english[r]) << "lan_" << r;
    }
}

TEST(TranslationTableTest, SingleCellsOtherScreensQuoteAreExact) {
    struct Case { std::size_t row; int lang; std::string_view text; };
    const Case cases[] = {
        {6, kFrench, "Les accessoires"},          // the booster pop-up's title in French
        {6, kGerman, "Die Requisiten"},           // and in German, above the English button
        {14, kSpanish, "¡Te comieron!"},          // the revive title behind its two tabs
        {35, kChinese, "明天再来\n\t\t看吧！"},   // the day's limit, with its line break and tabs
        {29, kChinese, "剩余（"},                 // before the remaining-videos count
        {28, kChinese, "观看视频"},
        {37, kChinese, "角蛇竞技场"},
        {37, kEnglish, "Horn Snake Arena"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslationRows()[c.row][static_cast<std::size_t>(c.lang)], c.text) << "lan_" << c.row << " column " << c.lang;
}

TEST(TranslationTableTest, OwnRowsAreReachedByWhatTheyLabel) {
    EXPECT_EQ(Own(OwnRow::ExitQuestion)[kChinese], "要退出游戏吗？");
    EXPECT_EQ(Own(OwnRow::BrowserFailed)[kEnglish], "could not open the browser");
    EXPECT_EQ(Own(OwnRow::NameHint)[kChinese], "点这里输入你的名字");
    // Compares addresses, not texts: Own must hand out a reference into OwnRows() itself, and
    // PrivacyBody must stay the last row. A row added after it in the table breaks this.
    EXPECT_EQ(&Own(OwnRow::PrivacyBody), &OwnRows().back());
}

}  // namespace
}  // namespace hs
