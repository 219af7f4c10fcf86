#pragma once
// One save slot of the title's slot list: a stone button with the slot's hero doll and its line
// ("> Lv12 KNIGHT"), or an empty slot that starts a new game, or — when the allowance of slots
// is used up — the offer to unlock one more slot by watching a rewarded video.
//
// The title scene makes the first button (Build) and copies it for the other slots; each copy
// is bound to its own nodes by the constructor.
#include <cstdint>
#include <memory>

#include "engine/Node.h"
#include "presentation/BitmapFont.h"
#include "presentation/HeroDoll.h"

class JobSelectBoard;
class MenuParts;
class TitleSceneManager;

class DataSelectButton {
 public:
  // Size of a slot's button; the list's pitch is TitleSceneManager::BUTTON_DIFF_Y.
  static constexpr bf::Vec2 SIZE{172, 20};

  // Binds to a slot's nodes under root (made by Build, or a copy of them); the button's touch
  // is wired through parts (the pressed picture and the sinking face).
  DataSelectButton(bf::Node* root, const bf::Node* glyph, MenuParts& parts);
  static std::unique_ptr<DataSelectButton> Build(bf::Node* parent, const bf::Node* glyph, MenuParts& parts);

  TitleSceneManager* TITLE_SCENE_MANAGER = nullptr;
  JobSelectBoard* JOB_SELECT_BOARD = nullptr;
  bf::Node* ROOT = nullptr;
  std::unique_ptr<BitmapFont> BF_DATA;
  std::unique_ptr<HeroDoll> HERO_DOLL;

  int32_t mIndex = -1;
  bool mNewFlg = false;
  bool mAdFlg = false;

  void InitDataSelectButton(int32_t index, bool newFlg, bool adFlg);
  void BtnAction();
  bool IsShown() const { return ROOT && ROOT->active; }

 private:
  void AdCallback(bool showComplete);
  // Where the line's last glyph ends, from the line's start.
  float LineEnd() const;
  // Lives as long as the button: a rewarded video that ends after the scene is gone finds it
  // expired and grants nothing here.
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};
