/*
 * Plays the main scene through the same taps and key presses a player would make, and keeps a
 * report of how the run went. Step looks at the scene, lets the handlers try in a fixed order
 * until one claims the turn, and falls back to keeping the automatic walk going. Handlers share
 * mCooldown, which gives an input time to land, and flags that remember what was already asked
 * for. Sample watches a fingerprint of the game state for a standstill. Begin must run before
 * play, as it clears the report and notes the treasury; Finish must run before ToJson, as it fills
 * in the closing figures.
 */
#include "autoplay/AutoPlayer.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "battle/HeroStatusData.h"
#include "flow/GameScenes.h"
#include "menus/TopMenuListBoard.h"
#include "menus/TopMenuManager.h"
#include "menus/TopStatusPointMenu.h"
#include "battle/field/ObjShelf.h"
#include "data/ShieldParamData.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamData.h"
#include "data/WeaponParamMaster.h"
#include "menus/TopKingMessageMenu.h"
#include "menus/TopShopMenu.h"
#include "menus/TopWarpMenu.h"
#include "data/JobId.h"
#include "data/JobParamData.h"
#include "data/JobParamMaster.h"
#include "menus/HelpWindow.h"
#include "menus/JobChangeLine.h"
#include "menus/EndingWindow.h"
#include "menus/ReviewBoard.h"
#include "presentation/MyStringUtil.h"
#include "save/Global.h"
#include "services/OfflineAdProvider.h"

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
  // Climbs from the label's own node to the nearest one with a touch target. A null label, or one
  // with no such node above it, gives null, so the caller must test the result.
  bf::Node* n = label ? label->mTextObject : nullptr;
  while (n && !n->touch) n = n->Parent();
  return n;
}
}  // namespace

namespace {
// Whether a sensible player buys what the shop menu offers now.
AutoPlayer::Purchase WorthBuying(const TopShopMenu& shop, const HeroStatusData& hero, int32_t coins) {
  const ObjShelf* shelf = shop.mTargetShelf;
  const int32_t price = shop.CurrentPrice();
  // Past this line the price lies between 1 and the coins in hand, so the cases below weigh only
  // usefulness, not whether the hero can pay.
  if (!shelf || price <= 0 || price > coins) return AutoPlayer::Purchase::NONE;
  switch (shelf->GetGoodsType()) {
    // The margin of 10 keeps coins from going on tiny gains: with an attack ratio of 60 now, a
    // weapon of 70 is left and one of 71 is bought. Shields follow the same rule with the guard
    // ratio.
    case ObjShelf::WEAPON:
      // Better than what the worn weapon still gives.
      if (WeaponParamMaster::GetParam(shelf->GetGoodsWeaponId()).GetAttackRatio() > hero.mAttackRatio + 10)
        return AutoPlayer::Purchase::WEAPON;
      return AutoPlayer::Purchase::NONE;
    case ObjShelf::SHIELD:
      if (ShieldParamMaster::GetParam(shelf->GetGoodsShieldId()).GetGuardRatio() > hero.mGuardRatio + 10)
        return AutoPlayer::Purchase::SHIELD;
      return AutoPlayer::Purchase::NONE;
    case ObjShelf::ITEM:
      switch (shelf->GetGoodsItemId()) {
        case ItemId::WEAPON_PARTS:
          // Parts pay off once wear has cost more than 20 points: for a weapon whose full ratio is
          // 100, a current 79 buys and 80 does not.
          return hero.mAttackRatio + 20 < hero.mWeaponParam->GetAttackRatio() ? AutoPlayer::Purchase::PARTS
                                                                               : AutoPlayer::Purchase::NONE;
        case ItemId::SHIELD_PARTS:
          return hero.mGuardRatio + 20 < hero.mShieldParam->GetGuardRatio() ? AutoPlayer::Purchase::PARTS
                                                                             : AutoPlayer::Purchase::NONE;
        case ItemId::MAGIC_STONE:
          // A stone needs a weapon with the elemental option as well as the same loss of more than
          // 20 points, here in the magic ratio.
          return hero.mHasElementalOption && hero.mMagicRatio + 20 < hero.mWeaponParam->GetMagicRatio()
                     ? AutoPlayer::Purchase::STONE
                     : AutoPlayer::Purchase::NONE;
        case ItemId::HERB:
          // Strictly below half health: 49 of 100 buys a herb, 50 of 100 does not.
          return hero.mHpNow * 2 < hero.mHpMax ? AutoPlayer::Purchase::HERB : AutoPlayer::Purchase::NONE;
        // Any item not named above lands here and is counted as a potion; at a price of 30 the
        // purse must hold at least 90.
        default:
          // Potions for the coins to spare: a third of the purse at most.
          return price * 3 <= coins ? AutoPlayer::Purchase::POTION : AutoPlayer::Purchase::NONE;
      }
    default: return AutoPlayer::Purchase::NONE;
  }
}
}  // namespace

// Returns true only when it has tapped the buy button; every refusal returns false, so that Step
// goes on to the taxi and the walk.
bool AutoPlayer::Shop(MainScene& scene) {
  TopMenuManager& menus = scene.mMenus;
  TopShopMenu* shop = menus.TM_SHOP;
  if (!shop || menus.mCurrentTopMenu != shop || menus.mMenuChangeCount > 0 || !shop->mTargetShelf) return false;
  if (shop->mTargetShelf == mLastShelfLooked) return false;
  // Remembered before the decision, so a shelf that was turned down is not weighed again on each
  // Step. Step forgets it once the hero is outside the shop field.
  mLastShelfLooked = shop->mTargetShelf;
  PlayerSaveData* player = Global::Instance().GetPlayerSD();
  const int32_t coins = player ? player->mCoinNum : 0;
  const Purchase what = WorthBuying(*shop, Global::Instance().GetShareData().mHeroStatusData, coins);
  if (what == Purchase::NONE || !shop->BTN_BUY) return false;
  mRunner.Tap(shop->BTN_BUY->WorldPosition());
  // The tap is only an attempt. What was wanted and the purse before it are kept, and after two
  // Steps of cooldown CountPurchase compares the purse to see whether the sale went through.
  mPendingPurchase = what;
  mCoinsBeforePurchase = coins;
  mCooldown = 2;
  return true;
}

// Settles the purchase Shop left pending, judging by the purse: 120 coins before and 90 now means
// 30 spent and one purchase of that kind. If the purse did not shrink nothing is counted, and the
// pending mark is dropped either way.
void AutoPlayer::CountPurchase() {
  if (mPendingPurchase == Purchase::NONE) return;
  const PlayerSaveData* player = Global::Instance().GetPlayerSD();
  const int32_t spent = mCoinsBeforePurchase - (player ? player->mCoinNum : 0);
  if (spent > 0) {
    mReport.coinsSpent += spent;
    // ToJson reads these slots by fixed numbers, so a change to the values of Purchase must be
    // matched there.
    ++mReport.purchases[static_cast<int>(mPendingPurchase)];
  }
  mPendingPurchase = Purchase::NONE;
}

// Works over many Steps: hear the king out, accept his offer, then set the floor in the warp menu
// one tap at a time. True means the turn is used up; false lets Step carry on to the walk, which
// is also how a chosen ride gets started.
bool AutoPlayer::TakeTaxi(MainScene& scene) {
  TopMenuManager& menus = scene.mMenus;
  if (menus.mMenuChangeCount > 0 || scene.mWorld.GetCurrentFieldId() != FieldId::CAMP) return false;
  const PlayerSaveData* player = Global::Instance().GetPlayerSD();
  if (!player) return false;
  // A ride is worth it to a floor some way down, for at most half of the king's treasury; the
  // hero gets off a few floors above his deepest to warm up.
  const int32_t want = player->mMaxFloor - 3;
  // With a deepest floor of 20 the wish is floor 17: the fare is 34, so the treasury must hold at
  // least 68. The lower bound of 6 means no ride before floor 9 has been reached.
  const int64_t treasury = Global::Instance().GetSystemSD().GetKingsCoin();
  // The fare is two coins a floor.
  const bool worth = want >= 6 && int64_t{4} * want <= treasury;
  TopWarpMenu* warp = menus.TM_WARP_MENU;
  if (warp && menus.mCurrentTopMenu == warp) {
    if (mRideChosen) return false;  // walk on: leaving the camp to the right starts the ride
    // The wished floor may lie outside what the menu offers, so it is pulled into range first;
    // otherwise the taps below could chase a floor that cannot be selected.
    const int32_t target = std::clamp(want, warp->GetMinFloor(), warp->GetMaxFloor());
    if (warp->GetSelectFloor() < target && warp->BTN_NEXT) {
      mRunner.Tap(warp->BTN_NEXT->WorldPosition());
    } else if (warp->GetSelectFloor() > target && warp->BTN_PREV) {
      mRunner.Tap(warp->BTN_PREV->WorldPosition());
    } else {
      // Reached when the target is selected, or when the button towards it is missing. The flag
      // stops further taps in this menu until a new ride is accepted from the king.
      mRideChosen = true;
      return false;
    }
    mCooldown = 1;
    return true;
  }
  TopKingMessageMenu* king = menus.TM_KING_MSG_MENU;
  // The cost is weighed only here, before asking; once the warp menu is up the ride is settled
  // without testing it again.
  if (!worth || !king || menus.mCurrentTopMenu != king || mTaxiAskedThisVisit) return false;
  if (king->mType == TopKingMessageMenu::INTRODUCTION_TAXI && king->BTN_ACTION && king->BTN_ACTION->ActiveInHierarchy()) {
    mRunner.Tap(king->BTN_ACTION->WorldPosition());
    mTaxiAskedThisVisit = true;
    // Clears the choice of an earlier ride, or the warp menu about to open would be passed by with
    // its floor unset.
    mRideChosen = false;
  } else if (king->IMG_WINDOW) {
    // Hear the king out, speech by speech, up to his taxi offer.
    mRunner.Tap(king->IMG_WINDOW->WorldPosition() + bf::Vec2{-40, 8});
  }
  mCooldown = kSettleFrames;
  return true;
}

// Returns ZERO when no unlocked job comes after the current one, which ChangeJob takes as nothing
// to do.
JobId::ID AutoPlayer::BetterJob() const {
  // Later jobs cost the king more to unlock and play deeper: take the latest one unlocked.
  const int64_t treasury = Global::Instance().GetSystemSD().GetKingsCoin();
  const JobId::ID current = Global::Instance().GetShareData().mHeroStatusData.mJobParam->mJobId;
  int32_t best = JobId::ZERO;
  // The loop does not stop at the first match, so a later id overwrites an earlier one: with 1, 2
  // and 4 affordable the result is 4.
  for (int32_t id = 1; id < JobId::NUM; ++id)
    if (JobId::GetUnlockCoinNum(id) <= treasury) best = id;
  return best > current ? static_cast<JobId::ID>(best) : JobId::ZERO;
}

// Runs in two stages joined by mWantedJob: first the king's button is tapped and the job noted,
// then, on later Steps with the help window open, that job's line is looked for and its button
// tapped.
bool AutoPlayer::ChangeJob(MainScene& scene) {
  HelpWindow& help = scene.mHelpWindow;
  if (mWantedJob != JobId::ZERO && help.IsOpenHelpWindow()) {
    // The job-change page: find the wanted job's line, page down until its button shows.
    for (JobChangeLine* line : help.LIST_JOB_CHANGE_LINE) {
      if (!line || !line->mJobParam || line->mJobParam->mJobId != mWantedJob || !line->BTN_CHANGE) continue;
      // A line whose button is not showing cannot be used, so the search ends and the wish is
      // dropped below.
      if (!line->BTN_CHANGE->ActiveInHierarchy()) break;
      const bf::Node* view = help.SCROLL_VIEW;
      const float y = line->BTN_CHANGE->WorldPosition().y;
      const float cy = view ? view->WorldPosition().y : 0;
      // Half the visible height less a margin of 8, so a button cut off at the edge is not tapped.
      // A view 100 high accepts buttons up to 42 above or below its centre; without a touch area
      // 40 is used.
      const float half = view && view->touch ? view->touch->size.y * 0.5f - 8 : 40;
      if (y > cy + half || y < cy - half) {
        // Heights grow upwards here, so a button below the centre calls for paging down. The wish
        // stays set, and the next look after the cooldown measures again.
        mRunner.PressKey(y < cy ? bf::Key::PageDown : bf::Key::PageUp);
      } else {
        mRunner.Tap(line->BTN_CHANGE->WorldPosition());
        // Cleared with the tap, so a help window still open afterwards is closed by Step instead
        // of being searched again.
        mWantedJob = JobId::ZERO;
      }
      mCooldown = kSettleFrames;
      return true;
    }
    mWantedJob = JobId::ZERO;  // not on this page: let the window be closed
    return false;
  }
  TopMenuManager& menus = scene.mMenus;
  TopKingMessageMenu* king = menus.TM_KING_MSG_MENU;
  if (mJobAskedThisVisit || !king || menus.mCurrentTopMenu != king || menus.mMenuChangeCount > 0) return false;
  if (king->mType != TopKingMessageMenu::JOB_CHANGE_DEATH && king->mType != TopKingMessageMenu::JOB_CHANGE_BACK)
    return false;
  const JobId::ID want = BetterJob();
  if (want == JobId::ZERO || !king->BTN_ACTION || !king->BTN_ACTION->ActiveInHierarchy()) return false;
  mRunner.Tap(king->BTN_ACTION->WorldPosition());
  // Holds until Step sees the WARP_START_POINT state, so the king is asked once per visit even if
  // the change did not come about.
  mJobAskedThisVisit = true;
  mWantedJob = want;
  mCooldown = kSettleFrames;
  return true;
}

// True keeps Step from shopping or walking on while points are still being spent; false means
// there are none, or the menus needed are not there.
bool AutoPlayer::SpendPoints(MainScene& scene) {
  if (Global::Instance().GetShareData().mHeroStatusData.mFreeStatusPoint <= 0) return false;
  TopMenuManager& menus = scene.mMenus;
  // Let a fold or unfold finish before touching anything.
  if (menus.mMenuChangeCount > 0) return true;
  TopStatusPointMenu* pointMenu = menus.TM_STATUS_POINT;
  if (!pointMenu) return false;
  if (menus.mCurrentTopMenu == pointMenu) {
    // The number of points spent so far picks the place in the plan, which repeats after five:
    // counts 0 to 4 give STR, VIT, STR, VIT, SPD, and 5 starts again at STR.
    const StatusTypeId::ID id = kPointPlan[mReport.pointsSpent % std::size(kPointPlan)];
    // The buttons are indexed from STR, so every type in the plan must lie at or after it and
    // within the array.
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
  // Opening takes two turns: this one unfolds the list, and a later Step finds it open and taps
  // the status entry.
  if (!list->IsOpenTopMenuListBoard()) {
    if (list->BTN_MENU) mRunner.Tap(list->BTN_MENU->WorldPosition());
  } else if (bf::Node* lvUp = ButtonOf(list->BF_BTN_LABEL_STATUS_PT)) {
    mRunner.Tap(lvUp->WorldPosition());
  }
  mCooldown = kSettleFrames;
  return true;
}

// Null in any scene other than the main one; callers test for that before touching the game.
MainScene* AutoPlayer::Scene(bf::Engine& engine) const { return dynamic_cast<MainScene*>(engine.CurrentScene()); }

// True for as long as the ending page is up, even when nothing is tapped, so that Step leaves it
// to scroll to its end.
bool AutoPlayer::LeaveEnding(MainScene& scene) {
  EndingWindow& ending = scene.mEndingWindow;
  if (scene.mGameState.GetState() != GameStateManager::ENDING_MAIN || !ending.IsOpenEndingWindow()) return false;
  // The page has run to its end and the button has unfolded: back to the game.
  if (ending.GetStep() == EndingWindow::WAIT && ending.BTN_RETURN && ending.BTN_RETURN->scale.y >= 1.0f) {
    mRunner.Tap(ending.BTN_RETURN->WorldPosition());
    ++mReport.endings;
    mCooldown = kSettleFrames;
  }
  return true;
}

bool AutoPlayer::AnswerReview(MainScene& scene) {
  ReviewBoard& board = scene.mReviewBoard;
  if (!board.IsOpenReviewBoard() || !board.BTN_NO) return false;
  mRunner.Tap(board.BTN_NO->WorldPosition());
  ++mReport.reviewAnswers;
  mCooldown = kSettleFrames;
  return true;
}

// The order of the checks matters, since each one that returns keeps the later ones from acting on
// a screen that is covered or still moving.
void AutoPlayer::Step(bf::Engine& engine) {
  mEngine = &engine;
  MainScene* scene = Scene(engine);
  // The first game's walking lesson: the thumb holds the right half until the main game.
  const bool tutorial = engine.CurrentSceneName() == "TutorialScene";
  // Acts only on the change, so the thumb goes down once and is lifted once. It stands before the
  // scene test so that it also works where there is no main scene.
  if (tutorial != mTutorialThumbDown) {
    if (tutorial) mRunner.TouchDown(kRightThumb);
    else mRunner.TouchUp(kRightThumb);
    mTutorialThumbDown = tutorial;
  }
  if (!scene) return;
  if (mCooldown > 0) {
    --mCooldown;
    return;
  }
  // Has to come before any new choice, while the purse can still be compared with the amount noted
  // at the tap.
  CountPurchase();
  // A house ad card covers the screen: close it as soon as its close button answers.
  OfflineAdProvider& ads = OfflineAdProvider::Instance();
  if (ads.GetCard() != OfflineAdProvider::CARD::NONE) {
    if (ads.CardTimeLeft() <= 0 && ads.CardCloseButton()) {
      mRunner.Tap(ads.CardCloseButton()->WorldPosition());
      ++mReport.adsClosed;
      mCooldown = kSettleFrames;
    }
    // Waits for as long as a card is up, whether or not it can be closed yet, so no tap meant for
    // the game lands on it.
    return;
  }
  const GameStateManager::STATE state = scene->mGameState.GetState();
  // A ride can span many Steps, so it is counted only when the state is first seen.
  if (state == GameStateManager::MOVE_FLOOR_TAXI && mLastState != state) ++mReport.taxiRides;
  if (state == GameStateManager::WARP_START_POINT) mTaxiAskedThisVisit = mJobAskedThisVisit = false;
  mLastState = state;
  // Comes before the main-game test because the ending has a state of its own and would never get
  // past it.
  if (LeaveEnding(*scene)) return;
  if (state != GameStateManager::MAIN_GAME) return;
  if (AnswerReview(*scene)) return;
  // Must come before the help window is closed below, or the job-change page would be shut before
  // the wanted job is picked.
  if (ChangeJob(*scene)) return;
  // A page of the help window stops the world (the record page after the second area's first
  // boss, a page a menu opened): read, and close it with the back key.
  if (scene->mHelpWindow.IsOpenHelpWindow()) {
    mRunner.PressKey(bf::Key::Back);
    mCooldown = kSettleFrames;
    return;
  }
  // Lets the same shelf be looked at afresh on the next visit to a shop.
  if (scene->mWorld.GetCurrentFieldId() != FieldId::SHOP) mLastShelfLooked = nullptr;
  if (SpendPoints(*scene)) return;
  if (Shop(*scene)) return;
  if (TakeTaxi(*scene)) return;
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
    // Turning and pressing the walk button take separate turns: a hero facing left is turned now,
    // and the button follows once he is seen facing right.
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

// The treasury noted here is the baseline from which Finish works out the donated coins.
void AutoPlayer::Begin() {
  mReport = Report{};
  mKingsCoinAtStart = Global::Instance().GetSystemSD().GetKingsCoin();
  mNextMinute = 1;
}

// Expects the seconds counted from the start of the run and never falling. Returns true once the
// game has stood still for kStuckSeconds, and keeps returning true, with the time and screen of
// the first standstill preserved.
bool AutoPlayer::Sample(double seconds) {
  const uint64_t progress = Progress();
  if (progress != mLastProgress) {
    mLastProgress = progress;
    mLastProgressAt = seconds;
  } else if (!mReport.stuck && seconds - mLastProgressAt >= kStuckSeconds) {
    mReport.stuck = true;
    mReport.stuckAt = seconds;
    mReport.stuckScreen = Screen();
  }
  // The tiny allowance lets a sum of frame times that ends just short of 60 still count as the
  // full minute. One entry at most is added per call, so calls must come at least once a minute
  // for entries to match their minutes.
  if (seconds + 1e-9 >= mNextMinute * 60.0) {
    const PlayerSaveData* player = Global::Instance().GetPlayerSD();
    mReport.floorByMinute.push_back(player ? player->mCurrentFloor : 0);
    ++mNextMinute;
  }
  return mReport.stuck;
}

namespace {
// Folds a value into the running hash in a way that depends on order, so the same numbers moving
// between fields normally still show as a change.
uint64_t Mix(uint64_t h, uint64_t v) { return h ^ (v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2)); }
}  // namespace

// A fingerprint of what should change while the game gets on; Sample compares it with the last
// one. The hero's position is left out, so walking on the spot or to and fro does not count as
// progress by itself.
uint64_t AutoPlayer::Progress() const {
  uint64_t h = 0;
  if (!mEngine) return h;
  for (char c : mEngine->CurrentSceneName()) h = Mix(h, static_cast<unsigned char>(c));
  MainScene* scene = Scene(*mEngine);
  if (!scene) return h;
  Global& g = Global::Instance();
  if (const PlayerSaveData* player = g.GetPlayerSD()) {
    h = Mix(h, static_cast<uint64_t>(player->mCurrentFloor));
    h = Mix(h, static_cast<uint64_t>(player->mKillNum));
    h = Mix(h, static_cast<uint64_t>(player->mDeathNum));
    h = Mix(h, static_cast<uint64_t>(player->mCoinNum));
  }
  const HeroStatusData& hero = g.GetShareData().mHeroStatusData;
  h = Mix(h, static_cast<uint64_t>(hero.mHpNow));
  h = Mix(h, static_cast<uint64_t>(hero.mLevel));
  for (const ObjMonster* m : scene->mMonsters.LIST_MONSTER)
    if (m && m->IsObjEnable()) h = Mix(h, static_cast<uint64_t>(m->GetStatus().mHpNow));
  h = Mix(h, static_cast<uint64_t>(scene->mGameState.GetState()));
  // The menu's address serves only to tell one menu from another, so fingerprints can be compared
  // within one run of the program but not between runs.
  h = Mix(h, reinterpret_cast<uintptr_t>(scene->mMenus.mCurrentTopMenu));
  h = Mix(h, scene->mHelpWindow.IsOpenHelpWindow());
  h = Mix(h, scene->mReviewBoard.IsOpenReviewBoard());
  const EndingWindow& ending = scene->mEndingWindow;
  // The ending moves nothing else in this list, so its step and scroll are added to keep a long
  // page from looking like a standstill. The position goes through a signed integer because it may
  // be negative, and fractions are cut off.
  if (ending.ROOT && ending.ROOT->active) {
    h = Mix(h, static_cast<uint64_t>(ending.GetStep()));
    if (ending.SCROLL_OFFSET) h = Mix(h, static_cast<uint64_t>(static_cast<int64_t>(ending.SCROLL_OFFSET->position.y)));
  }
  h = Mix(h, static_cast<uint64_t>(OfflineAdProvider::Instance().GetCard()));
  return h;
}

// Describes in words where the run stands, for the report of a standstill. ToJson writes the text
// between quotes as it is, so parts added here must hold no quotes or backslashes.
std::string AutoPlayer::Screen() const {
  if (!mEngine) return "no scene";
  std::string s = mEngine->CurrentSceneName();
  MainScene* scene = Scene(*mEngine);
  if (!scene) return s;
  s += std::string(" ") + GameStateManager::StateName(scene->mGameState.GetState());
  if (const PlayerSaveData* player = Global::Instance().GetPlayerSD())
    s += " on " + MyStringUtil::CreateFloorStr(player->mCurrentFloor);
  if (OfflineAdProvider::Instance().GetCard() != OfflineAdProvider::CARD::NONE) s += ", an ad card";
  if (scene->mEndingWindow.ROOT && scene->mEndingWindow.ROOT->active) s += ", the ending";
  if (scene->mReviewBoard.IsOpenReviewBoard()) s += ", the review board";
  if (scene->mHelpWindow.IsOpenHelpWindow()) s += ", the help window";
  if (const TopMenuBase* menu = scene->mMenus.mCurrentTopMenu) s += std::string(", ") + menu->MenuName();
  return s;
}

// Copies the closing figures from the live game data, so it must run while the save and hero data
// still exist. Floors, kills and deaths are the save's totals, not the difference since Begin.
const AutoPlayer::Report& AutoPlayer::Finish() {
  Global& g = Global::Instance();
  const PlayerSaveData* player = g.GetPlayerSD();
  const HeroStatusData& hero = g.GetShareData().mHeroStatusData;
  if (player) {
    mReport.deepestFloor = player->mMaxFloor;
    mReport.kills = player->mKillNum;
    mReport.deaths = player->mDeathNum;
    mReport.coinsCarried = player->mCoinNum;
    // Takes every fifth floor as a boss floor, beaten once the floor below it is reached: a
    // deepest floor of 5 gives 0, 6 gives 1 and 11 gives 2.
    mReport.bossesBeaten = player->mMaxFloor >= 1 ? (player->mMaxFloor - 1) / 5 : 0;
  }
  mReport.level = hero.mLevel;
  mReport.job = hero.mJobParam->GetName(true);
  if (player) mReport.jobChanges = player->mJobChangeNum;
  mReport.kingsCoin = g.GetSystemSD().GetKingsCoin();
  // A net change: coins taken out of the treasury during the run lower it.
  mReport.coinsDonated = mReport.kingsCoin - mKingsCoinAtStart;
  return mReport;
}

// Only formats what the report holds. Purchase slot 0 is NONE, which is never counted, so the
// named slots start at 1.
std::string AutoPlayer::ToJson(double wallSeconds) const {
  std::ostringstream o;
  o << "{\"floorsByMinute\":[";
  for (size_t i = 0; i < mReport.floorByMinute.size(); ++i) o << (i ? "," : "") << mReport.floorByMinute[i];
  o << "],\"deepestFloor\":" << mReport.deepestFloor << ",\"kills\":" << mReport.kills
    << ",\"deaths\":" << mReport.deaths << ",\"level\":" << mReport.level
    << ",\"coinsCarried\":" << mReport.coinsCarried << ",\"coinsDonated\":" << mReport.coinsDonated
    << ",\"kingsCoin\":" << mReport.kingsCoin << ",\"bossesBeaten\":" << mReport.bossesBeaten
    << ",\"pointsSpent\":" << mReport.pointsSpent << ",\"purchases\":{\"weapon\":" << mReport.purchases[1]
    << ",\"shield\":" << mReport.purchases[2] << ",\"parts\":" << mReport.purchases[3]
    << ",\"stone\":" << mReport.purchases[4] << ",\"herb\":" << mReport.purchases[5]
    << ",\"potion\":" << mReport.purchases[6] << "},\"coinsSpent\":" << mReport.coinsSpent
    << ",\"taxiRides\":" << mReport.taxiRides << ",\"adsClosed\":" << mReport.adsClosed << ",\"jobChanges\":" << mReport.jobChanges
    << ",\"endings\":" << mReport.endings << ",\"reviewAnswers\":" << mReport.reviewAnswers
    << ",\"job\":\"" << mReport.job << "\"";
  if (mReport.stuck) o << ",\"stuck\":true,\"stuckAt\":" << mReport.stuckAt << ",\"stuckScreen\":\"" << mReport.stuckScreen << "\"";
  // A negative time leaves the field out; 12.3456 is written as 12.346.
  if (wallSeconds >= 0) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", wallSeconds);
    o << ",\"wallSeconds\":" << buf;
  }
  o << "}";
  return o.str();
}
