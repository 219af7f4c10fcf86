#pragma once
// The status board under the field: hit points with a life bar, the five status points,
// attack, guard and magic ratios and values, carried coins, the pet's hearts, the eight
// option levels and the experience meter.
#include <memory>

#include "data/StatusTypeId.h"
#include "engine/Behaviour.h"
#include "presentation/BitmapFont.h"

class HeroStatusData;
class LifeBar;
class ExpMeter;
class StatusOptionBoard;

class StatusBoard : public bf::Behaviour {
 public:
  static constexpr float POINT_FLASH_TIME = 0.5f;
  // Where the board sits under its parent (the bottom group), and its size.
  static constexpr float BOARD_CENTER_Y = -89.0f;
  static constexpr float BOARD_WIDTH = 176.0f;
  static constexpr float BOARD_HEIGHT = 86.0f;
  // One status row under the next: the glyphs' six rows of ink and two clear rows.
  static constexpr float ROW_PITCH = 8.0f;

  // Makes the board's nodes under `parent`; glyph: the bitmap-font glyph template.
  StatusBoard(bf::Node* parent, const bf::Node* glyph);
  ~StatusBoard() override;

  LifeBar* LIFE_BAR = nullptr;
  ExpMeter* EXP_METER = nullptr;
  std::unique_ptr<StatusOptionBoard> STATUS_OPT_BOARD;
  std::unique_ptr<BitmapFont> BF_VALUE_HP, BF_PT_STR, BF_PT_VIT, BF_PT_INT, BF_PT_SPD, BF_PT_LUK;
  std::unique_ptr<BitmapFont> BF_RATIO_ATTACK, BF_RATIO_GUARD, BF_RATIO_MAGIC;
  std::unique_ptr<BitmapFont> BF_VALUE_COIN, BF_VALUE_ATTACK, BF_VALUE_GUARD, BF_VALUE_MAGIC;
  bf::Node* IMG_PT_FLASH_BAR = nullptr;
  bf::Node* IMG_PET_COUNT_MASK = nullptr;
  bf::Node* IMG_PET_HEART = nullptr;
  float mPointFlashCount = 0;

  void InitStatusBoard(const HeroStatusData& heroSt);
  void UpdateHp(const HeroStatusData& heroSt, bool instant);
  void UpdateCoin();
  void UpdateAttackRatioAndValue(const HeroStatusData& heroSt);
  void UpdateGuardRatioAndValue(const HeroStatusData& heroSt);
  void UpdateMagicRatioAndValue(const HeroStatusData& heroSt);
  void UpdateStatusPetCount(const HeroStatusData& heroSt);
  void UpdateStatusOptionLevels(const HeroStatusData& heroSt);
  void UpdateExpMeter(const HeroStatusData& heroSt, int32_t roopNum);
  void UpdateStatusPoint(StatusTypeId::ID id, const HeroStatusData& heroSt, bool flashFlg);

  // Every frame: the point flash, and the life bar's and the meter's own animations.
  void Update(float deltaTime) override;

 private:
  BitmapFont* PointLabel(StatusTypeId::ID id) const;

  std::unique_ptr<LifeBar> mLifeBar;
  std::unique_ptr<ExpMeter> mExpMeter;
  // Captions and marks that never change.
  std::unique_ptr<BitmapFont> mCaptions[16];
};
