/*
 * Shows the goods of one shelf and sells them to the hero. The window is built once with empty
 * labels; InitShopMenu then fills it from the shelf and records the selection as a weapon, a
 * shield or an item id. The buy button, the help button and CurrentPrice all work from that
 * selection, testing weapon, then shield, then item. A purchase takes the coins first, applies the
 * goods to the hero's status, refreshes the status board and the hero, and finally empties the
 * shelf and closes the menu. A refused purchase leaves the shelf and the window as they are.
 */
#include "menus/TopShopMenu.h"

#include <cstdio>

#include "battle/GameCalcUtil.h"
#include "battle/HeroStatusData.h"
#include "battle/field/ObjHero.h"
#include "battle/field/ObjShelf.h"
#include "data/GameConst.h"
#include "data/JobId.h"
#include "data/ShieldParamData.h"
#include "data/ShieldParamMaster.h"
#include "data/SoundId.h"
#include "data/StatusOptionId.h"
#include "data/WeaponParamData.h"
#include "data/WeaponParamMaster.h"
#include "engine/Font.h"
#include "engine/Resources.h"
#include "menus/TopMenuManager.h"
#include "menus/TopStatusPointMenu.h"
#include "presentation/HeroSpriteMaster.h"
#include "presentation/StatusBoard.h"
#include "presentation/StatusOptionBoard.h"
#include "save/Global.h"
#include "services/AudioManager.h"

const bf::Color TopShopMenu::RED_PRICE{1.0f, 0.0f, 0.0f, 1.0f};

namespace {

const bf::Color kNameColor = bf::Color::Rgb255(244, 244, 240);
const bf::Color kUnderbarColor = bf::Color::Rgb255(247, 216, 74);
const bf::Color kRatioColor = bf::Color::Rgb255(164, 164, 196);
const bf::Color kCoinColor = bf::Color::Rgb255(247, 216, 74);

// Window-local layout, in step with the current-equipment board above it: the goods' picture
// in a well at the left, name, ratio line and option levels beside it; the price, the help
// and the buy button along the bottom.
constexpr float kIconX = -68.0f;
constexpr float kIconY = 7.0f;
constexpr float kTextX = -46.0f;
constexpr float kNameY = 18.0f;
constexpr float kUnderbarY = 13.0f;
constexpr float kRatioY = 6.0f;
constexpr float kOptionY = -5.0f;
constexpr float kBottomY = -17.0f;
constexpr float kPriceX = -76.0f;
// Help spans x 30..46 and buy x 48..84, so two dots stay free between them and the price has the
// row from -76 up to 30.
constexpr bf::Vec2 kHelpPos{38, -17};
constexpr bf::Vec2 kHelpSize{16, 16};
constexpr bf::Vec2 kBuyPos{66, -17};
constexpr bf::Vec2 kBuySize{36, 16};
// One character of the name font; the underbar is this wide per character.
constexpr float kCharAdvance = 5.0f;

void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }


// Without a player save the purse counts as empty, so a price above 0 is drawn in red; BtnBuy
// refuses that case as well.
int32_t CarriedCoins() {
  const PlayerSaveData* player = Global::Instance().GetPlayerSD();
  return player ? player->mCoinNum : 0;
}

}  // namespace

TopShopMenu::TopShopMenu() = default;
// Defined here because destroying the unique_ptr in STATUS_OPT_BOARD needs StatusOptionBoard as a
// complete type, which this file includes.
TopShopMenu::~TopShopMenu() = default;

// Must run before InitShopMenu: the fill methods skip labels that are still null, so goods set
// earlier would not be drawn.
void TopShopMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  const bool eng = Global::Instance().IsEnglish();
  // The goods' name stands where a title would: no title row.
  BuildWindow(parent, glyph, WINDOW_CENTRE, WINDOW_SIZE, "", -1);
  // With no title the rule would underline nothing and cross the goods' own rows.
  if (bf::Node* rule = ROOT->Find("IMG_TITLE_UNDERBAR")) rule->SetActive(false);

  bf::Node* well = MenuParts::Frame(ROOT, "IMG_ICON_WELL", UiKit::FRAME_INSET, {kIconX, kIconY}, {28, 28}, false);
  IMG_ICON = well->CreateChild("IMG_ICON");
  // An odd-sized picture centred on a whole dot would have its edges at -10.5 and 10.5; the
  // half-dot shift puts them at -10 and 11.
  IMG_ICON->position = {0.5f, 0.5f};  // 21 x 21 on whole pixels
  // The fill methods test IMG_ICON but not its image, so the image has to be added together with
  // the node.
  IMG_ICON->AddImage();

  BF_NAME = mParts.Label(ROOT, "BF_NAME", {kTextX, kNameY}, "", BitmapFont::FONT_6X8, BitmapFont::LEFT, kNameColor);
  // The underbar grows rightwards from the name's first glyph box: one character wide at scale 1.
  IMG_NAME_UNDERBAR = ROOT->CreateChild("IMG_NAME_UNDERBAR");
  IMG_NAME_UNDERBAR->position = {kTextX - 3.0f, kUnderbarY};
  bf::Node* bar = IMG_NAME_UNDERBAR->CreateChild("IMG_UNDERBAR_LINE");
  // The line's centre lies half its width from the parent, which puts its left edge at the
  // parent's origin. Scaling the parent therefore stretches it to the right and leaves the left
  // end in place.
  bar->position = {kCharAdvance * 0.5f, 0.5f};
  bf::ImageComponent& barImg = bar->AddImage();
  barImg.size = {kCharAdvance, 1};
  barImg.color = kUnderbarColor;

  BF_RATIO = mParts.Label(ROOT, "BF_RATIO", {kTextX, kRatioY}, "", BitmapFont::FONT_6X8, BitmapFont::LEFT, kRatioColor);
  // The node lands at x 6 (-46 - 3 + 55), so the row runs from -49 to 61 and shares its left edge
  // with the underbar.
  bf::Node* options = ROOT->CreateChild("STATUS_OPT_BOARD");
  // The option row is centred on its node and 110 wide; its left end lines up with the texts.
  options->position = {kTextX - 3.0f + 55.0f, kOptionY};
  STATUS_OPT_BOARD = std::make_unique<StatusOptionBoard>(options, mParts.Glyph());

  // The price: the coin mark and the digits behind, the digits again in front in white, or
  // in red while the carried coins fall short.
  BF_PRICE_BACK = mParts.Label(ROOT, "BF_PRICE_BACK", {kPriceX, kBottomY}, "", BitmapFont::FONT_6X8,
                               BitmapFont::LEFT, kCoinColor);
  BF_PRICE_FRONT = mParts.Label(ROOT, "BF_PRICE_FRONT", {kPriceX, kBottomY}, "", BitmapFont::FONT_6X8,
                                BitmapFont::LEFT, bf::Color::White());

  // Both button callbacks capture this, so the menu has to outlive its buttons.
  BTN_HELP = mParts.IconButton(ROOT, "BTN_HELP", kHelpPos, kHelpSize, UiKit::ICON_HELP, "", MenuParts::Look::ROUND,
                               [this] { BtnHelp(); });
  BTN_BUY = mParts.TextButton(ROOT, "BTN_BUY", kBuyPos, kBuySize, eng ? "BUY" : "ｶｳ", MenuParts::Look::GOLD,
                              [this] { BtnBuy(); }, &BF_BUY_LABEL);
}

// ---- What the menu shows ---------------------------------------------------------------------

void TopShopMenu::InitShopMenu(ObjShelf* targetShelf) {
  // Kept for BtnBuy, which empties this shelf after a sale, so the shelf must stay alive while the
  // menu can sell from it.
  mTargetShelf = targetShelf;
  if (!targetShelf) return;
  switch (targetShelf->GetGoodsType()) {
    case ObjShelf::WEAPON: InitWeaponShopMenu(targetShelf->GetGoodsWeaponId()); break;
    case ObjShelf::SHIELD: InitShieldShopMenu(targetShelf->GetGoodsShieldId()); break;
    case ObjShelf::ITEM: InitItemShopMenu(targetShelf->GetGoodsItemId()); break;
    default: break;
  }
}

void TopShopMenu::InitWeaponShopMenu(int32_t id) {
  const WeaponParamData& weapon = WeaponParamMaster::GetParam(id);
  if (IMG_ICON) IMG_ICON->image->picture = HeroSpriteMaster::GetHeroWeaponSprite(weapon.GetPicNo());
  SetName(weapon.GetName(Global::Instance().IsEnglish()));
  char buf[48];
  // Three-digit padding keeps the second value in its column: 95 and 120 give "c 95% g120%". The
  // casts match %d, which takes an int.
  std::snprintf(buf, sizeof buf, "c%3d%% g%3d%%", static_cast<int>(weapon.GetAttackRatio()),
                static_cast<int>(weapon.GetMagicRatio()));
  if (BF_RATIO) BF_RATIO->InitString(buf, BitmapFont::LEFT);
  if (STATUS_OPT_BOARD) {
    // An item shown earlier may have hidden the row, so it is switched on again before it is
    // filled.
    STATUS_OPT_BOARD->ROOT->SetActive(true);
    STATUS_OPT_BOARD->InitStatusOptionBoardOf(weapon);
  }
  UpdatePriceLabel(CalcEquipPrice(weapon.mPrice));
  // Exactly one kind stays selected. A weapon pointer left over from earlier goods would win over
  // a shield or an item, as it is tested first. The address is kept, not a copy, so the record
  // must stay in place.
  mWeaponParam = &weapon;
  mShieldParam = nullptr;
  mItemId = ItemId::ZERO;
}

void TopShopMenu::InitShieldShopMenu(int32_t id) {
  const ShieldParamData& shield = ShieldParamMaster::GetParam(id);
  if (IMG_ICON) IMG_ICON->image->picture = HeroSpriteMaster::GetHeroShieldSprite(shield.GetPicNo());
  SetName(shield.GetName(Global::Instance().IsEnglish()));
  char buf[48];
  std::snprintf(buf, sizeof buf, "e%3d%%", static_cast<int>(shield.GetGuardRatio()));
  if (BF_RATIO) BF_RATIO->InitString(buf, BitmapFont::LEFT);
  if (STATUS_OPT_BOARD) {
    STATUS_OPT_BOARD->ROOT->SetActive(true);
    STATUS_OPT_BOARD->InitStatusOptionBoardOf(shield);
  }
  UpdatePriceLabel(CalcEquipPrice(shield.mPrice));
  mWeaponParam = nullptr;
  mShieldParam = &shield;
  mItemId = ItemId::ZERO;
}

// Both the info text and the price are worked out from the hero's status at the moment the menu is
// filled.
void TopShopMenu::InitItemShopMenu(ItemId::ID id) {
  const HeroStatusData& st = MenuHeroStatus();
  if (IMG_ICON) IMG_ICON->image->picture = HeroSpriteMaster::GetHeroItemSprite(id);
  SetName(ItemId::GetName(id, Global::Instance().IsEnglish()));
  if (BF_RATIO) BF_RATIO->InitString(ItemId::GetInfo(id, st), BitmapFont::LEFT);
  if (STATUS_OPT_BOARD) STATUS_OPT_BOARD->ROOT->SetActive(false);
  UpdatePriceLabel(ItemId::CalcPrice(id, st));
  mWeaponParam = nullptr;
  mShieldParam = nullptr;
  mItemId = id;
}

void TopShopMenu::SetName(const std::string& name) {
  // Counted in characters, not bytes: Japanese names are half-width kana.
  std::u32string chars = bf::DecodeUtf8(name);
  // Cutting the decoded characters keeps each one whole; a half-width kana takes three bytes in
  // UTF-8 and a cut by bytes could split it.
  if (chars.size() > static_cast<size_t>(NAME_MAX_LENGTH)) chars.resize(NAME_MAX_LENGTH);
  if (BF_NAME) BF_NAME->InitString(bf::EncodeUtf8(chars), BitmapFont::LEFT);
  // Width is read after InitString so that it belongs to the new name. A name drawn 40 wide gives
  // scale 8, which stretches the 5-dot line to 40.
  if (IMG_NAME_UNDERBAR && BF_NAME) IMG_NAME_UNDERBAR->scale.x = BF_NAME->Width() / kCharAdvance;
}

void TopShopMenu::UpdatePriceLabel(int32_t price) {
  if (!BF_PRICE_FRONT || !BF_PRICE_BACK) return;
  // Coins equal to the price are enough and stay white. The colour is judged when this is called,
  // not on every frame.
  BF_PRICE_FRONT->SetColor(CarriedCoins() < price ? RED_PRICE : bf::Color::White());
  // The leading blank takes the place of the coin mark in the back label, so the white or red
  // digits fall on the digits behind.
  BF_PRICE_FRONT->InitString(" " + std::to_string(price), BitmapFont::LEFT);
  BF_PRICE_BACK->InitString("a" + std::to_string(price), BitmapFont::LEFT);
}

int32_t TopShopMenu::CalcEquipPrice(int32_t basePrice) const {
  // Each PIRATE level takes a tenth off the base price: level 3 on 250 gives 0.7 * 250 = 175. The
  // factor reaches 0 at level 10 and would turn negative beyond it.
  const float s = static_cast<float>(MenuHeroStatus().GetSkillLevel(JobId::PIRATE));
  return GameCalcUtil::Round2Int((s * -0.1f + 1.0f) * static_cast<float>(basePrice));
}

int32_t TopShopMenu::CurrentPrice() const {
  if (mWeaponParam) return CalcEquipPrice(mWeaponParam->mPrice);
  if (mShieldParam) return CalcEquipPrice(mShieldParam->mPrice);
  if (mItemId != ItemId::ZERO) return ItemId::CalcPrice(mItemId, MenuHeroStatus());
  // With nothing selected a huge price is returned, since 0 would read as free.
  return GameConst::MAX_INT_VALUE;
}

// ---- Buying ----------------------------------------------------------------------------------

void TopShopMenu::BtnBuy() {
  Global& g = Global::Instance();
  PlayerSaveData* player = g.GetPlayerSD();
  HeroStatusData& st = MenuHeroStatus();
  bool success = false;
  if (player && mWeaponParam) {
    // The price is worked out again at the press from the hero's present status, and nothing below
    // happens unless UseCoin accepts it.
    if (player->UseCoin(CalcEquipPrice(mWeaponParam->mPrice))) {
      st.ChangeWeapon(*mWeaponParam);
      if (STATUS_BOARD) {
        // The status has already changed here; the board and the hero's sprite are refreshed
        // afterwards so that they show the new weapon.
        STATUS_BOARD->UpdateAttackRatioAndValue(st);
        STATUS_BOARD->UpdateMagicRatioAndValue(st);
        STATUS_BOARD->UpdateStatusOptionLevels(st);
      }
      if (OBJ_HERO) OBJ_HERO->RefreshWeaponSprite();
      g.GetSystemSD().AddWeaponBuyNum(mWeaponParam->mWeaponId);
      success = true;
    }
  } else if (player && mShieldParam) {
    if (player->UseCoin(CalcEquipPrice(mShieldParam->mPrice))) {
      st.ChangeShield(*mShieldParam);
      if (STATUS_BOARD) {
        STATUS_BOARD->UpdateGuardRatioAndValue(st);
        STATUS_BOARD->UpdateStatusOptionLevels(st);
      }
      if (OBJ_HERO) OBJ_HERO->RefreshShieldSprite();
      g.GetSystemSD().AddShieldBuyNum(mShieldParam->mShieldId);
      success = true;
    }
  } else if (player && mItemId != ItemId::ZERO) {
    // Held in a local so that a refund returns exactly what was taken, whatever UseItem does to
    // the status the price depends on.
    const int32_t price = ItemId::CalcPrice(mItemId, st);
    if (player->UseCoin(price)) {
      success = UseItem(mItemId, st);
      // An item that does nothing now is not sold: the coins go straight back.
      if (!success) player->AddCoinNum(price);
    }
  }
  // No player save, no goods selected, too few coins and an item without effect all end here, with
  // the goods still on the shelf and the menu open.
  if (!success) {
    Play(SoundId::SE_NG);
    return;
  }
  Play(SoundId::SE_USE_COIN);
  if (STATUS_BOARD) STATUS_BOARD->UpdateCoin();
  if (mTargetShelf) mTargetShelf->InitShelfEmpty();
  if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->CloseMenu();
}

// Returns whether the item took effect; false makes BtnBuy give the coins back. A case must
// therefore not return false after changing the hero, or the effect would be free.
bool TopShopMenu::UseItem(ItemId::ID id, HeroStatusData& heroSt) {
  switch (id) {
    case ItemId::POTION_HP:
      if (!heroSt.AddMaxHp(GameConst::POTION_HP_INCREMENT_VALUE)) return false;
      if (STATUS_BOARD) STATUS_BOARD->UpdateHp(heroSt, false);
      // Maximum HP is not one of the status points, so the reaction gets ZERO as the status along
      // with the amount.
      if (OBJ_HERO) OBJ_HERO->DoStatusUpReaction(StatusTypeId::ZERO, GameConst::POTION_HP_INCREMENT_VALUE);
      return true;
    case ItemId::POTION_STR: return UsePotion(StatusTypeId::STR, heroSt);
    case ItemId::POTION_VIT: return UsePotion(StatusTypeId::VIT, heroSt);
    case ItemId::POTION_INT: return UsePotion(StatusTypeId::INT, heroSt);
    case ItemId::POTION_SPD: return UsePotion(StatusTypeId::SPD, heroSt);
    case ItemId::POTION_LUK: return UsePotion(StatusTypeId::LUK, heroSt);
    // The status is drawn at each press. If the drawn one is already full the potion is refused
    // and refunded, and another press draws again.
    case ItemId::POTION_RANDOM: return UsePotion(StatusTypeId::GetRandomId(), heroSt);
    case ItemId::HERB: {
      const int32_t value = GameCalcUtil::CalcHerbRecoveryValue(heroSt.mHpMax);
      // When this status belongs to the hero on the field the healing goes through the hero
      // object, otherwise straight to the data; it is applied once either way.
      if (OBJ_HERO && OBJ_HERO->GetStatus() == &heroSt) return OBJ_HERO->RecoveryHp(value);
      return heroSt.AddHp(value);
    }
    case ItemId::WEAPON_PARTS:
      // The cap is tested before adding, so a ratio just below it can still be raised, while one
      // at the cap refuses the sale. The other two ratio items follow the same rule.
      if (heroSt.mAttackRatio >= GameConst::MAX_EQUIP_RATIO) return false;
      heroSt.AddAttackRatio(GameCalcUtil::CalcWeaponPartsValue(heroSt));
      if (STATUS_BOARD) STATUS_BOARD->UpdateAttackRatioAndValue(heroSt);
      return true;
    case ItemId::SHIELD_PARTS:
      if (heroSt.mGuardRatio >= GameConst::MAX_EQUIP_RATIO) return false;
      heroSt.AddGuardRatio(GameCalcUtil::CalcShieldPartsValue(heroSt));
      if (STATUS_BOARD) STATUS_BOARD->UpdateGuardRatioAndValue(heroSt);
      return true;
    case ItemId::MAGIC_STONE:
      if (heroSt.mMagicRatio >= GameConst::MAX_EQUIP_RATIO) return false;
      heroSt.AddMagicRatio(GameCalcUtil::CalcMagicStoneValue(heroSt));
      if (STATUS_BOARD) STATUS_BOARD->UpdateMagicRatioAndValue(heroSt);
      return true;
    default:
      return false;
  }
}

bool TopShopMenu::UsePotion(StatusTypeId::ID status, HeroStatusData& heroSt) {
  // A full status is refused before any sound, reaction or board update.
  if (heroSt.GetStatusPoint(status) >= GameConst::MAX_STATUS_POINT) return false;
  const bool ok = heroSt.AddStatusPoint(status, 1);
  if (ok) {
    Play(SoundId::SE_OK);
    if (OBJ_HERO) OBJ_HERO->DoStatusUpReaction(status, 1);
  }
  if (STATUS_BOARD) {
    STATUS_BOARD->UpdateStatusPoint(status, heroSt, true);
    // HP is redrawn along with the points whichever status the potion raised.
    STATUS_BOARD->UpdateHp(heroSt, false);
  }
  return ok;
}

void TopShopMenu::BtnHelp() {
  Play(SoundId::SE_MENU_OPEN);
  HelpWindow* help = TOP_MENU_MANAGER ? TOP_MENU_MANAGER->HELP_WINDOW : nullptr;
  if (!help) return;
  HeroStatusData& st = MenuHeroStatus();
  // Same order as in BtnBuy, so the page opened describes the goods that would be sold; with
  // nothing selected no page opens.
  if (mWeaponParam) help->OpenShopWeaponHelp(*mWeaponParam, st);
  else if (mShieldParam) help->OpenShopShieldHelp(*mShieldParam, st);
  else if (mItemId != ItemId::ZERO) help->OpenShopItemHelp(mItemId, st);
}
