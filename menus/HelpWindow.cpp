/*
 * Fills one scrolling window with a page of help at a time, here the status-point page and the
 * job-change page. An opener calls InitCommonStart to hide what the last page left and reset the
 * write position, then puts texts, bitmap-font lines, pictures and boards from top to bottom, and
 * ends with InitCommonEnd, which sizes the scroll area and shows the window. Two positions run
 * side by side: mLinePosY in the page's own line units and mPixelY in drawn pixels. Nodes come
 * from pools that grow by copying their first element, so Build must run before a page is opened.
 */
#include "menus/HelpWindow.h"

#include <algorithm>
#include <cmath>

#include "battle/HeroStatusData.h"
#include "battle/field/HeroManager.h"
#include "battle/field/ObjHero.h"
#include "data/JobParamData.h"
#include "data/JobParamMaster.h"
#include "data/SoundId.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "flow/WorldManager.h"
#include "menus/AutoPointBoard.h"
#include "menus/BatchPointBoard.h"
#include "menus/JobChangeLine.h"
#include "menus/TopMenuManager.h"
#include "menus/TopStatusPointMenu.h"
#include "presentation/StringConvertUtil.h"
#include "save/Global.h"
#include "services/AudioManager.h"

namespace {
// The window's parts, local to its centre.
constexpr float kHalfH = (HelpWindow::WINDOW_TOP - HelpWindow::WINDOW_BOTTOM) * 0.5f;
// Measured from the window's centre. The OK and CANCEL buttons are 16 high with their middle 12
// above the bottom edge, so they reach from 4 to 20 above it; the view ends at 24 and leaves them
// 4 clear. Change the button height and kViewBottom together.
constexpr float kTitleY = kHalfH - 11.0f;
constexpr float kViewTop = kHalfH - 20.0f;
constexpr float kViewBottom = -kHalfH + 24.0f;
constexpr float kViewWidth = HelpWindow::WINDOW_WIDTH - 10.0f;
constexpr float kButtonY = -kHalfH + 12.0f;
// The scroll bar stands just inside the frame's rim, SCROLL_BAR_MARGIN clear columns right of
// the ink of the widest glyphs that end the column (kana reach their cell's seventh column).
constexpr float kScrollBarX = HelpWindow::WINDOW_WIDTH * 0.5f - 6.0f;

const bf::Color kInk = bf::Color::Rgb255(60, 40, 32);
const bf::Color kTitleInk = bf::Color::Rgb255(247, 216, 74);
const bf::Color kRuleInk = bf::Color::Rgb255(150, 44, 36);
const bf::Color kBarInk = bf::Color::Rgb255(150, 110, 72);

void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }

bool IsFoldingSpace(char32_t c) { return c == U'\u3000' || c == U' '; }
// No row starts with these: closing marks, the prolonged sound mark and small kana.
bool IsNoLineStart(char32_t c) {
  static constexpr std::u32string_view kMarks =
      U"。、」）)！？!?ー・ぁぃぅぇぉっゃゅょァィゥェォッャュョ％";
  return kMarks.find(c) != std::u32string_view::npos;
}
// The marks that close a sentence or a clause; a row of one character and these alone reads as
// a stray character.
bool IsClosingMark(char32_t c) {
  static constexpr std::u32string_view kMarks = U"。、」）)！？!?.,";
  return kMarks.find(c) != std::u32string_view::npos;
}
// One character, then only closing marks (or nothing).
bool IsLoneCharacter(std::u32string_view row) {
  // A row that opens with a closing mark or a space is not taken for a stray character. "か。" and
  // "か" count as lone; "かき", "。" and an empty row do not.
  if (row.empty() || IsClosingMark(row[0]) || IsFoldingSpace(row[0])) return false;
  for (size_t i = 1; i < row.size(); ++i)
    if (!IsClosingMark(row[i])) return false;
  return true;
}
// The marks of the bitmap font drawn in colour: coin, attack, guard, magic and the hiragana
// marks (the options, the pet); tinting them would turn them into ink blots.
bool IsColouredMark(char32_t c) { return c == U'a' || c == U'c' || c == U'e' || c == U'g' || (c >= U'あ' && c <= U'ま'); }
// Takes the advance from the font of the given face. Without that font, or when it lacks the
// glyph, ASCII and the half-width katakana block (U+FF61 to U+FF9F) count as 4 units and the rest
// as 8, so folding still gives usable rows.
float CharWidth(char32_t c, bf::TextFace face = bf::TextFace::Label) {
  if (const bf::Font* font = bf::Font::For(face))
    if (const bf::Glyph* g = font->Find(c)) return static_cast<float>(g->advance);
  const bool narrow = c < 0x80 || (c >= 0xFF61 && c <= 0xFF9F);
  return narrow ? 4.0f : 8.0f;
}
}  // namespace

// The window holds its boards and job lines in unique_ptr, which needs their complete types to
// destroy them; their headers are included in this source.
HelpWindow::HelpWindow() = default;
HelpWindow::~HelpWindow() = default;

// ---- Building --------------------------------------------------------------------------------

void HelpWindow::Build(bf::Node* parent, const bf::Node* glyph) {
  const bool eng = Global::Instance().IsEnglish();
  mParts.SetGlyph(glyph);
  ROOT = parent->CreateChild("HELP_WINDOW");
  // The node stands at the middle between the two window edges, which is why the part positions
  // above are local to the centre.
  ROOT->position = {0, (WINDOW_TOP + WINDOW_BOTTOM) * 0.5f};
  IMG_WINDOW = MenuParts::Frame(ROOT, "IMG_WINDOW", UiKit::FRAME_BOARD, {0, 0}, {WINDOW_WIDTH, kHalfH * 2}, true);

  BF_TITLE = mParts.Label(ROOT, "BF_TITLE", {0, kTitleY}, "", BitmapFont::FONT_8X9, BitmapFont::CENTER, kTitleInk);
  IMG_TITLE_UNDERBAR = ROOT->CreateChild("IMG_TITLE_UNDERBAR");
  IMG_TITLE_UNDERBAR->AddImage().color = kRuleInk;
  IMG_TITLE_UNDERBAR->image->size = {1, 1};
  IMG_TITLE_UNDERBAR->position = {0, kTitleY - 6.5f};
  OBJ_ICON = ROOT->CreateChild("OBJ_ICON");
  OBJ_ICON->position = {-WINDOW_WIDTH * 0.5f + 16, kTitleY - 1};
  IMG_ICON = OBJ_ICON->CreateChild("IMG_ICON");
  IMG_ICON->AddImage();
  OBJ_ICON->SetActive(false);

  SCROLL_VIEW = ROOT->CreateChild("SCROLL_VIEW");
  SCROLL_VIEW->position = {0, (kViewTop + kViewBottom) * 0.5f};
  bf::TouchTarget& view = SCROLL_VIEW->AddTouch();
  view.size = {kViewWidth, kViewTop - kViewBottom};
  // The target lends the view its size, which ViewportHeight reads back; the touches are left to
  // SCROLL_HIT inside it.
  view.raycast = false;
  SCROLL_VIEW->scroll = std::make_unique<bf::ScrollViewComponent>();
  CONTENT_RECT = SCROLL_VIEW->CreateChild("CONTENT_RECT");
  // Row 0 starts one row under the top of the view: the pages that begin a row higher (status
  // and records) still show their first row.
  CONTENT_RECT->position = {COLUMN_LEFT, (kViewTop - kViewBottom) * 0.5f - ROW_PITCH};
  // Behind every line: a drag that starts anywhere on the page scrolls it.
  SCROLL_HIT = CONTENT_RECT->CreateChild("SCROLL_HIT");
  // No size yet: InitCommonEnd sets it once the height of the page is known.
  SCROLL_HIT->AddTouch();

  // The pools' templates, hidden; each pool grows by copying its first element.
  auto textTemplate = [this](const char* name, bf::TextAlign align) {
    bf::Node* n = CONTENT_RECT->CreateChild(name);
    bf::TextComponent& t = n->AddText();
    t.align = align;
    t.lineHeight = 8;
    t.color = kInk;
    n->SetActive(false);
    return n;
  };
  LIST_LEFT_TXT_LINE.push_back(textTemplate("TXT_LEFT_LINE", bf::TextAlign::Left));
  LIST_RIGHT_TXT_LINE.push_back(textTemplate("TXT_RIGHT_LINE", bf::TextAlign::Right));
  bf::Node* img = CONTENT_RECT->CreateChild("IMG_LINE");
  img->AddImage();
  img->SetActive(false);
  LIST_IMG_LINE.push_back(img);
  // Bitmap-font lines are written in ink on the parchment like the text lines; only their
  // coloured marks keep their own colours.
  BitmapFont* bfLine = mParts.Label(CONTENT_RECT, "BF_LINE", {0, 0}, "", BitmapFont::FONT_6X8, BitmapFont::LEFT, kInk);
  bfLine->mTextObject->SetActive(false);
  LIST_BF_LINE.push_back(bfLine);
  auto line = std::make_unique<JobChangeLine>();
  // The job boards end as far from the scroll bar as the texts do.
  line->Build(CONTENT_RECT, glyph, COLUMN_RIGHT - COLUMN_LEFT - 2, this);
  // The list keeps a plain pointer and mJobLineStore owns the line, so the pointer has to be taken
  // before the move below empties `line`.
  LIST_JOB_CHANGE_LINE.push_back(line.get());
  mJobLineStore.push_back(std::move(line));

  mBatchBoard = std::make_unique<BatchPointBoard>();
  mBatchBoard->Build(CONTENT_RECT, glyph);
  mBatchBoard->ROOT->SetActive(false);
  BATCH_POINT_BOARD = mBatchBoard.get();
  mAutoBoard = std::make_unique<AutoPointBoard>();
  mAutoBoard->Build(CONTENT_RECT, glyph);
  mAutoBoard->ROOT->SetActive(false);
  AUTO_POINT_BOARD = mAutoBoard.get();

  // The scroll bar: a thin rule at the right edge of the page, as long as the part in view.
  IMG_SCROLL_BAR = ROOT->CreateChild("IMG_SCROLL_BAR");
  IMG_SCROLL_BAR->AddImage().color = kBarInk;
  // Only x is final here; UpdateHelpWindow sets the length and the height from the scroll offset.
  IMG_SCROLL_BAR->position = {kScrollBarX, 0};
  IMG_SCROLL_BAR->SetActive(false);

  // OK and CANCEL share one place and one handler. InitCommonStart shows exactly one of them,
  // chosen by its flag.
  BTN_OK = mParts.TextButton(ROOT, "BTN_OK", {0, kButtonY}, {48, 16}, "OK", MenuParts::Look::GOLD,
                             [this] { BtnClose(); });
  BTN_CANCEL = mParts.TextButton(ROOT, "BTN_CANCEL", {0, kButtonY}, {56, 16}, eng ? "CANCEL" : "ｷｬﾝｾﾙ",
                                 MenuParts::Look::STONE, [this] { BtnClose(); }, &BF_CANCEL_LABEL);
  ROOT->SetActive(false);
}

// ---- Showing and closing -------------------------------------------------------------------

bool HelpWindow::IsOpenHelpWindow() { return ROOT && ROOT->active; }

void HelpWindow::BtnClose() {
  Play(SoundId::SE_MENU_CLOSE);
  if (ROOT) ROOT->SetActive(false);
}

// The openers call this before they check ROOT, so the page name and the log line are kept even
// when there is no window to fill.
void HelpWindow::OpenPage(const std::string& name, const char* operation) {
  mPageName = name;
  bf::Log::Line(std::string("menus: ") + operation);
}

void HelpWindow::ShowWindow() {
  if (!ROOT) return;
  ROOT->SetActive(true);
  mPrevUp = mPrevDown = mPrevPageUp = mPrevPageDown = true;  // a key already held does not page at once
}

// ---- Scrolling -------------------------------------------------------------------------------

float HelpWindow::ViewportHeight() const {
  // Returns 0 before Build has made the view.
  return SCROLL_VIEW && SCROLL_VIEW->touch ? SCROLL_VIEW->touch->size.y : 0.0f;
}
float HelpWindow::PageHeight() const { return mPageHeight; }
float HelpWindow::ScrollOffset() const { return SCROLL_VIEW && SCROLL_VIEW->scroll ? SCROLL_VIEW->scroll->offset : 0.0f; }
float HelpWindow::MaxScrollOffset() const {
  return SCROLL_VIEW && SCROLL_VIEW->scroll ? SCROLL_VIEW->scroll->MaxOffset(ViewportHeight()) : 0.0f;
}
// Keeps the offset between 0 and the page's maximum, so callers may add or subtract a whole page
// without checking the ends.
void HelpWindow::SetScrollOffset(float offset) {
  if (SCROLL_VIEW && SCROLL_VIEW->scroll) SCROLL_VIEW->scroll->offset = std::clamp(offset, 0.0f, MaxScrollOffset());
}

// Arrow keys move the page by time held, page keys once per press: they act only when the key was
// up in the previous call. InitCommonEnd also calls this with a zero time, which moves nothing by
// arrow but brings the scroll bar up to date.
void HelpWindow::UpdateHelpWindow(float deltaTime) {
  if (!IsOpenHelpWindow()) return;
  bf::Engine& engine = bf::Engine::Get();
  const bool up = engine.IsKeyHeld(bf::Key::Up), down = engine.IsKeyHeld(bf::Key::Down);
  const bool pageUp = engine.IsKeyHeld(bf::Key::PageUp), pageDown = engine.IsKeyHeld(bf::Key::PageDown);
  float offset = ScrollOffset();
  if (up) offset -= KEY_SCROLL_SPEED * deltaTime;
  if (down) offset += KEY_SCROLL_SPEED * deltaTime;
  // A page key turns one page, keeping the last row of the old page in sight.
  const float page = ViewportHeight() - ROW_PITCH;
  if (pageUp && !mPrevPageUp) offset -= page;
  if (pageDown && !mPrevPageDown) offset += page;
  mPrevUp = up, mPrevDown = down, mPrevPageUp = pageUp, mPrevPageDown = pageDown;
  // Written back only while one of these keys is held, so an offset set by dragging is otherwise
  // left alone.
  if (up || down || pageUp || pageDown) SetScrollOffset(offset);

  // Only the lines the current page has taken are stepped; the pool may hold more from a longer
  // page.
  for (int32_t i = 0; i < mJobChangeLineIndex && i < static_cast<int32_t>(LIST_JOB_CHANGE_LINE.size()); ++i)
    LIST_JOB_CHANGE_LINE[i]->UpdateJobChangeLine(deltaTime);

  if (IMG_SCROLL_BAR) {
    const float view = ViewportHeight(), max = MaxScrollOffset();
    IMG_SCROLL_BAR->SetActive(max > 0);
    if (max > 0) {
      // The bar is to the view as the view is to the whole page, but at least 8 long so that it
      // stays visible. With a view of 120 and a maximum offset of 120 it is 120 * 120 / 240 = 60
      // long and has 60 to travel; at offset 60 its top stands 30 under the view's top. The
      // division by max below is why this runs only when max is above 0.
      const float len = std::max(8.0f, std::floor(view * view / (view + max)));
      const float travel = view - len;
      const float top = kViewTop - std::floor(travel * ScrollOffset() / max);
      IMG_SCROLL_BAR->image->size = {2, len};
      IMG_SCROLL_BAR->position.y = top - len * 0.5f;
    }
  }
}

// ---- Line operations -------------------------------------------------------------------------

void HelpWindow::InitCommonStart(bool okBtnFlg) {
  // The whole pools are hidden, not just the lines last used, so a short page shows nothing of a
  // longer one before it.
  for (bf::Node* n : LIST_LEFT_TXT_LINE) n->SetActive(false);
  for (bf::Node* n : LIST_RIGHT_TXT_LINE) n->SetActive(false);
  for (BitmapFont* f : LIST_BF_LINE) f->mTextObject->SetActive(false);
  for (bf::Node* n : LIST_IMG_LINE) n->SetActive(false);
  for (JobChangeLine* l : LIST_JOB_CHANGE_LINE)
    if (l->ROOT) l->ROOT->SetActive(false);
  if (OBJ_ICON) OBJ_ICON->SetActive(false);
  if (BATCH_POINT_BOARD && BATCH_POINT_BOARD->ROOT) BATCH_POINT_BOARD->ROOT->SetActive(false);
  if (AUTO_POINT_BOARD && AUTO_POINT_BOARD->ROOT) AUTO_POINT_BOARD->ROOT->SetActive(false);
  mLinePosY = 0;
  mPixelY = 0;
  // With the indices at 0 the pools are handed out from their first element again, the template
  // included.
  mLeftLineIndex = mRightLineIndex = mBfLineIndex = mImgLineIndex = mJobChangeLineIndex = 0;
  // Positions run from 0 downwards into negative values, so 1 matches no row: a right text put
  // before any left text finds nothing to collide with.
  mRowY = 1.0f;
  mRowLeftEnd = 0;
  mRowFirstLine = 0;
  // Each page starts without the gutter. A page that wants it has to switch it on after
  // InitCommonStart and before its first text, since rows are folded to the column width at the
  // moment they are put.
  UsePictureGutter(false);
  if (BTN_OK) BTN_OK->SetActive(okBtnFlg);
  if (BTN_CANCEL) BTN_CANCEL->SetActive(!okBtnFlg);
}

// Shifts the whole content to the right to leave a strip for pictures. Right-aligned lines hang on
// the column's far edge, measured from the content, so those already in the pool are moved to the
// new width; later ones take it in PutText.
void HelpWindow::UsePictureGutter(bool on) {
  mColumnLeft = COLUMN_LEFT + (on ? PICTURE_GUTTER : 0.0f);
  if (CONTENT_RECT) CONTENT_RECT->position.x = mColumnLeft;
  for (bf::Node* n : LIST_RIGHT_TXT_LINE) n->position.x = ColumnWidth();
}

// `height` is the page's height in line units. The openers pass FOOTER_SPACE - mLinePosY, so
// mLinePosY cancels out below and the drawn height becomes FOOTER_SPACE - mPixelY + ROW_PITCH.
void HelpWindow::InitCommonEnd(float height) {
  mPageHeight = height;
  // Drawn, the page is its rows in pixels, the footer under them and the row kept above row 0.
  const float drawn = height + (mLinePosY - mPixelY) + ROW_PITCH;
  if (SCROLL_VIEW && SCROLL_VIEW->scroll) {
    SCROLL_VIEW->scroll->contentHeight = drawn;
    // Every page opens at its top, wherever the last one was scrolled to.
    SCROLL_VIEW->scroll->offset = 0;
  }
  if (SCROLL_HIT) {
    // At least as high as the view, so a short page is covered by the hit area down to the view's
    // bottom edge.
    const float h = std::max(drawn, ViewportHeight());
    SCROLL_HIT->touch->size = {kViewWidth, h};
    // Undoes the content's own offset: -mColumnLeft brings the area back to the view's middle, and
    // its top edge lands ROW_PITCH above row 0, which is the top of the view.
    SCROLL_HIT->position = {-mColumnLeft, ROW_PITCH - h * 0.5f};
  }
  UpdateHelpWindow(0);
  ShowWindow();
  // Needed after ShowWindow: while the window is still closed, the call above returns at once and
  // leaves the scroll bar as the last page had it.
  UpdateHelpWindow(0);
}

// An empty title hides the text and its underline together. Otherwise the string is set first,
// because the underline is a 1 by 1 picture stretched to the width of the text just laid out.
void HelpWindow::SetTitleText(const std::string& str) {
  if (!BF_TITLE) return;
  const bool shown = !str.empty();
  BF_TITLE->mTextObject->SetActive(shown);
  IMG_TITLE_UNDERBAR->SetActive(shown);
  if (!shown) return;
  BF_TITLE->InitString(str, BitmapFont::CENTER);
  const float length = BF_TITLE->Width();
  IMG_TITLE_UNDERBAR->image->size = {1, 1};
  IMG_TITLE_UNDERBAR->scale = {length, 1};
}

// An invalid picture hides the icon. A valid one is halved until both sides are at most 20.
void HelpWindow::SetIcon(const bf::Picture& sprite, float width, float height) {
  if (!OBJ_ICON) return;
  if (!sprite.Valid()) {
    OBJ_ICON->SetActive(false);
    return;
  }
  // The title row is 20 units high: a bigger picture is shown at a half (or a quarter), which
  // keeps its pixels whole.
  while (width > 20 || height > 20) width *= 0.5f, height *= 0.5f;
  // The halving above keeps the proportions: 48 by 24 becomes 24 by 12 and then 12 by 6.
  OBJ_ICON->SetActive(true);
  IMG_ICON->image->picture = sprite;
  IMG_ICON->image->size = {width, height};
}

// Hands out the next node of a pool and moves `index` past it, copying the first element when the
// pool is used up. The pool must not be empty. PutImg takes its pictures through here as well; the
// caller sets position and content, which may still be those of an earlier page.
bf::Node* HelpWindow::TakeTextLine(std::vector<bf::Node*>& pool, int32_t& index) {
  while (static_cast<int32_t>(pool.size()) <= index) {
    bf::Node* copy = pool.front()->Instantiate(pool.front()->Parent());
    copy->SetActive(false);
    copy->scale = {1, 1};
    pool.push_back(copy);
  }
  bf::Node* n = pool[index++];
  n->SetActive(true);
  return n;
}

// Puts one text at the current row, left or right, then moves down by spaceLineNum rows. To set a
// label and its value on one row, put the left text first with 0 rows and the right text after it.
void HelpWindow::PutText(bool leftFlg, const std::string& strEng, const std::string& strJpn, int32_t spaceLineNum) {
  // The Japanese text is used only when there is one and the game is not in English; an empty one
  // falls back to the English text.
  const std::string& str = !strJpn.empty() && !Global::Instance().IsEnglish() ? strJpn : strEng;
  if (CONTENT_RECT) {
    if (leftFlg) {
      // The left text and the place where it began are kept, so that a right text on the same row
      // can have it folded again.
      mRowText = str;
      mRowFirstLine = mLeftLineIndex;
      mRowStartY = mLinePosY;
      mRowStartPixelY = mPixelY;
      PutLeftRows(str, ColumnWidth());
    } else {
      // A right text never runs into the left text of its row. The left text folds narrower
      // to make room, so that a value stays on the row of its label; only when that leaves
      // too little room does the value take the next row.
      const float room = ColumnWidth() - TextWidth(str) - RIGHT_GAP;
      // The exact comparison works because mRowY is a copy of mLinePosY, unchanged as long as no
      // row was moved in between. For example, in a column of 160 with a gap of 4, a value 40 wide
      // leaves a room of 116; a label that ends at 130 collides and is folded again at 116.
      if (mRowY == mLinePosY && mRowLeftEnd + RIGHT_GAP > ColumnWidth() - TextWidth(str)) {
        if (room >= MIN_FOLD_WIDTH && mRowFirstLine < mLeftLineIndex) {
          // Gives the label's nodes back to the pool and takes both positions back to the label's
          // first row, so the second folding writes over the first. The value then lands beside
          // the label's last row, which is now short enough.
          mLeftLineIndex = mRowFirstLine;
          Advance(mLinePosY - mRowStartY, mPixelY - mRowStartPixelY);
          PutLeftRows(mRowText, room);
        } else {
          Advance(LINE_DIFF_Y, ROW_PITCH);
        }
      }
      bf::Node* n = TakeTextLine(LIST_RIGHT_TXT_LINE, mRightLineIndex);
      n->position = {ColumnWidth(), mPixelY - ROW_PITCH * 0.5f};
      n->text->text = str;
    }
  }
  MoveRows(spaceLineNum);
}

// Writes the folded rows under each other and stays on the last one; the caller moves on from
// there. An empty text still takes one node, since FoldText returns it as one row.
void HelpWindow::PutLeftRows(const std::string& str, float width) {
  const std::vector<std::string> rows = FoldText(str, width);
  for (size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) Advance(LINE_DIFF_Y, ROW_PITCH);
    bf::Node* n = TakeTextLine(LIST_LEFT_TXT_LINE, mLeftLineIndex);
    n->position = {0, mPixelY - ROW_PITCH * 0.5f};
    n->text->text = rows[i];
  }
  // PutText compares a right text with these two: the row the left text ended on and how far its
  // last row reaches.
  mRowY = mLinePosY;
  mRowLeftEnd = rows.empty() ? 0.0f : TextWidth(rows.back());
}

// Puts a bitmap-font line with its left edge at x. `y` is in line units and is turned into pixels
// here, so callers pass mLinePosY. It does not move the write position; callers do that.
void HelpWindow::PutBf(const std::string& str, float x, float y) {
  if (LIST_BF_LINE.empty()) return;
  while (static_cast<int32_t>(LIST_BF_LINE.size()) <= mBfLineIndex) {
    const BitmapFont* first = LIST_BF_LINE.front();
    bf::Node* copy = first->mTextObject->Instantiate(first->mTextObject->Parent());
    copy->scale = {1, 1};
    copy->SetActive(false);
    // mBfStore owns the copies and LIST_BF_LINE only points at them. Colour and kana width are
    // carried over by hand from the first line.
    mBfStore.push_back(std::make_unique<BitmapFont>(copy, first->IMG_GLYPH, first->FONT_TYPE, "", BitmapFont::LEFT));
    mBfStore.back()->SetColor(first->mColor);
    mBfStore.back()->WIDE_KANA = first->WIDE_KANA;
    LIST_BF_LINE.push_back(mBfStore.back().get());
  }
  BitmapFont* f = LIST_BF_LINE[mBfLineIndex++];
  // The glyphs stand on their centres: the first one's left edge at x, the row's middle at y.
  f->mTextObject->position = {x + f->mFontWidth * 0.5f, std::round(PixelY(y)) - ROW_PITCH * 0.5f};
  f->mTextObject->SetActive(true);
  f->InitString(str, BitmapFont::LEFT);
  // Recolouring comes after InitString, which lays out the glyphs of this string. Character i is
  // taken to be drawn by image i.
  const std::u32string chars = bf::DecodeUtf8(str);
  for (size_t i = 0; i < chars.size() && i < f->mImageList.size(); ++i)
    if (IsColouredMark(chars[i])) f->mImageList[i]->image->color = bf::Color::White();
}

void HelpWindow::PutImg(const bf::Picture& sprite, float x, float y, float width, float height) {
  if (LIST_IMG_LINE.empty()) return;
  // The template check above matters because TakeTextLine copies the pool's first element.
  bf::Node* n = TakeTextLine(LIST_IMG_LINE, mImgLineIndex);
  // Pictures hang on their centres, on the middle of the row they name.
  n->position = {x, std::round(PixelY(y)) - ROW_PITCH * 0.5f};
  n->image->picture = sprite;
  n->image->size = {width, height};
}

// Moves both positions by whole rows, each in its own unit: LINE_DIFF_Y for the page and ROW_PITCH
// for the drawing. Zero stays on the row, and a negative count goes back up, as the job-change
// page does.
void HelpWindow::MoveRows(int32_t rows) {
  Advance(LINE_DIFF_Y * static_cast<float>(rows), ROW_PITCH * static_cast<float>(rows));
}
// Moves both positions by the same amount, for boards whose height does not grow with the row
// pitch.
void HelpWindow::MoveDown(float units) { Advance(units, units); }

void HelpWindow::PutOptionLine(int32_t fire, int32_t water, int32_t elec, int32_t earth, int32_t move,
                               int32_t poison, int32_t slow, int32_t suck) {
  // All eight options share one row, each mark followed by its level: fire 3 and water 0 begin the
  // line with "あ3 い0".
  const std::string s = "   あ" + std::to_string(fire) + " い" + std::to_string(water) + " う" + std::to_string(elec) +
                        " え" + std::to_string(earth) + " お" + std::to_string(move) + " か" + std::to_string(poison) +
                        " き" + std::to_string(slow) + " く" + std::to_string(suck);
  PutBf(s, -1, mLinePosY);
  MoveRows(1);
}

void HelpWindow::PutOptionInfo(int32_t fire, int32_t water, int32_t elec, int32_t earth, int32_t move,
                               int32_t poison, int32_t slow, int32_t suck) {
  static const char* kMarks[8] = {"あ", "い", "う", "え", "お", "か", "き", "く"};
  const int32_t levels[8] = {fire, water, elec, earth, move, poison, slow, suck};
  const bool eng = Global::Instance().IsEnglish();
  for (int i = 0; i < 8; ++i) {
    // The mark and level go first, because PutText moves to the next row. The five wide spaces
    // that open the text keep it clear of them, and FoldText repeats that indent if the text
    // folds.
    PutBf(std::string(" ") + kMarks[i] + std::to_string(levels[i]), 0, mLinePosY);
    // Counts on the option ids following each other from FIRE in the same order as kMarks and
    // `levels`.
    PutText(true, "　　　　　" + StatusOptionId::GetInfo(StatusOptionId::FIRE + i, eng), 1);
  }
}

// ---- Text helpers ----------------------------------------------------------------------------

float HelpWindow::TextWidth(const std::string& text) {
  float w = 0;
  for (char32_t c : bf::DecodeUtf8(text)) w += CharWidth(c);
  return w;
}

// Splits a text into rows no wider than `width`, measured in the given face. It breaks at a space
// when one fits, otherwise between characters, keeping marks that may not open a row off the next
// one. Spaces at a break are dropped and later rows are indented. A text that already fits comes
// back unchanged as one row.
std::vector<std::string> HelpWindow::FoldText(const std::string& text, float width, bf::TextFace face) {
  std::u32string rest = bf::DecodeUtf8(text);
  // Binds the face and hides the file's function of the same name, which is still reached through
  // `::`.
  auto CharWidth = [face](char32_t c) { return ::CharWidth(c, face); };
  auto widthOf = [&](std::u32string_view s) {
    float w = 0;
    for (char32_t c : s) w += CharWidth(c);
    return w;
  };
  if (widthOf(rest) <= width) return {text};
  // Further rows start under the first row's words: past its leading spaces, and past a
  // leading mark ("→", "＊", "★") with its space.
  size_t indent = 0;
  while (indent < rest.size() && IsFoldingSpace(rest[indent])) ++indent;
  if (indent + 1 < rest.size() && std::u32string_view(U"→＊★").find(rest[indent]) != std::u32string_view::npos &&
      IsFoldingSpace(rest[indent + 1]))
    indent += 2;
  const std::u32string lead(indent, U'\u3000');
  std::vector<std::string> rows;
  bool first = true;
  while (!rest.empty()) {
    const std::u32string prefix = first ? U"" : lead;
    const float room = width - widthOf(prefix);
    // Also the way out when the indent leaves room for one wide character or less: the rest is put
    // out whole, even if too wide, and not cut into slivers.
    if (widthOf(rest) <= room || room <= 8) {
      rows.push_back(bf::EncodeUtf8(prefix + rest));
      break;
    }
    // The most characters that fit.
    size_t fit = 0;
    float w = 0;
    while (fit < rest.size() && w + CharWidth(rest[fit]) <= room) w += CharWidth(rest[fit++]);
    // The first row must keep at least one character after its indent, or it would hold nothing
    // but spaces and a mark.
    const size_t minCut = first ? indent + 1 : 1;
    // Break at the last space that fits: words stay whole.
    size_t cut = 0;
    // Starts at the first character that did not fit: a space there is a good break, as the row
    // before it is full and the space is dropped. Reading rest[fit] is in range because the whole
    // rest was found too wide.
    for (size_t i = fit; i > minCut; --i)
      if (IsFoldingSpace(rest[i])) {
        cut = i;
        break;
      }
    size_t next = cut;
    if (cut == 0) {
      // No space to break at. With room for five and "あいうえお。か" left, the next row would open with
      // "。", so the cut moves back to 4: "あいうえ", then "お。か".
      cut = fit;
      while (cut > minCut && IsNoLineStart(rest[cut])) --cut;
      next = cut;
    }
    // When stepping back finds no usable place, the row takes what fits, and at least one
    // character, so `rest` shrinks on each pass and the loop ends.
    if (cut <= minCut - 1 || cut == 0) cut = next = std::max<size_t>(fit, 1);
    // The last row would hold one character and its full stop: it takes one more character
    // from this row (and any that may not start a row with it).
    {
      size_t tail = next;
      while (tail < rest.size() && IsFoldingSpace(rest[tail])) ++tail;
      const std::u32string_view last = std::u32string_view(rest).substr(tail);
      if (next == cut && IsLoneCharacter(last) && widthOf(last) <= width - widthOf(lead)) {
        // With room for six and "あいうえおか。" left, the cut at 5 would leave "か。" alone; it moves to 4
        // and gives "あいうえ" and "おか。". If that would bring the cut down to minCut, the row stays as
        // it was.
        size_t earlier = cut - 1;
        while (earlier > minCut && IsNoLineStart(rest[earlier])) --earlier;
        if (earlier > minCut) cut = next = earlier;
      }
    }
    rows.push_back(bf::EncodeUtf8(prefix + rest.substr(0, cut)));
    while (next < rest.size() && IsFoldingSpace(rest[next])) ++next;
    rest.erase(0, next);
    first = false;
  }
  return rows;
}

// 1 means halved and 2 no effect; any other value reads as fully effective.
std::string HelpWindow::GetMagicGuardStr(int32_t value, bool english) {
  if (value == 1) return english ? "ＨＡＬＶＥＤ" : "はんげん";
  if (value == 2) return english ? "ＤＩＳＡＢＬＥ" : "むこう";
  return english ? "ＥＮＡＢＬＥ" : "ゆうこう";
}

// Zero or less means no time and gives dashes. 3725 seconds give 1 hour, 62 % 60 = 2 minutes and 5
// seconds, written "1:02:05" in full-width characters; hours are not padded.
std::string HelpWindow::CreateClearTimeStr(int32_t sec) {
  if (sec <= 0) return "ーー：ーー";
  const int32_t h = sec / 3600, m = sec / 60 % 60, s = sec % 60;
  auto two = [](int32_t v) { return (v < 10 ? "0" : "") + std::to_string(v); };
  return StringConvertUtil::ConvHalf2Full(std::to_string(h) + ":" + two(m) + ":" + two(s));
}

// Floors of zero or less are the ground floor, "１Ｆ"; 12 becomes "Ｂ１２Ｆ".
std::string HelpWindow::CreateFloorStr(int32_t floor) {
  if (floor <= 0) return "１Ｆ";
  return "Ｂ" + StringConvertUtil::ConvHalf2Full(std::to_string(floor)) + "Ｆ";
}

// ---- The status-point page -------------------------------------------------------------------

void HelpWindow::OpenStatusPointHelp(HeroStatusData& heroSt) {
  (void)heroSt;  // the boards spend the run's shared status, which this is
  OpenPage("STATUS_POINT", "OpenStatusPointHelp");
  if (!ROOT) return;
  InitCommonStart(true);
  SetTitleText(Global::Instance().IsEnglish() ? " LEVEL UP " : " ｽﾃﾌﾘ ");
  PutText(true, "ＳＴＲ", 1);
  PutText(true, "　→　ＷＥＡＰＯＮ　ＡＴＴＡＣＫ　ＰＯＷＥＲ", "　→　ぶつりこうげきりょく", 1);
  PutText(true, "　→　ＣＲＹＴＩＣＡＬ　ＤＡＭＡＧＥ", "　→　クリティカルダメージりょう", 2);
  PutText(true, "ＶＩＴ", 1);
  PutText(true, "　→　ＭＡＸ　ＨＰ", "　→　さいだいＨＰ", 1);
  PutText(true, "　→　ＳＨＩＥＬＤ　ＤＥＦＥＮＳＥ　ＰＯＷＥＲ", "　→　ぼうぎょりょく", 2);
  PutText(true, "ＩＮＴ", 1);
  PutText(true, "　→　ＭＡＧＩＣ　ＡＴＴＡＣＫ　ＰＯＷＥＲ", "　→　まほうこうげきりょく", 1);
  PutText(true, "　→　ＥＶＡＤＥ　ＲＡＴＥ", "　→　かいひりつ", 2);
  PutText(true, "ＳＰＤ", 1);
  PutText(true, "　→　ＥＶＡＤＥ　ＲＡＴＥ", "　→　かいひりつ", 1);
  PutText(true, "　→　ＣＲＹＴＩＣＡＬ　ＲＡＴＥ", "　→　クリティカルヒットりつ", 2);
  PutText(true, "ＬＵＫ", 1);
  PutText(true, "　→　ＣＲＹＴＩＣＡＬ　ＲＡＴＥ", "　→　クリティカルヒットりつ", 1);
  PutText(true, "　→　ＣＲＹＴＩＣＡＬ　ＤＡＭＡＧＥ", "　→　クリティカルダメージりょう", 1);
  PutText(true, "　→　ＤＲＯＰ　ＣＯＩＮ　ＮＵＭ", "　→　コインかくとくりょう", 1);
  PutText(true, "　→　ＰＥＴ　ＧＥＴ　ＲＡＴＥ", "　→　ペットかくとくりつ", 3);

  TopMenuManager* menus = WORLD_MANAGER ? WORLD_MANAGER->TOP_MENU_MANAGER : nullptr;
  PutText(true, "ＢＡＴＣＨ　ＬＥＶＥＬ　ＵＰ", "まとめてステふり", 2);
  if (BatchPointBoard* b = BATCH_POINT_BOARD) {
    if (menus) {
      // Linked anew each time the page opens. Without a top menu the board keeps the links it had.
      b->STATUS_BOARD = menus->STATUS_BOARD;
      b->TOP_STATUS_POINT_MENU = menus->TM_STATUS_POINT;
    }
    b->ROOT->position = {ColumnWidth() * 0.5f, mPixelY - ROW_PITCH * 0.5f};
    b->ROOT->SetActive(true);
    b->InitBatchPointBoard();
  }
  // Room for the batch board, left free even when there is no board, so the rows below keep their
  // place.
  MoveDown(113);
  PutText(true, "ＡＵＴＯ　ＬＥＶＥＬ　ＵＰ", "じどうステふり", 1);
  if (!Global::Instance().IsEnglish()) PutText(true, "(レベルアップのときにじどうでステふります)", 1);
  if (AutoPointBoard* a = AUTO_POINT_BOARD) {
    a->ROOT->position = {ColumnWidth() * 0.5f, mPixelY};
    a->ROOT->SetActive(true);
    a->InitAutoPointBoard();
  }
  MoveDown(105);
  // mLinePosY is negative by now, so this is the length written plus the footer: at -300 with a
  // footer of 20 it would be 320.
  InitCommonEnd(FOOTER_SPACE - mLinePosY);
}

// ---- The job-change page ---------------------------------------------------------------------

JobChangeLine* HelpWindow::TakeJobChangeLine() {
  // Nothing to copy from before Build has run; the caller skips the line on null. Lines are held
  // by unique_ptr, so the pointers handed out stay valid while the store grows.
  if (mJobLineStore.empty()) return nullptr;
  while (static_cast<int32_t>(LIST_JOB_CHANGE_LINE.size()) <= mJobChangeLineIndex) {
    mJobLineStore.push_back(mJobLineStore.front()->CloneLine());
    LIST_JOB_CHANGE_LINE.push_back(mJobLineStore.back().get());
  }
  return LIST_JOB_CHANGE_LINE[mJobChangeLineIndex++];
}

void HelpWindow::OpenJobChangeHelp() {
  OpenPage("JOB_CHANGE", "OpenJobChangeHelp");
  if (!ROOT) return;
  Global& g = Global::Instance();
  const bool eng = g.IsEnglish();
  const SystemSaveData& sys = g.GetSystemSD();
  const PlayerSaveData* player = g.GetPlayerSD();
  const HeroStatusData& hero = MenuHeroStatus();
  const JobId::ID current = hero.mJobParam->mJobId;
  const bool mix = player && player->IsMixJob();
  const bool cleared = player && player->IsCleared();
  // The first save slot with no clear yet: the page then leaves out the remarks on mixing and
  // mastering jobs.
  const bool firstGame = sys.mCurrentSaveIndex == 0 && sys.mTotalClearNum == 0;

  InitCommonStart(false);
  SetTitleText(eng ? " JOB CHANGE " : " ｼﾞｮﾌﾞﾁｪﾝｼﾞ ");
  // Zero rows, so that the job's name below stands on the right of this same row.
  PutText(true, "ＣＵＲＲＥＮＴ", "げんざいのジョブ", 0);
  PutText(false,
          StringConvertUtil::ConvHalf2Full(hero.mJobParam->GetName(eng)) + (mix ? (eng ? "　(ＭＩＸ)" : "　(ミックス)") : ""),
          2);
  if (firstGame) {
    // Takes back one of the two rows left after the job's name, as no remarks follow.
    MoveRows(-1);
  } else if (mix) {
    PutText(true, "＊　ＹＯＵ　ＣＨＡＮＧＥＤ　ＴＨＥ　ＪＯＢ.", "＊　いちどでもジョブをへんこうしてしまうと", 1);
    PutText(true, "　　ＳＯ　ＹＯＵＲ　ＪＯＢ　ＩＳ　Ａ　ＭＩＸ.", "　　ミックスジョブ　というあつかいになります。", 1);
    if (!cleared) {
      PutText(true, "　　ＹＯＵ　ＣＡＮＴ　ＭＡＳＴＥＲ　ＪＯＢ.", "　　ミックスジョブでＢ１００Ｆをクリアしても", 1);
      if (!eng) PutText(true, "　　そのジョブをマスターしたことにはなりません。", 1);
    }
  } else if (cleared) {
    PutText(true, "★　ＩＦ　ＹＯＵ　ＣＨＡＮＧＥ　Ａ　ＪＯＢ", "★　いちどでもジョブをへんこうすると", 1);
    PutText(true, "　　　ＷＩＬＬ　ＢＥ　Ａ　ＭＩＸ　ＪＯＢ.", "　　ミックスジョブ　というあつかいになります。", 1);
  } else {
    PutText(true, "★　ＩＦ　ＹＯＵ　ＤＯＮＴ　ＣＨＡＮＧＥ　Ａ　ＪＯＢ", "★　ジョブチェンジせずにＢ１００Ｆをクリアすると", 1);
    PutText(true, "　　　ＡＮＤ　ＩＦ　ＹＯＵ　ＣＬＥＡＲ　Ｂ１００Ｆ", "　　そのジョブをマスターしたことになります。", 1);
    PutText(true, "　　ＹＯＵ　ＷＩＬＬ　ＭＡＳＴＥＲ　ＴＨＥ　ＪＯＢ.", "　　マスターしたジョブのスキルは　ほかのジョブや", 1);
    if (!eng) PutText(true, "　　セーブデータであそんでいるときも　ゆうこうです。", 1);
  }
  MoveRows(1);
  const int64_t coins = sys.GetKingsCoin();
  // Lists the jobs in id order up to the first one the coins do not reach, shows that one as the
  // next goal and stops. Jobs behind it stay unlisted even if they cost less, so the costs are
  // expected not to fall with the id. With 50 coins and costs of 0, 30 and 80, two jobs are listed
  // and the hint reads "( a50 / a80 )". A cost equal to the coins counts as reached.
  for (int32_t id = JobId::KNIGHT;; ++id) {
    if (id >= JobId::NUM) {
      MoveRows(1);
      break;
    }
    const int32_t cost = JobId::GetUnlockCoinNum(id);
    if (coins < cost) {
      MoveDown(4);
      const JobParamData& next = JobParamMaster::GetParam(id);
      PutText(true, "　ＮＥＸＴ：　" + StringConvertUtil::ConvHalf2Full(next.GetName(eng)), 1);
      const std::string digits = StringConvertUtil::ConvHalf2Full(std::to_string(cost));
      PutText(true, "　→　ＮＥＥＤ　ＫＩＮＧＳ　ＣＯＩＮ　" + digits + "Ｇ",
              "　→　おうさまのコイン　" + digits + "Ｇ" + "で　アンロック", 1);
      PutBf("  ( a" + std::to_string(coins) + " / a" + std::to_string(cost) + " )", 0, mLinePosY);
      MoveRows(1);
      break;
    }
    if (JobChangeLine* line = TakeJobChangeLine()) {
      // The flag is false only for the job the hero has now.
      line->InitJobChangeLine(static_cast<JobId::ID>(id), id != current);
      line->ROOT->position = {0, mPixelY};
    }
    MoveDown(JOB_CHANGE_LINE_HEIGHT);
  }
  InitCommonEnd(FOOTER_SPACE - mLinePosY);
}

// Carries out a choice made on the job-change page: counts the change in the save, changes the
// hero, opens the king's message and closes the window. Save data, hero and top menu may each be
// absent; that step is then left out.
void HelpWindow::SelectChangeJob(JobId::ID id) {

  bf::Log::Line("menus: SelectChangeJob " + std::to_string(id));
  if (PlayerSaveData* p = Global::Instance().GetPlayerSD()) p->AddJobChangeNum();
  ObjHero* hero = WORLD_MANAGER && WORLD_MANAGER->HERO_MANAGER ? WORLD_MANAGER->HERO_MANAGER->OBJ_HERO : nullptr;
  if (hero) {
    hero->ChangeJob(id);
    hero->DoAction(ObjHero::JUMP);
  }
  if (TopMenuManager* menus = WORLD_MANAGER ? WORLD_MANAGER->TOP_MENU_MANAGER : nullptr)
    menus->OpenKingJobChangedSerifMessageMenu();
  Play(SoundId::JINGLE_LEVELUP);
  // Hidden directly and not through BtnClose, which would play the closing sound over the jingle.
  if (ROOT) ROOT->SetActive(false);
}
