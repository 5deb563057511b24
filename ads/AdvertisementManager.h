#pragma once
// The house advert: one advertisement for another game of ours, described by
// a small record on the advert server. As the scene starts the component
// fetches the record, then the banner and the icon pictures, one after the
// other; it shows the banner in a pop-up over the menu (never over a running
// match) and the icon with its caption at the menu's edge, and a tap on
// either opens the advertised address in the browser. With no server set
// nothing goes on the network and nothing shows. The scene builds the panel
// and the icon (scene/HouseAdvert.cpp); its bindings call CloseAd and the
// two taps.

#include <memory>
#include <string>

#include "ads/AdData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Graphic.h"
#include "platform/core/WebRequests.h"

namespace hs {

class AdvertisementManager : public Behaviour {
public:
    static AdvertisementManager* instance;
    static void ResetStatics();  // as at launch: run by ProcessState when a session starts

    SceneObject* parent = nullptr;   // the banner pop-up panel
    UIImage* image = nullptr;        // the banner; carries a button
    UIRawImage* miniIcon = nullptr;  // the icon; carries a button; its parent object shows with it
    UIText* iconText = nullptr;      // the icon's caption
    SpritePtr sprite;                // the banner sprite made from the downloaded picture
    std::shared_ptr<Image> adImage;  // the downloaded banner, none until downloaded
    std::string url;                 // the advertised address, empty until a record with one is read
    bool inView = false;             // the banner panel is open
    bool isShown = false;            // the banner was shown, or the sequence found nothing to show

    // The advertServer setting: the server's base address; empty, no advert.
    std::string serverAddress;
    float downloadTimeout = 10.0f;   // seconds for each download, the connection included
    static constexpr size_t kMaxRecordBytes = 64 * 1024;
    static constexpr size_t kMaxPictureBytes = 2 * 1024 * 1024;
    static constexpr size_t kLoggedBytes = 512;  // of the record's text in the log
    static constexpr size_t kMaxCaptionBytes = 64;  // of the caption after "Play "

    ~AdvertisementManager() override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // Shows the banner made from `picture`, linked to `address`; a picture
    // of no size, or a match running, shows nothing.
    void ShowAd(const std::shared_ptr<Image>& picture, const std::string& address);
    void ShowAd() { ShowAd(adImage, url); }
    void CloseAd();
    void ResizeRect(float width, float height);
    // The icon with `picture` and the caption "Play " + `caption`; a tap opens `url`.
    void ShowIcon(const std::shared_ptr<Image>& picture, const std::string& caption);

    // The two taps, bound by the scene: the banner opens the address of the
    // last ShowAd (one open a tap, however often it was shown), the icon the
    // stored `url`.
    void OnBannerClicked();
    void OnIconClicked();

    // What the sequence came to, for the headless line: "off" (no server),
    // "pending", "failed" (no record), "none", "banner", "icon" or "banner+icon".
    std::string Outcome() const;

    Routine DownloadSequence();

private:
    enum class Stage { Off, Pending, Failed, Ended };
    // Asks for `address`; the answer lands in the returned slot, which the
    // sequence polls between frames. The slot, not this component, is what the
    // web layer holds; the ticket kept here cancels the download with us.
    std::shared_ptr<std::optional<WebResult>> Ask(const std::string& address, size_t maxBytes);
    std::shared_ptr<Image> PictureFrom(const WebResult& answer, const char* what);

    WebTicket m_ticket;
    std::string m_bannerAddress;  // what the banner's tap opens
    bool m_bannerArmed = false;
    bool m_iconArmed = false;
    bool m_bannerShown = false;
    bool m_iconShown = false;
    Stage m_stage = Stage::Pending;
};

}  // namespace hs
