// Japanese sentences in balloons and message windows, read back from the drawn frame: the
// king's speeches at the camp and the review question are drawn glyph for glyph from the 12-dot
// body font at scale 1, every line inside its window, clear of the buttons and of the next
// line; in English the same screens keep the 8-dot label font and the old balloon. Without the
// body font's files the game says so once and draws the sentences in the label font.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "CampFixture.h"
#include "tests/FrameChecks.h"
#include "engine/Font.h"
#include "battle/HeroStatusData.h"
#include "data/JobParamMaster.h"
#include "engine/Log.h"
#include "flow/TutorialSceneManager.h"
#include "menus/ReviewBoard.h"

using menutest::CampScene;
using K = TopKingMessageMenu;

namespace {

// One line of a text node as the frame shows it: its cells' pixel box (rows from the top) and
// the rows that hold ink in the text's colour.
struct DrawnLine {
  std::u32string text;
  framecheck::PixelBox box;
  int inkTop = 1 << 20, inkBottom = -1;
};

bool IsColour(uint32_t px, const bf::Color& c) {
  auto near = [](uint32_t v, float f) { return std::abs(static_cast<int>(v) - static_cast<int>(f * 255 + 0.5f)) <= 2; };
  return near(px >> 24, c.r) && near((px >> 16) & 255, c.g) && near((px >> 8) & 255, c.b);
}

// Compares every glyph cell of `node`'s lines on the frame with the cell of `font`'s atlas: a
// pixel is in the text's colour exactly where the atlas has ink. Counts the pixels that differ
// (0 when the text is drawn from that font, unscaled, on whole pixels).
std::vector<DrawnLine> ReadLines(const bf::Engine& engine, const bf::Node& node, const bf::Font& font,
                                 int& wrongPixels) {
  const bf::TextComponent& t = *node.text;
  std::vector<std::u32string> texts(1);
  for (char32_t c : bf::DecodeUtf8(t.text)) {
    if (c == U'\n') texts.emplace_back();
    else texts.back().push_back(c);
  }
  const bf::Framebuffer& fb = engine.FrameBufferRef();
  const bf::Sheet& atlas = *font.Atlas();
  const bf::Vec2 p = node.WorldPosition();
  const int halfW = engine.CanvasWidth() / 2, halfH = engine.CanvasHeight() / 2;
  const int top = static_cast<int>(std::floor(static_cast<float>(texts.size() * t.lineHeight) * 0.5f));
  std::vector<DrawnLine> out;
  for (size_t li = 0; li < texts.size(); ++li) {
    const int width = font.LineWidth(texts[li]);
    const float x0 = t.align == bf::TextAlign::Left    ? p.x
                     : t.align == bf::TextAlign::Right ? p.x - static_cast<float>(width)
                                                       : p.x - std::floor(static_cast<float>(width) * 0.5f);
    DrawnLine line{texts[li], {}};
    const int row0 = halfH - static_cast<int>(p.y) - top + static_cast<int>(li) * t.lineHeight;
    line.box = {halfW + static_cast<int>(x0), row0, halfW + static_cast<int>(x0) + width, row0 + font.CellHeight()};
    int x = line.box.x0;
    for (char32_t c : texts[li]) {
      const bf::Glyph* g = font.Find(c);
      const int sx = (g->cell % atlas.columns) * atlas.cellW, sy = (g->cell / atlas.columns) * atlas.cellH;
      for (int k = 0; k < font.CellHeight(); ++k)
        for (int j = 0; j < g->advance; ++j) {
          const bool ink = atlas.image.pixels[(static_cast<size_t>(sy + k) * atlas.image.width + sx + j) * 4 + 3] > 0;
          const bool shown = IsColour(fb.At(x + j, row0 + k), t.color);
          wrongPixels += ink != shown;
          if (shown) line.inkTop = std::min(line.inkTop, row0 + k), line.inkBottom = std::max(line.inkBottom, row0 + k);
        }
      x += g->advance;
    }
    out.push_back(line);
  }
  return out;
}

bool Overlap(const framecheck::PixelBox& a, const framecheck::PixelBox& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

// The lines of `node` drawn from `font` inside `window` (its rim left free), off every box of
// `clear`, with a blank row between the ink of one line and the next.
void ExpectSentence(bf::Engine& engine, const bf::Node& node, const bf::Font& font, const bf::Node& window,
                    const std::vector<const bf::Node*>& clear, const std::string& what) {
  framecheck::Draw(engine);
  EXPECT_EQ(node.WorldTransform().Apply({1, 1}) - node.WorldPosition(), (bf::Vec2{1, 1})) << what << ": scaled";
  int wrong = 0;
  const std::vector<DrawnLine> lines = ReadLines(engine, node, font, wrong);
  EXPECT_EQ(wrong, 0) << what << ": pixels that differ from the font's glyphs";
  const framecheck::PixelBox inside = framecheck::BoxOf(engine, window, 3);
  for (size_t i = 0; i < lines.size(); ++i) {
    const DrawnLine& l = lines[i];
    const std::string line = what + ", line " + std::to_string(i) + " \"" + bf::EncodeUtf8(l.text) + "\"";
    EXPECT_GE(l.box.x0, inside.x0) << line;
    EXPECT_LE(l.box.x1, inside.x1) << line;
    EXPECT_GE(l.inkTop, inside.y0) << line;
    EXPECT_LE(l.inkBottom, inside.y1 - 1) << line;
    for (const bf::Node* n : clear)
      if (n->active) {
        framecheck::PixelBox ink = l.box;
        ink.y0 = l.inkTop, ink.y1 = l.inkBottom + 1;
        EXPECT_FALSE(Overlap(ink, framecheck::BoxOf(engine, *n))) << line << " runs under " << n->name;
      }
    if (i > 0) {
      EXPECT_GE(l.inkTop, lines[i - 1].inkBottom + 2) << line << " touches the line above";
    }
  }
}

class BodyText : public CampScene {
 protected:
  // A death with coins handed over: the king's longest run of speeches, a tap each, until he
  // sends the hero off; `check` sees each speech as it stands.
  void HearTheKing(const std::function<void(K::TYPE)>& check) {
    Menus().OpenKingRespawnSerifMessageMenu(true, 42);
    runner.RunSeconds(0.3);
    for (int i = 0; i < 10 && Menus().mCurrentTopMenu == &King(); ++i) {
      check(King().mType);
      if (King().mType == K::GOOD_BYE) break;
      TapSpeech();
    }
  }
  bool HasKanji(const std::string& s) {
    for (char32_t c : bf::DecodeUtf8(s))
      if (c >= 0x4E00 && c <= 0x9FFF) return true;
    return false;
  }
};

TEST_F(BodyText, TheKingSpeaksJapaneseInTheBodyFontInsideHisBalloon) {
  StartAtCamp({30, 1000, 0, false});
  const bf::Font* body = bf::Font::Body();
  ASSERT_NE(body, nullptr);
  ASSERT_NE(body->Atlas(), bf::Font::Default()->Atlas());
  std::vector<K::TYPE> heard;
  int kanjiSpeeches = 0, tallest = 0;
  HearTheKing([&](K::TYPE type) {
    heard.push_back(type);
    const std::string what = "speech " + std::to_string(type);
    const bf::TextComponent& t = *King().TXT_MSG->text;
    EXPECT_EQ(t.face, bf::TextFace::Body) << what;
    kanjiSpeeches += HasKanji(t.text);
    const int lines = 1 + static_cast<int>(std::count(t.text.begin(), t.text.end(), '\n'));
    tallest = std::max(tallest, lines);
    ExpectSentence(engine, *King().TXT_MSG, *body, *King().IMG_WINDOW, {King().BTN_ACTION, King().IMG_NEXT}, what);
    // The balloon grows upwards from its bottom edge and stays under the top board; its tail
    // stops above the portrait.
    const framecheck::PixelBox balloon = framecheck::BoxOf(engine, *King().IMG_WINDOW);
    const framecheck::PixelBox board = framecheck::BoxOf(engine, *Scene().Root().Find("IMG_TOP_STRIP"));
    EXPECT_GT(balloon.y0, board.y1 - 1) << what << ": the balloon covers the top board";
    const framecheck::PixelBox tail = framecheck::BoxOf(engine, *King().IMG_TAIL);
    const framecheck::PixelBox portrait = framecheck::BoxOf(engine, *King().IMG_ICON_FRAME);
    EXPECT_LE(tail.y1, portrait.y0 + 1) << what << ": the tail runs into the portrait";
    if (type == K::LOSE_EQUIP) SaveShot("camp_king_long_ja");
  });
  EXPECT_EQ(heard, (std::vector<K::TYPE>{K::JOB_CHANGE_DEATH, K::LOSE_COIN, K::LOSE_EQUIP, K::INTRODUCTION_TAXI,
                                         K::GOOD_BYE}));
  EXPECT_EQ(kanjiSpeeches, static_cast<int>(heard.size()));
  EXPECT_EQ(tallest, K::SERIF_MAX_LINES_JPN) << "the longest speeches take the balloon's four lines";
}

TEST_F(BodyText, InEnglishTheKingKeepsTheLabelFontAndHisBalloon) {
  StartAtCamp({30, 1000, 0, true});
  const bf::Font* label = bf::Font::Default();
  ASSERT_NE(label, nullptr);
  HearTheKing([&](K::TYPE type) {
    const std::string what = "speech " + std::to_string(type);
    const bf::TextComponent& t = *King().TXT_MSG->text;
    EXPECT_EQ(t.face, bf::TextFace::Label) << what;
    EXPECT_EQ(t.lineHeight, 10) << what;
    ExpectSentence(engine, *King().TXT_MSG, *label, *King().IMG_WINDOW, {King().BTN_ACTION, King().IMG_NEXT}, what);
    // The balloon of 176 x 58 over the field at y 97, the text's first line at its top.
    EXPECT_EQ(King().IMG_WINDOW->WorldPosition(), (bf::Vec2{0, 97})) << what;
    EXPECT_EQ(King().IMG_WINDOW->image->size, (bf::Vec2{176, 58})) << what;
    EXPECT_EQ(King().IMG_ICON_FRAME->WorldPosition(), (bf::Vec2{-68, 36})) << what;
    EXPECT_EQ(King().BTN_ACTION->WorldPosition().y, 79.0f) << what;
  });
}

TEST_F(BodyText, TheReviewQuestionIsDrawnInTheFontOfItsLanguage) {
  for (bool eng : {false, true}) {
    StartAtCamp({30, 1000, 0, eng});
    const std::string what = eng ? "review en" : "review ja";
    ReviewBoard& review = Scene().mReviewBoard;
    review.OpenReviewBoard();
    const bf::Node* message = review.IMG_WINDOW->Find("TXT_MESSAGE");
    ASSERT_TRUE(message && message->text);
    EXPECT_EQ(message->text->face, eng ? bf::TextFace::Label : bf::TextFace::Body) << what;
    if (!eng) {
      EXPECT_TRUE(HasKanji(message->text->text));
    }
    const bf::Font* font = bf::Font::For(message->text->face);
    ExpectSentence(engine, *message, *font, *review.IMG_WINDOW,
                   {review.BTN_YES, review.BTN_NO, review.BTN_LATER, review.IMG_WINDOW->Find("IMG_STAR")}, what);
    review.BtnReviewCancel();
  }
}

// Every character of every Japanese sentence drawn in the body font has a glyph of its own in
// the baked atlas (not the '?' of a missing one): every speech of the king with every job's name
// and the longest coin count, the tutorial's prompts, the review question.
TEST_F(BodyText, TheBakedAtlasHoldsEveryCharacterOfTheJapaneseSentences) {
  StartAtCamp({30, 1000, 0, false});
  const bf::Font* body = bf::Font::Body();
  ASSERT_NE(body, nullptr);
  std::vector<std::string> texts;
  King().InitKingRespawnMessage(true, 999999999);
  for (const auto& [id, job] : JobParamMaster::GetParamMap()) {
    Hero().mJobParam = &job;
    for (int32_t deepest : {30, 101}) {
      Player().mMaxFloor = deepest;
      for (int t = K::WELCOME_HOME; t <= K::STATUS_RESET_AFTER; ++t)
        texts.push_back(King().CreateSerifText(static_cast<K::TYPE>(t), false));
    }
  }
  using STEP = TutorialSceneManager::STEP;
  for (STEP step : {STEP::TOUCH, STEP::LIFT, STEP::EDGE, STEP::CURTAIN})
    texts.push_back(TutorialSceneManager::CreatePromptText(step, false));
  texts.push_back(Scene().mReviewBoard.IMG_WINDOW->Find("TXT_MESSAGE")->text->text);
  int kanji = 0;
  for (const std::string& text : texts)
    for (char32_t c : bf::DecodeUtf8(text)) {
      if (c == U'\r' || c == U'\n') continue;
      kanji += c >= 0x4E00 && c <= 0x9FFF;
      ASSERT_TRUE(body->Has(c)) << "no glyph for U+" << std::hex << static_cast<uint32_t>(c) << " of \"" << text
                                << "\"";
      const bf::Glyph* g = body->Find(c);
      if (c != U' ' && c != U'\u3000') {
        EXPECT_TRUE(body->Atlas()->CellHasPixels(g->cell)) << "U+" << std::hex << static_cast<uint32_t>(c);
      }
    }
  EXPECT_GT(kanji, 100);
}

// The body font's files gone: one line in the log, the sentences in the label font, still in
// their balloon.
TEST_F(BodyText, WithoutTheBodyFontTheSentencesFallBackToTheLabelFont) {
  struct Restore {
    ~Restore() { bf::Font::UseBodyFont(bf::Font::kBodyPath); }
  } restore;
  bf::LogCapture log;
  bf::Font::UseBodyFont("Fonts/no_such_body_font");
  StartAtCamp({30, 1000, 0, false});
  EXPECT_EQ(bf::Font::Body(), nullptr);
  EXPECT_EQ(bf::Font::For(bf::TextFace::Body), bf::Font::Default());
  const bf::Font& label = *bf::Font::Default();
  int speeches = 0;
  HearTheKing([&](K::TYPE type) {
    ++speeches;
    ExpectSentence(engine, *King().TXT_MSG, label, *King().IMG_WINDOW, {King().BTN_ACTION, King().IMG_NEXT},
                   "speech " + std::to_string(type));
  });
  EXPECT_GE(speeches, 4);
  const auto& lines = log.Lines();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) {
                            return l.find("font: the body font (Fonts/no_such_body_font) is missing") !=
                                   std::string::npos;
                          }),
            1);
  // With the files back, the next use finds them.
  bf::Font::UseBodyFont(bf::Font::kBodyPath);
  EXPECT_NE(bf::Font::Body(), nullptr);
}

}  // namespace
