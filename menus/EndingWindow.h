#pragma once
// The ending, played after the last boss of B100F: a cover fades out, a page of credits and
// closing remarks scrolls up for BGM_TIME seconds to the ending music while the king warms
// himself at a campfire, the review, social and return buttons unfold one after another, and
// the return button leads back into the endless game. The skip button fast-forwards.
//
// Also the credits panel of the title screen (CreditBoard), which shares the credited names.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "menus/MenuParts.h"

class EndingWindow {
 public:
  enum STEP : int32_t { ZERO = 0, OPEN = 1, SCROLL = 2, WAIT = 3, CLOSE = 4 };

  static constexpr float BGM_TIME = 118.0f;      // seconds of the scroll
  static constexpr float DIFF_Y_LINE = 8.0f;     // height of a text row
  static constexpr float DIFF_Y_BLOCK = 30.0f;   // gap between blocks
  static constexpr float BTN_OPEN_TIME = 0.3f;   // seconds a button takes to unfold
  static constexpr float KING_POSE_INTERVAL = 0.45f;
  static constexpr float SKIP_TIME = 0.5f;       // fast-forward time per skip press
  static constexpr float OPEN_TIME = 1.0f;
  static constexpr float CLOSE_TIME = 2.0f;
  // How much faster than real time the page runs while skipping.
  static constexpr float SKIP_SPEED = 30.0f;
  // Where the three buttons start to unfold: the share of the scroll still to run.
  static constexpr float REVIEW_BTN_RATIO = 0.69f;
  static constexpr float TWITTER_BTN_RATIO = 0.62f;
  static constexpr float RETURN_BTN_RATIO = 0.05f;
  // The rows' box: the page's width inside the canvas, a margin of 6 each side. A row too
  // long for it folds onto lines of its own under it.
  static constexpr float PAGE_LEFT = -84.0f;
  static constexpr float PAGE_RIGHT = 84.0f;
  // A row of DIFF_Y_LINE is drawn ROW_PITCH pixels high, so that the 8-pixel lines of the
  // label font keep two pixels between them; every gap of the page grows in proportion.
  static constexpr float ROW_PITCH = 10.0f;
  // In Japanese the page's sentences are drawn in the 12-dot body font, whose lines stand 14
  // pixels apart; the rows and gaps of the page grow with them.
  static constexpr float BODY_ROW_PITCH = 14.0f;

  // The names credited in the right list of the page, the same in both languages.
  static const char* const CREDIT_DEVELOPER;
  static const char* const CREDIT_GRAPHIC;
  static const char* const CREDIT_SOUND;
  static const char* const CREDIT_FONT;
  static const char* const CREDIT_FONT_AUTHOR;
  static const char* const CREDIT_FONT_SITE;

  EndingWindow() = default;
  virtual ~EndingWindow() = default;
  EndingWindow(const EndingWindow&) = delete;
  EndingWindow& operator=(const EndingWindow&) = delete;

  // Makes the window's nodes under `parent`, hidden; glyph: the bitmap-font glyph template.
  void Build(bf::Node* parent, const bf::Node* glyph);

  virtual void OpenEndingWindow();
  virtual void CloseEndingWindow();
  virtual bool IsOpenEndingWindow();
  // Every frame while the game state machine is in its ending state.
  virtual void UpdateEndingWindow(float deltaTime);

  // Button handlers.
  void BtnSkip();
  void BtnTwitter();
  void BtnReview();
  void BtnOk();

  STEP GetStep() const { return mStep; }

  // Set when the window is built.
  bf::Node* ROOT = nullptr;
  bf::Node* IMG_KING = nullptr;
  bf::Picture PIC_KING_1, PIC_KING_2;
  bf::Node* IMG_FIRE = nullptr;
  bf::Picture PIC_FIRE_1, PIC_FIRE_2;
  BitmapFont* BF_BTN_SKIP_LABEL = nullptr;
  BitmapFont* BF_BTN_TWITTER_LABEL = nullptr;
  BitmapFont* BF_BTN_REVIEW_LABEL = nullptr;
  BitmapFont* BF_BTN_RETURN_LABEL = nullptr;
  bf::Node* BTN_SKIP = nullptr;
  bf::Node* BTN_TWITTER = nullptr;
  bf::Node* BTN_REVIEW = nullptr;
  bf::Node* BTN_RETURN = nullptr;
  bf::Node* SCROLL_OFFSET = nullptr;
  bf::Node* IMG_SCREEN = nullptr;
  // The page's rows: headings and remarks on the left, credited names on the right. The first
  // of each list is the template the others are copied from.
  std::vector<bf::Node*> LIST_TXT_LEFT;
  std::vector<bf::Node*> LIST_TXT_RIGHT;

  float mContentHeight = 0;
  // The page as drawn, in pixels: its height (mContentHeight drawn) and, per row set, the
  // page height it was given and its folded lines.
  float mPixelHeight = 0;
  // The pitch of the page being shown: ROW_PITCH, or BODY_ROW_PITCH in Japanese.
  float mRowPitch = ROW_PITCH;
  struct PageRow {
    bf::Node* node;
    float y;
    int lines;  // 0: a row whose sentence the row above it took in
    bool right = false;
    std::string text;  // as written, before folding
  };
  std::vector<PageRow> mPageRows;
  // The Japanese page in the body font: a sentence written over several rows flows on as one
  // text folded at the page's width (see the source).
  void FlowSentences(const std::vector<size_t>& headings);
  // Places the rows of the page at their drawn heights; returns where height `y` is drawn.
  void PlaceRows();
  float PixelY(float y) const;
  STEP mStep = ZERO;
  float mStepTime = 0;
  float mStepCount = 0;
  float mBtnTwitterOpenCount = -1;
  float mBtnReviewOpenCount = -1;
  float mBtnReturnOpenCount = -1;
  float mKingPoseCount = 0;
  bool mKingPoseFlg = false;
  float mSkipCount = 0;
  bool mScrollSkipped = false;  // the player fast-forwarded the scroll: the page is ahead of the music

 private:
  void BuildPage();
  // Row `index` of a list at height y with `text` (copied from the template when missing).
  void SetRow(std::vector<bf::Node*>& list, size_t index, float y, const std::string& text, bool right);
  void ChangeStep(STEP step);
  void UpdateByStep(float deltaTime);
  void UpdateButton(bf::Node* button, float& count, float threshold, float ratio, float deltaTime);
  void SetCover(float opacity);
  void SetScroll(float offset);
  void ShowPose();

  MenuParts mParts;
  // Where the scroll offset rests at 0 (local to its parent).
  float mScrollBaseY = 0;
};

// The credits panel of the title screen: two texts side by side (roles and names), closed by a
// tap or the back key, after which the title's curtain flashes.
class CreditBoard {
 public:
  CreditBoard() = default;
  CreditBoard(const CreditBoard&) = delete;
  CreditBoard& operator=(const CreditBoard&) = delete;

  // Makes the board's nodes under `parent`, hidden.
  void Build(bf::Node* parent);

  void OpenCreditBoard();
  void CloseCreditBoard();
  bool IsOpenCreditBoard() const;
  // A tap on the board (the title's back key calls it too).
  void TapAction();

  // The title scene's curtain flash (`TitleSceneManager.DoCurtainFlash`), wired by the title.
  std::function<void()> TITLE_SCENE_MANAGER;
  bf::Node* ROOT = nullptr;
  bf::Node* TXT_LEFT = nullptr;
  bf::Node* TXT_RIGHT = nullptr;

 private:
  void AddLine(const std::string& left, const std::string& right);
};
