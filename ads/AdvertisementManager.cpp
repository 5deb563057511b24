/*
 * Fetches one advert from the server and shows it as a banner pop-up and a captioned icon. Start
 * runs DownloadSequence, which asks for the record, the banner and the icon strictly in turn,
 * waiting a frame at a time on a slot that the web callback fills. Each early exit records a
 * stage, and Outcome combines that stage with the flags ShowAd and ShowIcon set. Per-frame updates
 * run only while the banner is open, so that a starting match can close it.
 */
#include "ads/AdvertisementManager.h"

#include "match/GameManager.h"
#include "platform/core/Browser.h"
#include "platform/core/ImageDecoder.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessState.h"
#include "platform/core/RectTransform.h"
#include "screens/GUiManager.h"

namespace hs {

AdvertisementManager* AdvertisementManager::instance = nullptr;

void AdvertisementManager::ResetStatics() { instance = nullptr; }
HS_RESETS_WITH_SESSION(AdvertisementManager)

namespace {

// The advertised page in the browser; the player is told when none opened it.
void OpenPage(const std::string& address) {
    // A successful open ends here; the notice is for the player whose tap would otherwise seem to
    // do nothing.
    if (Browser::Open(address)) return;
    if (GUiManager::instance) GUiManager::instance->NoBrowserNotice();
}

bool MatchRunning() { return GameManager::instance && GameManager::instance->gameState == GameState::InGame; }

// The caption cut at `limit` bytes, on a character's boundary.
std::string Clipped(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text;
    // text[end] is the first byte left out. If it continues a character, the cut moves back to
    // that character's lead: with limit 64 and a two-byte character at bytes 63 and 64, the result
    // is 63 bytes.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

AdvertisementManager::~AdvertisementManager() {
    // A newer component may have registered itself already; its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

void AdvertisementManager::Awake() {
    instance = this;
    inView = false;
    isShown = false;
}

void AdvertisementManager::Start() {
    SetUpdating(false);  // only while the banner is open
    StartRoutine(DownloadSequence());
}

void AdvertisementManager::Update() {
    // The banner never stays over a match.
    if (inView && MatchRunning()) CloseAd();
    // Closing the banner by button or tap only clears inView; updates are switched off here on the
    // next step.
    if (!inView) SetUpdating(false);
}

// The slot is empty until the answer arrives, so the caller can poll it. With no web layer it is
// filled at once with a failure, and the polling loop ends without waiting. m_ticket holds one
// download at a time, which suits a sequence that waits for each answer before asking again.
std::shared_ptr<std::optional<WebResult>> AdvertisementManager::Ask(const std::string& address, size_t maxBytes) {
    auto slot = std::make_shared<std::optional<WebResult>>();
    if (!WebRequests::current) {
        *slot = WebResult{false, 0, {}, "no web downloads here"};
        return slot;
    }
    WebRequest request;
    request.address = address;
    request.connectTimeout = downloadTimeout;
    request.totalTimeout = downloadTimeout;
    request.maxBytes = maxBytes;
    m_ticket = WebRequests::current->Get(request, [slot](const WebResult& r) { *slot = r; });
    return slot;
}

// Null means no picture, whether the download or the decoding failed; the log tells which. The
// sequence then goes on without that picture.
std::shared_ptr<Image> AdvertisementManager::PictureFrom(const WebResult& answer, const char* what) {
    if (!answer.ok) {
        Log::Write(std::string("house advert: the ") + what + " was not fetched: " + LogSafe(answer.error, kLoggedBytes));
        return nullptr;
    }
    std::string why;
    std::shared_ptr<Image> picture = ImageDecoder::Decode(answer.bytes, &why);
    if (!picture) Log::Write(std::string("house advert: the ") + what + " is not a picture we show: " + why);
    return picture;
}

Routine AdvertisementManager::DownloadSequence() {
    // 1. The record.
    if (serverAddress.empty()) {
        Log::Write("house advert: no advert server set; nothing fetched");
        isShown = true;
        m_stage = Stage::Off;
        co_return;
    }
    auto record = Ask(AdAddress::Record(serverAddress), kMaxRecordBytes);
    while (!*record) co_await NextFrame{};
    const WebResult answer = std::move(**record);
    // Logged before the result is checked, so the body of a failed answer is on record too.
    Log::Write("house advert: record: " + LogSafe(answer.bytes, kLoggedBytes));
    if (!answer.ok) {
        Log::Write("house advert: the record was not fetched: " + LogSafe(answer.error, kLoggedBytes));
        isShown = true;
        m_stage = Stage::Failed;
        co_return;
    }
    // 2. Read it.
    std::string problems;
    const std::optional<AdData> data = AdData::Parse(answer.bytes, &problems);
    if (!data) {
        Log::Write("house advert: the record is not one JSON object; nothing shown");
        m_stage = Stage::Failed;
        co_return;
    }
    if (!problems.empty()) Log::Write("house advert: the record's " + LogSafe(problems, 80) + " left empty (not of their kind)");
    // 3. Published?
    if (data->Unpublished()) {
        Log::Write("house advert: not published");
        isShown = true;
        m_stage = Stage::Ended;
        co_return;
    }
    // 4. The banner.
    if (data->banner.empty()) {
        Log::Write("house advert: the record names no banner");
        isShown = true;
        m_stage = Stage::Ended;
        co_return;
    }
    auto banner = Ask(AdAddress::Picture(serverAddress, data->banner), kMaxPictureBytes);
    while (!*banner) co_await NextFrame{};
    // 5.
    if (std::shared_ptr<Image> picture = PictureFrom(**banner, "banner")) adImage = std::move(picture);
    // Lets go of the banner's downloaded bytes before the icon is asked for, instead of keeping
    // them until the routine ends.
    banner.reset();
    // 6. The address, and the banner unless a match runs now.
    if (data->url.empty()) {
        isShown = true;
    } else {
        // Stored even when a match keeps the banner away: the icon's tap reads it, and ShowAd
        // without arguments can use it with adImage later.
        url = data->url;
        if (!MatchRunning()) ShowAd(adImage, url);
    }
    // 7. The icon.
    if (data->icon.empty()) {
        isShown = true;
        m_stage = Stage::Ended;
        co_return;
    }
    auto icon = Ask(AdAddress::Picture(serverAddress, data->icon), kMaxPictureBytes);
    while (!*icon) co_await NextFrame{};
    // 8.
    if (std::shared_ptr<Image> picture = PictureFrom(**icon, "icon")) ShowIcon(picture, data->yazi);
    // 9. The record and the downloads go with the routine.
    m_stage = Stage::Ended;
}

// The checks come before any change, so a refused call leaves the previous banner, its address and
// isShown as they were.
void AdvertisementManager::ShowAd(const std::shared_ptr<Image>& picture, const std::string& address) {
    // A picture of no size has no proportions to fit: as good as none.
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0) return;
    if (MatchRunning()) {
        Log::Write("house advert: a match runs; the banner is not shown");
        return;
    }
    isShown = true;
    auto made = std::make_shared<Sprite>();
    made->name = "house-advert-banner";
    made->image = picture;
    made->pivot = {0.5f, 0.5f};
    sprite = made;
    if (image) image->sprite = sprite;
    inView = true;
    // The one tap action, replaced: however often the banner is shown, a tap opens once.
    m_bannerAddress = address;
    m_bannerArmed = true;
    m_bannerShown = true;
    ShowIfSet(parent, true);
    SetUpdating(true);
    // The banner already counts as shown here; without an image or its rect only the fitting is
    // skipped.
    if (!image) return;
    const RectTransform* rt = image->Object().GetComponent<RectTransform>();
    if (!rt) return;
    const float a = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    const float w = rt->sizeDelta.x, h = rt->sizeDelta.y;
    // Fits the picture inside the rect's current size with its proportions kept. For 800x400, a is
    // 2: a 500x200 rect gives 400x200 by height, while in a 300x200 rect 400 is too wide, so width
    // rules and gives 300x150.
    if (a * h <= w) ResizeRect(a * h, h);
    else ResizeRect(w, w / a);
}

// m_bannerShown stays set, so Outcome still reports a banner that has been closed.
void AdvertisementManager::CloseAd() {
    inView = false;
    ShowIfSet(parent, false);
}

void AdvertisementManager::ResizeRect(float width, float height) {
    if (!image) return;
    if (RectTransform* rt = image->Object().GetComponent<RectTransform>()) rt->sizeDelta = {width, height};
}

void AdvertisementManager::ShowIcon(const std::shared_ptr<Image>& picture, const std::string& caption) {
    // The icon object is required, the caption object is not.
    if (!picture || picture->Width() <= 0 || picture->Height() <= 0 || !miniIcon) return;
    miniIcon->texture = picture;
    m_iconArmed = true;
    m_iconShown = true;
    if (iconText) {
        iconText->text = "Play " + Clipped(caption, kMaxCaptionBytes);
        iconText->Object().SetActive(true);
    }
    miniIcon->Object().SetActive(true);
    if (Transform* holder = miniIcon->GetTransform().Parent()) holder->Object().SetActive(true);
}

void AdvertisementManager::OnBannerClicked() {
    if (!m_bannerArmed) return;
    // The panel is closed before the browser opens, so the player comes back to the menu without
    // it.
    inView = false;
    ShowIfSet(parent, false);
    OpenPage(m_bannerAddress);
}

void AdvertisementManager::OnIconClicked() {
    // No address stored: the tap opens nothing.
    if (!m_iconArmed || url.empty()) return;
    OpenPage(url);
}

std::string AdvertisementManager::Outcome() const {
    switch (m_stage) {
        case Stage::Off: return "off";
        case Stage::Pending: return "pending";
        case Stage::Failed: return "failed";
        // An ended sequence is told apart below by what was really put on screen.
        case Stage::Ended: break;
    }
    if (m_bannerShown && m_iconShown) return "banner+icon";
    if (m_bannerShown) return "banner";
    if (m_iconShown) return "icon";
    return "none";
}

}  // namespace hs
