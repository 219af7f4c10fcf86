#pragma once
// The status-point menu: one free point per tap on STR, VIT, INT, SPD or LUK. A level-up
// without an automatic plan opens it with the level-up banner, which holds for a second while
// its caption flickers through light colours, then fades (caption first, then its band). The
// last free point spent folds the menu away. Its help button opens the status-point page of
// the help window (the batch and the automatic boards).
#include <cstdint>

#include "data/StatusTypeId.h"
#include "menus/TopMenuBase.h"

class ObjHero;
class StatusBoard;
class HeroStatusData;

class TopStatusPointMenu : public TopMenuBase {
 public:
  static constexpr float KIRAKIRA_INTERVAL = 0.1f;
  // How long the banner shows, and when its caption and then its band start to fade.
  static constexpr float LEVELUP_EFFECT_TIME = 2.0f;

  ObjHero* OBJ_HERO = nullptr;
  StatusBoard* STATUS_BOARD = nullptr;
  BitmapFont* BF_LABEL = nullptr;
  BitmapFont* BF_POINT = nullptr;
  BitmapFont* BF_DETAIL_LABEL = nullptr;
  bf::Node* LEVELUP_PRINT = nullptr;
  bf::Node* IMG_LEVELUP_SCREEN = nullptr;
  // The banner's caption: a row of glyph images coloured as one.
  bf::Node* IMG_LEVELUP_LABEL = nullptr;
  BitmapFont* BF_LEVELUP_LABEL = nullptr;
  // The five status buttons, STR to LUK.
  bf::Node* BTN_STATUS[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  bf::Node* BTN_HELP = nullptr;
  float mLevelupEffectCount = 0.0f;
  float mKirakiraCount = 0.0f;

  const char* MenuName() const override { return "TM_STATUS_POINT"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
  // The banner, every frame while the menu is shown.
  void UpdateTopMenu(float deltaTime) override;

  void InitStatusPointMenu();
  // With false the banner is hidden; with true shown at full opacity.
  void SetLevelUpScreen(bool enable);
  void UpdateFreePointText();

  void BtnStr() { StatusUp(StatusTypeId::STR); }
  void BtnVit() { StatusUp(StatusTypeId::VIT); }
  void BtnInt() { StatusUp(StatusTypeId::INT); }
  void BtnSpd() { StatusUp(StatusTypeId::SPD); }
  void BtnLuk() { StatusUp(StatusTypeId::LUK); }
  void BtnHelp();

  // One point into a status; refused (SE_NG) without a free point or at 99999 points.
  void StatusUp(StatusTypeId::ID id);

  // The banner caption's colour and the band's and caption's opacity now.
  bf::Color LevelUpLabelColor() const;
  float LevelUpScreenOpacity() const;

 protected:
  void SubTopMenuOpenProcess() override;

 private:
  void SetLevelUpLabelOpacity(float opacity);
  void SetLevelUpScreenOpacity(float opacity);
};

// The hero's status the menus work on (the shared one of the run).
HeroStatusData& MenuHeroStatus();
