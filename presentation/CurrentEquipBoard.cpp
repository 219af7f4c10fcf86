/*
 * Builds a framed board once, hidden, and refills it whenever a weapon or shield is to be shown.
 * The constructor makes the nodes and two empty text lines. The two open methods write icon, name,
 * ratios and option levels, then switch the root node on last; closing only switches it off. Both
 * go through SetName, which also fits the underbar to the text.
 */
#include "presentation/CurrentEquipBoard.h"

#include <cstdio>

#include "battle/HeroStatusData.h"
#include "data/ShieldParamData.h"
#include "data/StatusOptionId.h"
#include "data/WeaponParamData.h"
#include "engine/Font.h"
#include "engine/Resources.h"
#include "presentation/HeroSpriteMaster.h"
#include "presentation/StatusOptionBoard.h"
#include "presentation/UiKit.h"
#include "save/Global.h"

namespace {

const bf::Color kNameColor = bf::Color::Rgb255(244, 244, 240);
const bf::Color kUnderbarColor = bf::Color::Rgb255(247, 216, 74);
const bf::Color kRatioColor = bf::Color::Rgb255(164, 164, 196);

// Board-local layout: icon well at the left, name, ratio line and option levels beside it.
constexpr float kIconX = -68.0f;
constexpr float kTextX = -46.0f;
constexpr float kNameY = 12.0f;
// The name's letters are 8 high around y 12, so they end at y 8; the underbar fills y 7 to 8,
// right below them.
constexpr float kUnderbarY = 7.0f;
constexpr float kRatioY = 0.0f;
constexpr float kOptionY = -11.0f;
// One character of the name font; the underbar is this wide per character.
constexpr float kCharAdvance = 5.0f;


}  // namespace

CurrentEquipBoard::CurrentEquipBoard(bf::Node* parent, const bf::Node* glyph)
    : ROOT(parent->CreateChild("CURRENT_EQUIP_BOARD")) {
  ROOT->position = {0, BOARD_CENTER_Y};
  bf::ImageComponent& frame = ROOT->AddImage(bf::Resources::GetPicture(UiKit::FRAME_PATH, UiKit::FRAME_MENU));
  UiKit::ApplySlice(frame, UiKit::FRAME_SLICE);
  frame.size = {BOARD_WIDTH, BOARD_HEIGHT};

  bf::Node* well = ROOT->CreateChild("IMG_ICON_WELL");
  well->position = {kIconX, 0};
  bf::ImageComponent& wellImg = well->AddImage(bf::Resources::GetPicture(UiKit::FRAME_PATH, UiKit::FRAME_INSET));
  UiKit::ApplySlice(wellImg, UiKit::FRAME_THIN_SLICE);
  wellImg.size = {28, 28};
  IMG_ICON = well->CreateChild("IMG_ICON");
  IMG_ICON->position = {0.5f, 0.5f};  // 21 x 21 on whole pixels
  IMG_ICON->AddImage();

  bf::Node* name = ROOT->CreateChild("BF_NAME");
  name->position = {kTextX, kNameY};
  // With no default text there are no glyphs until an open method calls InitString, which then
  // applies the colour and WIDE_KANA set here.
  BF_NAME = std::make_unique<BitmapFont>(name, glyph, BitmapFont::FONT_6X8);
  BF_NAME->SetColor(kNameColor);
  BF_NAME->WIDE_KANA = true;  // as the shop menu beside it
  // The underbar grows rightwards from the name's first glyph box: one character wide at scale 1.
  IMG_NAME_UNDERBAR = ROOT->CreateChild("IMG_NAME_UNDERBAR");
  IMG_NAME_UNDERBAR->position = {kTextX - 3.0f, kUnderbarY};
  bf::Node* bar = IMG_NAME_UNDERBAR->CreateChild("IMG_UNDERBAR_LINE");
  bar->position = {kCharAdvance * 0.5f, 0.5f};
  bf::ImageComponent& barImg = bar->AddImage();
  barImg.size = {kCharAdvance, 1};
  barImg.color = kUnderbarColor;

  bf::Node* ratio = ROOT->CreateChild("BF_RATIO");
  ratio->position = {kTextX, kRatioY};
  BF_RATIO = std::make_unique<BitmapFont>(ratio, glyph, BitmapFont::FONT_6X8);
  BF_RATIO->SetColor(kRatioColor);

  bf::Node* options = ROOT->CreateChild("STATUS_OPT_BOARD");
  // The option row is centred on its node and 110 wide; its left end lines up with the texts.
  options->position = {kTextX - 3.0f + 55.0f, kOptionY};
  STATUS_OPT_BOARD = std::make_unique<StatusOptionBoard>(options, glyph);
  ROOT->SetActive(false);
}

// Defined here, where StatusOptionBoard is a complete type: the header only declares it, and
// unique_ptr needs the full type to delete it.
CurrentEquipBoard::~CurrentEquipBoard() = default;

// heroSt.mWeaponParam must point to a weapon. All contents are overwritten, so the board can go
// from a shield to a weapon without being closed.
void CurrentEquipBoard::OpenCurrentWeaponBoard(const HeroStatusData& heroSt) {
  const WeaponParamData& weapon = *heroSt.mWeaponParam;
  IMG_ICON->image->picture = HeroSpriteMaster::GetHeroWeaponSprite(weapon.GetPicNo());
  SetName(weapon.GetName(Global::Instance().IsEnglish()));
  char buf[64];
  // The hero's current ratio stands before the slash, the weapon's own after it. The padding keeps
  // the columns still up to 999: 95 of 120 gives "c 95/120%". The letters c and g have glyphs in
  // the font; one without would show as "?".
  std::snprintf(buf, sizeof buf, "c%3d/%3d%% g%3d/%3d%%", static_cast<int>(heroSt.mAttackRatio),
                static_cast<int>(weapon.GetAttackRatio()), static_cast<int>(heroSt.mMagicRatio),
                static_cast<int>(weapon.GetMagicRatio()));
  BF_RATIO->InitString(buf, BitmapFont::LEFT);
  STATUS_OPT_BOARD->InitStatusOptionBoardOf(weapon);
  ROOT->SetActive(true);
}

void CurrentEquipBoard::OpenCurrentShieldBoard(const HeroStatusData& heroSt) {
  const ShieldParamData& shield = *heroSt.mShieldParam;
  IMG_ICON->image->picture = HeroSpriteMaster::GetHeroShieldSprite(shield.GetPicNo());
  SetName(shield.GetName(Global::Instance().IsEnglish()));
  char buf[64];
  std::snprintf(buf, sizeof buf, "e%3d/%3d%%", static_cast<int>(heroSt.mGuardRatio),
                static_cast<int>(shield.GetGuardRatio()));
  BF_RATIO->InitString(buf, BitmapFont::LEFT);
  STATUS_OPT_BOARD->InitStatusOptionBoardOf(shield);
  ROOT->SetActive(true);
}

void CurrentEquipBoard::CloseCurrentEquipBoard() { ROOT->SetActive(false); }

void CurrentEquipBoard::SetName(const std::string& name) {
  // Counted in characters, not bytes: Japanese names are half-width kana.
  std::u32string chars = bf::DecodeUtf8(name);
  // A voicing mark counts as a character of its own here, although it is later folded into its
  // kana. Without the size check, resize would pad a short name with zero characters, which the
  // font draws as "?".
  if (chars.size() > static_cast<size_t>(NAME_MAX_LENGTH)) chars.resize(NAME_MAX_LENGTH);
  BF_NAME->InitString(bf::EncodeUtf8(chars), BitmapFont::LEFT);
  // Read after InitString, which lays out the name. Ten letters are 50 wide, so the scale is 10;
  // one wide kana advances 9, giving 1.8; an empty name gives 0 and no line.
  IMG_NAME_UNDERBAR->scale.x = BF_NAME->Width() / kCharAdvance;
}
