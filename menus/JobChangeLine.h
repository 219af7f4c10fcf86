#pragma once
// One line of the job-change page: the job's doll (walking), its name, its skill, the star of a
// mastered job and the change button (not on the current job's line). A skill text wider than
// its box slides through it and back, so every word is shown at full size.
#include <memory>
#include <string>

#include "data/JobId.h"
#include "engine/Node.h"
#include "menus/MenuParts.h"

class HelpWindow;
class HeroDoll;
class JobParamData;

class JobChangeLine {
 public:
  // The line's size on the page.
  static constexpr float LINE_HEIGHT = 22.0f;
  // The skill text's marquee: it waits, slides at this speed, waits at the end, jumps back.
  static constexpr float SKILL_SLIDE_SPEED = 24.0f;
  static constexpr float SKILL_SLIDE_WAIT = 1.2f;

  HelpWindow* HELP_WINDOW = nullptr;
  bf::Node* ROOT = nullptr;
  bf::Node* IMG_FRAME = nullptr;
  bf::Node* IMG_STAR = nullptr;
  std::unique_ptr<HeroDoll> HERO_DOLL;
  BitmapFont* BF_NAME = nullptr;
  // The box the skill text is clipped to, and the text.
  bf::Node* SKILL_BOX = nullptr;
  bf::Node* TXT_SKILL = nullptr;
  bf::Node* BTN_CHANGE = nullptr;
  BitmapFont* BF_CHANGE_LABEL = nullptr;
  const JobParamData* mJobParam = nullptr;
  float mSkillSlide = 0.0f;
  float mSkillWait = 0.0f;

  JobChangeLine();
  ~JobChangeLine();
  // Makes the template line's nodes under `parent`, hidden, `width` units wide.
  void Build(bf::Node* parent, const bf::Node* glyph, float width, HelpWindow* window);
  // A copy of this line's nodes under the same parent, bound to a line of its own.
  std::unique_ptr<JobChangeLine> CloneLine() const;

  void InitJobChangeLine(JobId::ID id, bool selectable);
  // The change button: the hero takes this line's job.
  void BtnAction();
  // Every frame while shown: the doll walks, the skill text slides.
  void UpdateJobChangeLine(float deltaTime);
  // How far the skill text is wider than its box (0 when it fits).
  float SkillOverflow() const;

 private:
  void Bind(bf::Node* root, const bf::Node* glyph);
  MenuParts mParts;
  std::unique_ptr<BitmapFont> mNameFont, mChangeFont;
  const bf::Node* mGlyph = nullptr;
  float mWidth = 0.0f;
};
