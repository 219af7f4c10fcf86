/*
 * Builds the camp as a tree of nodes under one root and animates it. Build must come first, since
 * it creates the nodes and text and leaves the root hidden. InitCampSite then sets the trophies,
 * the coin text and the taxi's starting place from the saved progress and the coin count passed
 * in. SetUseTaxi only records whether the taxi is wanted; UpdateCampSite reads that flag on each
 * call and moves the cab, and it does nothing while the root is hidden.
 */
#include "battle/field/CampSite.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/Resources.h"
#include "presentation/TwoFrameAnimation.h"
#include "save/Global.h"

namespace {
// The props are 48 x 48 cells standing on their bottom row: centred 24 above the ground.
constexpr float kPropY = 24.0f;
constexpr float kTentX = -68.0f;
constexpr float kTreasuryX = -40.0f;
constexpr float kFireX = -14.0f;
constexpr float kMouthX = 72.0f;
// The coin count over the treasury, the taxi sign over the cab's roof.
constexpr float kCoinY = 44.0f;
constexpr float kTaxiSignY = 39.0f;
// The trophies stand on the back wall in two rows between its pillars: five, then four.
constexpr float kTrophyPitch = 24.0f;
constexpr float kTrophyRow1Y = 98.0f;
constexpr float kTrophyRow2Y = 72.0f;
constexpr float kFireInterval = 0.2f;

const bf::Color kCoinColor = bf::Color::Rgb255(247, 216, 74);

bf::Node* Prop(bf::Node* parent, const char* name, const char* path, int32_t cell, bf::Vec2 pos) {
  bf::Node* n = parent->CreateChild(name);
  n->position = pos;
  n->AddImage(bf::Resources::GetPicture(path, cell));
  return n;
}
}  // namespace

CampSite::CampSite() = default;
// Defined here rather than in the header because destroying mFire needs the full TwoFrameAnimation
// type, which the header only declares.
CampSite::~CampSite() = default;

void CampSite::Build(bf::Node* parent, const bf::Node* glyph) {
  ROOT = parent->CreateChild("CAMP_SITE");
  // Back to front: the wall's trophies, the dungeon's mouth, the tent, the treasury, the fire,
  // the taxi.
  bf::Node* trophies = ROOT->CreateChild("TROPHIES");
  // The addresses of the named node fields, so the loop can fill them by index. This order, the
  // names below and the cells of the trophy sheet share the index i, so they must be changed
  // together.
  bf::Node** slots[TROPHY_NUM] = {&IMG_BOSS_LUCIFER, &IMG_BOSS_MECHAPRESS, &IMG_BOSS_OGRE,
                                  &IMG_BOSS_DEMON,   &IMG_BOSS_SKYDRAGON,  &IMG_BOSS_RICH,
                                  &IMG_BOSS_CERBERUS, &IMG_BOSS_BENKEI,    &IMG_BOSS_KINGMACHINE};
  const char* names[TROPHY_NUM] = {"IMG_BOSS_LUCIFER", "IMG_BOSS_MECHAPRESS", "IMG_BOSS_OGRE",
                                   "IMG_BOSS_DEMON",   "IMG_BOSS_SKYDRAGON",  "IMG_BOSS_RICH",
                                   "IMG_BOSS_CERBERUS", "IMG_BOSS_BENKEI",    "IMG_BOSS_KINGMACHINE"};
  for (int32_t i = 0; i < TROPHY_NUM; ++i) {
    // Both rows are centred on x = 0: the five run from -48 to 48, the four from -36 to 36.
    const bool first = i < 5;
    const float x = first ? (static_cast<float>(i) - 2.0f) * kTrophyPitch
                          : (static_cast<float>(i - 5) - 1.5f) * kTrophyPitch;
    *slots[i] = Prop(trophies, names[i], TROPHY_PATH, i, {x, first ? kTrophyRow1Y : kTrophyRow2Y});
    (*slots[i])->SetActive(false);
    mTrophies[i] = *slots[i];
  }
  Prop(ROOT, "IMG_DUNGEON_MOUTH", CAMP_PATH, PIC_DUNGEON_MOUTH, {kMouthX, kPropY});
  Prop(ROOT, "IMG_TENT", CAMP_PATH, PIC_TENT, {kTentX, kPropY});
  Prop(ROOT, "IMG_TREASURY", CAMP_PATH, PIC_TREASURY, {kTreasuryX, kPropY});
  bf::Node* fire = Prop(ROOT, "IMG_FIRE", CAMP_PATH, PIC_FIRE_1, {kFireX, kPropY});
  mFire = std::make_unique<TwoFrameAnimation>(fire);
  mFire->IMG_TARGET = fire;
  mFire->PIC_1 = bf::Resources::GetPicture(CAMP_PATH, PIC_FIRE_1);
  mFire->PIC_2 = bf::Resources::GetPicture(CAMP_PATH, PIC_FIRE_2);
  mFire->INTERVAL = kFireInterval;

  bf::Node* coin = ROOT->CreateChild("BF_COIN");
  coin->position = {kTreasuryX, kCoinY};
  BF_COIN = std::make_unique<BitmapFont>(coin, glyph, BitmapFont::FONT_8X9, "", BitmapFont::CENTER);
  BF_COIN->SetColor(kCoinColor);

  // The taxi's group stands where the cab pulls up; the cab moves inside it.
  bf::Node* lane = ROOT->CreateChild("TAXI_LANE");
  lane->position = {TAXI_POS_X, 0};
  OBJ_TAXI = lane->CreateChild("OBJ_TAXI");
  OBJ_TAXI->position = {TAXI_DISTANCE_X, 0};
  bf::Node* cab = OBJ_TAXI->CreateChild("IMG_TAXI");
  cab->position = {0, kPropY};
  cab->AddImage(bf::Resources::GetPicture(CAMP_PATH, PIC_TAXI));
  bf::Node* sign = OBJ_TAXI->CreateChild("BF_TAXI");
  sign->position = {0, kTaxiSignY};
  BF_TAXI = std::make_unique<BitmapFont>(sign, glyph, BitmapFont::FONT_8X9, "", BitmapFont::CENTER);
  BF_TAXI->WIDE_KANA = true;
  BF_TAXI->InitString(Global::Instance().IsEnglish() ? "TAXI >" : "ﾀｸｼｰ>", BitmapFont::CENTER);
  sign->SetActive(false);
  ROOT->SetActive(false);
}

// Null for an index outside 0 to 8, and also before Build.
bf::Node* CampSite::Trophy(int32_t index) const {
  return index >= 0 && index < TROPHY_NUM ? mTrophies[index] : nullptr;
}

// The comparison is strict: a best floor of 100 shows no trophy, 101 the first and 901 all nine.
// Without player data the floor counts as 0.
void CampSite::InitCampSite(int64_t kingsCoinNum) {
  const PlayerSaveData* player = Global::Instance().GetPlayerSD();
  const int32_t maxFloor = player ? player->mMaxFloor : 0;
  // One trophy for every hundred floors gone beyond: the great bosses of floors 100 to 900.
  for (int32_t i = 0; i < TROPHY_NUM; ++i)
    if (bf::Node* t = Trophy(i)) t->SetActive(maxFloor > (i + 1) * 100);

  mCacheKingsCoin = kingsCoinNum;
  if (BF_COIN) BF_COIN->InitString(kingsCoinNum <= 0 ? "" : "a" + std::to_string(kingsCoinNum), BitmapFont::CENTER);

  SetUseTaxi(false);
  // Puts the cab straight back at its parked-away spot, with no drive.
  if (OBJ_TAXI) OBJ_TAXI->position.x = TAXI_DISTANCE_X;
}

void CampSite::SetUseTaxi(bool useFlg) {
  mTaxiUseFlg = useFlg;
  if (BF_TAXI && BF_TAXI->mTextObject) BF_TAXI->mTextObject->SetActive(useFlg);
}

// The cached count is left unchanged, so repeated previews do not add up and a useCoin of 0 gives
// the full count again.
void CampSite::SetTmpKingsCoin(int32_t useCoin) {
  if (BF_COIN) BF_COIN->InitString("a" + std::to_string(mCacheKingsCoin - useCoin), BitmapFont::CENTER);
}

void CampSite::ShowCampSite(bool show) {
  if (ROOT) ROOT->SetActive(show);
}

void CampSite::UpdateCampSite(float deltaTime) {
  if (!IsShownCampSite()) return;
  if (mFire) mFire->Tick(deltaTime);
  if (!OBJ_TAXI) return;
  float& x = OBJ_TAXI->position.x;
  if (mTaxiUseFlg) {
    // The count falls from 1 to 0 and starts over, so the sine takes the opacity from 0 up to 1 at
    // 0.5 and back to 0.
    mTaxiBlinkCount -= deltaTime;
    if (mTaxiBlinkCount < 0.0f) mTaxiBlinkCount = TAXI_BLINK_TIME;
    if (BF_TAXI) BF_TAXI->SetOpacity(std::sin(mTaxiBlinkCount * std::numbers::pi_v<float>));
    // The 20 units take half a second at speed 40; the clamp stops a long frame from overshooting.
    if (x > 0.0f) x = std::max(0.0f, x - TAX_MOVE_SPEED * deltaTime);
  } else if (x < TAXI_DISTANCE_X) {
    x = std::min(TAXI_DISTANCE_X, x + TAX_MOVE_SPEED * deltaTime);
  }
}
