// The house advert against a web server of the test's own: the whole
// download sequence, each way it can end early, what a tap opens, the
// banner's fit, and a scene torn down with a download in flight.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <map>

#include <nlohmann/json.hpp>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "ads/AdData.h"
#include "ads/AdvertisementManager.h"
#include "app/GameSession.h"
#include "app/HeadlessReport.h"
#include "match/GameManager.h"
#include "platform/core/Browser.h"
#include "platform/core/ImageDecoder.h"
#include "platform/core/Log.h"
#include "platform/core/RectTransform.h"
#include "screens/GUiManager.h"
#include "screens/Notice.h"
#include "tests/platform/net/TestWebServer.h"

namespace hs {
namespace {

// A PNG of w x h in one colour, its pixels in stored (uncompressed) deflate
// blocks: small enough to write here, and a real PNG for the decoder.
uint32_t Crc(const std::string& bytes) {
    // Computes the CRC-32 that a PNG chunk carries, bit by bit and without a table. The register
    // starts with all bits set and is inverted again at the end.
    uint32_t c = 0xFFFFFFFFu;
    // Bytes are taken as unsigned: a signed char such as 0x89 would be sign-extended and disturb
    // the upper 24 bits.
    for (unsigned char b : bytes) {
        c ^= b;
        // 0u - (c & 1u) is all ones when the low bit is set and zero otherwise, so the constant is
        // mixed in only when a 1 is shifted out.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return c ^ 0xFFFFFFFFu;
}
std::string Big32(uint32_t v) {
    // High byte first, as PNG stores its numbers: 200 becomes 00 00 00 C8. The braces build the
    // string from four characters, so zero bytes are kept.
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}
std::string Chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers the type and the data.
    return Big32(static_cast<uint32_t>(data.size())) + type + data + Big32(Crc(type + data));
}
// Builds the rows first, then wraps them in a zlib stream by hand and puts that into the chunks.
// Each row is one filter byte and four bytes a pixel, so 200 x 100 gives 801 * 100 = 80100 bytes.
std::string PngBytes(int w, int h) {
    std::string raw;
    for (int y = 0; y < h; ++y) {
        raw += '\0';  // no filter
        for (int x = 0; x < w; ++x) raw += std::string("\xC8\x50\x28\xFF", 4);
    }
    std::string z("\x78\x01", 2);
    // The Adler-32 sum that closes a zlib stream. It runs over the unpacked rows, not over the
    // blocks written below, and a starts at 1.
    uint32_t a = 1, b = 0;
    for (unsigned char c : raw) {
        a = (a + c) % 65521;
        b = (b + a) % 65521;
    }
    // A stored block's length has 16 bits, so 65535 bytes is the most one can hold: 80100 bytes
    // become blocks of 65535 and 14565. The test for at == 0 gives empty input one final block
    // too.
    for (size_t at = 0; at < raw.size() || at == 0; at += 65535) {
        const size_t n = std::min<size_t>(65535, raw.size() - at);
        const bool last = at + n >= raw.size();
        // The lowest bit marks the last block and the zero bits beside it say "stored". The length
        // follows, low byte first, and then its complement, which a decoder compares with it.
        z += static_cast<char>(last ? 1 : 0);
        z += static_cast<char>(n & 0xFF);
        z += static_cast<char>(n >> 8);
        z += static_cast<char>(~n & 0xFF);
        z += static_cast<char>((~n >> 8) & 0xFF);
        z += raw.substr(at, n);
        if (last) break;
    }
    z += Big32((b << 16) | a);
    // The lengths of these literals are given because they hold zero bytes, at which a plain C
    // string would end. The five bytes say 8 bits a channel, RGBA, and no interlacing.
    const std::string ihdr = Big32(static_cast<uint32_t>(w)) + Big32(static_cast<uint32_t>(h)) + std::string("\x08\x06\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", ihdr) + Chunk("IDAT", z) + Chunk("IEND", "");
}

// A PNG header that declares a picture 0 pixels wide.
std::string ZeroWidthPng() {
    std::string b("\x89PNG\r\n\x1a\n", 8);
    b += std::string("\0\0\0\x0dIHDR", 8);
    // Width 0, height 10, then the same five format bytes as in PngBytes. The checksum is four
    // zero bytes and no pixel data follows, so the declared size is all there is to go by.
    b += std::string("\0\0\0\0\0\0\0\x0a\x08\x06\0\0\0", 13);
    b += std::string(4, '\0');
    return b;
}

// The two literals join into one line without a break, and the log check of the whole sequence
// compares against exactly this text.
const std::string kRecord =
    R"({"id":7,"url":"https://example.com/rocket-mole","banner":"banner.png","yayinDurum":"true",)"
    R"("icon":"icon.png","oyunadi":"Rocket Mole","yazi":"Rocket Mole"})";

// Sends a session's log lines and opened addresses into vectors and serves the record and the
// pictures from members. The session is made by Start() and not by SetUp(), so a test first
// scripts record, pictures, delay and timeout, then calls Start(), and then steps the frames with
// RunSequence().
class HouseAdvertTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.Ok());
        m_oldSink = Log::SetSink([this](std::string_view line) { logLines.emplace_back(line); });
        // Answering true reports the address as opened, so the game takes its normal path while no
        // browser starts.
        m_oldOpener = Browser::SetOpener([this](const std::string& address) {
            opened.push_back(address);
            return true;
        });
        record = kRecord;
        pictures["banner.png"] = PngBytes(200, 100);
        pictures["icon.png"] = PngBytes(64, 64);
        auto& s = server.Server();
        // Runs on the server's thread. Status and body are copied under the lock, and the stall
        // comes after the lock is released: a test that takes m_mutex during a five-second stall
        // would otherwise wait it out.
        s.Get("/", [this](const httplib::Request& req, httplib::Response& res) {
            Served(req);
            std::string body;
            float delay = 0.0f;
            {
                std::lock_guard lock(m_mutex);  // the test may script the next answer meanwhile
                body = record;
                delay = recordDelay;
                res.status = recordStatus;
            }
            if (delay > 0.0f) server.Stall(delay);
            res.set_content(body, "application/json");
        });
        s.Get(R"(/upload/reklamlar/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
            Served(req);
            // Taken only after Served() has returned, because Served() locks the same mutex, which
            // is not recursive.
            std::lock_guard lock(m_mutex);
            // req.path is already unescaped, so the map is keyed by plain names: a request for
            // a%3Fb.png finds "a?b.png".
            auto it = pictures.find(req.path.substr(std::string("/upload/reklamlar/").size()));
            if (it == pictures.end()) {
                res.status = 404;
                return;
            }
            res.set_content(it->second, "image/png");
        });
    }
    void TearDown() override {
        // The session goes while the test's sink and opener are still in place, so whatever it
        // logs on its way out still lands in logLines.
        session.reset();
        Browser::SetOpener(std::move(m_oldOpener));
        Log::SetSink(std::move(m_oldSink));
    }

    void Served(const httplib::Request& req) {
        std::lock_guard lock(m_mutex);
        // The target is the request as sent, with its query and its escapes, which is what the
        // address checks compare.
        targets.push_back(req.target);
    }
    // An empty address stands for the test's own server, so this helper cannot start a session
    // without one. A failed ASSERT in here leaves only the helper; the calling test goes on.
    void Start(std::string serverAddress = "") {
        SessionOptions o;
        o.advertServer = serverAddress.empty() ? server.Base() : serverAddress;
        o.advertTimeout = timeout;
        session = std::make_unique<GameSession>(o);
        adv = session->Arena().advertisement;
        ASSERT_NE(adv, nullptr);
    }
    // Frames until the sequence is over: three downloads of 30 frames each at most.
    void RunSequence() {
        // Running out of frames is not reported here: the outcome then still reads "pending" and
        // the caller's check of it fails.
        for (int i = 0; i < 200 && adv->Outcome() == "pending"; ++i) session->Step();
    }
    bool BannerUp() const { return adv->parent->ActiveSelf() && adv->inView; }
    bool IconUp() const {
        // The icon counts as up only when the picture, the object that holds it and the caption
        // are all active.
        return adv->miniIcon->Object().ActiveSelf() && adv->miniIcon->GetTransform().Parent()->Object().ActiveSelf() &&
               adv->iconText->Object().ActiveSelf();
    }
    bool Logged(const std::string& part) const {
        // Looks for part anywhere in a line, so a check can name just the telling words, such as
        // "HTTP 404".
        for (const std::string& l : logLines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    // What the server's handlers read; under m_mutex while a download may be in flight.
    std::mutex m_mutex;
    std::string record;
    int recordStatus = 200;
    float recordDelay = 0.0f;
    float timeout = 3.0f;
    std::map<std::string, std::string> pictures;
    std::vector<std::string> targets;
    std::vector<std::string> logLines;
    std::vector<std::string> opened;
    std::unique_ptr<GameSession> session;
    // Belongs to the session's scene: it dangles after session.reset() until Start() sets it
    // again.
    AdvertisementManager* adv = nullptr;

private:
    Log::Sink m_oldSink;
    Browser::Opener m_oldOpener;

protected:
    // Last, so it stops first: no handler outlives what it reads.
    TestWebServer server;
};

TEST_F(HouseAdvertTest, TheWholeSequenceShowsTheBannerAndTheIconAndATapOpensTheAddress) {
    Start();
    EXPECT_EQ(adv->Outcome(), "pending");
    RunSequence();
    EXPECT_EQ(adv->Outcome(), "banner+icon");
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0], "/?game=47&platform=");
    EXPECT_EQ(targets[1], "/upload/reklamlar/banner.png");
    EXPECT_EQ(targets[2], "/upload/reklamlar/icon.png");
    EXPECT_TRUE(Logged("house advert: record: " + kRecord));
    EXPECT_TRUE(adv->isShown);
    EXPECT_EQ(adv->url, "https://example.com/rocket-mole");
    ASSERT_TRUE(BannerUp());
    ASSERT_NE(adv->adImage, nullptr);
    EXPECT_EQ(adv->adImage->Width(), 200);
    ASSERT_NE(adv->image->sprite, nullptr);
    // The sprite shows the very picture that adImage holds, not a copy of it.
    EXPECT_EQ(adv->image->sprite->image, adv->adImage);
    // Twice as wide as high, in the panel's square box.
    const Vector2 size = adv->image->Object().GetComponent<RectTransform>()->sizeDelta;
    EXPECT_FLOAT_EQ(size.x, 2.0f * size.y);
    EXPECT_TRUE(IconUp());
    EXPECT_EQ(adv->iconText->text, "Play Rocket Mole");
    ASSERT_NE(adv->miniIcon->texture, nullptr);
    EXPECT_EQ(adv->miniIcon->texture->Width(), 64);
    EXPECT_EQ(HeadlessReport(*session, std::nullopt).find(R"("advert":"banner+icon")") != std::string::npos, true);

    // The banner's tap opens once and closes the panel; shown again, a tap still opens once.
    session->Arena().advertBannerButton->Click();
    EXPECT_FALSE(BannerUp());
    // Two calls stand before a single click. If each showing added an opening of its own, opened
    // would hold more than the two entries expected below.
    adv->ShowAd();
    adv->ShowAd();
    session->Arena().advertBannerButton->Click();
    EXPECT_EQ(opened, (std::vector<std::string>{adv->url, adv->url}));
    // The close button closes without opening; the icon opens the address.
    adv->ShowAd();
    session->Arena().advertCloseButton->Click();
    EXPECT_FALSE(BannerUp());
    EXPECT_FALSE(adv->parent->ActiveSelf());
    session->Arena().advertIconButton->Click();
    // Two openings came from the banner's taps and one from the icon; the close button added none.
    EXPECT_EQ(opened.size(), 3u);
    EXPECT_EQ(opened.back(), adv->url);
}

// One way for the sequence to end. The outcome text also says what must be visible: "banner" and
// "icon" are looked up in it, so "banner+icon" expects both and "none" or "failed" neither.
struct EarlyEnd {
    const char* name;
    std::string record;  // empty: kRecord
    int status;
    std::map<std::string, std::string> pictures;  // replaced or added; "" removes
    const char* outcome;
    bool isShown;  // a banner that never came, with an address to show, leaves it unset
    const char* logged;
};

// A record that cannot be had gives "failed"; one that is unpublished or names no banner gives
// "none", even when it names an icon. A named banner that fails to arrive still lets the icon
// come. Of the publish values, "no" and "0" count as published, while an empty or absent one does
// not.
TEST_F(HouseAdvertTest, EachWayTheSequenceEndsEarlyLeavesOnlyWhatCame) {
    const std::string notPicture = "GIF89a this is no picture";
    const EarlyEnd cases[] = {
        {"a server error", "", 500, {}, "failed", true, "HTTP 500"},
        {"not JSON", "{\"url\": ", 200, {}, "failed", false, "not one JSON object"},
        {"a JSON list", "[1,2]", 200, {}, "failed", false, "not one JSON object"},
        {"a record past its cap", "{\"x\":\"" + std::string(70000, 'a') + "\"}", 200, {}, "failed", true,
         "longer than 65536"},
        {"published FALSE", R"({"url":"https://e.com/","banner":"banner.png","yayinDurum":"FALSE","icon":"icon.png"})",
         200, {}, "none", true, "not published"},
        {"published False", R"({"url":"https://e.com/","banner":"banner.png","yayinDurum":"False","icon":"icon.png"})",
         200, {}, "none", true, "not published"},
        {"publish status empty", R"({"url":"https://e.com/","banner":"banner.png","yayinDurum":"","icon":"icon.png"})",
         200, {}, "none", true, "not published"},
        {"publish status absent", R"({"url":"https://e.com/","banner":"banner.png","icon":"icon.png"})", 200, {},
         "none", true, "not published"},
        {"published no", R"({"url":"https://e.com/","banner":"banner.png","yayinDurum":"no","icon":"icon.png"})", 200,
         {}, "banner+icon", true, "record:"},
        {"published 0", R"({"url":"https://e.com/","banner":"banner.png","yayinDurum":"0","icon":"icon.png"})", 200, {},
         "banner+icon", true, "record:"},
        {"no banner named", R"({"url":"https://e.com/","yayinDurum":"1","icon":"icon.png"})", 200, {}, "none", true,
         "names no banner"},
        {"the banner missing on the server", "", 200, {{"banner.png", ""}}, "icon", false, "HTTP 404"},
        {"the banner no picture", "", 200, {{"banner.png", notPicture}}, "icon", false, "not a PNG or JPEG"},
        {"the banner of no size", "", 200, {{"banner.png", ZeroWidthPng()}}, "icon", false, "of no size"},
        {"no icon named", R"({"url":"https://e.com/","banner":"banner.png","yayinDurum":"1","icon":""})", 200, {},
         "banner", true, "record:"},
        {"the icon missing on the server", "", 200, {{"icon.png", ""}}, "banner", true, "HTTP 404"},
        {"the icon no picture", "", 200, {{"icon.png", notPicture}}, "banner", true, "not a PNG or JPEG"},
        {"no address", R"({"banner":"banner.png","yayinDurum":"1","icon":"icon.png","yazi":"X"})", 200, {}, "icon",
         true, "record:"},
    };
    for (const EarlyEnd& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts without a session, with empty logs and with both pictures back in
        // place, so nothing left by the case before can satisfy or spoil a check.
        session.reset();
        logLines.clear();
        opened.clear();
        record = c.record.empty() ? kRecord : c.record;
        recordStatus = c.status;
        pictures = {{"banner.png", PngBytes(200, 100)}, {"icon.png", PngBytes(64, 64)}};
        for (const auto& [name, bytes] : c.pictures) {
            if (bytes.empty()) pictures.erase(name);
            else pictures[name] = bytes;
        }
        Start();
        RunSequence();
        EXPECT_EQ(adv->Outcome(), c.outcome);
        // Checked apart from the outcome because it does not follow from it: a server error and
        // broken JSON both end as "failed", but the first leaves isShown true and the second
        // false.
        EXPECT_EQ(adv->isShown, c.isShown);
        EXPECT_TRUE(Logged(c.logged)) << "no log line with: " << c.logged;
        const std::string outcome = c.outcome;
        EXPECT_EQ(BannerUp(), outcome.find("banner") != std::string::npos);
        EXPECT_EQ(IconUp(), outcome.find("icon") != std::string::npos);
        // A tap on an icon with no address stored opens nothing.
        if (IconUp()) {
            session->Arena().advertIconButton->Click();
            EXPECT_EQ(opened.size(), adv->url.empty() ? 0u : 1u);
        }
    }
}

TEST_F(HouseAdvertTest, ASlowServerEndsTheSequenceAtTheTimeout) {
    recordDelay = 3.0f;
    timeout = 0.3f;
    Start();
    const auto start = std::chrono::steady_clock::now();
    RunSequence();
    // The limit lies below the server's stall of 3 seconds, so passing means that the sequence
    // gave up by itself at 0.3 and did not wait for the answer.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    EXPECT_EQ(adv->Outcome(), "failed");
    EXPECT_TRUE(adv->isShown);
    EXPECT_FALSE(BannerUp());
}

// Unescaped, the question mark would begin a query and the slash would start another path segment.
// Both pictures are stored under their plain names, so the outcome also shows that the server gets
// back the names the record gave.
TEST_F(HouseAdvertTest, AFileNameStaysOnePathSegment) {
    record = R"({"url":"https://e.com/","banner":"a?b.png","yayinDurum":"1","icon":"../x"})";
    pictures["a?b.png"] = PngBytes(50, 50);
    pictures["../x"] = PngBytes(20, 20);
    Start();
    RunSequence();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[1], "/upload/reklamlar/a%3Fb.png");
    EXPECT_EQ(targets[2], "/upload/reklamlar/..%2Fx");
    EXPECT_EQ(adv->Outcome(), "banner+icon");
}

TEST_F(HouseAdvertTest, ABannerThatComesDuringAMatchIsNotShownButTheIconIs) {
    Start();
    // Pressed before the first frame of the sequence, so the match is already running when the
    // banner arrives.
    session->PressStart();
    RunSequence();
    ASSERT_EQ(session->Arena().gameManager->gameState, GameState::InGame);
    // The banner was downloaded all the same: its picture and address are stored, as checked
    // below, but the outcome counts only what was shown.
    EXPECT_EQ(adv->Outcome(), "icon");
    EXPECT_FALSE(adv->parent->ActiveSelf());
    EXPECT_EQ(adv->url, "https://example.com/rocket-mole");
    ASSERT_NE(adv->adImage, nullptr);
    // Nor later on its own, nor when asked for during the match.
    adv->ShowAd();
    EXPECT_FALSE(adv->parent->ActiveSelf());
}

TEST_F(HouseAdvertTest, AnAddressThatIsNotAWebPageIsNeverOpened) {
    for (const char* address : {"javascript:alert(1)", "file:///etc/passwd", "https://", "https://a b.com/",
                                "https://e.com/\nx", "ftp://e.com/"}) {
        SCOPED_TRACE(address);
        session.reset();
        opened.clear();
        logLines.clear();
        // Only the address differs from kRecord. dump() escapes the line break in one of the
        // addresses, so the record stays valid JSON.
        nlohmann::json r = nlohmann::json::parse(kRecord);
        r["url"] = address;
        record = r.dump();
        Start();
        RunSequence();
        // A bad address does not keep the banner from showing; it is refused at the tap.
        ASSERT_TRUE(BannerUp());
        session->Arena().advertBannerButton->Click();
        session->Arena().advertIconButton->Click();
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(Logged("not opened"));
        EXPECT_TRUE(GUiManager::instance->notice->Showing());  // the player is told
    }
}

TEST_F(HouseAdvertTest, TheSceneTornDownWithADownloadInFlightIsNeverCalledBack) {
    recordDelay = 5.0f;
    // Longer than the server's stall, so the timeout cannot end the download first and the
    // teardown is what has to.
    timeout = 8.0f;
    Start();
    session->Step(5);
    auto asked = [this] {
        std::lock_guard lock(m_mutex);  // the server's thread adds to targets
        return targets.size();
    };
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    // The request is sent off this thread, so the test waits until the server has seen it, for 3
    // seconds at most. Without this the session might be torn down before anything was in flight.
    while (asked() == 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(asked(), 1u);  // the record's download is in flight
    const auto start = std::chrono::steady_clock::now();
    session.reset();  // the scene, its tickets and then the worker
    // Well below the 5 seconds of the stall: the teardown must abandon the download, not wait for
    // it.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(2500));
    // A new session meanwhile is not disturbed by the old answer.
    {
        // The first request's handler may still be stalling on its thread. It has already copied
        // kRecord as its body, so the old answer would bring a banner where the new record brings
        // "none".
        std::lock_guard lock(m_mutex);
        record = R"({"yayinDurum":"false"})";
        recordDelay = 0.0f;
    }
    Start();
    RunSequence();
    EXPECT_EQ(adv->Outcome(), "none");
}

TEST_F(HouseAdvertTest, WithoutAServerNothingGoesOnTheNetwork) {
    // Built by hand, because Start() would put the server's own address in place of an empty one.
    SessionOptions o;  // advertServer empty, as by default
    session = std::make_unique<GameSession>(o);
    adv = session->Arena().advertisement;
    session->Step(100);
    EXPECT_EQ(adv->Outcome(), "off");
    EXPECT_TRUE(adv->isShown);
    EXPECT_TRUE(targets.empty());
    EXPECT_FALSE(adv->parent->ActiveSelf());
    EXPECT_NE(HeadlessReport(*session, std::nullopt).find(R"("advert":"off")"), std::string::npos);
}

TEST_F(HouseAdvertTest, TheRecordIsLoggedCutShortAndOnOneLine) {
    // The C++ escape puts a real line break into the body. The log must show it as the four
    // characters \x0A, and must cut a body of more than 2000 bytes to a line under 600.
    record = "{\"yazi\":\"line one\nline two\",\"pad\":\"" + std::string(2000, 'z') + "\"}";
    Start();
    RunSequence();
    // Points into logLines, so nothing that logs may run before the checks below are done.
    const std::string* line = nullptr;
    for (const std::string& l : logLines)
        if (l.rfind("house advert: record: ", 0) == 0) line = &l;
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->find('\n'), std::string::npos);
    EXPECT_NE(line->find("line one\\x0Aline two"), std::string::npos);
    EXPECT_LT(line->size(), 600u);
    EXPECT_NE(line->find("bytes in all)"), std::string::npos);
}

// The banner's fit inside the image's rectangle, without any server.
class BannerFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_oldSink = Log::SetSink([](std::string_view) {});
        session = std::make_unique<GameSession>();
        session->Step();
        adv = session->Arena().advertisement;
    }
    void TearDown() override {
        session.reset();
        Log::SetSink(std::move(m_oldSink));
    }
    std::unique_ptr<GameSession> session;
    AdvertisementManager* adv = nullptr;

private:
    Log::Sink m_oldSink;
};

TEST_F(BannerFitTest, TheBannerKeepsItsProportionsInsideTheRectangle) {
    struct Fit {
        int w, h;
        Vector2 expected;
    };
    for (const Fit& f : {Fit{200, 100, {400.0f, 200.0f}}, Fit{100, 200, {200.0f, 400.0f}}}) {
        SCOPED_TRACE(std::to_string(f.w) + "x" + std::to_string(f.h));
        RectTransform& rt = *adv->image->Object().GetComponent<RectTransform>();
        // ShowAd writes the fitted size back into this rectangle, so each case needs the square
        // again. For 200 x 100 the smaller of 400/200 and 400/100 is 2, which gives 400 x 200;
        // small pictures are enlarged.
        rt.sizeDelta = {400.0f, 400.0f};
        adv->ShowAd(std::make_shared<Image>(f.w, f.h), "https://example.com/");
        EXPECT_FLOAT_EQ(rt.sizeDelta.x, f.expected.x);
        EXPECT_FLOAT_EQ(rt.sizeDelta.y, f.expected.y);
        EXPECT_TRUE(adv->inView);
        adv->CloseAd();
    }
}

TEST_F(BannerFitTest, APictureOfNoSizeIsNoPicture) {
    // No picture at all, no width, and no height. The last two have no proportions to fit by, and
    // both the banner and the icon must stay hidden.
    for (auto picture : {std::shared_ptr<Image>(), std::make_shared<Image>(0, 50), std::make_shared<Image>(50, 0)}) {
        adv->ShowAd(picture, "https://example.com/");
        EXPECT_FALSE(adv->inView);
        EXPECT_FALSE(adv->parent->ActiveSelf());
        adv->ShowIcon(picture, "X");
        EXPECT_FALSE(adv->miniIcon->Object().ActiveSelf());
    }
}

TEST(AdDataTest, TheRecordIsReadKeyByKey) {
    std::optional<AdData> d = AdData::Parse(kRecord);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->id, 7);
    EXPECT_EQ(d->url, "https://example.com/rocket-mole");
    EXPECT_EQ(d->banner, "banner.png");
    EXPECT_EQ(d->icon, "icon.png");
    EXPECT_EQ(d->oyunadi, "Rocket Mole");
    EXPECT_EQ(d->yazi, "Rocket Mole");
    EXPECT_FALSE(d->Unpublished());
    // Absent keys and keys of the wrong kind stay empty.
    std::string problems;
    // The id is the largest unsigned 64-bit number, too big for the field. It is read as 0 and
    // named in problems, and the good key beside it is still read.
    d = AdData::Parse(R"({"id":18446744073709551615,"url":5,"banner":null,"yazi":"ok"})", &problems);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->id, 0);
    EXPECT_TRUE(d->url.empty());
    EXPECT_TRUE(d->banner.empty());
    EXPECT_EQ(d->yazi, "ok");
    EXPECT_NE(problems.find("url"), std::string::npos);
    EXPECT_NE(problems.find("id"), std::string::npos);
    // A number written as a string is not converted.
    EXPECT_EQ(AdData::Parse(R"({"id":"7"})")->id, 0);
    // This is still the record with the wrong kinds: it has no publish status, which counts as
    // unpublished.
    EXPECT_TRUE(d->Unpublished());
    // Text that is empty or cut off, JSON that is not an object, and last an object that is well
    // formed but too deeply nested.
    for (const char* bad : {"", "null", "\"x\"", "[{}]", "{", "{\"a\":[[[[[[[[[[1]]]]]]]]]]}"})
        EXPECT_FALSE(AdData::Parse(bad)) << bad;
}

TEST(AdAddressTest, ANameIsOneSegmentAndTheBaseKeepsItsOwnCharacters) {
    // A percent sign is escaped too, so a name like "%41" reaches the server as written and not as
    // "A". Dots pass in ordinary names, but ".." alone is escaped, since it would mean the parent
    // folder. The letter outside ASCII becomes one escape for each of its two UTF-8 bytes.
    const std::pair<const char*, const char*> segments[] = {
        {"banner.png", "banner.png"},   {"a?b.png", "a%3Fb.png"},     {"../x", "..%2Fx"},
        {"..", "%2E%2E"},               {"a b&c=d#e", "a%20b%26c%3Dd%23e"}, {"ç.png", "%C3%A7.png"},
        {"~_-.", "~_-."},               {"%41", "%2541"},
    };
    for (const auto& [name, escaped] : segments) EXPECT_EQ(AdAddress::EscapeSegment(name), escaped) << name;
    // A base with or without its closing slash gives the same address.
    EXPECT_EQ(AdAddress::Record("http://h:1"), "http://h:1/?game=47&platform=");
    EXPECT_EQ(AdAddress::Record("http://h:1/"), "http://h:1/?game=47&platform=");
    EXPECT_EQ(AdAddress::Picture("http://h/a b", "x y.png"), "http://h/a%20b/upload/reklamlar/x%20y.png");
}

TEST(BrowserRuleTest, OnlyWellFormedWebAddressesOpen) {
    const std::pair<std::string, bool> cases[] = {
        {"https://example.com/hornsnake/community", true},
        {"http://127.0.0.1:8047/x?y=1#z", true},
        {"HTTPS://Example.COM", true},
        {"https://[::1]:8080/", true},
        {"https://example.com/" + std::string(2048 - 20, 'a'), true},
        {"https://example.com/" + std::string(2048, 'a'), false},
        {"", false},
        {"example.com", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.com/", false},
        {"https://", false},
        {"https:///path", false},
        {"https://user@evil.com/", false},
        {"https://exa mple.com/", false},
        {"https://example.com/\tx", false},
        {"https://example.com/\x7f", false},
        {"https://example.com/ça", false},
        {"https://example.com:99999/", false},
        {"https://example.com:/", false},
        {"https://-rm -rf/", false},
        {"https://example.com/;$(reboot)", true},  // no shell ever sees it: a plain argument of the opener
    };
    for (const auto& [address, ok] : cases) EXPECT_EQ(Browser::Openable(address), ok) << address;
}

TEST(ImageHeaderTest, APictureDeclaresItsSizeBeforeItIsDecoded) {
    std::optional<ImageHeader> png = ImageDecoder::ReadHeader(PngBytes(30, 20));
    ASSERT_TRUE(png);
    EXPECT_EQ(png->format, ImageHeader::Format::Png);
    EXPECT_EQ(png->width, 30);
    EXPECT_EQ(png->height, 20);
    // A JPEG's frame header: SOI, an APP0 segment, then SOF0 with 16 x 8.
    const std::string jpeg("\xFF\xD8\xFF\xE0\x00\x04\x00\x00\xFF\xC0\x00\x11\x08\x00\x08\x00\x10\x03", 18);
    std::optional<ImageHeader> j = ImageDecoder::ReadHeader(jpeg);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->format, ImageHeader::Format::Jpeg);
    EXPECT_EQ(j->width, 16);
    EXPECT_EQ(j->height, 8);
    // Too big a picture is refused from its header, before any decoding.
    std::string huge = PngBytes(2, 2);
    // The width stands at bytes 16 to 19, after 8 bytes of signature, 4 of length and 4 of type.
    // The bytes 0, 1, 0, 0 make 65536.
    huge[16] = 0; huge[17] = 1; huge[18] = 0; huge[19] = 0;  // 65536 wide
    std::string why;
    EXPECT_EQ(ImageDecoder::Decode(huge, &why), nullptr);
    EXPECT_NE(why.find("more than 4096"), std::string::npos) << why;
    EXPECT_FALSE(ImageDecoder::ReadHeader("GIF89a"));
}

}  // namespace
}  // namespace hs
