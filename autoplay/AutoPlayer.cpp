#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "battle/HeroStatusData.h"
#include "flow/GameScenes.h"
#include "menus/TopMenuListBoard.h"
#include "menus/TopMenuManager.h"
#include "menus/TopStatusPointMenu.h"
#include "save/Global.h"

namespace {
// Where the thumb goes down on the right half of the input panel.
constexpr bf::Vec2 kRightThumb{60, -100};
// Frames to wait after an input before looking again, so that it has landed.
constexpr int32_t kSettleFrames = 6;
// How a sensible fighter spends his points: attack and stamina in step, some speed for dodging
// and critical hits.
constexpr StatusTypeId::ID kPointPlan[] = {StatusTypeId::STR, StatusTypeId::VIT, StatusTypeId::STR,
                                           StatusTypeId::VIT, StatusTypeId::SPD};

// The touch target a widget's label sits on (the button that carries it).
bf::Node* ButtonOf(const BitmapFont* label) {
  bf::Node* n = label ? label->mTextObject : nullptr;
  while (n && !n->touch) n = n->Parent();
  return n;
}
}  // namespace

bool AutoPlayer::SpendPoints(MainScene& scene) {
  if (Global::Instance().GetShareData().mHeroStatusData.mFreeStatusPoint <= 0) return false;
  TopMenuManager& menus = scene.mMenus;
  // Let a fold or unfold finish before touching anything.
  if (menus.mMenuChangeCount > 0) return true;
  TopStatusPointMenu* pointMenu = menus.TM_STATUS_POINT;
  if (!pointMenu) return false;
  if (menus.mCurrentTopMenu == pointMenu) {
    const StatusTypeId::ID id = kPointPlan[mReport.pointsSpent % std::size(kPointPlan)];
    if (bf::Node* button = pointMenu->BTN_STATUS[id - StatusTypeId::STR]) {
      mRunner.Tap(button->WorldPosition());
      ++mReport.pointsSpent;
    }
    mCooldown = 2;
    return true;
  }
  // The menu is not up (the free points were left for later): open it through the menu list.
  TopMenuListBoard* list = menus.TOP_MENU_LIST_BOARD;
  if (!list) return false;
  if (!list->IsOpenTopMenuListBoard()) {
    if (list->BTN_MENU) mRunner.Tap(list->BTN_MENU->WorldPosition());
  } else if (bf::Node* lvUp = ButtonOf(list->BF_BTN_LABEL_STATUS_PT)) {
    mRunner.Tap(lvUp->WorldPosition());
  }
  mCooldown = kSettleFrames;
  return true;
}

MainScene* AutoPlayer::Scene(bf::Engine& engine) const { return dynamic_cast<MainScene*>(engine.CurrentScene()); }

void AutoPlayer::Step(bf::Engine& engine) {
  MainScene* scene = Scene(engine);
  if (!scene) return;
  if (mCooldown > 0) {
    --mCooldown;
    return;
  }
  if (scene->mGameState.GetState() != GameStateManager::MAIN_GAME) return;
  if (SpendPoints(*scene)) return;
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
    << ",\"kingsCoin\":" << mReport.kingsCoin << ",\"bossesBeaten\":" << mReport.bossesBeaten
    << ",\"pointsSpent\":" << mReport.pointsSpent;
  if (wallSeconds >= 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", wallSeconds);
    o << ",\"wallSeconds\":" << buf;
  }
  o << "}";
  return o.str();
}
