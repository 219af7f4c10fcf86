// The field's three pools: coins that drop, bounce and fly to the hero; effects that play a few
// frames at a point; floating labels that rise, fall and squash away.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/RandomManager.h"
#include "battle/field/CoinManager.h"
#include "battle/field/DamageLabelManager.h"
#include "battle/field/EffectManager.h"
#include "battle/field/FieldColor.h"
#include "battle/field/ObjBase.h"
#include "data/SoundId.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "presentation/OtherSpriteMaster.h"
#include "save/Global.h"
#include "services/AudioManager.h"
#include "tests/FrameChecks.h"
#include "tests/GameSandboxTest.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;
// A frame rate at which bouncing coins come to rest within a few seconds.
constexpr float kFastFrame = 1.0f / 240.0f;
constexpr bf::Color kWhite{1, 1, 1, 1};

// A field with the three pools built under it, a hero to fly the coins to, a player record to
// collect them into, and a recording audio device.
class FieldPools : public GameSandboxTest {
 protected:
  FieldPools() : GameSandboxTest("bf_pools") {
    Global::Instance().LoadPlayerSD(0);

    coins.TARGET_HERO = &hero;
    coins.Build(&field);
    effects.Build(&field);
    labels.Build(&field);
    hero.SetPos(50, 0);
  }

  int CarriedCoins() { return Global::Instance().GetPlayerSD()->mCoinNum; }
  int CoinSounds() const {
    return audio.Count(bf::HeadlessAudioDevice::Event::PLAY_ONE_SHOT, SoundId::GetResourcePath(SoundId::SE_GET_COIN));
  }
  void RunCoins(float seconds, float step = kFrame) {
    for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) coins.UpdateCoinManager(step);
  }

  bf::Engine engine;
  bf::Node field{"FIELD"};
  ObjBase hero;
  CoinManager coins;
  EffectManager effects;
  DamageLabelManager labels;
};

// ---- Coins ----------------------------------------------------------------------------------

TEST_F(FieldPools, PoolsStartWithOneHiddenObjectEach) {
  ASSERT_EQ(coins.LIST_COIN.size(), 1u);
  ASSERT_EQ(effects.LIST_EFFECT.size(), 1u);
  ASSERT_EQ(labels.LIST_LABEL.size(), 1u);
  EXPECT_FALSE(coins.LIST_COIN[0]->IsShown());
  EXPECT_FALSE(effects.LIST_EFFECT[0]->IsObjEnable());
  EXPECT_FALSE(labels.LIST_LABEL[0]->ROOT->active);
  EXPECT_EQ(coins.CountShownCoins(), 0);
  EXPECT_EQ(labels.CountEnabledLabels(), 0);
}

TEST_F(FieldPools, ADropComesOutAfterTheDelayOrAtTheNextKill) {
  coins.CreateCoins(-10, 0, 2);
  RunCoins(0.1f);
  EXPECT_EQ(coins.CountShownCoins(), 0) << "the first drop waits 0.2 s";

  // A second kill 0.1 s later lets the first drop out at once and waits its own 0.2 s.
  coins.CreateCoins(20, 0, 3);
  ASSERT_EQ(coins.CountShownCoins(), 2);
  EXPECT_FLOAT_EQ(coins.LIST_COIN[0]->mPosX, -10);
  EXPECT_FLOAT_EQ(coins.LIST_COIN[0]->mJumpTime, 2.0f);
  EXPECT_FLOAT_EQ(coins.LIST_COIN[1]->mJumpTime, 2.05f);
  RunCoins(0.15f);
  EXPECT_EQ(coins.CountShownCoins(), 2);
  RunCoins(0.1f);
  ASSERT_EQ(coins.CountShownCoins(), 5);
  for (int i = 2; i < 5; ++i) EXPECT_NEAR(coins.LIST_COIN[i]->mPosX, 20, 15 * 0.1f) << i;
  EXPECT_EQ(coins.mReserveCoinNum, 0);
}

TEST_F(FieldPools, ADropOfNoCoinsShowsNothingButStillLetsThePendingDropOut) {
  coins.CreateCoins(0, 0, 0);
  RunCoins(1.0f);
  EXPECT_EQ(coins.CountShownCoins(), 0);
  EXPECT_EQ(coins.LIST_COIN.size(), 1u);

  coins.CreateCoins(5, 0, 3);
  coins.CreateCoins(9, 0, 0);
  EXPECT_EQ(coins.CountShownCoins(), 3);
  RunCoins(0.5f);
  EXPECT_EQ(coins.CountShownCoins(), 3);
}

TEST_F(FieldPools, ABurstBeyondThirtyTakesOverTheFirstCoinAndCreditsIt) {
  coins.CreateCoins(0, 0, 31);
  RunCoins(0.25f);
  ASSERT_EQ(coins.LIST_COIN.size(), 30u);
  EXPECT_EQ(coins.CountShownCoins(), 30);
  // The 31st coin is the first one started again, with the 31st coin's bounce time.
  EXPECT_NEAR(coins.LIST_COIN[0]->mJumpTime, 2.0f + 0.05f * 30 - 0.05f, 0.02f);
  EXPECT_NEAR(coins.LIST_COIN[1]->mJumpTime, 2.05f - 0.05f, 0.02f);
  // The coin it replaced was not lost.
  EXPECT_EQ(CarriedCoins(), 1);
  EXPECT_EQ(CoinSounds(), 0);

  coins.CreateCoins(0, 0, 9);
  RunCoins(0.25f);
  EXPECT_EQ(coins.LIST_COIN.size(), 30u);
  EXPECT_EQ(CarriedCoins(), 10);
}

// A drop's coins bounce for 2 s and then fly to the hero, which collects them near it.
TEST_F(FieldPools, ADroppedCoinBouncesForTwoSecondsThenFliesToTheHero) {
  hero.SetPos(40, 0);
  hero.SetLeftFlg(true, true);
  coins.CreateCoins(0, 0, 1);
  RunCoins(0.2f + kFrame);
  ObjCoin& coin = *coins.LIST_COIN[0];
  ASSERT_TRUE(coin.IsShown());
  float t = 0, maxY = 0;
  for (; t < 2.5f && coin.mFlyTime <= 0; t += kFrame) {
    coins.UpdateCoinManager(kFrame);
    maxY = std::max(maxY, coin.mPosY);
  }
  EXPECT_NEAR(t, 2.0f, 2 * kFrame);
  EXPECT_GT(maxY, 15) << "it jumps out of the monster";
  // Aimed 2 units in front of the hero (it faces left), 2 up, to arrive in 0.2 s.
  EXPECT_NEAR(coin.mMoveX, (38 - coin.mPosX) / 0.2f, 1e-3f);
  EXPECT_NEAR(coin.mMoveY, (2 - coin.mPosY) / 0.2f, 1e-3f);
  RunCoins(0.25f);
  EXPECT_FALSE(coin.IsShown());
  EXPECT_EQ(CarriedCoins(), 1);
  EXPECT_EQ(CoinSounds(), 1);
}

// A coin that bounces long enough to come to rest: frame by frame it bounces lower and lower,
// rests showing its face, flies when its bounce time is up and is collected within reach of
// the hero. (At 60 frames a second the bounces settle about 3 units high just above the rest
// speed, so a coin comes to rest only at higher frame rates; this one runs at 240.)

TEST_F(FieldPools, ACoinBouncesComesToRestFliesAndIsCollectedNearTheHero) {
  hero.SetPos(40, 0);
  ObjCoin& coin = *coins.GetFreeCoin();
  coin.InitCoin(0, 0, 5.0f);
  ASSERT_TRUE(coin.IsShown());
  EXPECT_GE(coin.mMoveY, 100);
  EXPECT_LE(std::fabs(coin.mMoveX), 15);

  float t = 0, restAt = -1, flyAt = -1, lastX = 0;
  int landings = 0, spins = 0;
  bool lastPic = coin.mPicFlg;
  for (; t < 6.0f && coin.IsShown(); t += kFastFrame) {
    lastX = coin.mPosX;
    const float vyBefore = coin.mMoveY;
    coins.UpdateCoinManager(kFastFrame);
    if (!coin.IsShown()) break;
    EXPECT_GE(coin.mPosY, 0.0f) << "t " << t;
    if (coin.mPicFlg != lastPic) ++spins, lastPic = coin.mPicFlg;
    if (coin.mJumpTime > 0 && restAt < 0) {
      if (vyBefore < 0 && coin.mMoveY > 0) {
        ++landings;
        EXPECT_NEAR(coin.mMoveY, -0.8f * (vyBefore - ObjCoin::GRAVITY * kFastFrame), 1e-3f);
        EXPECT_FLOAT_EQ(coin.mPosY, 0.1f);
      }
      if (coin.mMoveX == 0 && coin.mMoveY == 0) {
        restAt = t;
        EXPECT_FLOAT_EQ(coin.mPosY, 0);
        EXPECT_FALSE(coin.mPicFlg) << "a coin at rest shows its face";
      }
    } else if (coin.mJumpTime <= 0 && flyAt < 0) {
      flyAt = t;
      EXPECT_NEAR(coin.mMoveX, (42 - coin.mPosX) / 0.2f, 1e-3f) << "aimed 2 in front of the hero";
    }
  }
  EXPECT_GE(landings, 4);
  EXPECT_GT(spins, 10) << "it spins while it moves";
  EXPECT_GT(restAt, 2.0f);
  EXPECT_LT(restAt, 5.0f);
  EXPECT_NEAR(flyAt, 5.0f, 2 * kFastFrame);
  EXPECT_FALSE(coin.IsShown());
  EXPECT_LT(t, flyAt + 0.3f) << "collected right after the flight";
  EXPECT_LE(std::fabs(lastX - 40), ObjCoin::GET_RANGE) << "collected within reach of the hero";
  EXPECT_EQ(CarriedCoins(), 1);
  EXPECT_EQ(CoinSounds(), 1);
}

TEST_F(FieldPools, ACoinFollowsAHeroThatWalksOn) {
  coins.CreateCoins(0, 0, 1);
  RunCoins(2.3f);
  ObjCoin& coin = *coins.LIST_COIN[0];
  ASSERT_TRUE(coin.IsShown()) << "the hero stands 50 away; the coin is on its way";
  for (int i = 0; i < 600 && coin.IsShown(); ++i) {
    hero.AddPosX(-0.5f);  // walking away, 30 units a second
    coins.UpdateCoinManager(kFrame);
  }
  EXPECT_FALSE(coin.IsShown());
  EXPECT_EQ(CarriedCoins(), 1);
}

TEST_F(FieldPools, AHeroWalkingOverARestingCoinPicksItUp) {
  ObjCoin& coin = *coins.GetFreeCoin();
  coin.InitCoin(0, 0, 10.0f);
  RunCoins(4.5f, kFastFrame);
  ASSERT_TRUE(coin.IsShown());
  ASSERT_EQ(coin.mMoveX, 0.0f) << "resting";
  hero.SetPos(coin.mPosX + 6, 0);
  coins.UpdateCoinManager(kFrame);
  EXPECT_TRUE(coin.IsShown()) << "6 units away is out of reach";
  hero.SetPos(coin.mPosX + 5, 0);
  coins.UpdateCoinManager(kFrame);
  EXPECT_FALSE(coin.IsShown());
  EXPECT_EQ(CarriedCoins(), 1);
}

TEST_F(FieldPools, LeavingTheFloorCollectsEveryCoinWithOneSound) {
  coins.GetFreeCoin()->InitCoin(-50, 0, 10.0f);  // one that has come to rest far from the hero
  RunCoins(4.5f, kFastFrame);
  coins.CreateCoins(-30, 0, 2);
  coins.CreateCoins(10, 0, 2);
  RunCoins(1.0f);
  ASSERT_EQ(coins.CountShownCoins(), 5);
  ASSERT_EQ(coins.LIST_COIN[0]->mMoveX, 0.0f) << "resting";
  ASSERT_EQ(CarriedCoins(), 0);

  coins.ResetCoins();
  EXPECT_EQ(coins.CountShownCoins(), 0);
  EXPECT_EQ(CarriedCoins(), 5);
  EXPECT_EQ(CoinSounds(), 1);

  coins.ResetCoins();
  EXPECT_EQ(CoinSounds(), 1) << "nothing left, no sound";
  EXPECT_EQ(CarriedCoins(), 5);
}

TEST_F(FieldPools, CoinsAreCollectedWithoutAPlayerRecordToo) {
  Global::ResetInstance();  // no slot loaded
  coins.CreateCoins(0, 0, 2);
  RunCoins(0.3f);
  coins.ResetCoins();
  EXPECT_EQ(coins.CountShownCoins(), 0);
  EXPECT_EQ(CoinSounds(), 1);
}

// ---- Effects --------------------------------------------------------------------------------

TEST_F(FieldPools, TheEleventhEffectReplacesTheFirstEvenWhilePlaying) {
  for (int i = 0; i < 10; ++i) effects.PlayEffect(false, static_cast<float>(i), 0, EffectId::POISON, kWhite, 0);
  ASSERT_EQ(effects.LIST_EFFECT.size(), 10u);
  effects.UpdateEffectManager(0.1f);
  ObjEffect& first = *effects.LIST_EFFECT[0];
  ASSERT_TRUE(first.IsObjEnable());
  ASSERT_LT(first.mPlayTimeNow, first.mPlayTimeMax);

  effects.PlayEffect(true, 30, 4, EffectId::IMPACT, kWhite, 0);
  EXPECT_EQ(effects.LIST_EFFECT.size(), 10u);
  EXPECT_EQ(effects.mCurrentIndex, 0);
  EXPECT_EQ(first.mEffectId, EffectId::IMPACT);
  EXPECT_FLOAT_EQ(first.mPlayTimeNow, EffectId::GetPlayTime(EffectId::IMPACT));
  EXPECT_FLOAT_EQ(first.GetPosX(), 30);
  EXPECT_FLOAT_EQ(first.GetPosY(), 4);
  EXPECT_TRUE(first.IsLeft());
  EXPECT_FLOAT_EQ(first.DIR_GROUP->scale.x, -1) << "facing left mirrors the picture";
  EXPECT_EQ(effects.LIST_EFFECT[1]->mEffectId, EffectId::POISON);

  effects.InitEffectManager();
  for (ObjEffect* e : effects.LIST_EFFECT) EXPECT_FALSE(e->IsObjEnable());
}

// The picture shown over an effect's play time, in quarter-or-third steps, for each flow.
TEST_F(FieldPools, EachPlayFlowShowsItsFramesInOrderThenHides) {
  struct Case {
    EffectId::ID id;
    std::vector<int> poses;  // one per equal step of the play time
  };
  const Case cases[] = {
      {EffectId::STRAIGHT_SLASH, {0, 1, 2}},  // F012
      {EffectId::STUN, {0, 1, 2, 1}},         // F0121
      {EffectId::SLASH_LINE, {0, 0, 0, 0}},   // F0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    effects.InitEffectManager();
    effects.PlayEffect(false, 0, 0, c.id, kWhite, 0);
    ObjEffect& e = *effects.LIST_EFFECT[effects.mCurrentIndex];
    const int n = static_cast<int>(c.poses.size());
    const float step = EffectId::GetPlayTime(c.id) / static_cast<float>(n);
    // Sample the middle of each step.
    effects.UpdateEffectManager(step * 0.5f);
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(e.mPose, c.poses[i]) << "step " << i;
      EXPECT_EQ(e.IMG_PIC->image->picture, OtherSpriteMaster::GetEffectSprite(EffectId::GetBasePicNo(c.id) + c.poses[i]));
      EXPECT_TRUE(e.IsObjEnable());
      effects.UpdateEffectManager(step);
    }
    effects.UpdateEffectManager(step);
    EXPECT_FALSE(e.IsObjEnable());
    EXPECT_FLOAT_EQ(e.mPlayTimeNow, 0);
  }
}

TEST_F(FieldPools, TheSlashLineStretchesAndFadesOnItsTurn) {
  const bf::Color red{1, 0, 0, 1};
  effects.PlayEffect(false, 0, 0, EffectId::SLASH_LINE, red, 30);
  ObjEffect& e = *effects.LIST_EFFECT[effects.mCurrentIndex];
  EXPECT_FLOAT_EQ(e.IMG_PIC->rotation, 30);
  EXPECT_EQ(e.IMG_PIC->scale, bf::Vec2(1, 1));
  EXPECT_EQ(e.IMG_PIC->image->color, red);
  effects.UpdateEffectManager(EffectId::GetPlayTime(EffectId::SLASH_LINE) * 0.5f);
  EXPECT_NEAR(e.IMG_PIC->scale.x, 1.25f, 1e-5f);
  EXPECT_NEAR(e.IMG_PIC->scale.y, 0.75f, 1e-5f);
  EXPECT_NEAR(e.IMG_PIC->image->color.a, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(e.IMG_PIC->image->color.r, 1);
  EXPECT_FLOAT_EQ(e.IMG_PIC->image->color.g, 0);

  // Another effect in that slot starts straight, unfaded and unturned.
  for (int i = 0; i < 10; ++i) effects.PlayEffect(false, 0, 0, EffectId::SMALL_BLOW, kWhite, 0);
  EXPECT_EQ(e.IMG_PIC->scale, bf::Vec2(1, 1));
  EXPECT_FLOAT_EQ(e.IMG_PIC->rotation, 0);
  EXPECT_FLOAT_EQ(e.IMG_PIC->image->color.a, 1);
}

// The effects a weapon's hit plays, with the random draws in their order: a copy of the random
// source taken before the hit makes the same draws.
TEST_F(FieldPools, AttackEffectsFollowTheirTable) {
  struct Played {
    EffectId::ID id;
    float x, y, deg;
  };
  auto playedSince = [&](int before) {
    std::vector<Played> out;
    const int n = effects.mCurrentIndex - before;
    for (int i = 1; i <= n; ++i) {
      const ObjEffect& e = *effects.LIST_EFFECT[before + i];
      out.push_back({e.mEffectId, e.GetPosX(), e.GetPosY(), e.IMG_PIC->rotation});
    }
    return out;
  };
  RandomManager& rnd = RandomManager::Instance();
  const float x = 10, y = 6;

  // Slashes by the hit count (1, 2, 3): curve, side, straight, each with a turned streak below.
  const EffectId::ID slashes[] = {EffectId::CURVE_SLASH, EffectId::SIDE_SLASH, EffectId::STRAIGHT_SLASH};
  for (EffectId::ID want : slashes) {
    effects.InitEffectManager();
    effects.mCurrentIndex = -1;
    RandomManager ref = rnd;
    effects.PlayAttackEffect(false, x, y, AttackEffectId::SLASH, kWhite);
    const auto p = playedSince(-1);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].id, want);
    EXPECT_FLOAT_EQ(p[0].x, x);
    EXPECT_FLOAT_EQ(p[0].y, y);
    EXPECT_FLOAT_EQ(p[0].deg, 0);
    EXPECT_EQ(p[1].id, EffectId::SLASH_LINE);
    EXPECT_FLOAT_EQ(p[1].y, y - 2);
    EXPECT_FLOAT_EQ(p[1].deg, ref.GetFloatRand(-45, 45));
  }

  // The fourth hit: a sting steps by (4 mod 6 - 3) = 1 toward the facing.
  for (bool left : {false, true}) {
    effects.mCurrentIndex = -1;
    effects.mAttackEffectCount = 3;
    RandomManager ref = rnd;
    effects.PlayAttackEffect(left, x, y, AttackEffectId::STING, kWhite);
    const auto p = playedSince(-1);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].id, EffectId::SMALL_STING);
    EXPECT_FLOAT_EQ(p[0].x, left ? x - 1 : x + 1);
    EXPECT_FLOAT_EQ(p[0].y, y + static_cast<float>(ref.GetIntRand(-2, 3)));
  }

  struct Jitter {
    AttackEffectId::ID attack;
    EffectId::ID effect;
    int lo, hi;
  };
  for (const Jitter& j : {Jitter{AttackEffectId::BLOW, EffectId::SMALL_BLOW, -3, 4},
                          Jitter{AttackEffectId::IMPACT, EffectId::IMPACT, -5, 6}}) {
    SCOPED_TRACE(j.attack);
    for (int k = 0; k < 5; ++k) {
      effects.mCurrentIndex = -1;
      RandomManager ref = rnd;
      effects.PlayAttackEffect(false, x, y, j.attack, kWhite);
      const auto p = playedSince(-1);
      ASSERT_EQ(p.size(), 1u);
      EXPECT_EQ(p[0].id, j.effect);
      const float dx = static_cast<float>(ref.GetIntRand(j.lo, j.hi));
      const float dy = static_cast<float>(ref.GetIntRand(j.lo, j.hi));
      EXPECT_FLOAT_EQ(p[0].x, x + dx) << "x is drawn first";
      EXPECT_FLOAT_EQ(p[0].y, y + dy);
    }
  }

  // A stamp lands on the ground whatever the height, and still makes its one draw.
  {
    effects.mCurrentIndex = -1;
    RandomManager ref = rnd;
    effects.PlayAttackEffect(false, x, y, AttackEffectId::STUMP, kWhite);
    const auto p = playedSince(-1);
    ASSERT_EQ(p.size(), 1u);
    EXPECT_EQ(p[0].id, EffectId::PRESS_BLOW);
    EXPECT_FLOAT_EQ(p[0].x, x + static_cast<float>(ref.GetIntRand(-1, 1)));
    EXPECT_FLOAT_EQ(p[0].y, 0);
    EXPECT_FLOAT_EQ(ref.GetRand(), rnd.GetRand()) << "the two sources are still in step";
  }

  // No hit effect: nothing plays, but the hit is counted.
  effects.mCurrentIndex = 4;
  const int count = effects.mAttackEffectCount;
  effects.PlayAttackEffect(false, x, y, AttackEffectId::ZERO, kWhite);
  EXPECT_EQ(effects.mCurrentIndex, 4);
  EXPECT_EQ(effects.mAttackEffectCount, count + 1);

  effects.mAttackEffectCount = 999999999;
  effects.PlayAttackEffect(false, x, y, AttackEffectId::ZERO, kWhite);
  EXPECT_EQ(effects.mAttackEffectCount, 0);
}

// ---- Labels ---------------------------------------------------------------------------------

TEST_F(FieldPools, EachLabelKindStartsWithItsTextColourAndMove) {
  struct Case {
    const char* what;
    std::function<void()> pop;
    std::string text;
    bf::Color color;
    float moveX, moveY;
    bool jump;
    float life, erase;
  };
  const bf::Color green{0, 1, 0, 1}, cyan{0, 1, 1, 1}, white{1, 1, 1, 1};
  const Case cases[] = {
      {"miss", [&] { labels.PopMissLabel(3, 6); }, "MISS", ToColor(GameConst::OPT_COLOR_SLOW), 0, 100, true, 1.0f,
       0.5f},
      {"exp", [&] { labels.PopExpLabel(3, 6, 42); }, "Exp42", cyan, 0, 10, false, 1.5f, 0.5f},
      {"recovery", [&] { labels.PopRecoveryLabel(3, 6, 15); }, "HP+15", green, 0, 70, true, 0.7f, 0.7f},
      {"suck left", [&] { labels.PopSuckLabel(3, 6, true, 7); }, "7", green, 20, 60, true, 0.7f, 0.2f},
      {"suck right", [&] { labels.PopSuckLabel(3, 6, false, 7); }, "7", green, -20, 60, true, 0.7f, 0.2f},
      {"status up", [&] { labels.PopStatusUpLabel(3, 6, StatusTypeId::VIT, 2); }, "VIT+2", white, 0, 10, false,
       1.0f, 0.5f},
      {"max hp up", [&] { labels.PopStatusUpLabel(3, 6, StatusTypeId::ZERO, 20); }, "MAX HP+20", white, 0, 10, false,
       1.0f, 0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    labels.InitDamageLabelManager();
    c.pop();
    ASSERT_EQ(labels.CountEnabledLabels(), 1);
    const DamageLabel& l = *labels.LIST_LABEL[0];
    EXPECT_TRUE(l.ROOT->active);
    EXPECT_EQ(l.ROOT->position, bf::Vec2(3, 6));
    EXPECT_EQ(l.ROOT->scale, bf::Vec2(1, 1));
    EXPECT_FLOAT_EQ(l.mMoveX, c.moveX);
    EXPECT_FLOAT_EQ(l.mMoveY, c.moveY);
    EXPECT_EQ(l.mJumpFlg, c.jump);
    EXPECT_FLOAT_EQ(l.mLifeTime, c.life);
    EXPECT_FLOAT_EQ(l.mEraseTime, c.erase);
    ASSERT_EQ(l.BF_LABEL->mImageList.size(), std::u32string(c.text.begin(), c.text.end()).size());
    for (const bf::Node* g : l.BF_LABEL->mImageList) EXPECT_EQ(g->image->color, c.color);
    // One glyph row, centred on the label's point.
    EXPECT_FLOAT_EQ(l.BF_LABEL->mImageList.front()->position.x, -l.BF_LABEL->mImageList.back()->position.x);
  }
}

TEST_F(FieldPools, ADamageLabelDrawsTheValueAndACriticalOneHalfAsBigAgain) {
  RandomManager ref = RandomManager::Instance();
  const bf::Color fire{1, 0.5f, 0, 1};
  labels.PopDamageLabel(0, 12, 123, fire, false);
  labels.PopDamageLabel(0, 12, 4567, kWhite, true);
  const DamageLabel& normal = *labels.LIST_LABEL[0];
  const DamageLabel& critical = *labels.LIST_LABEL[1];
  EXPECT_EQ(normal.BF_LABEL->mImageList.size(), 3u);
  EXPECT_EQ(critical.BF_LABEL->mImageList.size(), 4u);
  EXPECT_EQ(normal.ROOT->scale, bf::Vec2(1, 1));
  EXPECT_EQ(critical.ROOT->scale, bf::Vec2(1.5f, 1.5f));
  EXPECT_EQ(normal.BF_LABEL->mImageList[0]->image->color, fire);
  // The sideways speed is drawn first, then the upward one.
  EXPECT_FLOAT_EQ(normal.mMoveX, ref.GetFloatRand(-10, 10));
  EXPECT_FLOAT_EQ(normal.mMoveY, 100 + static_cast<float>(ref.GetIntRand(-10, 10)));
  EXPECT_TRUE(normal.mJumpFlg);

  // The critical label's glyphs cover half as much again on the screen.
  const bf::Node* g0 = critical.BF_LABEL->mImageList[0];
  const bf::Node* g1 = critical.BF_LABEL->mImageList[1];
  EXPECT_FLOAT_EQ(g1->WorldPosition().x - g0->WorldPosition().x, 1.5f * (g1->position.x - g0->position.x));
}

// A damage label over its whole life: up and down under gravity for 1 s, then 0.5 s of fading
// whose last 0.15 s squash it flat and wide, then gone.
TEST_F(FieldPools, ADamageLabelFliesFadesSquashesAndGoes) {
  constexpr float kStep = 1.0f / 64;  // adds up to the flight time exactly
  labels.PopDamageLabel(0, 12, 8, kWhite, false);
  DamageLabel& l = *labels.LIST_LABEL[0];
  const bf::Node* text = l.BF_LABEL->mImageList[0]->Parent();
  const float vy0 = l.mMoveY;
  float top = 12;
  for (int i = 0; i < 64; ++i) {
    labels.UpdateDamageLabelManager(kStep);
    top = std::max(top, l.mPosY);
    // Drawn on whole pixels, wherever the flight has carried it.
    EXPECT_EQ(l.ROOT->position, bf::Vec2(std::round(l.mPosX), std::round(l.mPosY)));
  }
  // Rising at vy0 under a pull of 180: highest near vy0 / 180 s, at about vy0^2 / 360 higher.
  EXPECT_NEAR(top - 12, vy0 * vy0 / 360.0f, 2.0f);
  EXPECT_NEAR(l.mMoveY, vy0 - 180.0f, 0.5f);
  EXPECT_FLOAT_EQ(l.mLifeTime, 0);
  EXPECT_FLOAT_EQ(l.mEraseTime, 0.5f);
  EXPECT_TRUE(l.mEnableFlg);

  // Fading: it holds still, its shape unchanged, until 0.15 s are left.
  const bf::Vec2 rest = l.ROOT->position;
  labels.UpdateDamageLabelManager(0.3f);
  EXPECT_EQ(l.ROOT->position, rest);
  EXPECT_EQ(text->scale, bf::Vec2(1, 1));
  labels.UpdateDamageLabelManager(0.1f);  // 0.1 s left: a third of the way into the squash
  const float s = std::sin((0.2f / -0.3f + 1.0f) * 3.14159265f / 2.0f);
  EXPECT_NEAR(text->scale.x, 1 + 3 * s, 1e-4f);
  EXPECT_NEAR(text->scale.y, 1 - s, 1e-4f);
  EXPECT_GT(text->scale.x, 1.2f);
  EXPECT_TRUE(l.mEnableFlg);
  labels.UpdateDamageLabelManager(0.1f);
  EXPECT_FALSE(l.mEnableFlg);
  EXPECT_FALSE(l.ROOT->active);
  EXPECT_FLOAT_EQ(l.mEraseTime, 0);

  // The next label in that slot starts unsquashed.
  labels.PopMissLabel(0, 6);
  EXPECT_EQ(text->scale, bf::Vec2(1, 1));
  EXPECT_TRUE(l.ROOT->active);
}

TEST_F(FieldPools, AFullLabelPoolTakesLabelsOverInTurn) {
  for (int i = 0; i < 30; ++i) labels.PopDamageLabel(static_cast<float>(i), 0, i, kWhite, false);
  ASSERT_EQ(labels.LIST_LABEL.size(), 30u);
  EXPECT_EQ(labels.CountEnabledLabels(), 30);
  labels.PopMissLabel(100, 0);
  labels.PopMissLabel(101, 0);
  EXPECT_EQ(labels.LIST_LABEL.size(), 30u);
  EXPECT_FLOAT_EQ(labels.LIST_LABEL[1]->mPosX, 100);
  EXPECT_FLOAT_EQ(labels.LIST_LABEL[2]->mPosX, 101);
  EXPECT_FLOAT_EQ(labels.LIST_LABEL[0]->mPosX, 0);

  labels.InitDamageLabelManager();
  EXPECT_EQ(labels.CountEnabledLabels(), 0);
  EXPECT_EQ(labels.mCurrentIndex, 0);
  for (const DamageLabel* l : labels.LIST_LABEL) EXPECT_FALSE(l->ROOT->active);
}

// ---- A look at the field ----------------------------------------------------------------------

// The ink of a part as a picture of its own: its pixels' colours in their bounding box.
struct Shape {
  int w = 0, h = 0;
  std::vector<uint32_t> pixels;
  bool operator==(const Shape&) const = default;
};
Shape ShapeOf(const bf::Engine& engine, const std::vector<framecheck::Pixel>& ink) {
  Shape s;
  if (ink.empty()) return s;
  int x0 = ink[0].x, y0 = ink[0].y, x1 = x0, y1 = y0;
  for (const framecheck::Pixel& p : ink) x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
  s.w = x1 - x0 + 1, s.h = y1 - y0 + 1;
  s.pixels.assign(static_cast<size_t>(s.w * s.h), 0);
  for (const framecheck::Pixel& p : ink)
    s.pixels[static_cast<size_t>((p.y - y0) * s.w + (p.x - x0))] = engine.FrameBufferRef().At(p.x, p.y);
  return s;
}

// A label in flight keeps its glyphs' shape frame after frame: a critical one, half as big
// again, does not break up as it rises and falls, and neither does a plain one.
TEST_F(FieldPools, ALabelKeepsItsShapeAllThroughItsFlight) {
  bf::Resources::Clear();
  engine.clearColor = bf::Color::Rgb255(0x22, 0x22, 0x3a);
  engine.RegisterScene("Blank", [] { return std::make_unique<bf::Scene>("Blank"); });
  engine.LoadScene("Blank");
  engine.Frame(kFrame);
  bf::Node* fieldRoot = engine.CurrentScene()->Root().CreateChild("FIELD");
  fieldRoot->position = {0, -4};
  DamageLabelManager lm;
  lm.Build(fieldRoot);
  for (bool critical : {true, false}) {
    SCOPED_TRACE(critical ? "critical" : "plain");
    lm.InitDamageLabelManager();
    lm.PopDamageLabel(3.3f, 20.6f, 2048, kWhite, critical);
    DamageLabel& l = *lm.LIST_LABEL[0];
    l.mMoveX = 7.3f;  // a sideways drift as the random source might give
    const Shape first = ShapeOf(engine, framecheck::PixelsDrawnBy(engine, *l.ROOT));
    ASSERT_GT(first.w, critical ? 20 : 12);
    int changed = 0;
    for (int i = 0; i < 55; ++i) {
      lm.UpdateDamageLabelManager(kFrame);
      if (!(ShapeOf(engine, framecheck::PixelsDrawnBy(engine, *l.ROOT)) == first)) ++changed;
    }
    EXPECT_EQ(changed, 0) << "frames in which the label's glyphs changed shape";
  }
  bf::Resources::Clear();
}

// The three pools on a bare field, drawn once and written to build/tests/field_pools.png:
// effects mid-play, coins bouncing and resting on the ground line, labels of every kind.
class PoolsScene : public bf::Scene {
 public:
  PoolsScene() : bf::Scene("Pools") {}
  bf::Node* fieldRoot = nullptr;
  void Awake() override {
    fieldRoot = Root().CreateChild("FIELD");
    fieldRoot->position = {0, -4};
    bf::Node* ground = fieldRoot->CreateChild("Ground");
    ground->position = {0, -20};
    ground->AddImage().size = {180, 40};
    ground->image->color = bf::Color::Rgb255(0x3c, 0x3c, 0x5c);
  }
};

TEST_F(FieldPools, ScreenshotOfEffectsCoinsAndLabels) {
  bf::Resources::Clear();
  engine.clearColor = bf::Color::Rgb255(0x22, 0x22, 0x3a);
  PoolsScene* scene = nullptr;
  engine.RegisterScene("Pools", [&] {
    auto s = std::make_unique<PoolsScene>();
    scene = s.get();
    return s;
  });
  engine.LoadScene("Pools");
  engine.Frame(kFrame);
  ASSERT_NE(scene, nullptr);

  EffectManager fx;
  CoinManager cm;
  DamageLabelManager lm;
  ObjBase target;
  target.SetPos(70, 0);
  cm.TARGET_HERO = &target;
  fx.Build(scene->fieldRoot);
  cm.Build(scene->fieldRoot);
  lm.Build(scene->fieldRoot);

  // Every effect of the sheet, a row of nine and a row of eight, each 40 % into its play; the
  // even ones face left, the slash line is turned by 30 degrees.
  std::vector<std::unique_ptr<ObjEffect>> shown;
  for (int id = 1; id < EffectId::NUM; ++id) {
    auto e = std::make_unique<ObjEffect>();
    e->Build(scene->fieldRoot);
    e->SetPos(-80.0f + 20.0f * static_cast<float>((id - 1) % 9), id <= 9 ? 100.0f : 72.0f);
    e->PlayEffect(id % 2 == 0, static_cast<EffectId::ID>(id), kWhite);
    if (id == EffectId::SLASH_LINE) e->IMG_PIC->rotation = 30;
    e->UpdateEffect(e->mPlayTimeMax * 0.4f);
    shown.push_back(std::move(e));
  }
  // And one hit through the manager: a slash with its streak.
  fx.PlayAttackEffect(false, 70, 44, AttackEffectId::SLASH, kWhite);
  // Coins: six at rest on the ground line, then a drop of six in the air.
  for (int i = 0; i < 6; ++i) {
    ObjCoin* c = cm.GetFreeCoin();
    c->InitCoin(-50.0f, 0, 10.0f);
    c->mMoveX = 2.0f * static_cast<float>(i);  // spread along the ground rather than drifting off
  }
  for (int i = 0; i < 4.5f / kFastFrame; ++i) cm.UpdateCoinManager(kFastFrame);
  cm.CreateCoins(20, 0, 6);
  for (int i = 0; i < 25; ++i) cm.UpdateCoinManager(kFrame);  // 0.2 s and a little
  // Labels.
  lm.PopDamageLabel(-50, 52, 128, kWhite, false);
  lm.PopDamageLabel(-10, 52, 2048, kWhite, true);
  lm.PopDamageLabel(40, 52, 37, ToColor(GameConst::OPT_COLOR_FIRE), false);
  lm.PopMissLabel(-50, 36);
  lm.PopExpLabel(0, 36, 350);
  lm.PopRecoveryLabel(50, 36, 15);
  lm.PopStatusUpLabel(-40, -20, StatusTypeId::ZERO, 20);
  lm.PopStatusUpLabel(20, -20, StatusTypeId::STR, 1);
  lm.PopSuckLabel(60, -20, false, 9);
  lm.PopDamageLabel(-30, -40, 99, kWhite, false);
  lm.LIST_LABEL.back()->mLifeTime = 0;
  lm.LIST_LABEL.back()->mEraseTime = 0.1f;
  lm.UpdateDamageLabelManager(0.0f);  // the last one mid-squash
  for (DamageLabel* l : lm.LIST_LABEL) {
    if (l->mLifeTime <= 0) continue;
    l->mMoveX = l->mMoveY = 0;  // hold the others where they popped
    l->UpdateDamageLabel(0.0f);
  }

  engine.Frame(0.0f);
  const std::string path = std::string(BF_BINARY_DIR) + "/tests/field_pools.png";
  std::filesystem::create_directories(std::string(BF_BINARY_DIR) + "/tests");
  ASSERT_TRUE(engine.SaveFrame(path, 3));

  // Something is drawn where each coin lies (its picture's middle is 3 above its point, and
  // the field sits 4 below the canvas centre).
  const bf::Framebuffer& fb = engine.FrameBufferRef();
  const uint32_t background = fb.At(0, 0), ground = fb.At(fb.Width() / 2, fb.Height() / 2 + 20);
  const auto lit = [&](float cx, float cy) {
    const int px = fb.Width() / 2 + static_cast<int>(std::floor(cx));
    const int py = fb.Height() / 2 - static_cast<int>(std::floor(cy));
    int n = 0;
    for (int y = py - 4; y <= py + 4; ++y)
      for (int x = px - 4; x <= px + 4; ++x)
        if (x >= 0 && y >= 0 && x < fb.Width() && y < fb.Height() && fb.At(x, y) != background &&
            fb.At(x, y) != ground)
          ++n;
    return n;
  };
  int coinsShown = 0;
  for (ObjCoin* c : cm.LIST_COIN) {
    if (!c->IsShown()) continue;
    ++coinsShown;
    EXPECT_GT(lit(c->mPosX, c->mPosY + 3 - 4), 6) << c->mPosX << ", " << c->mPosY;
  }
  EXPECT_EQ(coinsShown, 12);
  EXPECT_EQ(cm.LIST_COIN[0]->mMoveX, 0.0f) << "the first six lie still";
  bf::Resources::Clear();
}

}  // namespace
