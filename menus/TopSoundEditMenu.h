#pragma once
// The sound menu: effect and music volumes, and the minstrel's stage-music switch. Its sliders
// come with the small menus' contents; until then the window opens and closes with its title.
#include "menus/TopMenuBase.h"

class TopSoundEditMenu : public TopMenuBase {
 public:
  const char* MenuName() const override { return "TM_SOUND_EDIT"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
};
