#pragma once
// The monster-info menu: the monster the hero fights, with its hit points. The status lines
// come with the monster pages; until then the window shows the monster's name and logs what
// it is asked to show.
#include <cstdint>

#include "menus/TopMenuBase.h"

class MonsterStatusData;

class TopMonsterInfoMenu : public TopMenuBase {
 public:
  const char* MenuName() const override { return "TM_MONSTER_INFO"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
  // Fills the menu for a monster (before the manager opens it).
  virtual void InitMonsterInfoMenu(const MonsterStatusData& mnsSt);
  // The monster's hit points as they fall.
  virtual void UpdateMonsterNowHp(const MonsterStatusData& mnsSt);
  int32_t mNowHp = 0;
};
