// The heads-up boards: the status board with its life bar, experience meter and option levels,
// the top information and battle-rate lines, the current-equipment board, the boss warning
// banner, the caption board; and one screenshot of a HUD built on a blank scene.
#include "tests/GlyphReader.h"
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>

#include "battle/AnalyzeData.h"
#include "battle/HeroStatusData.h"
#include "data/GameConst.h"
#include "data/MonsterId.h"
#include "data/MonsterParamMaster.h"
#include "data/ShieldParamData.h"
#include "data/SoundId.h"
#include "data/WeaponId.h"
#include "data/WeaponParamMaster.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessRunner.h"
#include "presentation/AsciiMaster.h"
#include "presentation/CurrentEquipBoard.h"
#include "presentation/ExpMeter.h"
#include "presentation/LifeBar.h"
#include "presentation/StatusBoard.h"
#include "presentation/StatusOptionBoard.h"
#include "presentation/TelopBoard.h"
#include "presentation/TopAnalyzeBoard.h"
#include "presentation/TopInfo.h"
#include "presentation/WarningBoard.h"
#include "save/Global.h"
#include "services/AudioManager.h"
#include "tests/GameSandboxTest.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The text a bitmap-font line shows, read back from its glyph pictures.
std::string TextOf(const BitmapFont& f) {
  // The reverse of CHAR_MAP, built once on first use. emplace keeps the first character found for
  // a glyph number, so characters that share a glyph read back as one of them.
  static const std::map<int32_t, std::u32string> byGlyph = [] {
    std::map<int32_t, std::u32string> m;
    for (const auto& [ch, index] : AsciiMaster::CHAR_MAP()) m.emplace(index, bf::DecodeUtf8(ch));
    return m;
  }();
  std::u32string out;
  for (int32_t glyph : GlyphNumbersOf(f)) {
    auto it = byGlyph.find(glyph);
    // A glyph with no character reads as "#", so a wrong picture shows up in the failure message
    // instead of vanishing from the text.
    out += it == byGlyph.end() ? U"#" : it->second;
  }
  return bf::EncodeUtf8(out);
}

// Alpha is left out of the comparison, so a faded or flashing image still matches its colour.
bool SameColor(const bf::Color& c, const GameColor& g) { return c.r == g.r && c.g == g.g && c.b == g.b; }

// A fresh process state per test: a data folder of its own, a recording audio device, and new
// Global and AudioManager instances.
class HudTest : public GameSandboxTest {
 protected:
  HudTest() : GameSandboxTest("bf_hud") {
    glyph.AddImage();
  }
  // A level-1 knight with its start equipment.
  static HeroStatusData Hero() {
    HeroStatusData h;
    h.InitHeroStatusData(nullptr);
    return h;
  }

  bf::Node root{"root"};
  bf::Node glyph{"glyph"};
};

// ---- Life bar

class LifeBarTest : public HudTest {
 protected:
  // An instant set puts front and trail both at full, so the first hit of a test trails from 1.0.
  LifeBarTest() : bar(LifeBar::Build(&root, "LIFE_BAR", 16, 2)) { bar->SetLifeRatio(1.0f, true); }
  void Run(float seconds) {
    // Rounding matters because seconds * 60 can land just under a whole number, and a plain cast
    // would then lose a frame.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) bar->Tick(kFrame);
  }
  std::unique_ptr<LifeBar> bar;
};

TEST_F(LifeBarTest, SecondHitWithinTheHoldKeepsTheTrailStartAndRestartsTheHold) {
  bar->SetLifeRatio(0.8f, false);
  EXPECT_FLOAT_EQ(bar->FrontFill(), 0.8f);
  EXPECT_FLOAT_EQ(bar->BackFill(), 1.0f) << "the trail starts from the old value";
  Run(0.5f);
  bar->SetLifeRatio(0.6f, false);
  EXPECT_FLOAT_EQ(bar->BackFill(), 1.0f) << "a second hit keeps the first hit's start";
  // 1.4 s after the first hit but 0.9 s after the second. Without the restart the trail would
  // already be moving.
  Run(0.9f);
  EXPECT_FLOAT_EQ(bar->BackFill(), 1.0f) << "the hold restarted at the second hit";
  // 1.1 s after the second hit the hold is over and the trail is on its way from 1.0 to 0.6.
  Run(0.2f);
  EXPECT_LT(bar->BackFill(), 1.0f);
  EXPECT_GT(bar->BackFill(), 0.6f);
  Run(0.5f);
  // An exact comparison on purpose: the last step must be clamped to the front, not left slightly
  // above or below it.
  EXPECT_EQ(bar->BackFill(), 0.6f) << "the trail stops exactly on the front";
  EXPECT_FALSE(bar->mMeterMoveFlg);
}

TEST_F(LifeBarTest, DeathRunsTheTrailAtOnceAndInstantSetsSkipIt) {
  bar->SetLifeRatio(0.0f, false);
  // An empty bar skips the hold, so a single frame already moves the trail by one frame's share of
  // METER_MOVE_SPEED.
  EXPECT_EQ(bar->mMeterWaitCount, 0.0f);
  Run(1.0f / 60);
  EXPECT_NEAR(bar->BackFill(), 1.0f - LifeBar::METER_MOVE_SPEED / 60, 1e-5);

  // The instant set comes while the trail is still running and has to end it; the two seconds that
  // follow would show a trail left active.
  bar->SetLifeRatio(0.5f, true);
  EXPECT_EQ(bar->BackFill(), 0.5f);
  EXPECT_EQ(bar->FrontFill(), 0.5f);
  Run(2.0f);
  EXPECT_EQ(bar->BackFill(), 0.5f);
}

TEST_F(LifeBarTest, FrontTurnsOrangeAtAndBelowTheThreshold) {
  const struct {
    float ratio;
    bool green;
  } cases[] = {{1.0f, true}, {0.36f, true}, {0.357f, false}, {0.1f, false}, {0.0f, false}};
  // The switch lies between 0.357 and 0.36. No Tick runs in the loop, so the colour has to change
  // in SetLifeRatio itself.
  for (const auto& c : cases) {
    bar->SetLifeRatio(c.ratio, false);
    const bf::Color col = bar->IMG_METER_FRONT->image->color;
    EXPECT_TRUE(SameColor(col, c.green ? GameConst::LIFE_COLOR_GREEN : GameConst::LIFE_COLOR_ORANGE))
        << "ratio " << c.ratio;
  }
}

// ---- Experience meter

class ExpMeterTest : public HudTest {
 protected:
  ExpMeterTest() : meter(ExpMeter::Build(&root, "EXP_METER")) {}
  std::unique_ptr<ExpMeter> meter;
};

TEST_F(ExpMeterTest, TwoLevelUpsRunTwoFlashingLapsThenFillToTheNewRatioInHalfASecond) {
  // The second argument is the number of full laps to run before the meter settles at the ratio.
  meter->SetTargetRatio(0.25f, 2);
  int laps = 0, frames = 0;
  float lastMaskX = meter->IMG_MASK_HORIZONTAL->position.x;
  bool ranBackwardsOutsideALap = false;
  // The lap count is tested as well because the ratio passes 0.25 within each lap too. The limit
  // of 120 frames ends the test if the meter gets stuck.
  while (frames < 120 && (meter->mOverCount > 0 || meter->mCurrentRatio < 0.25f)) {
    // Read before the step, so that a drop after it marks the frame in which a lap ended.
    const int over = meter->mOverCount;
    meter->Tick(kFrame);
    ++frames;
    if (meter->mOverCount < over) {
      ++laps;
      // The flash starts and counts down in the same Tick, so one frame is already gone when the
      // lap is seen.
      EXPECT_FLOAT_EQ(meter->mFlashCount, ExpMeter::FLASH_TIME - kFrame) << "a lap flashes";
      EXPECT_EQ(meter->IMG_MASK_HORIZONTAL->position.x, 2.0f) << "a lap ends on an empty meter";
    } else if (meter->IMG_MASK_HORIZONTAL->position.x < lastMaskX) {
      // The mask moves right as the meter fills; a step to the left is legitimate only when a lap
      // ends.
      ranBackwardsOutsideALap = true;
    }
    lastMaskX = meter->IMG_MASK_HORIZONTAL->position.x;
  }
  EXPECT_EQ(laps, 2);
  EXPECT_FALSE(ranBackwardsOutsideALap);
  EXPECT_EQ(meter->mCurrentRatio, 0.25f);
  // Half a second; each lap's remainder is dropped, which costs at most a frame per lap.
  EXPECT_LE(frames, 30 + 2);
  // The way is 2.25 meters in 30 frames, 0.075 a frame. A lap needs 13.3 frames and so takes 14,
  // twice, and the last quarter takes 4: 32 frames, the upper limit above. The lower limit leaves
  // a frame for rounding.
  EXPECT_GE(frames, 29);
  // 0.25 of 60 bars: 15 full bars, the 16th covered.
  EXPECT_EQ(meter->IMG_MASK_HORIZONTAL->position.x, 32.0f);
  EXPECT_EQ(meter->IMG_MASK_VERTICAL->scale.y, 1.0f);

  meter->SetTargetRatio(0.1f, 0);
  meter->Tick(1.0f);
  EXPECT_EQ(meter->mCurrentRatio, 0.25f) << "the meter never runs backwards";
}

TEST_F(ExpMeterTest, MasksCoverTheBarsPastTheRatioAndThePartOfTheBarBeingFilled) {
  const struct {
    float ratio;
    float maskX;
    float vertical;
  } cases[] = {{0.0f, 2, 1}, {1.0f / 120, 2, 0.5f}, {0.5f, 62, 1}, {0.5f + 0.25f / 60, 62, 0.75f}, {1.0f, 122, 1}};
  // The mask's x is 2 plus two units for each full bar, and the vertical scale is the uncovered
  // rest of the next bar. For 0.5 + 0.25 / 60 that is 30.25 bars: x = 2 + 30 * 2 = 62 and scale 1
  // - 0.25 = 0.75.
  for (const auto& c : cases) {
    // A new meter per case starts from ratio 0 while sharing the nodes of the built one, so no
    // case depends on where the previous one stopped.
    ExpMeter m(meter->GetNode());
    m.IMG_MASK_HORIZONTAL = meter->IMG_MASK_HORIZONTAL;
    m.IMG_MASK_VERTICAL = meter->IMG_MASK_VERTICAL;
    m.SetTargetRatio(c.ratio, 0);
    m.Tick(1.0f);  // the speed covers the whole way in half a second
    EXPECT_EQ(m.IMG_MASK_HORIZONTAL->position.x, c.maskX) << c.ratio;
    EXPECT_NEAR(m.IMG_MASK_VERTICAL->scale.y, c.vertical, 1e-4) << c.ratio;
  }
}

TEST_F(ExpMeterTest, FlashHoldsFullThenFades) {
  // One lap to a target of 0: the meter stands still after the lap, and the ticks below move only
  // the flash.
  meter->SetTargetRatio(0.0f, 1);
  while (meter->mOverCount > 0) meter->Tick(kFrame);
  EXPECT_EQ(meter->IMG_FLASH->image->color.a, 1.0f);
  meter->Tick(0.05f);
  EXPECT_EQ(meter->IMG_FLASH->image->color.a, 1.0f) << "full for the first half";
  meter->Tick(0.05f);
  // The alpha is twice the share of FLASH_TIME still left, capped at 1. That gives the full first
  // half and the linear fade after it; one frame was used up in the Tick that ended the lap.
  EXPECT_NEAR(meter->IMG_FLASH->image->color.a, (ExpMeter::FLASH_TIME - kFrame - 0.1f) / ExpMeter::FLASH_TIME * 2,
              1e-4);
  meter->Tick(0.1f);
  EXPECT_EQ(meter->IMG_FLASH->image->color.a, 0.0f);
  // The countdown stops at exactly zero and does not go negative.
  EXPECT_EQ(meter->mFlashCount, 0.0f);
}

// ---- Status board

class StatusBoardTest : public HudTest {
 protected:
  // InitStatusBoard reads the hero, so it is called in the body, after both members have been
  // built in their declared order.
  StatusBoardTest() : board(&root, &glyph), hero(Hero()) { board.InitStatusBoard(hero); }
  StatusBoard board;
  HeroStatusData hero;
};

TEST_F(StatusBoardTest, InitShowsTheHeroAndZeroCoinsWithoutAPlayer) {
  EXPECT_EQ(TextOf(*board.BF_VALUE_HP), std::to_string(hero.mHpNow));
  EXPECT_EQ(TextOf(*board.BF_PT_STR), std::to_string(hero.GetStatusPoint(StatusTypeId::STR)));
  EXPECT_EQ(TextOf(*board.BF_PT_LUK), std::to_string(hero.GetStatusPoint(StatusTypeId::LUK)));
  EXPECT_EQ(TextOf(*board.BF_RATIO_ATTACK), std::to_string(hero.mAttackRatio) + "%");
  EXPECT_EQ(TextOf(*board.BF_VALUE_GUARD), std::to_string(hero.mGuardValue));
  // No player save is loaded yet at this point, so the coin line must cope with its absence and
  // show zero.
  EXPECT_EQ(TextOf(*board.BF_VALUE_COIN), "0");
  EXPECT_EQ(board.LIFE_BAR->FrontFill(), 1.0f);

  Global::Instance().LoadPlayerSD(0);
  Global::Instance().GetPlayerSD()->mCoinNum = 1234;
  // The coin line does not follow the save by itself; it is rewritten when UpdateCoin is called.
  board.UpdateCoin();
  EXPECT_EQ(TextOf(*board.BF_VALUE_COIN), "1234");
}

TEST_F(StatusBoardTest, MagicValueShowsADashWhenThereIsNone) {
  const struct {
    int32_t value;
    const char* text;
  } cases[] = {{0, "-"}, {-3, "-"}, {1, "1"}, {250, "250"}};
  // The ratio stays at 80 through all cases, which shows that the dash replaces the value alone.
  hero.mMagicRatio = 80;
  for (const auto& c : cases) {
    hero.mMagicValue = c.value;
    board.UpdateMagicRatioAndValue(hero);
    EXPECT_EQ(TextOf(*board.BF_VALUE_MAGIC), c.text);
    EXPECT_EQ(TextOf(*board.BF_RATIO_MAGIC), "80%");
  }
}

TEST_F(StatusBoardTest, RaisedPointUpdatesItsValuesAndFlashesItsRow) {
  hero.AddStatusPoint(StatusTypeId::VIT, 5);
  // The board shows the stored mGuardValue, so it is brought up to date with the new VIT before
  // the board is told.
  hero.RefreshGuardValue();
  board.UpdateStatusPoint(StatusTypeId::VIT, hero, true);
  EXPECT_EQ(TextOf(*board.BF_PT_VIT), std::to_string(hero.GetStatusPoint(StatusTypeId::VIT)));
  EXPECT_EQ(TextOf(*board.BF_VALUE_GUARD), std::to_string(hero.mGuardValue));
  // The bar lies behind the raised row.
  const bf::Node* rows = board.GetNode()->Find("STATUS_POINTS");
  EXPECT_EQ(board.IMG_PT_FLASH_BAR->position.y, rows->Find("VIT")->position.y);
  board.Tick(0.25f);
  // Half faded after a quarter of a second, so the fade is linear over half a second. The next
  // step goes past its end and must stop at 0.
  EXPECT_NEAR(board.IMG_PT_FLASH_BAR->image->color.a, 0.5f, 1e-5);
  board.Tick(0.3f);
  EXPECT_EQ(board.IMG_PT_FLASH_BAR->image->color.a, 0.0f);

  // One bar serves all the rows and is moved to the row raised last.
  board.UpdateStatusPoint(StatusTypeId::LUK, hero, true);
  EXPECT_EQ(board.IMG_PT_FLASH_BAR->position.y, rows->Find("LUK")->position.y);
}

TEST_F(StatusBoardTest, PetHeartFollowsTheCountAndIsMaskedWithoutAPet) {
  for (int32_t count : {0, 3, 6}) {
    hero.mPetCount = count;
    board.UpdateStatusPetCount(hero);
    EXPECT_EQ(board.IMG_PET_COUNT_MASK->active, count <= 0) << count;
    // The heart's picture number is the pet count itself, so the sheet's cells have to stay in
    // count order.
    EXPECT_EQ(board.IMG_PET_HEART->image->picture.index, count);
  }
}

TEST_F(StatusBoardTest, OptionLevelsShowInTheirColours) {
  hero.SetStatusOptionLevel(StatusOptionId::FIRE, 3);
  hero.SetStatusOptionLevel(StatusOptionId::SUCK, 9);
  board.UpdateStatusOptionLevels(hero);
  // The option texts stand in a fixed order, here 0 for FIRE, 5 for POISON and 7 for SUCK. Options
  // never set show "0", and they carry their colour as well.
  EXPECT_EQ(TextOf(*board.STATUS_OPT_BOARD->BF_OPT[0]), "3");
  EXPECT_EQ(TextOf(*board.STATUS_OPT_BOARD->BF_OPT[1]), "0");
  EXPECT_EQ(TextOf(*board.STATUS_OPT_BOARD->BF_OPT[7]), "9");
  EXPECT_TRUE(SameColor(board.STATUS_OPT_BOARD->BF_OPT[7]->mImageList[0]->image->color, GameConst::OPT_COLOR_SUCK));
  EXPECT_TRUE(SameColor(board.STATUS_OPT_BOARD->BF_OPT[5]->mImageList[0]->image->color, GameConst::OPT_COLOR_POISON));
}

TEST_F(StatusBoardTest, AHiddenBoardAnimatesNothing) {
  // Three animations are started, the row flash, the life trail and one experience lap, and then
  // the board is hidden before any of them has had a Tick.
  board.UpdateStatusPoint(StatusTypeId::STR, hero, true);
  hero.mHpNow = hero.mHpMax / 2;
  board.UpdateHp(hero, false);
  board.UpdateExpMeter(hero, 1);
  board.GetNode()->SetActive(false);
  // Two seconds would be enough to finish all three, as the second loop shows once the board is
  // visible again. Hiding therefore pauses them rather than dropping them.
  for (int i = 0; i < 120; ++i) board.Tick(kFrame);
  EXPECT_EQ(board.mPointFlashCount, StatusBoard::POINT_FLASH_TIME);
  EXPECT_EQ(board.LIFE_BAR->BackFill(), 1.0f);
  EXPECT_EQ(board.EXP_METER->mOverCount, 1);

  board.GetNode()->SetActive(true);
  for (int i = 0; i < 120; ++i) board.Tick(kFrame);
  EXPECT_EQ(board.mPointFlashCount, 0.0f);
  EXPECT_EQ(board.LIFE_BAR->BackFill(), board.LIFE_BAR->FrontFill());
  EXPECT_EQ(board.EXP_METER->mOverCount, 0);
}

// ---- Top information and battle rates

class TopInfoTest : public HudTest {
 protected:
  // The rates board reads the figures through this pointer, so whatever a test adds to data shows
  // at the next SetTime.
  TopInfoTest() : info(&root, &glyph) { info.TOP_ANALYZE_BOARD->ANALYZE_DATA = &data; }
  // The world's per-second step: the play time (which refreshes the rates), then the ring.
  void Second(int32_t sec) {
    // The rates are refreshed before the ring moves on, so a gain added ahead of second 0 already
    // shows in second 0.
    info.SetTime(sec);
    data.UpdateAnalyzeDataBySec();
  }
  TopInfo info;
  AnalyzeData data;
};

TEST_F(TopInfoTest, FloorTimeAndLevelTexts) {
  const struct {
    int32_t floor;
    const char* text;
  } floors[] = {{0, "1F"}, {-1, "2F"}, {1, "B1F"}, {12, "B12F"}, {100, "B100F"}};
  // Floors above zero are basements; zero and below count upwards as 1 - floor, so -1 gives "2F".
  for (const auto& c : floors) {
    info.SetFloorNum(c.floor);
    EXPECT_EQ(TextOf(*info.BF_FLOOR), c.text);
  }
  const struct {
    int32_t sec;
    const char* text;
  } times[] = {{0, "00:00"}, {307, "05:07"}, {3599, "59:59"}, {3723, "1:02:03"}};
  // The hour appears only when there is one, without a leading zero: 3723 = 1 * 3600 + 2 * 60 + 3
  // gives "1:02:03".
  for (const auto& c : times) {
    info.SetTime(c.sec);
    EXPECT_EQ(TextOf(*info.BF_TIME), c.text);
  }
  info.SetLevel(12);
  EXPECT_EQ(TextOf(*info.BF_LEVEL), "Lv12");
  info.ClearInfo();
  EXPECT_TRUE(info.BF_FLOOR->mImageList.empty());
  EXPECT_TRUE(info.BF_TIME->mImageList.empty());
  EXPECT_TRUE(info.BF_LEVEL->mImageList.empty());
}

TEST_F(TopInfoTest, OneExperienceGainShowsTwiceItsValueForThirtySecondsThenZero) {
  TopAnalyzeBoard& board = *info.TOP_ANALYZE_BOARD;
  EXPECT_EQ(TextOf(*board.BF_DMG_PER_MIN), "0");
  EXPECT_EQ(TextOf(*board.BF_EXP_PER_MIN), "0");
  EXPECT_EQ(TextOf(*board.BF_COIN_PER_MIN), "a0");

  // The rate covers the last 30 seconds and is doubled to a minute: 40 experience gives 80, and 1
  // coin gives 2.
  data.AddExpValue(40);
  data.AddCoinValue(1);
  int shown = 0, sec = 0;
  // The loop leaves at the first second that does not show 80. If the gain never expired it would
  // run all 40 rounds, and the count after the loop would fail.
  for (; sec < 40; ++sec) {
    Second(sec);
    const std::string exp = TextOf(*board.BF_EXP_PER_MIN);
    if (exp == "80") {
      ++shown;
      EXPECT_EQ(TextOf(*board.BF_COIN_PER_MIN), "a2");
    } else {
      EXPECT_EQ(exp, "0") << "second " << sec;
      EXPECT_EQ(shown, 30) << "80 must show from the first tick for exactly 30 ticks";
      break;
    }
  }
  EXPECT_EQ(shown, 30);
  EXPECT_EQ(TextOf(*board.BF_COIN_PER_MIN), "a0");
  EXPECT_EQ(TextOf(*board.BF_DMG_PER_MIN), "0");
}

// The per-minute marks follow the language from the next second on, and a rate that grows
// pushes the groups after it along instead of running into them.
TEST_F(TopInfoTest, TheRatesCarryTheirPerMinuteMarkAndMakeRoomForLongFigures) {
  TopAnalyzeBoard& board = *info.TOP_ANALYZE_BOARD;
  EXPECT_EQ(TextOf(*board.BF_DMG_UNIT), "/m");
  Global::Instance().SetEnglishFlg(false);
  // The marks are rewritten with the rates, so the new language needs one more second to appear.
  Second(0);
  for (const BitmapFont* f : {board.BF_DMG_UNIT.get(), board.BF_EXP_UNIT.get(), board.BF_COIN_UNIT.get()}) {
    ASSERT_EQ(f->mImageList.size(), 3u);
    const std::vector<int32_t> shown = GlyphNumbersOf(*f);
    EXPECT_EQ(shown[1], AsciiMaster::GetCodeIndex(U'ﾌ'));
    EXPECT_EQ(shown[2], AsciiMaster::GetCodeIndex(U'ﾝ'));
    EXPECT_TRUE(IsWideKanaPicture(f->mImageList[2]->image->picture));
  }
  // Long figures in English, whose marks leave the row room for them in full.
  Global::Instance().SetEnglishFlg(true);
  data.AddDmgValue(4000000);
  data.AddExpValue(600000);
  Second(1);
  // 4,000,000 in the 30-second window is doubled to 8,000,000, seven digits that need more room
  // than the "0" the row started with.
  ASSERT_EQ(TextOf(*board.BF_DMG_PER_MIN), "8000000");
  const BitmapFont* line[] = {board.BF_DMG_PER_MIN.get(), board.BF_DMG_UNIT.get(), board.BF_EXP_PER_MIN.get(),
                              board.BF_EXP_UNIT.get(), board.BF_COIN_PER_MIN.get(), board.BF_COIN_UNIT.get()};
  // Far to the left of the row, so the first glyph passes the comparison.
  float last = -1000;
  for (const BitmapFont* f : line)
    for (const bf::Node* g : f->mImageList) {
      // Checked across all six texts in one pass: a group that failed to move would put its first
      // glyph too close to the last glyph of the group before.
      EXPECT_GE(g->WorldPosition().x - last, f->mIntervalX);
      last = g->WorldPosition().x;
    }
  Global::Instance().SetEnglishFlg(true);
}

TEST_F(TopInfoTest, RateTextsAreOnlyRewrittenWhenARateChanges) {
  TopAnalyzeBoard& board = *info.TOP_ANALYZE_BOARD;
  data.AddDmgValue(50);
  Second(0);
  ASSERT_EQ(TextOf(*board.BF_DMG_PER_MIN), "100");
  // Mark the shown glyphs: an unchanged rate must leave them alone.
  board.BF_DMG_PER_MIN->mImageList[0]->image->picture.index = 99;
  board.BF_EXP_PER_MIN->mImageList[0]->image->picture.index = 99;
  Second(1);
  EXPECT_EQ(board.BF_DMG_PER_MIN->mImageList[0]->image->picture.index, 99);
  EXPECT_EQ(board.BF_EXP_PER_MIN->mImageList[0]->image->picture.index, 99);
  data.AddDmgValue(1);
  Second(2);
  // 50 + 1 within the window, doubled. The experience marker below is still there, so a change in
  // one rate leaves the other's text alone.
  EXPECT_EQ(TextOf(*board.BF_DMG_PER_MIN), "102");
  EXPECT_EQ(board.BF_EXP_PER_MIN->mImageList[0]->image->picture.index, 99);
}

// ---- Current equipment

TEST_F(HudTest, EquipBoardCutsLongNamesToTwelveCharactersWithAMatchingUnderbar) {
  CurrentEquipBoard board(&root, &glyph);
  const struct {
    const char* name;
    const char* shown;
  } cases[] = {{"ABCDEFGHIJKLMNO", "ABCDEFGHIJKL"},
               {"FIRE JAVELIN", "FIRE JAVELIN"},
               {"CLUB", "CLUB"},
               {"ﾌｧｲｱｼﾞｬﾍﾞﾘﾝｿｰﾄﾞ", "ﾌｧｲｱｼﾞｬﾍﾞﾘﾝｿ"}};  // 12 characters (marks apart), not 36 bytes
  for (const auto& c : cases) {
    // The cut counts characters: a half-width kana takes three bytes in UTF-8, so twelve bytes
    // would keep just four of them.
    board.SetName(c.name);
    EXPECT_EQ(TextOf(*board.BF_NAME), c.shown);
    // The underbar runs from the first glyph's box to the last one's.
    const bf::Node* first = board.BF_NAME->mImageList.front();
    const bf::Node* last = board.BF_NAME->mImageList.back();
    // Moves the end back to the last glyph that draws something; a folded mark sits behind its
    // kana and would put the expected end too far right.
    for (const bf::Node* g : board.BF_NAME->mImageList)
      if (g->image->picture.index != 0) last = g;  // a folded voicing mark draws nothing
    const float barLeft = board.IMG_NAME_UNDERBAR->WorldPosition().x;
    // The bar's position is its left end, and its length is its horizontal scale times 5.
    const float barRight = barLeft + board.IMG_NAME_UNDERBAR->scale.x * 5;
    EXPECT_NEAR(barLeft, first->WorldPosition().x - first->image->size.x * 0.5f, 1.0f) << c.name;
    EXPECT_NEAR(barRight, last->WorldPosition().x + last->image->size.x * 0.5f, 2.0f) << c.name;
  }
}

TEST_F(HudTest, EquipBoardComparesTheHeroWithTheCurrentWeaponAndShield) {
  CurrentEquipBoard board(&root, &glyph);
  HeroStatusData hero = Hero();
  hero.ChangeWeapon(WeaponParamMaster::GetParam(WeaponId::FIREJAVELIN));
  hero.AddAttackRatio(5);  // 150 against the weapon's 145
  hero.mMagicRatio = 7;
  EXPECT_FALSE(board.IsOpen());
  board.OpenCurrentWeaponBoard(hero);
  EXPECT_TRUE(board.IsOpen());
  EXPECT_EQ(TextOf(*board.BF_NAME), "FIRE JAVELIN");
  // The hero's figure stands before the slash and the weapon's after it, both padded to three
  // places so that the columns hold: 7 becomes "  7".
  EXPECT_EQ(TextOf(*board.BF_RATIO), "c150/145% g  7/ 75%");
  EXPECT_EQ(TextOf(*board.STATUS_OPT_BOARD->BF_OPT[0]), "2") << "the weapon's own fire level";
  EXPECT_EQ(board.IMG_ICON->image->picture.index, WeaponParamMaster::GetParam(WeaponId::FIREJAVELIN).GetPicNo());

  hero.mGuardRatio = 90;
  board.OpenCurrentShieldBoard(hero);
  char want[32];
  // Padded with %3d like the board's own text. The cast to int is needed because the variadic call
  // has to match the %d.
  std::snprintf(want, sizeof want, "e 90/%3d%%", static_cast<int>(hero.mShieldParam->GetGuardRatio()));
  EXPECT_EQ(TextOf(*board.BF_RATIO), want);
  board.CloseCurrentEquipBoard();
  EXPECT_FALSE(board.IsOpen());
}

// ---- Boss warning

class WarningBoardTest : public HudTest {
 protected:
  WarningBoardTest() { board.Build(&root); }
  void Run(float seconds) {
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) board.UpdateWarningBoard(kFrame);
  }
  WarningBoard board;
};

TEST_F(WarningBoardTest, JingleThenBossMusicThenTheBannerHidesItself) {
  AudioManager& am = AudioManager::Instance();
  EXPECT_FALSE(board.IsShown());
  board.StartWarningAction();
  EXPECT_TRUE(board.IsShown());
  // The checks below fall at 0.45, 0.5, 1.7, 2.8 and 3.0 seconds after the start. NUM stands for
  // no music playing.
  Run(0.45f);
  EXPECT_EQ(am.GetBgm(), SoundId::NUM);
  Run(0.05f);
  EXPECT_EQ(am.GetBgm(), SoundId::JINGLE_WARNING);
  EXPECT_EQ(audio.Count(bf::HeadlessAudioDevice::Event::PLAY, SoundId::GetResourcePath(SoundId::JINGLE_WARNING)), 1);
  Run(1.2f);
  EXPECT_EQ(am.GetBgm(), SoundId::BGM_BOSS);
  EXPECT_TRUE(board.IsShown());
  Run(1.1f);
  EXPECT_TRUE(board.IsShown());
  EXPECT_LT(board.IMG_TEXT->alpha, 0.2f) << "the last blink fades out";
  // The bars blink with the text, so all of them fade out together.
  EXPECT_EQ(board.IMG_BAR_TOP->alpha, board.IMG_TEXT->alpha);
  Run(0.2f);
  EXPECT_FALSE(board.IsShown());
  EXPECT_EQ(am.GetBgm(), SoundId::BGM_BOSS) << "the boss music plays on";
}

TEST_F(WarningBoardTest, LeavingTheFloorSilencesOnlyWhileTheBannerIsShown) {
  // The four moments are before the jingle, during it, during the boss music with the banner still
  // up, and after the banner has gone. In the last one the music belongs to the fight and must go
  // on.
  const struct {
    float leaveAfter;
    SoundId::ID music;
  } cases[] = {{0.2f, SoundId::NUM}, {1.0f, SoundId::NUM}, {2.0f, SoundId::NUM}, {3.0f, SoundId::BGM_BOSS}};
  for (const auto& c : cases) {
    // A new manager for each case, so that music from the case before cannot pass for this one's
    // result. The instance is fetched again after the reset, since a reference kept from before
    // would be stale.
    AudioManager::ResetInstance();
    board.StartWarningAction();
    Run(c.leaveAfter);
    board.StopWarningAction(true);
    EXPECT_EQ(AudioManager::Instance().GetBgm(), c.music) << "left after " << c.leaveAfter << " s";
    EXPECT_FALSE(board.IsShown());
  }
  // Stopping without the music flag never touches it.
  AudioManager::ResetInstance();
  board.StartWarningAction();
  Run(1.0f);
  board.StopWarningAction(false);
  EXPECT_EQ(AudioManager::Instance().GetBgm(), SoundId::JINGLE_WARNING);
}

TEST_F(WarningBoardTest, BarsScrollApartAndWrapEveryNineUnits) {
  board.StartWarningAction();
  float prev = board.mBarPosX;
  int wraps = 0;
  for (int i = 0; i < 120; ++i) {
    board.UpdateWarningBoard(kFrame);
    EXPECT_GT(board.mBarPosX, 0.0f);
    EXPECT_LE(board.mBarPosX, WarningBoard::BAR_WRAP);
    // The position grows from frame to frame, so a drop means it has wrapped.
    if (board.mBarPosX < prev) ++wraps;
    prev = board.mBarPosX;
    EXPECT_EQ(board.IMG_BAR_TOP->position.x, board.mBarPosX);
    // The bottom bar mirrors the top one, which makes the two scroll in opposite directions.
    EXPECT_EQ(board.IMG_BAR_BOTTOM->position.x, -board.mBarPosX);
  }
  // 120 frames cover 40 units, and 40 / 9 = 4.4, so four wraps are complete and the fifth has not
  // been reached.
  EXPECT_EQ(wraps, 4) << "20 units a second for 2 s";
}

TEST_F(HudTest, WarningBannerSitsAtCanvasHeightEightyUnderAnyParent) {
  bf::Node* field = root.CreateChild("FIELD");
  // The offset makes the test meaningful: a height of 80 set as a local position would end up at
  // 76 on the canvas.
  field->position = {0, -4};
  WarningBoard board;
  board.Build(field);
  EXPECT_EQ(board.ROOT->WorldPosition().y, 80.0f);
}

// ---- Caption board

TEST_F(HudTest, CaptionBoardAdvancesByTapsAndWrapsAfterTheLast) {
  // The language is set first because the captions below are compared with their Japanese text.
  Global::Instance().SetEnglishFlg(false);
  TelopBoard board(&root);
  EXPECT_EQ(board.mTelopIndex, 0);
  // Caption 0 is the empty one, and the board hides itself by alpha while it is selected.
  EXPECT_EQ(board.GetNode()->alpha, 0.0f);
  EXPECT_EQ(board.TXT_TELOP->text->text, "");
  board.TapAction();
  EXPECT_EQ(board.GetNode()->alpha, 1.0f);
  EXPECT_EQ(board.TXT_TELOP->text->text, "ゲームの目的は\r\n地下１００階を目指し、魔王を倒すこと");
  board.Tick(0.1f);
  // A tenth of a second takes off 0.2, so the flash fades from 1 to 0 in half a second.
  EXPECT_NEAR(board.IMG_FLASH_PANEL->image->color.a, 0.8f, 1e-5);
  // One tap has been made already, so the count starts at 2 and ends on caption 16, the last.
  for (int i = 2; i <= 16; ++i) board.TapAction();
  EXPECT_EQ(board.mTelopIndex, 16);
  // Clears what the previous taps left, so that a flash started by the wrapping tap would be
  // noticed.
  board.mFlashCount = 0;
  board.TapAction();
  EXPECT_EQ(board.mTelopIndex, 0);
  EXPECT_EQ(board.GetNode()->alpha, 0.0f);
  EXPECT_EQ(board.mFlashCount, 0.0f) << "no flash when wrapping to the empty caption";

  Global::Instance().SetEnglishFlg(true);
  board.SetTelopText(7);
  EXPECT_EQ(board.TXT_TELOP->text->text, "ENGLISH TEXT 7");
}

}  // namespace
