/*
 * Builds the hero's status panel from bitmap text lines, pictures and two animated meters, then
 * rewrites parts of it from HeroStatusData, or from the player's save for the coins. The
 * constructor makes the nodes with placeholder texts, InitStatusBoard fills them with real values,
 * and the other update methods refresh one part at a time. Nothing here watches the data: a line
 * keeps its old text until its update method is called. UpdateStatusPoint and Update share
 * mPointFlashCount, which the first starts and the second counts down while fading the flash bar.
 */
#include "presentation/StatusBoard.h"

#include <string>

#include "battle/HeroStatusData.h"
#include "engine/Resources.h"
#include "presentation/ExpMeter.h"
#include "presentation/InlineText.h"
#include "presentation/LifeBar.h"
#include "presentation/OtherSpriteMaster.h"
#include "presentation/StatusOptionBoard.h"
#include "presentation/UiKit.h"
#include "save/Global.h"

namespace {

const bf::Color kCaptionColor = bf::Color::Rgb255(164, 164, 196);
const bf::Color kFlashColor = bf::Color::Rgb255(214, 132, 44);
const bf::Color kCoinColor = bf::Color::Rgb255(247, 216, 74);
// The alpha of 190 out of 255 lets the heart show faintly through the mask.
const bf::Color kMaskColor = bf::Color::Rgb255(22, 22, 38, 190);

// Board-local layout (the board's centre is 0, 0; its inside runs from -85 to 85 and -40 to 40).
constexpr float kHpRowY = 32.0f;
constexpr float kStatusTopY = 22.0f;  // the STR row; the others follow ROW_PITCH apart downwards
// Has to stay below the LUK row, which lies at 22 - 4 * 8 = -10 in board coordinates.
constexpr float kOptionRowY = -21.0f;
constexpr float kExpRowY = -32.0f;
constexpr float kCaptionX = -82.0f;
// The RightX values are the right ends of right-aligned numbers, so extra digits grow to the left,
// towards the caption or mark before them.
constexpr float kPointRightX = -47.0f;
constexpr float kMarkX = -34.0f;
constexpr float kRatioRightX = -9.0f;
constexpr float kValueRightX = 22.0f;
constexpr float kPetX = 60.0f;

// Makes a child node at `pos` and a text line on it. The caller has to keep the returned pointer,
// since it owns the line. The alignment is given once here; later UpdateString calls pass only the
// text.
std::unique_ptr<BitmapFont> Text(bf::Node* parent, const char* name, bf::Vec2 pos, const bf::Node* glyph,
                                 const std::string& text, BitmapFont::ALIGN align, bf::Color color) {
  bf::Node* n = parent->CreateChild(name);
  n->position = pos;
  auto f = std::make_unique<BitmapFont>(n, glyph, BitmapFont::FONT_6X8);
  f->SetColor(color);
  f->InitString(text, align);
  return f;
}

// Relative to the STATUS_POINTS node, not to the board: row 3 gives -24, which is 22 - 24 = -2 on
// the board.
float RowY(int row) { return -StatusBoard::ROW_PITCH * static_cast<float>(row); }

// A whole number as the board writes it.
ShortText Num(int32_t v) { return ShortText().AppendInt(v); }
// The lowest 32-bit number takes eleven characters with its minus, so the sign added here makes
// twelve, the length reserved for the number lines.
ShortText Percent(int32_t v) { return ShortText().AppendInt(v).Append('%'); }

// The longest text of a number line: a 32-bit number, and its percent sign.
constexpr int32_t kLongestNumber = 12;

}  // namespace

StatusBoard::StatusBoard(bf::Node* parent, const bf::Node* glyph)
    : bf::Behaviour(parent->CreateChild("STATUS_BOARD")) {
  bf::Node* root = GetNode();
  root->position = {0, BOARD_CENTER_Y};
  bf::ImageComponent& frame = root->AddImage(bf::Resources::GetPicture(UiKit::FRAME_PATH, UiKit::FRAME_HUD));
  // The slice keeps the 3-pixel rim unstretched while the 16 x 16 cell is drawn at 176 x 86.
  UiKit::ApplySlice(frame, UiKit::FRAME_THIN_SLICE);
  frame.size = {BOARD_WIDTH, BOARD_HEIGHT};

  const bf::Color white = bf::Color::White();
  // Next free slot of mCaptions. The constructor fills 13 of the 16 slots, so a fourth additional
  // caption would need a larger array.
  int caption = 0;

  // Hit points: caption, the life bar and the value at the right end.
  mCaptions[caption++] = Text(root, "TXT_HP", {kCaptionX, kHpRowY}, glyph, "HP", BitmapFont::LEFT, kCaptionColor);
  mLifeBar.reset(LifeBar::Build(root, "LIFE_BAR", 104, 5));
  mLifeBar->GetNode()->position = {-15.0f, kHpRowY + 0.5f};
  // A plain pointer for callers; mLifeBar keeps the ownership. EXP_METER and mExpMeter are paired
  // the same way.
  LIFE_BAR = mLifeBar.get();
  BF_VALUE_HP = Text(root, "BF_VALUE_HP", {82, kHpRowY}, glyph, "0", BitmapFont::RIGHT, white);

  // The five status points, one row each; the flash bar lies behind the row just raised.
  bf::Node* points = root->CreateChild("STATUS_POINTS");
  points->position = {0, kStatusTopY};
  IMG_PT_FLASH_BAR = points->CreateChild("IMG_PT_FLASH_BAR");
  // With a width of 44 the bar spans x from -86 to -42, behind both the caption starting at -82
  // and the number ending at -47.
  IMG_PT_FLASH_BAR->position = {-64.0f, 0};
  bf::ImageComponent& flash = IMG_PT_FLASH_BAR->AddImage();
  flash.size = {44, 8};
  flash.color = kFlashColor;
  // Starts fully transparent; Update raises the alpha once a flash has been started.
  flash.color.a = 0;
  const char* names[5] = {"STR", "VIT", "INT", "SPD", "LUK"};
  // Same order as `names`, and the index is also the row. UpdateStatusPoint works out the flash
  // bar's row from the status id, so a change of order here has to be matched there.
  std::unique_ptr<BitmapFont>* pointLabels[5] = {&BF_PT_STR, &BF_PT_VIT, &BF_PT_INT, &BF_PT_SPD, &BF_PT_LUK};
  for (int i = 0; i < 5; ++i) {
    mCaptions[caption++] = Text(points, names[i], {kCaptionX, RowY(i)}, glyph, names[i], BitmapFont::LEFT,
                                kCaptionColor);
    *pointLabels[i] = Text(points, (std::string("BF_PT_") + names[i]).c_str(), {kPointRightX, RowY(i)}, glyph, "0",
                           BitmapFont::RIGHT, white);
  }

  // Attack, guard and magic beside STR, VIT and INT, which raise them: mark, ratio, value.
  const char* marks[3] = {"c", "e", "g"};
  // These arrays share one index with `marks`, and that index is the row: 0 beside STR, 1 beside
  // VIT, 2 beside INT.
  std::unique_ptr<BitmapFont>* ratios[3] = {&BF_RATIO_ATTACK, &BF_RATIO_GUARD, &BF_RATIO_MAGIC};
  std::unique_ptr<BitmapFont>* values[3] = {&BF_VALUE_ATTACK, &BF_VALUE_GUARD, &BF_VALUE_MAGIC};
  const char* ratioNames[3] = {"BF_RATIO_ATTACK", "BF_RATIO_GUARD", "BF_RATIO_MAGIC"};
  const char* valueNames[3] = {"BF_VALUE_ATTACK", "BF_VALUE_GUARD", "BF_VALUE_MAGIC"};
  for (int i = 0; i < 3; ++i) {
    mCaptions[caption++] = Text(points, marks[i], {kMarkX, RowY(i)}, glyph, marks[i], BitmapFont::LEFT, white);
    *ratios[i] = Text(points, ratioNames[i], {kRatioRightX, RowY(i)}, glyph, "0%", BitmapFont::RIGHT, kCaptionColor);
    *values[i] = Text(points, valueNames[i], {kValueRightX, RowY(i)}, glyph, "0", BitmapFont::RIGHT, white);
  }
  // Carried coins under them, a row apart, on the LUK row (luck brings the coins).
  mCaptions[caption++] = Text(points, "IMG_COIN_MARK", {kMarkX, RowY(4)}, glyph, "a", BitmapFont::LEFT, white);
  BF_VALUE_COIN = Text(points, "BF_VALUE_COIN", {kValueRightX, RowY(4)}, glyph, "0", BitmapFont::RIGHT, kCoinColor);

  // The pet: a heart that empties as the pet's floors run out, greyed over while there is none.
  mCaptions[caption++] = Text(points, "TXT_PET", {kPetX, RowY(0)}, glyph, "PET", BitmapFont::CENTER, kCaptionColor);
  IMG_PET_HEART = points->CreateChild("IMG_PET_HEART");
  IMG_PET_HEART->position = {kPetX + 1.0f, RowY(2) - 2.0f};
  IMG_PET_HEART->scale = {2, 2};
  IMG_PET_HEART->AddImage(OtherSpriteMaster::GetPetHeartSprite(0));
  // Being a child of the heart, the mask moves with it and takes its scale of 2, so 9 x 8 covers
  // 18 x 16 on the board.
  IMG_PET_COUNT_MASK = IMG_PET_HEART->CreateChild("IMG_PET_COUNT_MASK");
  bf::ImageComponent& mask = IMG_PET_COUNT_MASK->AddImage();
  mask.size = {9, 8};
  mask.color = kMaskColor;

  // The eight option levels, then the experience meter along the bottom.
  bf::Node* options = root->CreateChild("STATUS_OPT_BOARD");
  options->position = {4.0f, kOptionRowY};
  STATUS_OPT_BOARD = std::make_unique<StatusOptionBoard>(options, glyph);
  mCaptions[caption++] = Text(root, "TXT_OPT", {kCaptionX, kOptionRowY}, glyph, "OPT", BitmapFont::LEFT,
                              kCaptionColor);
  mCaptions[caption++] = Text(root, "TXT_EXP", {kCaptionX, kExpRowY}, glyph, "EXP", BitmapFont::LEFT,
                              kCaptionColor);
  mExpMeter = ExpMeter::Build(root, "EXP_METER");
  mExpMeter->GetNode()->position = {4.0f, kExpRowY + 0.5f};
  EXP_METER = mExpMeter.get();

  // The numbers change with every hit, coin and point: their lines keep their glyphs.
  for (BitmapFont* f : {BF_VALUE_HP.get(), BF_PT_STR.get(), BF_PT_VIT.get(), BF_PT_INT.get(), BF_PT_SPD.get(),
                        BF_PT_LUK.get(), BF_RATIO_ATTACK.get(), BF_RATIO_GUARD.get(), BF_RATIO_MAGIC.get(),
                        BF_VALUE_COIN.get(), BF_VALUE_ATTACK.get(), BF_VALUE_GUARD.get(), BF_VALUE_MAGIC.get()})
    f->ReserveGlyphs(kLongestNumber);
}

// Defined here because the header only forward-declares LifeBar, ExpMeter and StatusOptionBoard,
// and unique_ptr needs the complete types to delete them.
StatusBoard::~StatusBoard() = default;

void StatusBoard::InitStatusBoard(const HeroStatusData& heroSt) {
  UpdateHp(heroSt, true);
  BF_PT_STR->UpdateString(Num(heroSt.GetStatusPoint(StatusTypeId::STR)));
  BF_PT_VIT->UpdateString(Num(heroSt.GetStatusPoint(StatusTypeId::VIT)));
  BF_PT_INT->UpdateString(Num(heroSt.GetStatusPoint(StatusTypeId::INT)));
  BF_PT_SPD->UpdateString(Num(heroSt.GetStatusPoint(StatusTypeId::SPD)));
  BF_PT_LUK->UpdateString(Num(heroSt.GetStatusPoint(StatusTypeId::LUK)));
  IMG_PT_FLASH_BAR->image->color.a = 0;
  UpdateCoin();
  UpdateAttackRatioAndValue(heroSt);
  UpdateGuardRatioAndValue(heroSt);
  UpdateMagicRatioAndValue(heroSt);
  UpdateStatusPetCount(heroSt);
  UpdateStatusOptionLevels(heroSt);
  UpdateExpMeter(heroSt, 0);
}

// `instant` concerns the life bar alone; the number is rewritten at once either way.
void StatusBoard::UpdateHp(const HeroStatusData& heroSt, bool instant) {
  LIFE_BAR->SetLifeRatio(heroSt.CalcHpRatio(), instant);
  BF_VALUE_HP->UpdateString(Num(heroSt.mHpNow));
}

void StatusBoard::UpdateCoin() {
  // Coins belong to the player's save, not to HeroStatusData; without a save the line reads 0.
  const PlayerSaveData* player = Global::Instance().GetPlayerSD();
  BF_VALUE_COIN->UpdateString(Num(player ? player->mCoinNum : 0));
}

void StatusBoard::UpdateAttackRatioAndValue(const HeroStatusData& heroSt) {
  BF_RATIO_ATTACK->UpdateString(Percent(heroSt.mAttackRatio));
  BF_VALUE_ATTACK->UpdateString(Num(heroSt.mAttackValue));
}

void StatusBoard::UpdateGuardRatioAndValue(const HeroStatusData& heroSt) {
  BF_RATIO_GUARD->UpdateString(Percent(heroSt.mGuardRatio));
  BF_VALUE_GUARD->UpdateString(Num(heroSt.mGuardValue));
}

void StatusBoard::UpdateMagicRatioAndValue(const HeroStatusData& heroSt) {
  BF_RATIO_MAGIC->UpdateString(Percent(heroSt.mMagicRatio));
  // Zero or less reads "-", while 12 reads "12". Both branches have to be ShortText for the
  // conditional to compile.
  BF_VALUE_MAGIC->UpdateString(heroSt.mMagicValue > 0 ? Num(heroSt.mMagicValue) : ShortText("-"));
}

void StatusBoard::UpdateStatusPetCount(const HeroStatusData& heroSt) {
  IMG_PET_COUNT_MASK->SetActive(heroSt.mPetCount <= 0);
  IMG_PET_HEART->image->picture = OtherSpriteMaster::GetPetHeartSprite(heroSt.mPetCount);
}

void StatusBoard::UpdateStatusOptionLevels(const HeroStatusData& heroSt) {
  // All eight parameters are int32_t, so the compiler would not notice two swapped levels; the
  // order has to follow InitStatusOptionBoard's declaration.
  STATUS_OPT_BOARD->InitStatusOptionBoard(heroSt.GetStatusOptionLevel(StatusOptionId::FIRE),
                                          heroSt.GetStatusOptionLevel(StatusOptionId::WATER),
                                          heroSt.GetStatusOptionLevel(StatusOptionId::ELEC),
                                          heroSt.GetStatusOptionLevel(StatusOptionId::EARTH),
                                          heroSt.GetStatusOptionLevel(StatusOptionId::MOVE),
                                          heroSt.GetStatusOptionLevel(StatusOptionId::POISON),
                                          heroSt.GetStatusOptionLevel(StatusOptionId::SLOW),
                                          heroSt.GetStatusOptionLevel(StatusOptionId::SUCK));
}

void StatusBoard::UpdateExpMeter(const HeroStatusData& heroSt, int32_t roopNum) {
  EXP_METER->SetTargetRatio(heroSt.CalcExpRatio(), roopNum);
}

// Returns null for an id without a line on the board, which callers have to check.
BitmapFont* StatusBoard::PointLabel(StatusTypeId::ID id) const {
  switch (id) {
    case StatusTypeId::STR: return BF_PT_STR.get();
    case StatusTypeId::VIT: return BF_PT_VIT.get();
    case StatusTypeId::INT: return BF_PT_INT.get();
    case StatusTypeId::SPD: return BF_PT_SPD.get();
    case StatusTypeId::LUK: return BF_PT_LUK.get();
    default: return nullptr;
  }
}

// Only displays, so heroSt must already hold the new point and the ratio and value recalculated
// from it. SPD and LUK have no such pair here, and only their number changes.
void StatusBoard::UpdateStatusPoint(StatusTypeId::ID id, const HeroStatusData& heroSt, bool flashFlg) {
  BitmapFont* label = PointLabel(id);
  if (!label) return;  // not a status that takes points
  label->UpdateString(Num(heroSt.GetStatusPoint(id)));
  if (id == StatusTypeId::STR) UpdateAttackRatioAndValue(heroSt);
  if (id == StatusTypeId::VIT) UpdateGuardRatioAndValue(heroSt);
  if (id == StatusTypeId::INT) UpdateMagicRatioAndValue(heroSt);
  if (flashFlg) {
    // Takes id - 1 as the row, which needs the ids to run from 1 in row order: id 3 gives y = -16,
    // the third row.
    IMG_PT_FLASH_BAR->position.y = static_cast<float>(id - 1) * -ROW_PITCH;
    // The bar lights up at the next Update, not here. There is one bar and one timer, so a second
    // raise during a flash moves the bar to the new row and restarts the full time.
    mPointFlashCount = POINT_FLASH_TIME;
  }
}

void StatusBoard::Update(float deltaTime) {
  if (mPointFlashCount > 0) {
    mPointFlashCount -= deltaTime;
    // Clamping makes the last alpha written exactly 0; after that the branch is skipped and the
    // bar stays hidden.
    if (mPointFlashCount < 0) mPointFlashCount = 0;
    // The factor 2 is 1 / POINT_FLASH_TIME, so the alpha falls from 1 to 0: with 0.4 s left it is
    // 0.8. Changing the flash time means changing this factor too.
    IMG_PT_FLASH_BAR->image->color.a = 2.0f * mPointFlashCount;
  }
  // The meters are ticked whether or not a flash is running.
  LIFE_BAR->Tick(deltaTime);
  EXP_METER->Tick(deltaTime);
}
