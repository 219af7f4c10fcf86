#include "menus/TopKingMessageMenu.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "battle/HeroStatusData.h"
#include "data/JobParamData.h"
#include "data/SoundId.h"
#include "data/StatusTypeId.h"
#include "engine/Font.h"
#include "engine/Resources.h"
#include "menus/TopMenuManager.h"
#include "menus/TopStatusPointMenu.h"
#include "presentation/StatusBoard.h"
#include "presentation/StringConvertUtil.h"
#include "save/Global.h"
#include "services/AudioManager.h"
#include "services/VideoAdManager.h"

namespace {
// The speech balloon spans the top of the field under the top board; the king's portrait sits
// below its left end, where the balloon's tail points.
constexpr bf::Vec2 kCentre{0, 97};
constexpr bf::Vec2 kSize{TopMenuBase::AREA_WIDTH, 58};
constexpr bf::Vec2 kPortrait{-68, -61};
constexpr float kTextLeft = -80.0f;
constexpr float kTextTop = 24.0f;
constexpr int kLineHeight = 10;
constexpr float kButtonRow = -18.0f;
constexpr float kTailY = -kSize.y * 0.5f - 7;
// Japanese, in the 12-dot body font (cells of 13 rows, whose last only brackets reach, 14 rows
// a line): the balloon's bottom edge lies 11 lower than the English one's (tail and portrait
// move down with it), the button row above it, the last line 2 rows above the button; each
// further line raises the top, at most up to the top board (y 136 on the canvas, 39 above the
// centre).
constexpr float kJpnDrop = 11.0f;
constexpr float kJpnBottom = -kSize.y * 0.5f - kJpnDrop;
constexpr float kJpnButtonRow = kJpnBottom + 10.0f;
constexpr float kJpnLastLineTop = kJpnButtonRow + 8.0f + 15.0f;
constexpr float kJpnTopMargin = 3.0f;

void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }

// What never starts a line: closing marks, the long-vowel mark and the small kana.
bool IsClosingMark(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"、。，．！？）」』】〕ー～…・!?.,)ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ";
  return kMarks.find(c) != std::u32string_view::npos;
}
}  // namespace

// mAlive holds no data of interest. It expires together with the menu, which lets the ad callback
// in BtnAction tell whether its `this` still exists.
TopKingMessageMenu::TopKingMessageMenu() : mAlive(std::make_shared<int>(0)) {}
TopKingMessageMenu::~TopKingMessageMenu() = default;

void TopKingMessageMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  mParts.SetGlyph(glyph);
  mSize = kSize;
  ROOT = parent->CreateChild(MenuName());
  ROOT->position = kCentre;

  // The king's portrait in its frame: a tap on it goes on as well.
  bf::Node* frame = MenuParts::Frame(ROOT, "IMG_ICON_FRAME", UiKit::FRAME_PLATE, kPortrait, {32, 32}, true);
  IMG_ICON_FRAME = frame;
  frame->touch->onClick = [this](const bf::TouchEventData&) { BtnNext(); };
  PIC_KING_1 = bf::Resources::GetPicture(KING_PATH, 0);
  PIC_KING_2 = bf::Resources::GetPicture(KING_PATH, 1);
  IMG_ICON = ROOT->CreateChild("IMG_ICON");
  IMG_ICON->position = kPortrait;
  IMG_ICON->AddImage(PIC_KING_1);

  OBJ_SERIF = ROOT->CreateChild("OBJ_SERIF");
  IMG_WINDOW = MenuParts::Frame(OBJ_SERIF, "IMG_WINDOW", UiKit::FRAME_MESSAGE, {0, 0}, kSize, true);
  IMG_WINDOW->touch->onClick = [this](const bf::TouchEventData&) { BtnNext(); };
  // The tail hangs from the balloon's bottom edge and points down at the portrait.
  IMG_TAIL = OBJ_SERIF->CreateChild("IMG_TAIL");
  IMG_TAIL->AddImage(bf::Resources::GetPicture(UiKit::FRAME_PATH, UiKit::FRAME_MESSAGE_TAIL));
  IMG_TAIL->position = {kPortrait.x + UiKit::MESSAGE_TAIL_POINT_X, kTailY};

  TXT_MSG = OBJ_SERIF->CreateChild("TXT_MSG");
  bf::TextComponent& text = TXT_MSG->AddText();
  text.align = bf::TextAlign::Left;
  text.lineHeight = kLineHeight;
  TXT_MSG->position = {kTextLeft, kTextTop};

  BTN_ACTION = mParts.TextButton(OBJ_SERIF, "BTN_ACTION", {22, kButtonRow}, {88, 16}, "", MenuParts::Look::GOLD,
                                 [this] { BtnAction(); }, &BF_ACTION_BTN_LABEL);
  BTN_ACTION->SetActive(false);
  IMG_NEXT = OBJ_SERIF->CreateChild("IMG_NEXT");
  IMG_NEXT->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_ARROW_DOWN));
  IMG_NEXT->position = {76, kButtonRow};

  // The first frame shows PIC_KING_1 for a whole frame time.
  SwitchIconPic();
  mIconChangeCount = ICON_CHANGE_TIME;
  ROOT->SetActive(false);
}

// ---- The speeches ------------------------------------------------------------------------

std::string TopKingMessageMenu::CreateSerifText(TYPE type, bool eng) const {
  const HeroStatusData& hero = MenuHeroStatus();
  const PlayerSaveData* player = Global::Instance().GetPlayerSD();
  // Without job data the name is empty and the sentence is still built. The Japanese name goes
  // through ConvHalf2Full before it joins the speech.
  const std::string jobEng = hero.mJobParam ? hero.mJobParam->GetName(true) : "";
  const std::string jobJpn = hero.mJobParam ? StringConvertUtil::ConvHalf2Full(hero.mJobParam->GetName(false)) : "";
  const std::string coins = std::to_string(mDonateCoinNum);
  switch (type) {
    case WELCOME_HOME:
      return eng ? "I'm glad you're here.\r\nDo you like monotonous adventures?"
                 : "勇者よ、よくぞ参った。\r\nここに来たということは、暇なんじゃな？";
    case JOB_CHANGE_DEATH:
      return eng ? "Have you been defeated? It's pathetic. Do you want to change the job?"
                 : "勇者よ、死んでしまうとは情けない。\r\nジョブは" + jobJpn + "で大ジョブか？";
    case JOB_CHANGE_BACK:
      return eng ? "Are you enjoying this monotonous game? Do you want to change the job?"
                 : "勇者よ、どうしたんじゃ？\r\n暇潰しにジョブチェンジでもしたいのか？";
    case JOB_CHANGED:
      return eng ? "Did you become a " + jobEng + " ?\r\nIt's nice. You can play a lot."
                 : "ほほう、" + jobJpn + "か。\r\nよく似合っておるぞ。　実に暇そうじゃ。";
    case LOSE_COIN:
      return eng ? "I have received your " + coins + " coins.\r\nYou're very kind. Thank you."
                 : "おぬしの集めたコイン（" + coins + "Ｇ）なら\r\nワシが貰っておいたぞ。いつもありがとう。";
    case LOSE_EQUIP:
      return eng ? "Also, your equipment was dirty, so I threw it away for you. You're welcome."
                 : "それと、おぬしの着ていた汚い装備は捨ててピカピカの初期装備にしておいてやったぞ。";
    case INTRODUCTION_TAXI:
      return eng ? "You can select a floor and take a taxi to it. I'll pay the fare."
                 : "そうじゃ、好きな階層までタクシーで送ってやろうか？　安心せい、運賃はワシが払う。";
    case GOOD_BYE:
      // The boss on B100F is named until the deepest floor passes 100, and also when there is no
      // player save. From 101 on the hero is sent to explore the dungeon's depth instead.
      if (!player || player->mMaxFloor <= 100)
        return eng ? "OK!! Let's go to the right. The boss is waiting for you on B100F."
                   : "よし！　右へ進み、レベルを上げて\r\n地下１００Ｆに潜むボスを倒すのじゃ！！";
      return eng ? "OK!! Let's go to the right." : "よし！　右へ進み、レベルを上げて\r\nこのダンジョンの深さを調査するのじゃ！！";
    case STATUS_RESET_BEFORE:
      return eng ? "You can reset your status while keeping your level by watching the ads."
                 : "暇なら気分転換に広告でも見て、ステ振りポイントをリセットしてみてはどうじゃ？";
    case STATUS_RESET_AFTER:
      return eng ? "Don't forget to use your free status points."
                 : "スッキリしたようじゃな\r\nステ振りを忘れんように気をつけるんじゃぞ";
    default:
      return "???";
  }
}

// An empty result is meaningful: ChangeType hides the action button for that speech, as for
// LOSE_COIN or GOOD_BYE.
std::string TopKingMessageMenu::ActionLabel(TYPE type, bool eng) {
  switch (type) {
    case WELCOME_HOME: return eng ? "YES!!" : "ﾊｲ!!";
    case JOB_CHANGE_DEATH:
    case JOB_CHANGE_BACK:
    case JOB_CHANGED: return eng ? "JOB CHANGE" : "ｼﾞｮﾌﾞﾁｪﾝｼﾞ";
    case INTRODUCTION_TAXI: return eng ? "USE TAXI" : "ﾍｲｯ ﾀｸｼｰ!";
    case STATUS_RESET_BEFORE: return eng ? "せAD> RESET" : "せAD> ﾘｾｯﾄ";
    case STATUS_RESET_AFTER: return eng ? "USE POINTS" : "ｽﾃﾌﾘ";
    default: return "";
  }
}

std::string TopKingMessageMenu::LayoutSerif(const std::string& text, int32_t width, bf::TextFace face) {
  const bf::Font* font = bf::Font::For(face);
  auto advance = [font](char32_t c) -> int {
    if (!font) return c < 0x80 ? 4 : 8;
    const bf::Glyph* g = font->Find(c);
    return g ? g->advance : 0;
  };
  auto isBlank = [](char32_t c) { return c == U' ' || c == U'\u3000'; };
  const std::u32string all = bf::DecodeUtf8(text);
  std::u32string out;
  // The speech's own breaks first ("\r\n"; a lone "\r" or "\n" breaks too).
  std::vector<std::u32string> paragraphs(1);
  for (size_t i = 0; i < all.size(); ++i) {
    if (all[i] == U'\r' || all[i] == U'\n') {
      if (all[i] == U'\r' && i + 1 < all.size() && all[i + 1] == U'\n') ++i;
      paragraphs.emplace_back();
    } else {
      paragraphs.back().push_back(all[i]);
    }
  }
  for (size_t p = 0; p < paragraphs.size(); ++p) {
    const std::u32string& para = paragraphs[p];
    if (p > 0) out.push_back(U'\n');
    // Each line as the units it holds: a word with its trailing space in English, one
    // character otherwise, closing marks staying with what comes before them.
    std::vector<std::vector<std::u32string>> lines(1);
    int lineW = 0;
    size_t i = 0;
    while (i < para.size()) {
      size_t j = i + 1;
      if (para[i] < 0x80 && para[i] != U' ') {
        while (j < para.size() && para[j] < 0x80 && para[j] != U' ') ++j;
      }
      while (j < para.size() && para[j] != U' ' && IsClosingMark(para[j])) ++j;
      std::u32string unit = para.substr(i, j - i);
      int unitW = 0;
      for (char32_t c : unit) unitW += advance(c);
      const bool blank = unit == U" " || unit == U"\u3000";
      if (lineW + unitW > width && !lines.back().empty()) {
        // Break here; a blank at the break is dropped, trailing blanks of the line too.
        while (!lines.back().empty() && lines.back().back().size() == 1 && isBlank(lines.back().back()[0]))
          lines.back().pop_back();
        lines.emplace_back();
        lineW = 0;
        if (blank) {
          i = j;
          continue;
        }
      }
      lines.back().push_back(std::move(unit));
      lineW += unitW;
      i = j;
    }
    // A Japanese paragraph does not end on one character alone: the line before hands its
    // last character down.
    if (lines.size() >= 2 && lines.back().size() == 1 && lines.back()[0][0] >= 0x80) {
      std::vector<std::u32string>& before = lines[lines.size() - 2];
      if (before.size() >= 2 && before.back()[0] >= 0x80 && !isBlank(before.back()[0])) {
        lines.back().insert(lines.back().begin(), std::move(before.back()));
        before.pop_back();
      }
    }
    for (size_t l = 0; l < lines.size(); ++l) {
      std::u32string line;
      for (const std::u32string& unit : lines[l]) line += unit;
      while (!line.empty() && isBlank(line.back())) line.pop_back();
      if (l > 0) out.push_back(U'\n');
      out += line;
    }
  }
  return bf::EncodeUtf8(out);
}

// ---- Opening ----------------------------------------------------------------------------

void TopKingMessageMenu::InitKingRespawnMessage(bool deathFlg, int32_t donateCoinNum) {
  // Stored before the speech is chosen, because BtnNext tests this number to decide on LOSE_COIN
  // and CreateSerifText prints it.
  mDonateCoinNum = donateCoinNum;
  const PlayerSaveData* player = Global::Instance().GetPlayerSD();
  // Death takes precedence over the other tests. A living hero gets WELCOME_HOME with no save, a
  // deepest floor below 2 or at least one coin in the save; with floor 7 and 0 coins he gets
  // JOB_CHANGE_BACK.
  TYPE first = JOB_CHANGE_BACK;
  if (deathFlg) first = JOB_CHANGE_DEATH;
  else if (!player || player->mMaxFloor < 2 || player->mCoinNum >= 1) first = WELCOME_HOME;
  ChangeType(first, true);
}

void TopKingMessageMenu::InitKingJobChangedMessage() { ChangeType(JOB_CHANGED, true); }

void TopKingMessageMenu::ChangeType(TYPE type, bool instant) {
  if (!instant) {
    mSerifChangeCount = SERIF_CHANGE_TIME;
    mSerifChangeReserve = type;
    return;
  }
  mSerifChangeCount = 0;
  mSerifChangeReserve = ZERO;
  SetSerifScale(1.0f);
  Global& g = Global::Instance();
  if (type == INTRODUCTION_TAXI) {
    // The king offers a ride only when he can pay for one, below the fifth floor, and to a
    // hero who carries no coins worth a shop.
    const PlayerSaveData* player = g.GetPlayerSD();
    const bool offer = g.GetSystemSD().GetKingsCoin() >= 10 && player && player->mMaxFloor >= 5 &&
                       player->mCoinNum <= 9;
    if (!offer) type = GOOD_BYE;
  }
  mType = type;
  const bool eng = g.IsEnglish();
  mSerifText = CreateSerifText(type, eng);
  if (TXT_MSG && TXT_MSG->text) {
    bf::TextComponent& t = *TXT_MSG->text;
    t.face = eng ? bf::TextFace::Label : bf::TextFace::Body;
    t.lineHeight = eng ? kLineHeight : SERIF_LINE_HEIGHT_JPN;
    const std::string shown = LayoutSerif(mSerifText, SERIF_WIDTH, t.face);
    t.text = shown;
    PlaceBalloon(eng, 1 + static_cast<int>(std::count(shown.begin(), shown.end(), '\n')));
  }
  const std::string label = ActionLabel(type, eng);
  if (BTN_ACTION) BTN_ACTION->SetActive(!label.empty());
  if (BF_ACTION_BTN_LABEL && !label.empty()) BF_ACTION_BTN_LABEL->InitString(label, BitmapFont::CENTER);
}

// ---- Taps --------------------------------------------------------------------------------

void TopKingMessageMenu::BtnNext() {
  // Taps are ignored through both halves of the squash, so a quick double tap cannot skip a
  // speech.
  if (mSerifChangeCount > 0) return;
  TYPE next = ZERO;
  switch (mType) {
    case WELCOME_HOME: next = INTRODUCTION_TAXI; break;
    case JOB_CHANGE_DEATH:
    case JOB_CHANGE_BACK: next = mDonateCoinNum > 0 ? LOSE_COIN : INTRODUCTION_TAXI; break;
    case JOB_CHANGED: next = INTRODUCTION_TAXI; break;
    case LOSE_COIN:
      // The reset is offered from level 5 and only if a rewarded video is ready. Tapping past the
      // offer leads to LOSE_EQUIP as well.
      next = MenuHeroStatus().mLevel >= 5 && VideoAdManager::Instance().IsRewardLoaded() ? STATUS_RESET_BEFORE
                                                                                         : LOSE_EQUIP;
      break;
    case LOSE_EQUIP: next = INTRODUCTION_TAXI; break;
    case INTRODUCTION_TAXI: next = GOOD_BYE; break;
    case STATUS_RESET_BEFORE: next = LOSE_EQUIP; break;
    case STATUS_RESET_AFTER: next = INTRODUCTION_TAXI; break;
    default: next = ZERO; break;
  }
  // GOOD_BYE has no case above, so it arrives here as ZERO and the tap closes the menu.
  if (next == ZERO) {
    if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->CloseMenu();
    Play(SoundId::SE_MENU_CLOSE);
    return;
  }
  ChangeType(next, false);
  Play(SoundId::SE_OK);
}

// Speeches whose button has no action of its own, such as WELCOME_HOME, fall to the default and
// behave like a tap on the balloon.
void TopKingMessageMenu::BtnAction() {
  if (mSerifChangeCount > 0) return;
  HelpWindow* help = TOP_MENU_MANAGER ? TOP_MENU_MANAGER->HELP_WINDOW : nullptr;
  switch (mType) {
    case JOB_CHANGE_DEATH:
    case JOB_CHANGE_BACK:
    case JOB_CHANGED:
      Play(SoundId::SE_OK);
      if (help) help->OpenJobChangeHelp();
      break;
    case INTRODUCTION_TAXI:
      Play(SoundId::SE_OK);
      if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->OpenWarpMenu();
      break;
    case STATUS_RESET_BEFORE: {
      VideoAdManager& ads = VideoAdManager::Instance();
      // Asked again because the video's state may have changed since BtnNext chose this speech.
      if (!ads.IsRewardLoaded()) {
        Play(SoundId::SE_NG);
        break;
      }
      // The result may arrive after the menu is gone. The weak pointer does not keep the menu
      // alive, and the callback touches `this` only if the token can still be locked.
      ads.ShowReward([this, alive = std::weak_ptr<int>(mAlive)](bool showComplete) {
        if (alive.lock()) AdCallback(showComplete);
      });
      break;
    }
    case STATUS_RESET_AFTER:
      Play(SoundId::SE_OK);
      if (help) help->OpenStatusPointHelp(MenuHeroStatus());
      break;
    default: BtnNext(); break;
  }
}

void TopKingMessageMenu::AdCallback(bool showComplete) {
  // An unfinished video changes nothing but the sound. The offer stays on screen and can be tapped
  // again.
  if (!showComplete) {
    Play(SoundId::SE_CANCEL);
    return;
  }
  Play(SoundId::JINGLE_LEVELUP);
  HeroStatusData& hero = MenuHeroStatus();
  // The points are reset before the board is refreshed, since the calls below read their figures
  // from hero.
  hero.ResetStatusPoints();
  if (STATUS_BOARD) {
    for (StatusTypeId::ID id : {StatusTypeId::STR, StatusTypeId::VIT, StatusTypeId::INT, StatusTypeId::SPD,
                                StatusTypeId::LUK})
      STATUS_BOARD->UpdateStatusPoint(id, hero, false);
    STATUS_BOARD->UpdateHp(hero, false);
  }
  ChangeType(STATUS_RESET_AFTER, false);
}

// ---- Animation ---------------------------------------------------------------------------

void TopKingMessageMenu::PlaceBalloon(bool eng, int lines) {
  if (!TXT_MSG || !TXT_MSG->text) return;
  const int lineHeight = TXT_MSG->text->lineHeight;
  float textTop = kTextTop, bottom = -kSize.y * 0.5f, top = kSize.y * 0.5f, buttons = kButtonRow, drop = 0.0f;
  if (!eng) {
    lines = std::clamp(lines, 1, static_cast<int>(SERIF_MAX_LINES_JPN));
    textTop = kJpnLastLineTop + static_cast<float>((lines - 1) * lineHeight);
    top = textTop + kJpnTopMargin;
    bottom = kJpnBottom;
    buttons = kJpnButtonRow;
    drop = kJpnDrop;
  }
  // The first line's top stays at textTop, however many lines there are.
  TXT_MSG->position.y = textTop - std::floor(static_cast<float>(lines * lineHeight) * 0.5f);
  if (IMG_WINDOW && IMG_WINDOW->image) {
    IMG_WINDOW->position.y = (top + bottom) * 0.5f;
    IMG_WINDOW->image->size.y = top - bottom;
  }
  if (IMG_TAIL) IMG_TAIL->position.y = kTailY - drop;
  if (IMG_ICON_FRAME) IMG_ICON_FRAME->position.y = kPortrait.y - drop;
  if (IMG_ICON) IMG_ICON->position.y = kPortrait.y - drop;
  if (BTN_ACTION) BTN_ACTION->position.y = buttons;
  if (IMG_NEXT) IMG_NEXT->position.y = buttons;
}

void TopKingMessageMenu::SwitchIconPic() {
  // Shows the picture the flag stands for, then flips the flag for the next call. The call in
  // BuildTopMenu therefore shows PIC_KING_1 and leaves PIC_KING_2 next.
  if (IMG_ICON && IMG_ICON->image) IMG_ICON->image->picture = mIconChangeFlg ? PIC_KING_2 : PIC_KING_1;
  mIconChangeFlg = !mIconChangeFlg;
}

void TopKingMessageMenu::SetSerifScale(float scaleY) {
  if (OBJ_SERIF) OBJ_SERIF->scale = {1.0f, scaleY};
}

void TopKingMessageMenu::UpdateTopMenu(float deltaTime) {
  mIconChangeCount -= deltaTime;
  if (mIconChangeCount <= 0) {
    SwitchIconPic();
    mIconChangeCount = ICON_CHANGE_TIME;
  }
  // The next mark blinks: shown for 0.4 s, hidden for 0.2 s, and not during a change.
  mNextBlinkCount += deltaTime;
  // Subtracting the period instead of zeroing keeps the time left over, so the blink does not
  // drift with the frame rate.
  if (mNextBlinkCount >= 0.6f) mNextBlinkCount -= 0.6f;
  if (IMG_NEXT) IMG_NEXT->SetActive(mSerifChangeCount <= 0 && mNextBlinkCount < 0.4f);

  // A change takes two runs of the same timer. While a type is reserved the scale falls from 1 to
  // 0; after the swap the reserve is ZERO and it rises again. With 0.04 s left the scale is 0.4 on
  // the way down and 0.6 on the way up.
  if (mSerifChangeCount > 0) {
    mSerifChangeCount -= deltaTime;
    if (mSerifChangeCount <= 0) {
      mSerifChangeCount = 0;
      if (mSerifChangeReserve != ZERO) {
        ChangeType(mSerifChangeReserve, true);
        // Must follow ChangeType, which zeroes the counter. Without this restart the new speech
        // would appear at full height with no unfolding.
        mSerifChangeCount = SERIF_CHANGE_TIME;
      }
    }
    if (mSerifChangeReserve != ZERO) SetSerifScale(mSerifChangeCount / SERIF_CHANGE_TIME);
    else SetSerifScale(1.0f - mSerifChangeCount / SERIF_CHANGE_TIME);
  }
}
