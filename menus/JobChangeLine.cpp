/*
 * Builds and drives one row of the job page as a tree of named nodes. Build makes a template row
 * once; CloneLine copies its nodes, and both end in Bind, which finds the parts by name and gives
 * the row its own doll, fonts and button callback. InitJobChangeLine then fills a row with a job
 * and shows it, and UpdateJobChangeLine has to run each frame to move the doll and the skill text.
 * A press on the button passes the job's id to the help window.
 */
#include "menus/JobChangeLine.h"

#include <algorithm>

#include "data/JobParamMaster.h"
#include "engine/Resources.h"
#include "menus/HelpWindow.h"
#include "presentation/HeroDoll.h"
#include "save/Global.h"

namespace {
// Parts of a line, from its top-left corner (y downwards negative).
constexpr float kDollX = 16.0f;
// Left edge of the name and skill area; the skill box's width and centre are both computed from
// it, here and again for each job.
constexpr float kTextX = 30.0f;
constexpr float kNameY = -6.0f;
constexpr float kSkillY = -15.0f;
constexpr bf::Vec2 kChangeSize{42, 12};
const bf::Color kSkillColor = bf::Color::Rgb255(214, 214, 232);
const bf::Color kNameColor = bf::Color::Rgb255(247, 216, 74);

const char* ChangeText(bool eng) { return eng ? "CHANGE" : "ﾁｪﾝｼﾞ"; }
}  // namespace

// Defined here because the header only forward-declares HeroDoll, and a unique_ptr needs the
// complete type to destroy it.
JobChangeLine::JobChangeLine() = default;
JobChangeLine::~JobChangeLine() = default;

void JobChangeLine::Build(bf::Node* parent, const bf::Node* glyph, float width, HelpWindow* window) {
  HELP_WINDOW = window;
  mGlyph = glyph;
  mWidth = width;
  mParts.SetGlyph(glyph);
  bf::Node* root = parent->CreateChild("JOB_CHANGE_LINE");
  MenuParts::Frame(root, "IMG_FRAME", UiKit::FRAME_PLATE, {width * 0.5f, -LINE_HEIGHT * 0.5f}, {width, LINE_HEIGHT},
                   false);
  // The doll's gear ends at its corner of the line, 2 units before the name and the skill.
  // Inside the frame's outline and light line (2 units).
  const bf::Vec2 boxSize{kTextX - 4, LINE_HEIGHT - 4};
  bf::Node* dollBox = MenuParts::ClipBox(root, "DOLL_BOX", {2 + boxSize.x * 0.5f, -LINE_HEIGHT * 0.5f}, boxSize);
  HeroDoll::Build(dollBox, "HERO_DOLL")->GetNode()->position = {kDollX - dollBox->position.x, 0};
  bf::Node* star = root->CreateChild("IMG_STAR");
  star->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_STAR));
  star->position = {7, -6};
  bf::Node* name = root->CreateChild("BF_NAME");
  name->position = {kTextX + 2, kNameY};
  bf::Node* box = root->CreateChild("SKILL_BOX");
  const float boxW = width - kTextX - 3;
  box->position = {kTextX + boxW * 0.5f, kSkillY};
  // The touch target holds the clip size, which InitJobChangeLine later changes and SkillOverflow
  // measures the text against.
  bf::TouchTarget& clip = box->AddTouch();
  clip.size = {boxW, 8};
  clip.raycast = false;
  box->clipChildren = true;
  bf::Node* skill = box->CreateChild("TXT_SKILL");
  skill->position = {-boxW * 0.5f, 0};
  bf::TextComponent& t = skill->AddText();
  t.align = bf::TextAlign::Left;
  t.lineHeight = 8;
  t.color = kSkillColor;
  // No action is given here, since Bind wires the button for the template and the copies alike.
  mParts.TextButton(root, "BTN_CHANGE", {width - kChangeSize.x * 0.5f - 3, -7}, kChangeSize,
                    ChangeText(Global::Instance().IsEnglish()), MenuParts::Look::GOLD, nullptr);
  root->SetActive(false);
  Bind(root, glyph);
}

// The names looked up here must match those given in Build, or the part stays unbound.
void JobChangeLine::Bind(bf::Node* root, const bf::Node* glyph) {
  mParts.SetGlyph(glyph);
  mGlyph = glyph;
  ROOT = root;
  IMG_FRAME = root->Find("IMG_FRAME");
  IMG_STAR = root->Find("IMG_STAR");
  HERO_DOLL = std::make_unique<HeroDoll>(root->Find("HERO_DOLL"));
  mNameFont = std::make_unique<BitmapFont>(root->Find("BF_NAME"), glyph, BitmapFont::FONT_8X9, "", BitmapFont::LEFT);
  mNameFont->WIDE_KANA = true;
  mNameFont->SetColor(kNameColor);
  BF_NAME = mNameFont.get();
  SKILL_BOX = root->Find("SKILL_BOX");
  TXT_SKILL = root->Find("SKILL_BOX/TXT_SKILL");
  BTN_CHANGE = root->Find("BTN_CHANGE");
  if (bf::Node* label = root->Find("BTN_CHANGE/Label/FACE/BF_LABEL")) {
    mChangeFont = std::make_unique<BitmapFont>(label, glyph, BitmapFont::FONT_8X9, "", BitmapFont::CENTER);
    mChangeFont->WIDE_KANA = true;
    mChangeFont->InitString(ChangeText(Global::Instance().IsEnglish()), BitmapFont::CENTER);
    BF_CHANGE_LABEL = mChangeFont.get();
  }
  // The callback captures this line, so the line must stay at its address and live as long as its
  // button can be pressed.
  if (BTN_CHANGE) mParts.WireButton(BTN_CHANGE, MenuParts::Look::GOLD, [this] { BtnAction(); });
}

std::unique_ptr<JobChangeLine> JobChangeLine::CloneLine() const {
  auto line = std::make_unique<JobChangeLine>();
  // The window and the width are not part of the node tree, so they are carried over by hand;
  // InitJobChangeLine needs the width to size the skill box.
  line->HELP_WINDOW = HELP_WINDOW;
  line->mWidth = mWidth;
  bf::Node* copy = ROOT->Instantiate(ROOT->Parent());
  copy->scale = {1, 1};
  copy->SetActive(false);
  line->Bind(copy, mGlyph);
  return line;
}

void JobChangeLine::InitJobChangeLine(JobId::ID id, bool selectable) {
  const bool eng = Global::Instance().IsEnglish();
  mJobParam = &JobParamMaster::GetParam(id);
  if (HERO_DOLL) {
    HERO_DOLL->InitHeroDoll(*mJobParam);
    HERO_DOLL->SetHeroDollState(HeroDoll::STATE::WALK);
  }
  if (BF_NAME) BF_NAME->InitString(mJobParam->GetName(eng), BitmapFont::LEFT);
  if (BF_CHANGE_LABEL) BF_CHANGE_LABEL->UpdateString(ChangeText(eng));
  // The skill's box ends before the change button where there is one, so the button never
  // sits on the text; the current job's line has the whole width.
  if (SKILL_BOX && SKILL_BOX->touch) {
    // With a width of 150, a selectable line ends its box at 103, 2 units before the button's left
    // edge at 105, and the box is 73 wide. Otherwise it ends at 147 and is 117 wide.
    const float right = selectable ? mWidth - kChangeSize.x - 3 - 2 : mWidth - 3;
    const float boxW = right - kTextX;
    SKILL_BOX->touch->size.x = boxW;
    SKILL_BOX->position.x = kTextX + boxW * 0.5f;
  }
  if (TXT_SKILL && TXT_SKILL->text) {
    TXT_SKILL->text->text = mJobParam->GetSkillInfo(eng);
    // Puts the text's start at the box's left edge, so this has to follow the resizing above.
    TXT_SKILL->position.x = SKILL_BOX && SKILL_BOX->touch ? -SKILL_BOX->touch->size.x * 0.5f : 0.0f;
  }
  mSkillSlide = 0;
  mSkillWait = SKILL_SLIDE_WAIT;
  if (IMG_STAR) IMG_STAR->SetActive(Global::Instance().GetRecordSD().GetBestClearTime(id) > 0);
  if (BTN_CHANGE) BTN_CHANGE->SetActive(selectable);
  if (ROOT) ROOT->SetActive(true);
}

void JobChangeLine::BtnAction() {
  if (HELP_WINDOW && mJobParam) HELP_WINDOW->SelectChangeJob(mJobParam->mJobId);
}

float JobChangeLine::SkillOverflow() const {
  if (!TXT_SKILL || !TXT_SKILL->text || !SKILL_BOX || !SKILL_BOX->touch) return 0.0f;
  return std::max(0.0f, HelpWindow::TextWidth(TXT_SKILL->text->text) - SKILL_BOX->touch->size.x);
}

void JobChangeLine::UpdateJobChangeLine(float deltaTime) {
  // A hidden line keeps its slide and wait as they are.
  if (!ROOT || !ROOT->ActiveInHierarchy()) return;
  if (HERO_DOLL) HERO_DOLL->Tick(deltaTime);
  const float overflow = SkillOverflow();
  if (overflow <= 0 || !TXT_SKILL || !SKILL_BOX) return;
  // One timer serves both ends, and mSkillSlide tells which: at 0 the slide starts next, at the
  // full overflow the text jumps back. A 100-unit text in a 73-unit box overflows by 27 and slides
  // for about 1.1 seconds.
  if (mSkillWait > 0) {
    mSkillWait -= deltaTime;
    if (mSkillWait <= 0 && mSkillSlide >= overflow) {  // back to the start, and wait there
      mSkillSlide = 0;
      mSkillWait = SKILL_SLIDE_WAIT;
    }
  } else {
    mSkillSlide = std::min(overflow, mSkillSlide + SKILL_SLIDE_SPEED * deltaTime);
    if (mSkillSlide >= overflow) mSkillWait = SKILL_SLIDE_WAIT;
  }
  // Whole units, so the glyphs stay on pixels.
  TXT_SKILL->position.x = -SKILL_BOX->touch->size.x * 0.5f - static_cast<float>(static_cast<int>(mSkillSlide));
}
