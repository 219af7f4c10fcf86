#pragma once
// The base of every menu over the field. The menu manager makes a menu current (its open
// process runs, then it is shown), folds it away (its node's vertical scale runs down to 0)
// and, once folded, runs its close process and hides it. A menu never shows or hides itself.
#include <memory>
#include <string>

#include "engine/Node.h"
#include "menus/MenuParts.h"

class TopMenuManager;

class TopMenuBase {
 public:
  // The menus sit over the field's lower part, above the status board: y -46..60.
  static constexpr float AREA_BOTTOM = -46.0f;
  static constexpr float AREA_TOP = 60.0f;
  static constexpr float AREA_WIDTH = 176.0f;

  TopMenuBase() = default;
  virtual ~TopMenuBase() = default;
  TopMenuBase(const TopMenuBase&) = delete;
  TopMenuBase& operator=(const TopMenuBase&) = delete;

  TopMenuManager* TOP_MENU_MANAGER = nullptr;
  // The menu's node (hidden until the manager shows it); the fold scales it vertically.
  bf::Node* ROOT = nullptr;
  bf::Node* IMG_WINDOW = nullptr;
  BitmapFont* BF_TITLE = nullptr;
  bf::Node* BTN_CLOSE = nullptr;

  void TopMenuOpenProcess() { SubTopMenuOpenProcess(); }
  void TopMenuCloseProcess() { SubTopMenuCloseProcess(); }

  // Makes the menu's nodes under `parent`, hidden; glyph: the bitmap-font glyph template.
  virtual void BuildTopMenu(bf::Node* parent, const bf::Node* glyph);
  // Every frame while the menu is shown.
  virtual void UpdateTopMenu(float deltaTime) { (void)deltaTime; }

  void ShowTopMenu(bool show);
  bool IsShownTopMenu() const { return ROOT && ROOT->active; }
  // The fold: 1 fully open, 0 flat.
  void SetFoldScale(float scaleY);
  // The menu's name in logs ("TM_SHOP").
  virtual const char* MenuName() const { return "TOP_MENU"; }

 protected:
  virtual void SubTopMenuOpenProcess() {}
  virtual void SubTopMenuCloseProcess() {}

  // The common window: `ROOT` at `centre` holding a sliced menu frame of `size` that takes the
  // touches landing on it, a title at its top left (an icon of the kit before it when `icon` is
  // not negative) and a round close button at its top right that closes the menu through the
  // manager.
  void BuildWindow(bf::Node* parent, const bf::Node* glyph, bf::Vec2 centre, bf::Vec2 size,
                   const std::string& title, int32_t icon);
  // The content's top edge inside the window, under the title row (local to ROOT).
  float ContentTop() const { return mSize.y * 0.5f - 19.0f; }
  // Writes what the menu was asked to do to the debug log.
  void Note(const std::string& what) const;

  MenuParts mParts;
  bf::Vec2 mSize{0, 0};
};
