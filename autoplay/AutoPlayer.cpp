#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "flow/GameScenes.h"
#include "save/Global.h"

namespace {
// Where the thumb goes down on the right half of the input panel.
constexpr bf::Vec2 kRightThumb{60, -100};
// Frames to wait after an input before looking again, so that it has landed.
constexpr int32_t kSettleFrames = 6;
}  // namespace

MainScene* AutoPlayer::Scene(bf::Engine& engine) const { return dynamic_cast<MainScene*>(engine.CurrentScene()); }

void AutoPlayer::Step(bf::Engine& engine) {
  MainScene* scene = Scene(engine);
  if (!scene) return;
  if (mCooldown > 0) {
    --mCooldown;
    return;
  }
  if (scene->mGameState.GetState() != GameStateManager::MAIN_GAME) return;
  const ObjHero& hero = scene->mHero;
  const InputPanel& panel = scene->mInputPanel;
  if (!panel.IsAutoInput()) {
    if (hero.IsLeft()) {
      // Turn towards the way down first: the automatic walk keeps the hero's facing.
      mRunner.Tap(kRightThumb);
    } else if (scene->mAutoButton.BTN_AUTO) {
      mRunner.Tap(scene->mAutoButton.BTN_AUTO->WorldPosition());
      ++mReport.autoWalkPresses;
    }
    mCooldown = kSettleFrames;
    return;
  }
  if (panel.GetInputDir() <= 0) {
    // Back at the camp the walk waits for the thumb: send the hero down again.
    mRunner.Tap(kRightThumb);
    ++mReport.walkOnTaps;
    mCooldown = kSettleFrames;
  }
}

void AutoPlayer::Begin() {
  mReport = Report{};
  mKingsCoinAtStart = Global::Instance().GetSystemSD().GetKingsCoin();
  mNextMinute = 1;
}

void AutoPlayer::Sample(double seconds) {
  if (seconds + 1e-9 < mNextMinute * 60.0) return;
  const PlayerSaveData* player = Global::Instance().GetPlayerSD();
  mReport.floorByMinute.push_back(player ? player->mCurrentFloor : 0);
  ++mNextMinute;
}

const AutoPlayer::Report& AutoPlayer::Finish() {
  Global& g = Global::Instance();
  const PlayerSaveData* player = g.GetPlayerSD();
  const HeroStatusData& hero = g.GetShareData().mHeroStatusData;
  if (player) {
    mReport.deepestFloor = player->mMaxFloor;
    mReport.kills = player->mKillNum;
    mReport.deaths = player->mDeathNum;
    mReport.coinsCarried = player->mCoinNum;
    mReport.bossesBeaten = player->mMaxFloor >= 1 ? (player->mMaxFloor - 1) / 5 : 0;
  }
  mReport.level = hero.mLevel;
  mReport.kingsCoin = g.GetSystemSD().GetKingsCoin();
  mReport.coinsDonated = mReport.kingsCoin - mKingsCoinAtStart;
  return mReport;
}

std::string AutoPlayer::ToJson(double wallSeconds) const {
  std::ostringstream o;
  o << "{\"floorsByMinute\":[";
  for (size_t i = 0; i < mReport.floorByMinute.size(); ++i) o << (i ? "," : "") << mReport.floorByMinute[i];
  o << "],\"deepestFloor\":" << mReport.deepestFloor << ",\"kills\":" << mReport.kills
    << ",\"deaths\":" << mReport.deaths << ",\"level\":" << mReport.level
    << ",\"coinsCarried\":" << mReport.coinsCarried << ",\"coinsDonated\":" << mReport.coinsDonated
    << ",\"kingsCoin\":" << mReport.kingsCoin << ",\"bossesBeaten\":" << mReport.bossesBeaten;
  if (wallSeconds >= 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", wallSeconds);
    o << ",\"wallSeconds\":" << buf;
  }
  o << "}";
  return o.str();
}
