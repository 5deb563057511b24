#pragma once
// The colours the scene paints its world and screens with, named by what they
// are for. Every builder in scene/ takes its colours from here, so a screen
// added later reads like its neighbours and a retint happens in one place.

#include "platform/core/Vector.h"

namespace hs {

// The fill and rim a button or a card is painted with.
struct Look {
    Color fill;
    Color rim;
};

}  // namespace hs

namespace hs::Palette {

// The world.
inline constexpr Color CameraBackground = Color::Hex(0x0B1410);
inline constexpr Color CreamEggShell = Color::Hex(0xF7EBCB);
inline constexpr Color CreamEggSpeckle = Color::Hex(0xC98F4A);
inline constexpr Color BlueEggShell = Color::Hex(0x8FD3F2);
inline constexpr Color BlueEggSpeckle = Color::Hex(0x3F7FB5);
inline constexpr Color NameLabel = Color::Hex(0xF4F7F2);
inline constexpr Color GhostRim = Color::Hex(0xD9FFE6);  // a ghost snake's outline over the dark green ground

// Texts on the screens.
inline constexpr Color Label = Color::White();
inline constexpr Color Caption = Color::Hex(0xDDE8DF);       // the quieter words beside a value
inline constexpr Color Title = Color::Hex(0xF6F2E4);         // the game's name and pop-up titles
inline constexpr Color Highlight = Color::Hex(0xF6C343);     // best lengths, the next skin's level
inline constexpr Color CoinText = Color::Hex(0xFFE9A8);
inline constexpr Color ExperienceText = Color::Hex(0x9FE3FF);
inline constexpr Color LabelFaded{1, 1, 1, 0.7f};             // the bar's slash, the loading line
inline constexpr Color NoticeText{1, 1, 1, 0.75f};
inline constexpr Color Placeholder{1, 1, 1, 0.45f};
inline constexpr Color LabelOutline{0.0f, 0.0f, 0.0f, 0.7f};  // names over the field, the flying label
inline constexpr Color TitleOutline{0.0f, 0.0f, 0.0f, 0.6f};

// Panels and their rims.
inline constexpr Color PanelDim{0.05f, 0.1f, 0.08f, 0.6f};    // the coin box, the round icon buttons
inline constexpr Color HudPanel{0.05f, 0.1f, 0.08f, 0.55f};   // the score box and the top five
inline constexpr Color HudPanelRim{1, 1, 1, 0.15f};
inline constexpr Color BoosterBack{0.05f, 0.1f, 0.08f, 0.65f};
inline constexpr Color RimLight{1, 1, 1, 0.35f};              // round buttons and the name field
inline constexpr Color CoinBoxRim{1, 1, 1, 0.18f};
inline constexpr Color CountBadge{0.05f, 0.05f, 0.1f, 0.85f};
inline constexpr Color CountBadgeRim{1, 1, 1, 0.4f};
inline constexpr Color NameFieldBox{0.04f, 0.08f, 0.07f, 0.75f};
inline constexpr Color XpBarBack{0.03f, 0.07f, 0.06f, 0.8f};
inline constexpr Color XpBarFill = Color::Hex(0x56C7F0);
inline constexpr Color LevelBadge = Color::Hex(0x2E6FB0);
inline constexpr Color LevelBadgeRim = Color::Hex(0xBFE6FF);
inline constexpr Color TouchZone = Color::Clear();             // catches touches, shows nothing
inline constexpr Color CardRow{0, 0, 0, 0.25f};               // a row inside a pop-up card
inline constexpr Color StatisticsRowRim{1, 1, 1, 0.08f};
inline constexpr Color NextSkinRim{1, 1, 1, 0.1f};
inline constexpr Color NoticePill{0.03f, 0.05f, 0.04f, 0.88f};  // a short notice over everything
inline constexpr Color NoticePillRim{1, 1, 1, 0.2f};
// The dim laid over the screen under a pop-up, as opaque as the pop-up asks.
constexpr Color ScreenDim(float alpha) { return {0.0f, 0.0f, 0.0f, alpha}; }

// Pop-up cards.
inline constexpr Color CardGreen = Color::Hex(0x1F3B30);       // the revival and the statistics
inline constexpr Color CardGreenRim = Color::Hex(0x7FD19A);
inline constexpr Color CardBlue = Color::Hex(0x24345A);        // the level reached
inline constexpr Color CardBlueRim = Color::Hex(0xBFE6FF);
inline constexpr Color CardGold = Color::Hex(0x3A2E12);        // the earned coins
inline constexpr Color CardGoldRim = Color::Hex(0xF6C343);
inline constexpr Color OfferPanel = Color::Hex(0x2B5342);      // the double-experience offer
inline constexpr Color OfferPanelRim = Color::Hex(0xF6C343);
inline constexpr Look GreenCard{CardGreen, CardGreenRim};
inline constexpr Look BlueCard{CardBlue, CardBlueRim};
inline constexpr Look GoldCard{CardGold, CardGoldRim};

// Buttons, each with the darker rim it is drawn with.
inline constexpr Color ButtonGreen = Color::Hex(0x35B96B);     // go on: start, take, close
inline constexpr Color ButtonGreenRim = Color::Hex(0x1D6B3E);
inline constexpr Color ButtonOrange = Color::Hex(0xF0A431);    // watch a video for a reward
inline constexpr Color ButtonOrangeRim = Color::Hex(0x9C5F0E);
inline constexpr Color ButtonBlue = Color::Hex(0x3F7FB5);
inline constexpr Color ButtonBlueRim = Color::Hex(0x1E4A70);
inline constexpr Color ButtonPurple = Color::Hex(0x7A5BC9);
inline constexpr Color ButtonPurpleRim = Color::Hex(0x44307A);
inline constexpr Color ButtonGrey{0.3f, 0.36f, 0.34f, 1.0f};   // say no
inline constexpr Color ButtonGreyRim{0.15f, 0.2f, 0.18f, 1.0f};
inline constexpr Look GreenButton{ButtonGreen, ButtonGreenRim};
inline constexpr Look OrangeButton{ButtonOrange, ButtonOrangeRim};
inline constexpr Look BlueButton{ButtonBlue, ButtonBlueRim};
inline constexpr Look PurpleButton{ButtonPurple, ButtonPurpleRim};
inline constexpr Look GreyButton{ButtonGrey, ButtonGreyRim};
inline constexpr Color ButtonGold = Color::Hex(0xE8B923);      // the skin worn: take it off
inline constexpr Color ButtonGoldRim = Color::Hex(0x8C6A0C);
inline constexpr Color ButtonRed = Color::Hex(0xD9534F);       // the three video-earned skins
inline constexpr Color ButtonRedRim = Color::Hex(0x7A2422);
inline constexpr Color ButtonSky = Color::Hex(0x38A9D9);
inline constexpr Color ButtonSkyRim = Color::Hex(0x175E7D);
inline constexpr Look GoldButton{ButtonGold, ButtonGoldRim};
inline constexpr Look RedButton{ButtonRed, ButtonRedRim};
inline constexpr Look SkyButton{ButtonSky, ButtonSkyRim};

// The skin shop: its rows and tiles, the worn skin's tile in gold.
inline constexpr Color ShelfBack{0.0f, 0.0f, 0.0f, 0.28f};
inline constexpr Color ShelfRim{1, 1, 1, 0.12f};
inline constexpr Color TileCard = Color::Hex(0x2A4A3C);
inline constexpr Color TileCardRim = Color::Hex(0x5E8F78);
inline constexpr Color TileCardWorn = Color::Hex(0x3E4A22);
inline constexpr Color TileCardWornRim = Color::Hex(0xF6C343);

// Boosters of the HUD.
inline constexpr Color GhostBooster = Color::Hex(0xB9A7FF);
inline constexpr Color GrowBooster = Color::Hex(0x7DE07D);
inline constexpr Color BoosterCount = Color::Hex(0xE0484F);
inline constexpr Color BoosterCountRim = Color::White();

// The level-reached pop-up.
inline constexpr Color Star = Color::Hex(0xF6C343);
inline constexpr Color ProgressPip = Color::White();         // tinted lit or unlit by the screens

// The store kit's overlays: the advert's own night blue, its tag and picture.
inline constexpr Color KitBackdrop = Color::Hex(0x0E1526);     // behind a video, opaque
inline constexpr Color KitPage = Color::Hex(0x132033);         // behind the privacy page, opaque
inline constexpr Color KitTag{1.0f, 1.0f, 1.0f, 0.18f};        // the little "advert" tag
inline constexpr Color KitTagRim{1.0f, 1.0f, 1.0f, 0.45f};
inline constexpr Color AdvertCard = Color::Hex(0x1D5C4A);      // our advert's picture
inline constexpr Color AdvertCardRim = Color::Hex(0xF6C343);
inline constexpr Color CountdownDisc = Color::Hex(0x1B2A44);
inline constexpr Color CountdownRim = Color::Hex(0x9FE3FF);
inline constexpr Color PageText = Color::Hex(0xDDE8DF);
inline constexpr Color PageBox{0.0f, 0.0f, 0.0f, 0.3f};
inline constexpr Look KitCard{Color::Hex(0x1E2B45), Color::Hex(0x9FB7E6)};
inline constexpr Look CountdownLook{CountdownDisc, CountdownRim};

// The logo: one emblem for Chinese, one for every other language.
inline constexpr Color EmblemChinese = Color::Hex(0x3DBB6A);
inline constexpr Color EmblemOther = Color::Hex(0x3DA0BB);
inline constexpr Color EmblemHorn = Color::Hex(0xF4E9C8);

}  // namespace hs::Palette
