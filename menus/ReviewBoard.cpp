#include "menus/ReviewBoard.h"

#include "data/GameConst.h"
#include "data/SoundId.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {
constexpr bf::Vec2 kWindowPos{0, 14};
constexpr bf::Vec2 kWindowSize{170, 112};
// The Japanese message is drawn in the 12-dot body font: 14 rows a line, and the window taller.
constexpr bf::Vec2 kWindowSizeJpn{170, 128};
constexpr bf::Vec2 kButtonSize{52, 20};

std::string Pick(bool eng, const char* e, const char* j) { return eng ? e : j; }
}  // namespace

void ReviewBoard::Build(bf::Node* parent, const bf::Node* glyph) {
  mParts.SetGlyph(glyph);
  const bool eng = Global::Instance().IsEnglish();
  ROOT = parent->CreateChild("REVIEW_BOARD");
  ROOT->SetActive(false);
  // A veil over the record page and the field: the question is answered before play goes on.
  bf::ImageComponent& veil = ROOT->AddImage();
  veil.size = {static_cast<float>(bf::Engine::kCanvasWidth), static_cast<float>(bf::Engine::kCanvasHeight)};
  veil.color = bf::Color{0, 0, 0, 0.55f};
  ROOT->AddTouch();

  const bf::Vec2 size = eng ? kWindowSize : kWindowSizeJpn;
  IMG_WINDOW = MenuParts::Frame(ROOT, "IMG_WINDOW", UiKit::FRAME_MESSAGE, kWindowPos, size, true);
  const float top = size.y * 0.5f;
  bf::Node* star = IMG_WINDOW->CreateChild("IMG_STAR");
  star->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_STAR));
  star->position = {-size.x * 0.5f + 14, top - 13};
  mParts.Label(IMG_WINDOW, "BF_TITLE", {-size.x * 0.5f + 24, top - 13}, Pick(eng, "REVIEW", "ﾚﾋﾞｭｰ"),
               BitmapFont::FONT_8X9, BitmapFont::LEFT, bf::Color::Rgb255(247, 216, 74));

  bf::Node* body = IMG_WINDOW->CreateChild("TXT_MESSAGE");
  bf::TextComponent& text = body->AddText(
      eng ? "Thank you for coming this far!\nAre you enjoying Brambleflit?\n\nA review in the store would\nmake our day."
          : "ここまで遊んでくれて\nありがとうございます！\n\nストアでレビューを頂けると\nとても嬉しいです。");
  text.face = eng ? bf::TextFace::Label : bf::TextFace::Body;
  text.lineHeight = eng ? 10 : 14;
  body->position = {0, eng ? 6.0f : 5.0f};

  const float y = -top + 17;
  BTN_YES = mParts.TextButton(IMG_WINDOW, "BTN_YES", {-56, y}, kButtonSize, Pick(eng, "YES", "ﾊｲ"),
                              MenuParts::Look::GOLD, [this] { BtnReviewYes(); });
  BTN_NO = mParts.TextButton(IMG_WINDOW, "BTN_NO", {0, y}, kButtonSize, Pick(eng, "NO", "ｲｲｴ"),
                             MenuParts::Look::STONE, [this] { BtnReviewNo(); });
  BTN_LATER = mParts.TextButton(IMG_WINDOW, "BTN_LATER", {56, y}, kButtonSize, Pick(eng, "LATER", "ｱﾄﾃﾞ"),
                                MenuParts::Look::STONE, [this] { BtnReviewCancel(); });
}

void ReviewBoard::OpenReviewBoard() {
  bf::Log::Line("menus: OpenReviewBoard");
  if (ROOT) {
    // The last sibling lies on top, so the board also covers nodes added to its parent after it
    // was built.
    ROOT->SetAsLastSibling();
    ROOT->SetActive(true);
  }
}

void ReviewBoard::Hide() {
  if (ROOT) ROOT->SetActive(false);
}

void ReviewBoard::BtnReviewYes() {
  Global::Instance().GetSystemSD().mReviewRequestFlg = true;
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_OK);
  const std::string& store = GameSettings::Links().store;
  if (!bf::Device::Get().OpenUrl(store)) bf::Log::Line("review: could not open " + store);
  Hide();
}

void ReviewBoard::BtnReviewNo() {
  Global::Instance().GetSystemSD().mReviewRequestFlg = true;
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
  Hide();
}

// Differs from No only in leaving the flag alone.
void ReviewBoard::BtnReviewCancel() {
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_CANCEL);
  Hide();
}
