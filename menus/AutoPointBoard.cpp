/*
 * Edits a repeating plan of statuses that lives in the player's save; the buttons only mirror it.
 * Build makes the frame, the marker and one template button, and InitAutoPointBoard, which needs
 * that template, copies it up to the maximum. A tap on an entry writes its new status to the save
 * at once, while minus and plus change the saved count. Both count buttons end in
 * UpdateButtonList, which reads the save again and sets visibility, positions, frame height and
 * marker together.
 */
#include "menus/AutoPointBoard.h"

#include "battle/HeroStatusData.h"
#include "data/GameConst.h"
#include "data/SoundId.h"
#include "engine/Resources.h"
#include "menus/TopStatusPointMenu.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {
constexpr bf::Vec2 kEntrySize{40, 14};
constexpr float kBoardWidth = 96.0f;
// The board's top edge is the root's y = 0: a header row with minus and plus, then the list,
// whose first button sits this far under the top edge.
constexpr float kListTop = -30.0f;

// Asked for anew on each use and may be null; the callers then show an empty plan or refuse the
// change.
PlayerSaveData* Player() { return Global::Instance().GetPlayerSD(); }
}  // namespace

void AutoPointButton::InitAutoPointButton(int32_t index) {
  mBtnIndex = index;
  PlayerSaveData* p = Player();
  // With no save the id is ZERO, which fails the range test below and shows as STR without being
  // stored.
  StatusTypeId::ID id = p ? p->GetAutoPoint(index) : StatusTypeId::ZERO;
  if (id < StatusTypeId::STR || id > StatusTypeId::LUK) {
    id = StatusTypeId::STR;
    if (p) p->SetAutoPoint(index, id);
  }
  mStatusId = id;
  if (BF_LABEL) BF_LABEL->UpdateString(StatusTypeId::GetSimpleName(id));
}

void AutoPointButton::BtnAction() {
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
  // LUK wraps to STR, and a value outside the range also restarts at STR. The + 1 relies on the
  // statuses from STR to LUK being consecutive.
  const int32_t next = mStatusId >= StatusTypeId::LUK || mStatusId < StatusTypeId::STR ? StatusTypeId::STR : mStatusId + 1;
  mStatusId = static_cast<StatusTypeId::ID>(next);
  if (BF_LABEL) BF_LABEL->UpdateString(StatusTypeId::GetSimpleName(mStatusId));
  if (PlayerSaveData* p = Player()) p->SetAutoPoint(mBtnIndex, mStatusId);
}

void AutoPointBoard::Build(bf::Node* parent, const bf::Node* glyph) {
  mParts.SetGlyph(glyph);
  ROOT = parent->CreateChild("AUTO_POINT_BOARD");
  // 23 is the height with no entries, the same constant UpdateButtonList adds to the entries'
  // height.
  IMG_BOARD = MenuParts::Frame(ROOT, "IMG_BOARD", UiKit::FRAME_INSET, {0, 0}, {kBoardWidth, 23}, false);
  BTN_NUM_MINUS = mParts.IconButton(ROOT, "BTN_NUM_MINUS", {-35, -11}, {18, 16}, UiKit::ICON_MINUS, "",
                                    MenuParts::Look::ROUND, [this] { BtnNumMinus(); });
  BTN_NUM_PLUS = mParts.IconButton(ROOT, "BTN_NUM_PLUS", {35, -11}, {18, 16}, UiKit::ICON_PLUS, "",
                                   MenuParts::Look::ROUND, [this] { BtnNumPlus(); });
  mParts.Label(ROOT, "BF_AUTO", {0, -11}, "AUTO");
  BUTTON_LIST = ROOT->CreateChild("BUTTON_LIST");
  BUTTON_LIST->position = {8, kListTop};
  // The marker's node stands where the rule puts it (3 above its entry's centre); its arrow
  // hangs 3 lower so that it points at the entry.
  NEXT_ICON = BUTTON_LIST->CreateChild("NEXT_ICON");
  NEXT_ICON->position = {-32, 0};
  bf::Node* arrow = NEXT_ICON->CreateChild("IMG_NEXT_ARROW");
  arrow->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_ARROW_RIGHT));
  arrow->position = {0, -3};
  auto first = std::make_unique<AutoPointButton>();
  // No click action is given here; WireEntry attaches it, as it does for the copies.
  first->NODE = mParts.TextButton(BUTTON_LIST, "BTN_AUTO_POINT", {0, 0}, kEntrySize, "STR", MenuParts::Look::STONE,
                                  nullptr, &first->BF_LABEL);
  LIST_AUTO_BTN.push_back(std::move(first));
  WireEntry(LIST_AUTO_BTN.back().get());
  UpdateButtonList();
}

// The click action keeps a raw pointer to the entry. That holds while the list grows, because the
// vector moves its unique_ptrs and not the entries they own.
void AutoPointBoard::WireEntry(AutoPointButton* button) {
  mParts.WireButton(button->NODE, MenuParts::Look::STONE, [button] { button->BtnAction(); });
}

void AutoPointBoard::InitAutoPointBoard() {
  // The empty test keeps front() from being called before Build. A second call finds the list full
  // and only lays it out again.
  while (!LIST_AUTO_BTN.empty() && static_cast<int32_t>(LIST_AUTO_BTN.size()) < GameConst::MAX_AUTO_POINT_NUM) {
    const bf::Node* src = LIST_AUTO_BTN.front()->NODE;
    bf::Node* copy = src->Instantiate(src->Parent());
    copy->scale = {1, 1};
    auto button = std::make_unique<AutoPointButton>();
    button->NODE = copy;
    // The copy's label gets a font of its own, so each entry writes its own glyphs.
    if (bf::Node* label = copy->Find("Label/FACE/BF_LABEL")) {
      // mCloneFonts owns the copies' fonts and BF_LABEL merely points at them, so the fonts must
      // live as long as the entries.
      mCloneFonts.push_back(std::make_unique<BitmapFont>(label, mParts.Glyph(), BitmapFont::FONT_8X9, "",
                                                         BitmapFont::CENTER));
      button->BF_LABEL = mCloneFonts.back().get();
      button->BF_LABEL->SetColor(LIST_AUTO_BTN.front()->BF_LABEL ? LIST_AUTO_BTN.front()->BF_LABEL->mColor
                                                                 : bf::Color::White());
      // A starting text only; the layout below replaces it with the saved status on the entries in
      // use.
      button->BF_LABEL->InitString(StatusTypeId::GetSimpleName(StatusTypeId::STR), BitmapFont::CENTER);
    }
    LIST_AUTO_BTN.push_back(std::move(button));
    WireEntry(LIST_AUTO_BTN.back().get());
  }
  UpdateButtonList();
}

float AutoPointBoard::BoardHeight() const {
  return IMG_BOARD && IMG_BOARD->image ? IMG_BOARD->image->size.y : 0.0f;
}

// Brings the board in line with the save; call it after a change to mAutoPointNum. Without a save
// the count is 0 and all entries are hidden.
void AutoPointBoard::UpdateButtonList() {
  PlayerSaveData* p = Player();
  const int32_t n = p ? p->mAutoPointNum : 0;
  for (size_t i = 0; i < LIST_AUTO_BTN.size(); ++i) {
    AutoPointButton& b = *LIST_AUTO_BTN[i];
    const auto index = static_cast<int32_t>(i);
    const bool shown = index < n;
    if (b.NODE) b.NODE->SetActive(shown);
    // Hidden entries are skipped before InitAutoPointButton, so what is stored for them is not
    // touched.
    if (!shown) continue;
    b.InitAutoPointButton(index);
    if (b.NODE) b.NODE->position = {0, -BUTTON_HEIGHT * static_cast<float>(index)};
  }
  // Three entries give 17 x 3 + 23 = 74, and the centre goes to y -37.
  const float h = BUTTON_HEIGHT * static_cast<float>(n) + 23.0f;
  if (IMG_BOARD && IMG_BOARD->image) {
    IMG_BOARD->image->size.y = h;
    IMG_BOARD->position.y = -h * 0.5f;  // the top edge stays at y 0
  }
  if (NEXT_ICON) {
    NEXT_ICON->SetActive(n > 0);
    // The level picks the entry, so the plan repeats: level 7 with 3 entries gives 7 % 3 = 1 and y
    // -17 + 3 = -14. Changing the count can move the marker, as 7 % 4 is 3. The n > 0 test also
    // keeps the modulo from dividing by zero.
    if (n > 0) NEXT_ICON->position.y = -BUTTON_HEIGHT * static_cast<float>(MenuHeroStatus().mLevel % n) + 3;
  }
}

void AutoPointBoard::BtnNumMinus() {
  PlayerSaveData* p = Player();
  AudioManager& audio = AudioManager::Instance();
  // An empty plan is allowed, so 0 is the floor of the count; lowering it leaves the dropped
  // entry's status in the save.
  if (!p || p->mAutoPointNum <= 0) {
    audio.PlayOneShotSe(SoundId::SE_NG);
    return;
  }
  audio.PlayOneShotSe(SoundId::SE_OK);
  p->mAutoPointNum -= 1;
  UpdateButtonList();
}

void AutoPointBoard::BtnNumPlus() {
  PlayerSaveData* p = Player();
  AudioManager& audio = AudioManager::Instance();
  // The last accepted press starts from 4, which makes 5 the highest count a press can reach.
  if (!p || p->mAutoPointNum > 4) {
    audio.PlayOneShotSe(SoundId::SE_NG);
    return;
  }
  audio.PlayOneShotSe(SoundId::SE_OK);
  p->mAutoPointNum += 1;
  UpdateButtonList();
}
