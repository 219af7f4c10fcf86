/*
 * Builds a warning banner and runs it as a countdown of blinks. Build makes the nodes and leaves
 * them hidden; StartWarningAction sets the counters and shows the root; UpdateWarningBoard then
 * scrolls the bars, sets the alphas and starts the music by the number of blinks left. At zero it
 * calls StopWarningAction, which hides the root again. The root's active flag is the running
 * state, so a hidden banner ignores updates.
 */
#include "presentation/WarningBoard.h"

#include "presentation/MyGameobjectUtil.h"

#include <cmath>
#include <numbers>

#include "data/SoundId.h"
#include "presentation/BitmapFont.h"
#include "services/AudioManager.h"

namespace {
constexpr auto Rect = &MyGameobjectUtil::CreateColorRect;

const bf::Color kBandColor = bf::Color::Rgb255(20, 15, 28, 200);
const bf::Color kStripeDark = bf::Color::Rgb255(20, 15, 28);
const bf::Color kStripeYellow = bf::Color::Rgb255(247, 216, 74);
const bf::Color kTextRed = bf::Color::Rgb255(240, 52, 44);
const bf::Color kTextShadow = bf::Color::Rgb255(110, 20, 30);
const bf::Color kMarkYellow = bf::Color::Rgb255(247, 216, 74);

constexpr float kBarHeight = 6.0f;
constexpr float kBarOffsetY = 17.0f;
constexpr float kBandHeight = 28.0f;
constexpr float kCanvasWidth = 180.0f;
constexpr float kTextScale = 2.0f;


}  // namespace

WarningBoard::WarningBoard() = default;
WarningBoard::~WarningBoard() = default;

bf::Node* WarningBoard::BuildBar(bf::Node* parent, const char* name, float y) {
  // A still window that clips, and in it the moving bar: a dark strip with yellow stripes
  // slanted one unit per row, reaching two wrap lengths past both screen edges.
  bf::Node* window = Rect(parent, "BAR_WINDOW", {0, y}, {kCanvasWidth, kBarHeight}, bf::Color::Clear());
  window->clipChildren = true;
  bf::Node* bar = window->CreateChild(name);
  const float reach = kCanvasWidth * 0.5f + 2 * BAR_WRAP;
  Rect(bar, "BAR_DARK", {0, 0}, {2 * reach, kBarHeight}, kStripeDark);
  const int32_t rows = static_cast<int32_t>(kBarHeight);
  // Reach is 90 + 18 = 108, so stripes start at x = -108, -99, ... 99. The scroll shifts a bar by
  // at most 9 either way, so its ends stay outside the 180-wide window.
  for (float x = -reach; x < reach; x += BAR_WRAP)
    for (int32_t r = 0; r < rows; ++r)
      Rect(bar, "STRIPE", {x + static_cast<float>(r) + 2.5f, kBarHeight * 0.5f - 0.5f - static_cast<float>(r)},
           {5, 1}, kStripeYellow);
  return bar;
}

void WarningBoard::Build(bf::Node* parent) {
  ROOT = parent->CreateChild("WARNING_BOARD");
  ROOT->position = {0, CANVAS_Y - parent->WorldPosition().y};
  mBand = Rect(ROOT, "IMG_BAND", {0, 0}, {kCanvasWidth, kBandHeight}, kBandColor);
  IMG_BAR_TOP = BuildBar(ROOT, "IMG_BAR_TOP", kBarOffsetY);
  IMG_BAR_BOTTOM = BuildBar(ROOT, "IMG_BAR_BOTTOM", -kBarOffsetY);

  // The warning text: big outlined letters in red over a dark red shadow, with yellow marks.
  mGlyph = std::make_unique<bf::Node>("GLYPH");
  mGlyph->AddImage();
  IMG_TEXT = ROOT->CreateChild("IMG_TEXT");
  IMG_TEXT->scale = {kTextScale, kTextScale};
  struct Line {
    const char* text;
    bf::Vec2 pos;
    bf::Color color;
  };
  const Line lines[] = {
      {"WARNING", {0.5f, -0.5f}, kTextShadow},
      {"WARNING", {0, 0}, kTextRed},
      {"!!", {-23.0f, 0}, kMarkYellow},
      {"!!", {25.0f, 0}, kMarkYellow},
  };
  for (const Line& l : lines) {
    bf::Node* n = IMG_TEXT->CreateChild("TXT_WARNING");
    n->position = l.pos;
    auto f = std::make_unique<BitmapFont>(n, mGlyph.get(), BitmapFont::FONT_8X9);
    f->SetColor(l.color);
    f->InitString(l.text, BitmapFont::CENTER);
    mTexts.push_back(std::move(f));
  }
  ROOT->SetActive(false);
}

void WarningBoard::StartWarningAction() {
  // The first blink has only 0.48 s left: k is 0.4, where the text is at its dimmest, so it fades
  // in. The whole run lasts 0.48 + 1.2 + 1.2 = 2.88 s.
  mBlinkCount = 0.4f * BLINK_TIME;
  mBlinkNum = BLINK_NUM;
  // The last fade of an earlier run leaves these near 0.
  if (IMG_TEXT) IMG_TEXT->alpha = 1;
  if (IMG_BAR_TOP) IMG_BAR_TOP->alpha = 1;
  if (IMG_BAR_BOTTOM) IMG_BAR_BOTTOM->alpha = 1;
  if (mBand) mBand->alpha = 1;
  if (ROOT) ROOT->SetActive(true);
}

void WarningBoard::StopWarningAction(bool stopBgm) {
  // Leaving the floor during the warning silences the jingle; once the banner is gone the
  // boss music belongs to the next floor's choice.
  if (stopBgm && IsShown()) AudioManager::Instance().StopBgm();
  if (ROOT) ROOT->SetActive(false);
}

void WarningBoard::UpdateWarningBoard(float deltaTime) {
  // Shown also means Build has run, so the nodes below are used without null checks.
  if (!IsShown()) return;
  mBlinkCount -= deltaTime;
  if (mBlinkCount <= 0) {
    mBlinkNum -= 1;
    if (mBlinkNum <= 0) {
      StopWarningAction(false);
      return;
    }
    // The count goes 3, 2, 1, 0: the jingle starts 0.48 s in, the boss music 1.2 s later, under
    // the final fade.
    if (mBlinkNum == 2) AudioManager::Instance().PlayBgm(SoundId::JINGLE_WARNING, false);
    if (mBlinkNum == 1) AudioManager::Instance().PlayBgm(SoundId::BGM_BOSS, true);
    mBlinkCount = BLINK_TIME;
  }
  mBarPosX += BAR_SPEED * deltaTime;
  while (mBarPosX > BAR_WRAP) mBarPosX -= BAR_WRAP;
  IMG_BAR_TOP->position.x = mBarPosX;
  IMG_BAR_BOTTOM->position.x = -mBarPosX;

  const float k = mBlinkCount / BLINK_TIME;
  if (mBlinkNum > 1) {
    // k falls from 1 to 0. The text holds until 0.8, then dips: at k = 0.4 the sine is 1 and alpha
    // 0, and at k = 0 alpha is back at 1 for the next blink.
    IMG_TEXT->alpha = k > 0.8f ? 1.0f : 1.0f - std::sin(k / 0.8f * std::numbers::pi_v<float>);
  } else {
    // The last blink only falls: k = 0.4 gives 0.5.
    const float a = k > 0.8f ? 1.0f : k / 0.8f;
    IMG_TEXT->alpha = a;
    IMG_BAR_TOP->alpha = a;
    IMG_BAR_BOTTOM->alpha = a;
    mBand->alpha = a;
  }
}
