#pragma once
// The help window: one scrolling parchment page over the field, built on demand from pools of
// reusable lines: the hero's status data, the record data, the status-point page with the
// batch and automatic boards, the page of the goods on a shop shelf, a monster's page and the
// job-change page. While it is shown the world stands still (the state machine skips the
// world's update); the menus beneath stay as they are. OK, CANCEL and the back key close it.
//
// A page is laid out top-down in rows of LINE_DIFF_Y units: mLinePosY is the top of the next
// row (0 at the top, downwards negative); each row is drawn ROW_PITCH pixels high (mPixelY).
// Left lines start at the column's left edge, right lines end at its right edge; bitmap-font
// lines (in ink, like the text) and pictures go where a page puts them. A left text too wide
// for the column is folded onto the rows below it (indented like its first row); a right text
// that would run into the left text of its row folds that text narrower, or, when that leaves
// too little room, moves one row down: kana are 8 pixels wide, so long texts need the room.
//
// It scrolls by dragging the page, by the mouse wheel, by the up and down keys (or the pad's
// d-pad) while held and by the page keys a page at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/JobId.h"
#include "engine/Node.h"
#include "menus/MenuParts.h"

class HeroStatusData;
class MonsterStatusData;
class ShieldParamData;
class WeaponParamData;
class WorldManager;
class BatchPointBoard;
class AutoPointBoard;
class JobChangeLine;

class HelpWindow {
 public:
  static constexpr float LINE_DIFF_Y = 8.0f;
  // A row of LINE_DIFF_Y units is drawn ROW_PITCH pixels high: the label font's 8-pixel
  // lines with two pixels of air between them. Moves by whole units (the boards, the
  // job-change lines) are pixels as they are.
  static constexpr float ROW_PITCH = 10.0f;
  // Between the end of a left text and the right text of its row; the narrowest a left text is
  // folded to make that room.
  static constexpr float RIGHT_GAP = 4.0f;
  static constexpr float MIN_FOLD_WIDTH = 64.0f;
  static constexpr float FOOTER_SPACE = 50.0f;
  // Height of one job-change line on the page.
  static constexpr float JOB_CHANGE_LINE_HEIGHT = 23.0f;
  // The window: from the top of the status board to the strip at the top of the screen.
  static constexpr float WINDOW_BOTTOM = -44.0f;
  static constexpr float WINDOW_TOP = 134.0f;
  static constexpr float WINDOW_WIDTH = 180.0f;
  // The text column inside the window, and the room left of it for pictures on pages with
  // pictures (status data, items).
  static constexpr float COLUMN_LEFT = -83.0f;
  static constexpr float COLUMN_RIGHT = 81.0f;
  static constexpr float PICTURE_GUTTER = 13.0f;
  // Clear columns between the last text pixel of a row and the scroll bar.
  static constexpr int SCROLL_BAR_MARGIN = 3;
  // Scrolling by the held up and down keys, in units a second.
  static constexpr float KEY_SCROLL_SPEED = 160.0f;

  HelpWindow();
  virtual ~HelpWindow();
  HelpWindow(const HelpWindow&) = delete;
  HelpWindow& operator=(const HelpWindow&) = delete;

  WorldManager* WORLD_MANAGER = nullptr;
  bf::Node* ROOT = nullptr;
  bf::Node* IMG_WINDOW = nullptr;
  bf::Node* SCROLL_VIEW = nullptr;
  bf::Node* CONTENT_RECT = nullptr;
  // The touch area behind the lines that lets a drag anywhere on the page scroll it.
  bf::Node* SCROLL_HIT = nullptr;
  bf::Node* IMG_SCROLL_BAR = nullptr;
  BitmapFont* BF_TITLE = nullptr;
  bf::Node* IMG_TITLE_UNDERBAR = nullptr;
  std::vector<bf::Node*> LIST_LEFT_TXT_LINE;
  std::vector<bf::Node*> LIST_RIGHT_TXT_LINE;
  std::vector<BitmapFont*> LIST_BF_LINE;
  std::vector<bf::Node*> LIST_IMG_LINE;
  std::vector<JobChangeLine*> LIST_JOB_CHANGE_LINE;
  BatchPointBoard* BATCH_POINT_BOARD = nullptr;
  AutoPointBoard* AUTO_POINT_BOARD = nullptr;
  bf::Node* OBJ_ICON = nullptr;
  bf::Node* IMG_ICON = nullptr;
  BitmapFont* BF_CANCEL_LABEL = nullptr;
  bf::Node* BTN_OK = nullptr;
  bf::Node* BTN_CANCEL = nullptr;

  float mLinePosY = 0.0f;
  int32_t mLeftLineIndex = 0;
  int32_t mRightLineIndex = 0;
  int32_t mBfLineIndex = 0;
  int32_t mImgLineIndex = 0;
  int32_t mJobChangeLineIndex = 0;
  // The page shown last ("STATUS_DATA", "JOB_CHANGE", ...), for the log and the tests.
  std::string mPageName;

  // Makes the window's nodes under `parent`, hidden; glyph: the bitmap-font glyph template.
  void Build(bf::Node* parent, const bf::Node* glyph);
  // Every displayed frame: key scrolling, the dolls of the job-change lines, the scroll bar.
  void UpdateHelpWindow(float deltaTime);

  virtual bool IsOpenHelpWindow();
  // Close sound, then hidden (the world runs again).
  virtual void BtnClose();

  virtual void OpenStatusDataHelp();
  virtual void OpenRecordDataHelp();
  // The status-point page with the batch and the automatic boards, for the hero's status.
  virtual void OpenStatusPointHelp(HeroStatusData& heroSt);
  virtual void OpenShopWeaponHelp(const WeaponParamData& param, const HeroStatusData& heroSt);
  virtual void OpenShopShieldHelp(const ShieldParamData& param, const HeroStatusData& heroSt);
  virtual void OpenShopItemHelp(int32_t itemId, const HeroStatusData& heroSt);
  virtual void OpenMonsterHelp(const MonsterStatusData& mnsSt);
  // One line per unlocked job with its change button (none for the current job), then the
  // next job to unlock and its cost.
  virtual void OpenJobChangeHelp();
  // The hero takes the job: new start equipment, the run becomes a mix job, the king speaks.
  virtual void SelectChangeJob(JobId::ID id);

  // Scrolling: 0 shows the top of the page.
  float ScrollOffset() const;
  void SetScrollOffset(float offset);
  float MaxScrollOffset() const;
  float ViewportHeight() const;
  float PageHeight() const;
  // Width of the text column of the page shown.
  float ColumnWidth() const { return COLUMN_RIGHT - mColumnLeft; }
  float ColumnLeft() const { return mColumnLeft; }

  // "ＨＡＬＶＥＤ" / "はんげん" for 1, "ＤＩＳＡＢＬＥ" / "むこう" for 2, else "ＥＮＡＢＬＥ" / "ゆうこう".
  static std::string GetMagicGuardStr(int32_t value, bool english);
  // "ーー：ーー" at or below 0, else the full-width "h:mm:ss".
  static std::string CreateClearTimeStr(int32_t sec);
  // "１Ｆ" at or below 0, else "Ｂ", the full-width floor and "Ｆ".
  static std::string CreateFloorStr(int32_t floor);
  // The rows a text takes in a column `width` units wide: the text itself when it fits, else
  // pieces broken at ideographic spaces where one is near enough, else between characters (no
  // row starts with a closing mark, a prolonged sound mark or a small kana), each further row
  // indented like the first one's words.
  // Measured in the font of `face` (the label font unless told).
  static std::vector<std::string> FoldText(const std::string& text, float width,
                                           bf::TextFace face = bf::TextFace::Label);
  // Width of a text in the label font (8 a full-width character, 4 a half-width one).
  static float TextWidth(const std::string& text);

 private:
  void InitCommonStart(bool okBtnFlg);
  void InitCommonEnd(float height);
  void SetTitleText(const std::string& str);
  void SetIcon(const bf::Picture& sprite, float width, float height);
  void PutText(bool leftFlg, const std::string& strEng, const std::string& strJpn, int32_t spaceLineNum);
  void PutText(bool leftFlg, const std::string& str, int32_t spaceLineNum) { PutText(leftFlg, str, "", spaceLineNum); }
  void PutBf(const std::string& str, float x, float y);
  void PutImg(const bf::Picture& sprite, float x, float y, float width, float height);
  void PutOptionLine(int32_t fire, int32_t water, int32_t elec, int32_t earth, int32_t move, int32_t poison,
                     int32_t slow, int32_t suck);
  void PutOptionInfo(int32_t fire, int32_t water, int32_t elec, int32_t earth, int32_t move, int32_t poison,
                     int32_t slow, int32_t suck);
  // Down `rows` rows.
  void MoveRows(int32_t rows);
  void MoveDown(float units);
  // Where a page height in layout units (the row of mLinePosY, or a height given relative to
  // it) is drawn on the page, in pixels.
  float PixelY(float y) const { return mPixelY + (y - mLinePosY) * (ROW_PITCH / LINE_DIFF_Y); }
  void UsePictureGutter(bool on);
  bf::Node* TakeTextLine(std::vector<bf::Node*>& pool, int32_t& index);
  JobChangeLine* TakeJobChangeLine();
  void OpenPage(const std::string& name, const char* operation);
  void ShowWindow();

  MenuParts mParts;
  std::vector<std::unique_ptr<BitmapFont>> mBfStore;
  std::vector<std::unique_ptr<JobChangeLine>> mJobLineStore;
  std::unique_ptr<BatchPointBoard> mBatchBoard;
  std::unique_ptr<AutoPointBoard> mAutoBoard;
  float mColumnLeft = COLUMN_LEFT;
  float mPageHeight = 0.0f;
  // The top of the next row on the page, in pixels (mLinePosY drawn).
  float mPixelY = 0.0f;
  // Moves both cursors: `units` of layout, `pixels` on the page.
  void Advance(float units, float pixels) {
    mLinePosY -= units;
    mPixelY -= pixels;
  }
  // The row shared by a left text and the right texts after it: where the left text ends.
  float mRowY = 1.0f;
  float mRowLeftEnd = 0.0f;
  // The last left text put, where its rows start, and its first line of the pool: a right text
  // that needs room on its row folds it again narrower.
  std::string mRowText;
  int32_t mRowFirstLine = 0;
  float mRowStartY = 0.0f, mRowStartPixelY = 0.0f;
  // Folds a left text into rows from the current one on.
  void PutLeftRows(const std::string& str, float width);
  bool mPrevUp = false, mPrevDown = false, mPrevPageUp = false, mPrevPageDown = false;
};
