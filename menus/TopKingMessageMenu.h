#pragma once
// The king's speech at the camp. Whenever the hero arrives at the camp the king greets him,
// comments on his death or return, thanks him for the coins handed over, tells him his
// equipment was replaced, may offer a status reset for watching a rewarded video and a taxi
// ride, and sends him off to the right; after a job change he praises the new job. Each speech
// may carry an action button; a tap on the speech goes on to the next one, with a short squash
// of the speech balloon between speeches, while the king's portrait talks in two frames.
#include <cstdint>
#include <memory>
#include <string>

#include "menus/TopMenuBase.h"

class StatusBoard;

class TopKingMessageMenu : public TopMenuBase {
 public:
  enum TYPE : int32_t {
    ZERO = 0,
    WELCOME_HOME = 1,
    JOB_CHANGE_DEATH = 2,
    JOB_CHANGE_BACK = 3,
    JOB_CHANGED = 4,
    LOSE_COIN = 5,
    LOSE_EQUIP = 6,
    INTRODUCTION_TAXI = 7,
    GOOD_BYE = 8,
    STATUS_RESET_BEFORE = 9,
    STATUS_RESET_AFTER = 10,
  };
  static constexpr float ICON_CHANGE_TIME = 0.5f;
  static constexpr float SERIF_CHANGE_TIME = 0.1f;
  static constexpr const char* KING_PATH = "Sprites/Ui/king24x24";
  // The widest a speech line may be, in canvas units, and how many lines the balloon holds:
  // English in the 8-dot label font, Japanese in the 12-dot body font, whose balloon grows
  // upwards with its lines (up to the top board) over the same bottom edge.
  static constexpr int32_t SERIF_WIDTH = 160;
  static constexpr int32_t SERIF_MAX_LINES = 3;
  static constexpr int32_t SERIF_MAX_LINES_JPN = 4;
  static constexpr int32_t SERIF_LINE_HEIGHT_JPN = 14;

  StatusBoard* STATUS_BOARD = nullptr;
  bf::Node* IMG_ICON = nullptr;
  bf::Node* IMG_ICON_FRAME = nullptr;
  // The balloon's tail, pointing down at the portrait.
  bf::Node* IMG_TAIL = nullptr;
  bf::Picture PIC_KING_1;
  bf::Picture PIC_KING_2;
  bf::Node* TXT_MSG = nullptr;
  bf::Node* BTN_ACTION = nullptr;
  BitmapFont* BF_ACTION_BTN_LABEL = nullptr;
  // The balloon (window, speech, buttons) that squashes between speeches.
  bf::Node* OBJ_SERIF = nullptr;
  // The blinking mark that a tap goes on.
  bf::Node* IMG_NEXT = nullptr;

  TYPE mType = ZERO;
  float mIconChangeCount = 0.0f;
  bool mIconChangeFlg = false;
  int32_t mDonateCoinNum = 0;
  float mSerifChangeCount = 0.0f;
  TYPE mSerifChangeReserve = ZERO;
  // The speech as the table words it ("\r\n" breaks); TXT_MSG shows it laid out in lines.
  std::string mSerifText;

  TopKingMessageMenu();
  ~TopKingMessageMenu() override;
  const char* MenuName() const override { return "TM_KING_MSG_MENU"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;
  // The portrait and the speech change, every frame while the menu is shown.
  void UpdateTopMenu(float deltaTime) override;

  virtual void InitKingRespawnMessage(bool deathFlg, int32_t donateCoinNum);
  virtual void InitKingJobChangedMessage();
  void BtnNext();
  void BtnAction();

  // The speech of a type in a language, with the hero's job, the coins handed over and the
  // deepest floor put in.
  std::string CreateSerifText(TYPE type, bool eng) const;
  // The action button's label of a type ("" for none).
  static std::string ActionLabel(TYPE type, bool eng);
  // Breaks a speech into lines no wider than `width` units of the font of `face`: at its own
  // breaks, then between words (English) or characters (Japanese, keeping closing marks off a
  // line's start, and never leaving one character alone on a paragraph's last line).
  static std::string LayoutSerif(const std::string& text, int32_t width, bf::TextFace face = bf::TextFace::Label);

 protected:
  void SubTopMenuOpenProcess() override {}
  void SubTopMenuCloseProcess() override {}

 private:
  void ChangeType(TYPE type, bool instant);
  void SwitchIconPic();
  void AdCallback(bool showComplete);
  void SetSerifScale(float scaleY);
  // Places the balloon, its text, buttons, tail and the portrait for `lines` lines of speech.
  void PlaceBalloon(bool eng, int lines);

  float mNextBlinkCount = 0.0f;
  std::shared_ptr<int> mAlive;
};
