// The main scene's heads-up boards built on a blank scene over the field's wall and land, with
// a hero part-way through a run: the top lines, the status board, the boss warning mid-blink and
// a monster's small life bar, in both languages. The frames are written to build/tests/
// (hud_boards_en.png, three times as large hud_boards_x3_en.png, and with the current-weapon
// board instead of the warning hud_boards_shop_en.png; likewise _ja) for a person to look at.
// The checks read the frame back: the rates carry their per-minute mark, the status rows keep
// a clear pixel row between them, nothing of a board is painted past its frame.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "battle/AnalyzeData.h"
#include "battle/HeroStatusData.h"
#include "data/MonsterId.h"
#include "data/MonsterParamMaster.h"
#include "data/WeaponId.h"
#include "data/WeaponParamMaster.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessRunner.h"
#include "presentation/CurrentEquipBoard.h"
#include "presentation/ExpMeter.h"
#include "presentation/LifeBar.h"
#include "presentation/MonsterSpriteMaster.h"
#include "presentation/StatusBoard.h"
#include "presentation/TopAnalyzeBoard.h"
#include "presentation/TopInfo.h"
#include "presentation/UiKit.h"
#include "presentation/WarningBoard.h"
#include "save/Global.h"
#include "services/AudioManager.h"
#include "presentation/AsciiMaster.h"
#include "tests/FrameChecks.h"
#include "tests/GlyphReader.h"
#include "tests/GameSandboxTest.h"

namespace {

using bf::Node;

// The glyph numbers a text is drawn with, and those a line shows.
std::vector<int32_t> Glyphs(const std::string& text) {
  std::vector<int32_t> out;
  for (char32_t c : bf::DecodeUtf8(text)) out.push_back(AsciiMaster::GetCodeIndex(c));
  return out;
}
std::vector<int32_t> GlyphsOf(const BitmapFont& font) {
  std::vector<int32_t> out;
  for (const Node* g : font.mImageList) out.push_back(g->image->picture.index);
  return out;
}

// The rows of pixels a part paints, top and bottom.
struct InkRows {
  int top = 1 << 20, bottom = -1;
};
InkRows RowsOf(const std::vector<framecheck::Pixel>& ink) {
  InkRows r;
  for (const framecheck::Pixel& p : ink) r.top = std::min(r.top, p.y), r.bottom = std::max(r.bottom, p.y);
  return r;
}

class HudScreen : public GameSandboxTest, public ::testing::WithParamInterface<bool> {
 protected:
  HudScreen() : GameSandboxTest("bf_hudscreen"), runner(engine) {
    engine.clearColor = bf::Color::Rgb255(10, 8, 16);
    engine.RegisterScene("HudScene", [] { return std::make_unique<bf::Scene>("HudScene"); });
    engine.LoadScene("HudScene");
    runner.Step();
    glyph.AddImage();
  }
  ~HudScreen() override {
    bf::Resources::Clear();
  }

  bf::Engine engine;
  bf::HeadlessRunner runner;
  Node glyph{"glyph"};
};

TEST_P(HudScreen, BoardsOfTheMainScene) {
  const bool eng = GetParam();
  const std::string lang = eng ? "_en" : "_ja";
  Global::Instance().SetEnglishFlg(eng);
  ASSERT_NE(bf::Resources::GetSheet(UiKit::FRAME_PATH), nullptr) << "the interface sheets are not baked";
  Node& root = engine.CurrentScene()->Root();

  // The field: wall on the ground line, land under it, one monster standing at x = 30.
  Node* field = root.CreateChild("FIELD");
  field->position = {0, -4};
  Node* wall = field->CreateChild("IMG_WALL");
  wall->position = {0, 64};
  wall->AddImage(bf::Resources::GetPicture("Sprites/Bg/bg_wall180x128", 0));
  Node* land = field->CreateChild("IMG_LAND");
  land->position = {0, -20};
  land->AddImage(bf::Resources::GetPicture("Sprites/Bg/bg_land180x40", 0));
  Node* monster = field->CreateChild("MONSTER");
  monster->position = {30, 0};
  Node* body = monster->CreateChild("IMG_BODY");
  body->position = {0, 10};
  body->AddImage(MonsterSpriteMaster::GetSize20Sprite(MonsterParamMaster::GetParam(MonsterId::GOBLIN).GetPicNo()));
  std::unique_ptr<LifeBar> monsterBar(LifeBar::Build(monster, "LIFE_BAR", 16, 2));
  monsterBar->GetNode()->position = {0, 24};
  monsterBar->SetLifeRatio(1.0f, true);
  monsterBar->SetLifeRatio(0.3f, false);

  Node* top = root.CreateChild("TOP_GROUP");
  Node* bottom = root.CreateChild("BOTTOM_GROUP");
  WarningBoard warning;
  warning.Build(&root);

  // A hero of level 23 on floor B12F, 17 min 42 s into the run, with a pet and a weapon.
  Global::Instance().LoadPlayerSD(0);
  Global::Instance().SetEnglishFlg(eng);
  Global::Instance().GetPlayerSD()->mCoinNum = 48213;
  HeroStatusData hero;
  hero.InitHeroStatusData(nullptr);
  hero.ChangeWeapon(WeaponParamMaster::GetParam(WeaponId::FIREJAVELIN));
  hero.AddStatusPoint(StatusTypeId::STR, 40);
  hero.AddStatusPoint(StatusTypeId::VIT, 25);
  hero.AddStatusPoint(StatusTypeId::SPD, 12);
  hero.RefreshAttackValue();
  hero.RefreshGuardValue();
  hero.RefreshMagicValue();
  hero.ChangePet(MonsterParamMaster::GetParam(MonsterId::RABBY), 3);
  hero.mPetCount = 4;
  hero.mLevel = 23;
  hero.mCurrentExp = 370;
  hero.mNextLevelExp = 1000;
  hero.SetStatusOptionLevel(StatusOptionId::FIRE, 2);
  hero.SetStatusOptionLevel(StatusOptionId::MOVE, 1);
  hero.SetStatusOptionLevel(StatusOptionId::SUCK, 3);

  TopInfo info(top, &glyph);
  AnalyzeData data;
  info.TOP_ANALYZE_BOARD->ANALYZE_DATA = &data;
  data.AddDmgValue(2741);
  data.AddExpValue(418);
  data.AddCoinValue(63);
  info.SetFloorNum(12);
  info.SetLevel(hero.mLevel);
  info.SetTime(17 * 60 + 42);

  StatusBoard status(bottom, &glyph);
  status.InitStatusBoard(hero);
  hero.mHpNow = hero.mHpMax * 62 / 100;
  status.UpdateHp(hero, false);
  for (int i = 0; i < 30; ++i) status.Tick(1.0f / 60);  // the meter fills, the trail holds
  status.UpdateStatusPoint(StatusTypeId::SPD, hero, true);
  for (int i = 0; i < 12; ++i) status.Tick(1.0f / 60);  // the raised row's flash is half way

  CurrentEquipBoard equip(top, &glyph);

  warning.StartWarningAction();
  for (int i = 0; i < 40; ++i) warning.UpdateWarningBoard(1.0f / 60);

  runner.Step();
  const std::string dirName = std::string(BF_BINARY_DIR) + "/tests/";
  std::filesystem::create_directories(dirName);
  ASSERT_TRUE(engine.SaveFrame(dirName + "hud_boards" + lang + ".png"));
  ASSERT_TRUE(engine.SaveFrame(dirName + "hud_boards_x3" + lang + ".png", 3));
  std::cout << "screenshot: " << dirName << "hud_boards_x3" << lang << ".png\n";

  // The rates as drawn, each with the per-minute mark behind it, left to right with no glyph
  // over another.
  const TopAnalyzeBoard& rates = *info.TOP_ANALYZE_BOARD;
  EXPECT_EQ(GlyphsOf(*rates.BF_DMG_PER_MIN), Glyphs("5482"));
  EXPECT_EQ(GlyphsOf(*rates.BF_EXP_PER_MIN), Glyphs("836"));
  EXPECT_EQ(GlyphsOf(*rates.BF_COIN_PER_MIN), Glyphs("a126"));
  const std::string unit = eng ? "/m" : "/ﾌﾝ";
  std::vector<const Node*> line;
  for (const std::unique_ptr<BitmapFont>* f : {&rates.BF_DMG_PER_MIN, &rates.BF_DMG_UNIT, &rates.BF_EXP_PER_MIN,
                                               &rates.BF_EXP_UNIT, &rates.BF_COIN_PER_MIN, &rates.BF_COIN_UNIT}) {
    ASSERT_TRUE(*f);
    if (f == &rates.BF_DMG_UNIT || f == &rates.BF_EXP_UNIT || f == &rates.BF_COIN_UNIT) {
      EXPECT_EQ(GlyphNumbersOf(**f), Glyphs(unit));
    }
    for (const Node* g : (*f)->mImageList) line.push_back(g);
  }
  for (size_t k = 1; k < line.size(); ++k)
    EXPECT_GE(line[k]->WorldPosition().x - line[k - 1]->WorldPosition().x, rates.BF_DMG_PER_MIN->mIntervalX) << k;
  // The Japanese mark's kana are the wide ones.
  for (const Node* g : rates.BF_COIN_UNIT->mImageList)
    if (g->image->picture.index != AsciiMaster::GetCodeIndex(U'/')) {
      EXPECT_EQ(IsWideKanaPicture(g->image->picture), !eng);
    }

  // The five status rows, STR to LUK, keep two clear pixel rows between them; the carried coins
  // sit in line with one of them.
  const char* rows[5] = {"STR", "VIT", "INT", "SPD", "LUK"};
  InkRows last;
  for (int k = 0; k < 5; ++k) {
    Node* caption = status.GetNode()->Find(std::string("STATUS_POINTS/") + rows[k]);
    ASSERT_NE(caption, nullptr) << rows[k];
    const InkRows r = RowsOf(framecheck::PixelsDrawnBy(engine, *caption));
    ASSERT_GE(r.bottom, r.top) << rows[k] << " is not drawn";
    if (k > 0) {
      EXPECT_GE(r.top - last.bottom, 3) << rows[k] << " crowds " << rows[k - 1];
    }
    last = r;
  }
  const InkRows coins = RowsOf(framecheck::PixelsDrawnBy(engine, *status.BF_VALUE_COIN->mTextObject));
  bool inLine = false;
  for (const char* row : rows) {
    // Digits against digits: the row's points.
    const InkRows r =
        RowsOf(framecheck::PixelsDrawnBy(engine, *status.GetNode()->Find(std::string("STATUS_POINTS/BF_PT_") + row)));
    inLine = inLine || (r.top == coins.top && r.bottom == coins.bottom);
  }
  EXPECT_TRUE(inLine) << "the coin row (pixel rows " << coins.top << " to " << coins.bottom
                      << ") sits between the status rows";

  // Each board paints only inside its own frame.
  const Node* strip = info.ROOT->Find("IMG_TOP_STRIP");
  ASSERT_NE(strip, nullptr);
  EXPECT_EQ(framecheck::Outside(framecheck::PixelsDrawnBy(engine, *info.ROOT), framecheck::BoxOf(engine, *strip)), 0);
  EXPECT_EQ(framecheck::Outside(framecheck::PixelsDrawnBy(engine, *status.GetNode()),
                                framecheck::BoxOf(engine, *status.GetNode())),
            0);

  // On a shop floor there is no warning; the current-weapon board opens under the top strip.
  warning.StopWarningAction(false);
  equip.OpenCurrentWeaponBoard(hero);
  runner.Step();
  ASSERT_TRUE(engine.SaveFrame(dirName + "hud_boards_shop" + lang + ".png", 3));

  // Nothing on the boards takes touches: they reach the input panel under them.
  std::vector<const Node*> stack{&root};
  while (!stack.empty()) {
    const Node* n = stack.back();
    stack.pop_back();
    EXPECT_FALSE(n->touch && n->touch->raycast) << n->name << " takes touches";
    for (const auto& c : n->Children()) stack.push_back(c.get());
  }
}

// The rate row from the first floors to the deepest: the figures in full while they fit, the
// large ones shortened when they would not, and the row, as drawn, inside the top board with
// its three groups apart.
TEST_P(HudScreen, TheRateRowStaysInsideTheTopBoardAtEveryRate) {
  const bool eng = GetParam();
  Global::Instance().SetEnglishFlg(eng);
  Global::Instance().LoadPlayerSD(0);
  Global::Instance().SetEnglishFlg(eng);
  ASSERT_NE(bf::Resources::GetSheet(UiKit::FRAME_PATH), nullptr) << "the interface sheets are not baked";
  Node* top = engine.CurrentScene()->Root().CreateChild("TOP_GROUP");
  TopInfo info(top, &glyph);
  const TopAnalyzeBoard& rates = *info.TOP_ANALYZE_BOARD;
  struct Shown {
    const char *dmg, *exp, *coin;
    bool wideMark;  // the Japanese mark in wide kana
  };
  struct Case {
    int32_t dmg, exp, coin;  // added in one second; the board shows twice as much a minute
    Shown english, japanese;
  };
  const Case cases[] = {
      {2741, 418, 63, {"5482", "836", "a126", true}, {"5482", "836", "a126", true}},
      // The wider Japanese marks leave less room: the figures are shortened sooner, as few as
      // will make the row fit.
      {40000, 3000, 200, {"80000", "6000", "a400", true}, {"80K", "6000", "a400", true}},
      {600000, 50000, 5000, {"1M", "100K", "a10000", true}, {"1M", "100K", "a10K", true}},
      // The saturated counters: in Japanese only the narrow marks make room.
      {1000000000, 1000000000, 1000000000, {"999M", "999M", "a999M", true}, {"999M", "999M", "a999M", false}},
      // Back to small figures: in full again, the marks wide again.
      {10, 10, 10, {"20", "20", "a20", true}, {"20", "20", "a20", true}},
  };
  const Node* strip = info.ROOT->Find("IMG_TOP_STRIP");
  ASSERT_NE(strip, nullptr);
  const framecheck::PixelBox board = framecheck::BoxOf(engine, *strip);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dmg);
    AnalyzeData data;
    info.TOP_ANALYZE_BOARD->ANALYZE_DATA = &data;
    data.AddDmgValue(c.dmg);
    data.AddExpValue(c.exp);
    data.AddCoinValue(c.coin);
    info.TOP_ANALYZE_BOARD->UpdateTopAnalyzeBoardBySec();
    const Shown& shown = eng ? c.english : c.japanese;
    EXPECT_EQ(GlyphNumbersOf(*rates.BF_DMG_PER_MIN), Glyphs(shown.dmg));
    EXPECT_EQ(GlyphNumbersOf(*rates.BF_EXP_PER_MIN), Glyphs(shown.exp));
    EXPECT_EQ(GlyphNumbersOf(*rates.BF_COIN_PER_MIN), Glyphs(shown.coin));
    EXPECT_EQ(GlyphNumbersOf(*rates.BF_COIN_UNIT), Glyphs(eng ? "/m" : "/ﾌﾝ"));
    if (!eng) {
      EXPECT_EQ(IsWideKanaPicture(rates.BF_COIN_UNIT->mImageList.back()->image->picture), shown.wideMark);
    }
    // Left to right: each group's ink ends before the next one's begins, the last two pixels
    // clear of the board's right edge.
    int lastEnd = -1;
    for (const BitmapFont* f : {rates.BF_DMG_PER_MIN.get(), rates.BF_DMG_UNIT.get(), rates.BF_EXP_PER_MIN.get(),
                                rates.BF_EXP_UNIT.get(), rates.BF_COIN_PER_MIN.get(), rates.BF_COIN_UNIT.get()}) {
      const std::vector<framecheck::Pixel> ink = framecheck::PixelsDrawnBy(engine, *f->mTextObject);
      ASSERT_FALSE(ink.empty());
      int x0 = 1 << 20, x1 = -1;
      for (const framecheck::Pixel& p : ink) x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
      EXPECT_GT(x0, lastEnd) << f->mTextObject->name << " runs into the text before it";
      lastEnd = x1;
    }
    EXPECT_LE(lastEnd, board.x1 - 1 - 4) << "the row runs into the board's right edge";
  }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, HudScreen, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& i) { return i.param ? "English" : "Japanese"; });

}  // namespace
