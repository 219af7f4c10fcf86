#include "menus/EndingWindow.h"

#include <algorithm>
#include <cmath>

#include "data/GameConst.h"
#include "data/JobId.h"
#include "data/JobParamMaster.h"
#include "data/SoundId.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "flow/Background.h"
#include "menus/HelpWindow.h"
#include "presentation/HeroSpriteMaster.h"
#include "presentation/StringConvertUtil.h"
#include "save/Global.h"
#include "services/AudioManager.h"

// Brambleflit is made in-house: pictures, sounds, music and code. The text of every label is
// drawn in the misaki pixel font by Num Kadoma (free to use, copy and redistribute).
const char* const EndingWindow::CREDIT_DEVELOPER = "Brambleflit Studio";
const char* const EndingWindow::CREDIT_GRAPHIC = "Brambleflit Studio";
const char* const EndingWindow::CREDIT_SOUND = "Brambleflit Studio";
const char* const EndingWindow::CREDIT_FONT = "Font: Misaki Gothic";
const char* const EndingWindow::CREDIT_FONT_AUTHOR = "by Num Kadoma";
const char* const EndingWindow::CREDIT_FONT_SITE = "littlelimit.net";

namespace {

constexpr float kW = static_cast<float>(bf::Engine::kCanvasWidth);
constexpr float kH = static_cast<float>(bf::Engine::kCanvasHeight);
// The page shows above the king and his fire: y -28..160; its rows start under canvas y 88 and the last
// one comes to rest there. The bottom row of the screen (y -160..-136) stays free for the
// banner.
constexpr float kViewBottom = -28.0f;
// The page passes under the skip button's row, never under the button.
constexpr float kSkipY = 148.0f;
constexpr float kSkipH = 18.0f;
constexpr float kViewTop = kSkipY - kSkipH * 0.5f - 3.0f;
constexpr float kScrollOriginY = 88.0f;
// The land strip the king and the fire stand on.
constexpr float kGroundY = -62.0f;
constexpr const char* kCampPath = "Sprites/Unit/camp48x48";
constexpr int32_t kCampFire1 = 1;
constexpr int32_t kCampFire2 = 2;

const bf::Color kGold = bf::Color::Rgb255(247, 216, 74);
const bf::Color kText = bf::Color::Rgb255(236, 236, 244);
const bf::Color kName = bf::Color::Rgb255(150, 206, 255);

std::string Pick(bool eng, const char* e, const char* j) { return eng ? e : j; }

void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }

void OpenUrl(const std::string& url) {
  if (url.empty()) return;
  if (!bf::Device::Get().OpenUrl(url)) bf::Log::Line("ending: could not open " + url);
}

float TextWidth(const std::string& s, bf::TextFace face = bf::TextFace::Label) {
  const bf::Font* font = bf::Font::For(face);
  return font ? static_cast<float>(font->LineWidth(bf::DecodeUtf8(s))) : static_cast<float>(s.size() * 4);
}

}  // namespace

// ---- Building -------------------------------------------------------------------------------

void EndingWindow::Build(bf::Node* parent, const bf::Node* glyph) {
  mParts.SetGlyph(glyph);
  const bool eng = Global::Instance().IsEnglish();
  ROOT = parent->CreateChild("ENDING_WINDOW");
  ROOT->SetActive(false);

  // The night over the camp; it takes every touch that no button takes.
  bf::Node* sky = ROOT->CreateChild("IMG_SKY");
  bf::ImageComponent& skyImg = sky->AddImage();
  skyImg.size = {kW, kH};
  skyImg.color = bf::Color::Rgb255(14, 12, 28);
  sky->AddTouch();
  // A few stars, fixed, so the sky is not a flat fill.
  static constexpr bf::Vec2 kStars[] = {{-70, 150}, {-31, 131}, {12, 152}, {55, 138}, {80, 117}, {-84, 96},
                                        {-52, 64},  {34, 88},   {71, 60},  {-12, 101}, {-76, 22}, {82, 8},
                                        {-40, -20}, {48, -34},  {6, -48}};
  for (size_t i = 0; i < std::size(kStars); ++i) {
    bf::Node* star = sky->CreateChild("IMG_STAR");
    bf::ImageComponent& img = star->AddImage();
    img.size = {1, 1};
    img.color = i % 3 == 0 ? bf::Color::Rgb255(120, 120, 170) : bf::Color::Rgb255(70, 70, 110);
    star->position = kStars[i];
  }

  // The page: clipped to the sky above the campfire; the scroll offset carries every row.
  bf::Node* view = ROOT->CreateChild("PAGE_VIEW");
  view->position = {0, (kViewBottom + kViewTop) * 0.5f};
  bf::TouchTarget& clip = view->AddTouch();
  clip.size = {kW, kViewTop - kViewBottom};
  clip.raycast = false;
  view->clipChildren = true;
  SCROLL_OFFSET = view->CreateChild("SCROLL_OFFSET");
  mScrollBaseY = kScrollOriginY - view->position.y;
  SCROLL_OFFSET->position = {0, mScrollBaseY};
  // The two templates.
  for (bool right : {false, true}) {
    bf::Node* row = SCROLL_OFFSET->CreateChild(right ? "TXT_RIGHT" : "TXT_LEFT");
    bf::TextComponent& t = row->AddText("");
    t.align = right ? bf::TextAlign::Right : bf::TextAlign::Left;
    t.lineHeight = static_cast<int>(ROW_PITCH);
    t.color = right ? kName : kText;
    row->SetActive(false);
    (right ? LIST_TXT_RIGHT : LIST_TXT_LEFT).push_back(row);
  }

  // The camp: the land, the king at his fire.
  bf::Node* land = ROOT->CreateChild("IMG_LAND");
  const bf::Picture landPic = bf::Resources::GetPicture(Background::LAND_PATH, 1);
  if (landPic.Valid()) land->AddImage(landPic);
  land->position = {0, kGroundY - 20 + 1};
  IMG_KING = ROOT->CreateChild("IMG_KING");
  const int32_t kingPic = JobParamMaster::GetParam(JobId::PALADIN).GetPicNo();
  PIC_KING_1 = HeroSpriteMaster::GetHeroBodySprite(kingPic);
  PIC_KING_2 = HeroSpriteMaster::GetHeroBodySprite(kingPic + 1);
  IMG_KING->AddImage(PIC_KING_1);
  IMG_KING->position = {-22, kGroundY + 10};
  bf::Node* crown = IMG_KING->CreateChild("IMG_CROWN");
  crown->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_CROWN));
  crown->position = {1, 9};
  IMG_FIRE = ROOT->CreateChild("IMG_FIRE");
  PIC_FIRE_1 = bf::Resources::GetPicture(kCampPath, kCampFire1);
  PIC_FIRE_2 = bf::Resources::GetPicture(kCampPath, kCampFire2);
  IMG_FIRE->AddImage(PIC_FIRE_1);
  IMG_FIRE->position = {14, kGroundY + 24};

  // The buttons: skip at the top right, the three others under the camp.
  BTN_SKIP = mParts.TextButton(ROOT, "BTN_SKIP", {62, kSkipY}, {48, kSkipH}, Pick(eng, "SKIP", "ｽｷｯﾌﾟ"),
                               MenuParts::Look::STONE, [this] { BtnSkip(); }, &BF_BTN_SKIP_LABEL);
  BTN_REVIEW = mParts.IconButton(ROOT, "BTN_REVIEW", {-44, -100}, {84, 20}, UiKit::ICON_STAR,
                                 Pick(eng, "REVIEW", "ﾚﾋﾞｭｰ"), MenuParts::Look::STONE, [this] { BtnReview(); },
                                 &BF_BTN_REVIEW_LABEL);
  BTN_TWITTER = mParts.IconButton(ROOT, "BTN_TWITTER", {44, -100}, {84, 20}, UiKit::ICON_SHARE,
                                  Pick(eng, "TWITTER", "ﾂｲｯﾀｰ"), MenuParts::Look::STONE, [this] { BtnTwitter(); },
                                  &BF_BTN_TWITTER_LABEL);
  BTN_RETURN = mParts.TextButton(ROOT, "BTN_RETURN", {0, -123}, {172, 22}, Pick(eng, "RETURN TO GAME", "ｹﾞｰﾑ ﾆ ﾓﾄﾞﾙ"),
                                 MenuParts::Look::GOLD, [this] { BtnOk(); }, &BF_BTN_RETURN_LABEL);

  // The cover for the fades, over everything; touches pass through it to the buttons.
  IMG_SCREEN = ROOT->CreateChild("IMG_SCREEN");
  bf::ImageComponent& cover = IMG_SCREEN->AddImage();
  cover.size = {kW, kH};
  cover.color = bf::Color::Black();
}

void EndingWindow::SetRow(std::vector<bf::Node*>& list, size_t index, float y, const std::string& text, bool right) {
  if (list.empty()) return;
  while (list.size() <= index) {
    bf::Node* copy = list.front()->Instantiate(list.front()->Parent());
    list.push_back(copy);
  }
  bf::Node* row = list[index];
  row->SetActive(false);
  // One art pixel per font pixel: the labels' half scale of a phone screen is the canvas here.
  row->scale = {1, 1};
  int lines = 1;
  // The credited names are written in Latin letters in both languages; the Japanese sentences
  // are drawn in the body font.
  const bool body = !right && !Global::Instance().IsEnglish();
  row->text->face = body ? bf::TextFace::Body : bf::TextFace::Label;
  row->text->lineHeight = static_cast<int>(mRowPitch);
  if (right) {
    row->text->text = text;
    row->position = {PAGE_RIGHT, y};
  } else {
    // A row wider than the page folds under its first words.
    const std::vector<std::string> folded = HelpWindow::FoldText(text, PAGE_RIGHT - PAGE_LEFT, row->text->face);
    std::string joined;
    for (const std::string& f : folded) joined += (joined.empty() ? "" : "\n") + f;
    row->text->text = joined;
    lines = static_cast<int>(folded.size());
    row->position = {PAGE_LEFT, y};
  }
  mPageRows.push_back({row, y, lines, right, text});
  row->SetActive(true);
}

float EndingWindow::PixelY(float y) const {
  // Every row set above `y` pushes it down by its folded lines.
  float extra = 0;
  for (const PageRow& r : mPageRows)
    if (r.y > y) extra += static_cast<float>(r.lines - 1) * mRowPitch;
  return std::round(y * (mRowPitch / DIFF_Y_LINE)) - extra;
}

void EndingWindow::PlaceRows() {
  for (const PageRow& r : mPageRows) {
    // A text of several lines is centred on its node: its first line stays on the row.
    r.node->position.y = PixelY(r.y) - static_cast<float>(r.lines - 1) * mRowPitch * 0.5f;
  }
}

void EndingWindow::FlowSentences(const std::vector<size_t>& headings) {
  // The rows were written for lines of 21 characters; the body font holds 14 to a line. A
  // sentence that goes on into the row under it (the row ends without 。！？, is no heading
  // and no "①" item of a list, and the next row stands one line below at the same indent)
  // is joined with it and folded as one, so that the page reads as sentences and not as
  // broken rows.
  auto indexOf = [&](const bf::Node* n) {
    return static_cast<size_t>(std::find(LIST_TXT_LEFT.begin(), LIST_TXT_LEFT.end(), n) - LIST_TXT_LEFT.begin());
  };
  auto indent = [](const std::u32string& t) {
    size_t k = 0;
    while (k < t.size() && t[k] == U'\u3000') ++k;
    return k;
  };
  for (size_t a = 0; a < mPageRows.size(); ++a) {
    PageRow& row = mPageRows[a];
    if (row.right || row.lines == 0) continue;
    if (std::find(headings.begin(), headings.end(), indexOf(row.node)) != headings.end()) continue;
    std::u32string text = bf::DecodeUtf8(row.text);
    const size_t in = indent(text);
    if (in < text.size() && text[in] >= U'\u2460' && text[in] <= U'\u2473') continue;
    float nextY = row.y - DIFF_Y_LINE;
    bool joined = false;
    for (size_t b = a + 1; b < mPageRows.size(); ++b) {
      PageRow& next = mPageRows[b];
      if (next.right) continue;
      if (text.empty() || std::u32string_view(U"。！？").find(text.back()) != std::u32string_view::npos) break;
      const std::u32string more = bf::DecodeUtf8(next.text);
      if (next.y != nextY || indent(more) != in || more.size() <= in) break;
      text += more.substr(in);
      next.lines = 0;
      next.node->SetActive(false);
      nextY -= DIFF_Y_LINE;
      joined = true;
    }
    if (!joined) continue;
    const std::vector<std::string> folded =
        HelpWindow::FoldText(bf::EncodeUtf8(text), PAGE_RIGHT - PAGE_LEFT, row.node->text->face);
    std::string all;
    for (const std::string& f : folded) all += (all.empty() ? "" : "\n") + f;
    row.node->text->text = all;
    row.text = bf::EncodeUtf8(text);
    row.lines = static_cast<int>(folded.size());
  }
}

void EndingWindow::BuildPage() {
  for (bf::Node* n : LIST_TXT_LEFT) n->SetActive(false);
  for (bf::Node* n : LIST_TXT_RIGHT) n->SetActive(false);
  mPageRows.clear();
  Global& g = Global::Instance();
  const bool eng = g.IsEnglish();
  mRowPitch = eng ? ROW_PITCH : BODY_ROW_PITCH;
  auto L = [&](size_t i, float y, const char* e, const char* j) { SetRow(LIST_TXT_LEFT, i, y, Pick(eng, e, j), false); };
  L(0, -30, "Brambleflit", "ふわとこ");
  L(1, -68, "Development", "開発");
  L(2, -100, "Graphic", "グラフィック");
  L(3, -132, "Sound", "サウンド提供");
  L(4, -194, "Thank you for playing!", "地下１００Ｆ到達おめでとうございます！");
  L(5, -202, "Did you enjoy it?", "楽しんで頂けましたか？");
  L(6, -210, "Let us know what you think in the review.", "レビューで感想を頂けるととても嬉しいです。");
  L(7, -248, "I use Twitter.", "作者はツイッターを利用しています。");
  L(8, -256, "New information is being distributed.", "もしよかったらフォローして");
  L(9, -264, "Please check it out.", "アップデートや新作情報をご確認下さい。");
  L(10, -302, "You have completed the game.", "さて、見事ゲームはクリアしましたが");
  L(11, -310, "But you can still play.", "まだまだやり込み要素をご用意しております。");
  L(12, -326, "　①Mastering the Job", "　①ジョブマスター");
  L(13, -334, "　②Time attack", "　②タイムアタック");
  L(14, -342, "　③Endless mode", "　③エンドレスモード");
  L(15, -380, "①Mastering the Job", "①ジョブマスター");
  L(16, -388, "　Arrive at B100F without changing your job.", "　一度もジョブチェンジせずにクリアすると");
  L(17, -396, "　That job will be mastered.", "　マスターの証★が付き、そのジョブスキルは");
  L(18, -404, "　", "　別ジョブ使用中でも発動するようになります。");
  L(19, -412, "　", "　目指せ、全ジョブマスター最強勇者！");

  size_t i = 20;
  float h = -450;
  const PlayerSaveData* player = g.GetPlayerSD();
  if (g.GetSystemSD().mTotalClearNum == 1 && player && player->IsMixJob()) {
    // The first clear of the whole game counts as a mastery of the current job, mixed or not.
    const std::string jobName =
        StringConvertUtil::ConvHalf2Full(JobParamMaster::GetParam(player->mJobId).GetName(false));
    L(20, -436, "★☆★First clear bonus★☆★", "★☆★初回クリア時のみ特別サービス★☆★");
    SetRow(LIST_TXT_LEFT, 21, -444,
           eng ? std::string("　The current job has been mastered.") : "　今回だけ最終ジョブの" + jobName + "が", false);
    L(22, -452, "　", "　マスターしたことになります！");
    i = 23;
    h = -490;
  }
  L(i, h, "②Time attack", "②タイムアタック");
  L(i + 1, h - 8, "　Look at the Record Data.", "　レコードデータ画面から");
  L(i + 2, h - 16, "　You can find out the clearing time.", "　クリア時間を確認することができます。");
  L(i + 3, h - 24, "　", "　目指せ、効率レベリングで最速クリア！");
  L(i + 4, h - 62, "③Endless mode", "③エンドレスモード");
  L(i + 5, h - 70, "　This is not the goal of the dungeon yet.", "　このダンジョンはまだまだ深く続きます。");
  L(i + 6, h - 78, "　Let's go further in.", "　未知のモンスターがあなたを待っているかも。");
  L(i + 7, h - 86, "　", "　目指せ、作者の想定を超えたふわとこプレイ！");
  L(i + 8, h - 214, "End", "おしまい");
  mContentHeight = 214 - h;

  // The title and the last word stand in the middle; headings are gold.
  for (size_t k : {size_t{0}, i + 8}) {
    bf::Node* row = LIST_TXT_LEFT[k];
    row->position.x = -std::floor(TextWidth(row->text->text, row->text->face) * 0.5f);
  }
  std::vector<size_t> headings = {0, 1, 2, 3, 15, i, i + 4, i + 8};
  if (i == 23) headings.push_back(20);
  if (!eng) FlowSentences(headings);
  for (size_t k = 0; k < LIST_TXT_LEFT.size(); ++k) {
    const bool heading = std::find(headings.begin(), headings.end(), k) != headings.end();
    LIST_TXT_LEFT[k]->text->color = heading ? kGold : kText;
  }

  // The credited names, the same in both languages.
  SetRow(LIST_TXT_RIGHT, 0, -76, CREDIT_DEVELOPER, true);
  SetRow(LIST_TXT_RIGHT, 1, -108, CREDIT_GRAPHIC, true);
  SetRow(LIST_TXT_RIGHT, 2, -140, CREDIT_SOUND, true);
  SetRow(LIST_TXT_RIGHT, 3, -148, "", true);
  SetRow(LIST_TXT_RIGHT, 4, -156, "", true);
  // The font of every text, under the pictures.
  SetRow(LIST_TXT_RIGHT, 5, -116, CREDIT_FONT, true);
  SetRow(LIST_TXT_RIGHT, 6, -124, CREDIT_FONT_AUTHOR, true);
  PlaceRows();
  // The last row comes to rest where the first one started.
  mPixelHeight = -PixelY(h - 214);
}

// ---- Opening, stepping, closing ---------------------------------------------------------------

void EndingWindow::OpenEndingWindow() {
  BuildPage();
  SetScroll(0);
  if (BTN_SKIP) BTN_SKIP->SetActive(true);
  for (bf::Node* b : {BTN_TWITTER, BTN_REVIEW, BTN_RETURN})
    if (b) b->scale.y = 0;
  mBtnTwitterOpenCount = mBtnReviewOpenCount = mBtnReturnOpenCount = -1;
  // A button whose page the build does not name stays away; the others unfold as ever.
  if (BTN_TWITTER) BTN_TWITTER->SetActive(!GameSettings::Links().social.empty());
  if (BTN_REVIEW) BTN_REVIEW->SetActive(!GameSettings::Links().store.empty());
  mSkipCount = 0;
  mKingPoseCount = KING_POSE_INTERVAL;
  mKingPoseFlg = true;
  ShowPose();
  ChangeStep(OPEN);
  if (ROOT) ROOT->SetActive(true);
}

void EndingWindow::CloseEndingWindow() {
  if (ROOT) ROOT->SetActive(false);
}

bool EndingWindow::IsOpenEndingWindow() { return ROOT && ROOT->active; }

// The step runs first, then the pose timer, which goes on in every step, even while the page
// waits.
void EndingWindow::UpdateEndingWindow(float deltaTime) {
  UpdateByStep(deltaTime);
  mKingPoseCount -= deltaTime;
  if (mKingPoseCount <= 0) {
    // The timer restarts at the full interval and does not carry over the excess, so one long
    // frame changes the pose once.
    mKingPoseCount = KING_POSE_INTERVAL;
    mKingPoseFlg = !mKingPoseFlg;
    ShowPose();
  }
}

void EndingWindow::ShowPose() {
  if (IMG_KING && IMG_KING->image) IMG_KING->image->picture = mKingPoseFlg ? PIC_KING_1 : PIC_KING_2;
  if (IMG_FIRE && IMG_FIRE->image) IMG_FIRE->image->picture = mKingPoseFlg ? PIC_FIRE_1 : PIC_FIRE_2;
  // The crown bobs with the king's body.
  if (IMG_KING)
    if (bf::Node* crown = IMG_KING->Find("IMG_CROWN")) crown->position.y = mKingPoseFlg ? 9.0f : 10.0f;
}

void EndingWindow::SetCover(float opacity) {
  if (IMG_SCREEN && IMG_SCREEN->image) IMG_SCREEN->image->color.a = opacity;
}

void EndingWindow::SetScroll(float offset) {
  // `offset` runs over the page height; the drawn page is taller by its row pitch and folds.
  const float drawn = mContentHeight > 0 ? offset * (mPixelHeight / mContentHeight) : offset;
  if (SCROLL_OFFSET) SCROLL_OFFSET->position.y = std::floor(mScrollBaseY + drawn);
}

void EndingWindow::ChangeStep(STEP step) {
  mStep = step;
  float length = 0;
  AudioManager& audio = AudioManager::Instance();
  switch (step) {
    case OPEN:
      SetCover(1);
      length = OPEN_TIME;
      break;
    case SCROLL:
      mScrollSkipped = false;
      audio.PlayBgm(SoundId::BGM_BRAVE, false);
      SetCover(0);
      length = BGM_TIME;
      break;
    case WAIT:
      mSkipCount = 0;
      // The ending piece closes with the page: after a full scroll its last chord rings out; a
      // skipped page is ahead of the music, which stops.
      if (mScrollSkipped) audio.StopBgm();
      else audio.LetBgmEnd();
      if (BTN_SKIP) BTN_SKIP->SetActive(false);
      SetScroll(mContentHeight);
      for (bf::Node* b : {BTN_TWITTER, BTN_REVIEW, BTN_RETURN})
        if (b) b->scale.y = 1;
      length = 0;
      break;
    case CLOSE:
      SetCover(0);
      length = CLOSE_TIME;
      break;
    default: break;
  }
  mStepTime = length;
  mStepCount = length;
  UpdateByStep(0);
}

// The ratio falls from 1 to 0 during the scroll, so a higher threshold opens its button earlier.
// Crossing it only starts the count; from the next call the height grows, to 0.5 at half of
// BTN_OPEN_TIME. At 0 neither branch applies and the button stays open.
void EndingWindow::UpdateButton(bf::Node* button, float& count, float threshold, float ratio, float deltaTime) {
  if (count > 0) {
    count = std::max(0.0f, count - deltaTime);
    if (button) button->scale.y = 1 - count / BTN_OPEN_TIME;
  } else if (count < 0 && ratio < threshold) {
    count = BTN_OPEN_TIME;
  }
}

void EndingWindow::UpdateByStep(float deltaTime) {
  if (mSkipCount > 0) {
    if (mStep == SCROLL) mScrollSkipped = true;
    mStepCount -= SKIP_SPEED * deltaTime;
    mSkipCount = std::max(0.0f, mSkipCount - deltaTime);
  } else {
    mStepCount -= deltaTime;
  }
  mStepCount = std::max(0.0f, mStepCount);
  const float r = mStepTime > 0 ? mStepCount / mStepTime : 0.0f;
  switch (mStep) {
    case OPEN:
      if (r > 0) SetCover(r);
      else ChangeStep(SCROLL);
      break;
    case SCROLL:
      UpdateButton(BTN_REVIEW, mBtnReviewOpenCount, REVIEW_BTN_RATIO, r, deltaTime);
      UpdateButton(BTN_TWITTER, mBtnTwitterOpenCount, TWITTER_BTN_RATIO, r, deltaTime);
      UpdateButton(BTN_RETURN, mBtnReturnOpenCount, RETURN_BTN_RATIO, r, deltaTime);
      if (r > 0) {
        SetScroll((1 - r) * mContentHeight);
      } else {
        SetScroll(mContentHeight);
        ChangeStep(WAIT);
      }
      break;
    case CLOSE:
      if (r > 0) {
        SetCover(1 - r);
      } else {
        SetCover(1);
        CloseEndingWindow();
      }
      break;
    case WAIT:
    default: break;
  }
}

// ---- Buttons --------------------------------------------------------------------------------

void EndingWindow::BtnSkip() {
  // There is nothing to hurry once the page has stopped. During the opening fade a skip is
  // accepted, and what is left of it carries on into the scroll.
  if (mStep == WAIT || mStep == CLOSE) {
    Play(SoundId::SE_NG);
    return;
  }
  Play(SoundId::SE_OK);
  // The time is set and not added, so repeated taps restart the skip and do not pile up.
  mSkipCount = SKIP_TIME;
}

void EndingWindow::BtnTwitter() {
  if (mStep == CLOSE) return;
  Play(SoundId::SE_OK);
  OpenUrl(GameSettings::Links().social);
}

void EndingWindow::BtnReview() {
  if (mStep == CLOSE) return;
  Play(SoundId::SE_OK);
  OpenUrl(GameSettings::Links().store);
}

// The first press starts the fade-out; a second one during the fade closes the window at once.
void EndingWindow::BtnOk() {
  Play(SoundId::SE_OK);
  if (mStep == CLOSE) {
    CloseEndingWindow();
    return;
  }
  ChangeStep(CLOSE);
}

// ---- The title's credits panel ------------------------------------------------------------------

void CreditBoard::Build(bf::Node* parent) {
  ROOT = parent->CreateChild("CREDIT_BOARD");
  ROOT->SetActive(false);
  bf::ImageComponent& veil = ROOT->AddImage();
  veil.size = {kW, kH};
  veil.color = bf::Color{0, 0, 0, 0.6f};
  // The veil fills the canvas, so a tap outside the frame closes the panel too.
  ROOT->AddTouch().onClick = [this](const bf::TouchEventData&) { TapAction(); };
  bf::Node* frame = MenuParts::Frame(ROOT, "IMG_WINDOW", UiKit::FRAME_MENU, {0, 0}, {176, 220}, false);
  // The panel is two text blocks, one aligned to each side; they match line by line only because
  // AddLine extends both.
  TXT_LEFT = frame->CreateChild("TXT_LEFT");
  TXT_LEFT->AddText("").align = bf::TextAlign::Left;
  TXT_LEFT->text->color = kGold;
  TXT_LEFT->position = {-82, 0};
  TXT_RIGHT = frame->CreateChild("TXT_RIGHT");
  TXT_RIGHT->AddText("").align = bf::TextAlign::Right;
  TXT_RIGHT->text->color = kText;
  TXT_RIGHT->position = {82, 0};
}

// Adds one line to both columns, an empty one where a side has nothing, so that roles and names
// stay level.
void CreditBoard::AddLine(const std::string& left, const std::string& right) {
  // The engine's labels break lines at LF; the CR of a CR LF pair is left out.
  if (TXT_LEFT) TXT_LEFT->text->text += "\n" + left;
  if (TXT_RIGHT) TXT_RIGHT->text->text += "\n" + right;
}

void CreditBoard::OpenCreditBoard() {
  const bool eng = Global::Instance().IsEnglish();
  if (TXT_LEFT) TXT_LEFT->text->text = eng ? "[CREDIT]" : "[クレジット]";
  if (TXT_RIGHT) TXT_RIGHT->text->text = "";
  auto entry = [this](const std::string& role, const std::string& name, const std::string& site) {
    AddLine("", "");
    AddLine(role, name);
    AddLine("", site);
  };
  // Sound and music are the studio's own, so one entry credits them; the next names the font
  // every text is drawn in, as its author asks nothing more than to be free to use.
  entry(Pick(eng, "SE & BGM", "効果音・ＢＧＭ提供"), EndingWindow::CREDIT_SOUND, GameSettings::Links().creditSite);
  entry(Pick(eng, "Font", "フォント"), "Misaki font by Num Kadoma", EndingWindow::CREDIT_FONT_SITE);
  entry(Pick(eng, "Special thanks", "スペシャルサンクス"), Pick(eng, "from Twitter", "フォロワーのみなさん"),
        Pick(eng, "Our playtesters", "テストプレイのみなさん"));
  AddLine("", Pick(eng, "Our families", "家族のみんな"));
  AddLine("", Pick(eng, "And you!", "そして、あなた！"));
  entry(Pick(eng, "Developer", "開発者"), EndingWindow::CREDIT_DEVELOPER, GameSettings::Links().creditSite);
  AddLine("", "");
  if (ROOT) ROOT->SetActive(true);
}

void CreditBoard::CloseCreditBoard() {
  if (ROOT) ROOT->SetActive(false);
}

bool CreditBoard::IsOpenCreditBoard() const { return ROOT && ROOT->active; }

void CreditBoard::TapAction() {
  Play(SoundId::SE_MENU_CLOSE);
  // The panel is hidden before the callback runs, so the title already finds it closed. The
  // callback may be left unset.
  CloseCreditBoard();
  if (TITLE_SCENE_MANAGER) TITLE_SCENE_MANAGER();
}
