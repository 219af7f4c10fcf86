#pragma once
// The camp on floor 0: the king's tent and treasury with the coin count, the campfire, the
// dungeon's mouth, a taxi that pulls up while the taxi menu offers a ride (its sign blinking
// once a second), and a trophy for every great boss beaten beyond floor 100.
#include <cstdint>
#include <memory>

#include "engine/Node.h"
#include "presentation/BitmapFont.h"

class TwoFrameAnimation;

class CampSite {
 public:
  static constexpr float TAXI_BLINK_TIME = 1.0f;
  static constexpr float TAXI_DISTANCE_X = 20.0f;
  static constexpr float TAX_MOVE_SPEED = 40.0f;
  static constexpr const char* CAMP_PATH = "Sprites/Unit/camp48x48";
  static constexpr const char* TROPHY_PATH = "Sprites/Unit/camptrophy24x24";
  // Cells of the camp sheet.
  enum PIC : int32_t {
    PIC_TENT = 0,
    PIC_FIRE_1 = 1,
    PIC_FIRE_2 = 2,
    PIC_TREASURY = 3,
    PIC_TAXI = 4,
    PIC_DUNGEON_MOUTH = 5,
    PIC_BANNER = 6,
    PIC_CRATES = 7,
  };
  static constexpr int32_t TROPHY_NUM = 9;
  // Where the taxi stands on the field when it has pulled up (its parked-away spot is
  // TAXI_DISTANCE_X further right).
  static constexpr float TAXI_POS_X = 28.0f;

  CampSite();
  ~CampSite();
  CampSite(const CampSite&) = delete;
  CampSite& operator=(const CampSite&) = delete;

  // The camp's node (named "CAMP_SITE"): shown only while the hero is on floor 0.
  bf::Node* ROOT = nullptr;
  std::unique_ptr<BitmapFont> BF_COIN;
  std::unique_ptr<BitmapFont> BF_TAXI;
  bf::Node* OBJ_TAXI = nullptr;
  bf::Node* IMG_BOSS_LUCIFER = nullptr;
  bf::Node* IMG_BOSS_MECHAPRESS = nullptr;
  bf::Node* IMG_BOSS_OGRE = nullptr;
  bf::Node* IMG_BOSS_DEMON = nullptr;
  bf::Node* IMG_BOSS_SKYDRAGON = nullptr;
  bf::Node* IMG_BOSS_RICH = nullptr;
  bf::Node* IMG_BOSS_CERBERUS = nullptr;
  bf::Node* IMG_BOSS_BENKEI = nullptr;
  bf::Node* IMG_BOSS_KINGMACHINE = nullptr;

  int64_t mCacheKingsCoin = 0;
  bool mTaxiUseFlg = false;
  float mTaxiBlinkCount = 0.0f;

  // Makes the camp's nodes under `parent` (the field), hidden; glyph: the bitmap-font glyph
  // template. The taxi sign is written in the current language.
  void Build(bf::Node* parent, const bf::Node* glyph);

  void InitCampSite(int64_t kingsCoinNum);
  void SetUseTaxi(bool useFlg);
  // The treasury as it would be after paying `useCoin`.
  void SetTmpKingsCoin(int32_t useCoin);

  void ShowCampSite(bool show);
  bool IsShownCampSite() const { return ROOT && ROOT->active; }
  // Every displayed frame while the camp is shown (also during a hit-stop): the taxi's drive
  // and its sign's blink, and the campfire.
  void UpdateCampSite(float deltaTime);

  // The nine trophies in the camp's order, LUCIFER first.
  bf::Node* Trophy(int32_t index) const;
  // The taxi's x on the field now.
  float TaxiLocalX() const { return OBJ_TAXI ? OBJ_TAXI->position.x : 0.0f; }

 private:
  std::unique_ptr<TwoFrameAnimation> mFire;
  bf::Node* mTrophies[TROPHY_NUM] = {};
};
