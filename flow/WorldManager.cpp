/*
 * Runs the field of the main scene through pointers wired from outside, nearly all of which are
 * tested before use, so a partly wired world still runs. Entering a floor clears what the last one
 * left, places the hero, picks the kind of field and then sets monsters, music, scenery and
 * shelves to match. The saved game and the shared data carry state from floor to floor: current
 * and deepest floor, last direction, coins, and the countdown to the next shop. The frame update
 * then moves the field and lets the hero meet shelves or monsters.
 */
#include "flow/WorldManager.h"

#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "battle/field/AutoInputButton.h"
#include "battle/field/CampSite.h"
#include "battle/field/DamageLabelManager.h"
#include "battle/field/EffectManager.h"
#include "battle/field/HeroManager.h"
#include "battle/field/MonsterManager.h"
#include "battle/field/ShelfManager.h"
#include "data/GameConst.h"
#include "data/JobId.h"
#include "data/StageBgmId.h"
#include "flow/Background.h"
#include "menus/ReviewBoard.h"
#include "presentation/TopInfo.h"
#include "save/Global.h"
#include "services/AudioManager.h"

void WorldManager::InitWorldManager() {
  // The field's pools are grown to their limits once, here: from the first floor on, a frame
  // of play makes nothing.
  if (DMG_LBL_MANAGER) DMG_LBL_MANAGER->FillPool();
  if (EFFECT_MANAGER) EFFECT_MANAGER->FillPool();
  if (COIN_MANAGER) COIN_MANAGER->FillPool();
  // So are the sound effects (and the short tunes played as effects) a fight may play: the
  // first hit of a kind does not load its clip.
  AudioManager& audio = AudioManager::Instance();
  // The prefix test keeps only ids whose asset name starts with "se_"; the two tunes played as
  // effects lack a place in that rule and are added by hand below.
  for (int32_t id = SoundId::SE_ZERO + 1; id < SoundId::NUM; ++id)
    if (SoundId::GetAssetName(id).rfind("se_", 0) == 0) audio.AddSe(static_cast<SoundId::ID>(id));
  audio.AddSe(SoundId::JINGLE_LEVELUP);
  audio.AddJingle(SoundId::JINGLE_VICTORY);
  if (DMG_LBL_MANAGER) DMG_LBL_MANAGER->InitDamageLabelManager();
  if (HERO_MANAGER) HERO_MANAGER->InitHeroManager();
  if (MNS_MANAGER) MNS_MANAGER->InitMonsterManager();
  if (SHELF_MANAGER) SHELF_MANAGER->InitShelfManager(0, 0);
  if (EFFECT_MANAGER) EFFECT_MANAGER->InitEffectManager();
  if (COIN_MANAGER) COIN_MANAGER->InitCoinManager();
  Global& g = Global::Instance();
  PlayerSaveData* player = g.GetPlayerSD();
  const HeroStatusData& hero = g.GetShareData().mHeroStatusData;
  if (TOP_INFO) {
    TOP_INFO->SetTime(player ? player->mPlayTime : 0);
    TOP_INFO->SetLevel(hero.mLevel);
  }
  // Must come before EnterFloor, which counts this distance down and compares it with zero.
  g.GetShareData().ResetDistanceToShop();
  // With no saved player, or one saved with no HP left, play begins in the camp. Otherwise the
  // saved floor is entered again from the saved side.
  if (!player || player->mHpNow <= 0) EnterFloor(0, 0);
  else EnterFloor(player->mCurrentFloor, player->mPrevEnterDir);
}

void WorldManager::EnterFloor(int floor, int enterDir) {
  Global& g = Global::Instance();
  ShareData& share = g.GetShareData();
  SystemSaveData& system = g.GetSystemSD();
  PlayerSaveData* player = g.GetPlayerSD();
  HeroStatusData& st = share.mHeroStatusData;
  ObjHero* hero = HERO_MANAGER ? HERO_MANAGER->OBJ_HERO : nullptr;
  InputPanel* panel = HERO_MANAGER ? HERO_MANAGER->INPUT_PANEL : nullptr;

  // mCurrentFieldId still names the field being left here; it is chosen anew further down, so this
  // test cannot move below that.
  if (floor == GameConst::REVIEW_FLOOR && mCurrentFieldId == FieldId::BOSS) RequestReview();
  if (enterDir != 0 && hero) hero->AddPetCount(-1);
  if (EFFECT_MANAGER) EFFECT_MANAGER->InitEffectManager();
  if (COIN_MANAGER) COIN_MANAGER->ResetCoins();
  if (DMG_LBL_MANAGER) DMG_LBL_MANAGER->InitDamageLabelManager();
  if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->CloseMenuByMoveFloor();

  // A step counts only if the hero did not turn back. Coming with +1 after -1 sums to 0 and
  // changes nothing, while +1 after +1, or after 0 from the camp, adds one to the distance and
  // brings the shop one nearer. The old direction is needed, so it is overwritten only afterwards.
  if (enterDir == 0) {
    if (panel) panel->DoInput(false, 0);
  } else if (player && enterDir + player->mPrevEnterDir != 0) {
    player->mMoveDistance = std::min(player->mMoveDistance + 1, GameConst::MAX_INT_VALUE);
    share.mDistanceToShop -= 1;
  }

  if (player) {
    player->mPrevEnterDir = enterDir;
    player->UpdateCurrentFloor(floor);
  }
  if (TOP_INFO) TOP_INFO->SetFloorNum(player ? player->mCurrentFloor : floor);

  if (hero) {
    // Direction +1 puts the hero at -52 facing right, -1 puts him at 52 facing left, so he looks
    // into the field from the edge he came in by.
    if (enterDir != 0) {
      HERO_MANAGER->SetHeroAndPetPosX(enterDir > 0 ? -52.0f : 52.0f);
      hero->SetLeftFlg(enterDir < 0, false);
    } else {
      hero->SetPosX(0);
      hero->SetLeftFlg(true, false);
    }
  }

  const int32_t maxFloor = player ? player->mMaxFloor : 0;
  const int32_t coins = player ? player->mCoinNum : 0;
  // The order matters: 0 is also a multiple of 5, so the camp is tested first, and a due boss wins
  // over a due shop. With a deepest floor of 10, floor 10 is a boss floor, but floor 5 is a cave
  // or a shop.
  if (floor == 0) mCurrentFieldId = FieldId::CAMP;
  else if (floor % 5 == 0 && floor >= maxFloor) mCurrentFieldId = FieldId::BOSS;
  else if (share.mDistanceToShop <= 0 && coins >= GameConst::SHOP_ENCOUNT_COIN_THRESHOLD) mCurrentFieldId = FieldId::SHOP;
  else mCurrentFieldId = FieldId::CAVE;

  AudioManager& audio = AudioManager::Instance();
  // Monsters face against the hero, so his own facing has to be set before this is read.
  const bool mnsLeftFlg = hero ? !hero->IsLeft() : true;
  int32_t wall = 0, land = 0, deco = 0, shelfNum = 0;
  switch (mCurrentFieldId) {
    case FieldId::CAVE:
    case FieldId::BOSS: {
      const bool boss = mCurrentFieldId == FieldId::BOSS;
      if (MNS_MANAGER) {
        MNS_MANAGER->InitMonsterManager(floor, mnsLeftFlg, boss);
        // The stage's pictures are read after the monster manager has been set up for this floor.
        // Without a manager all three stay 0.
        const StageParamData& stage = MNS_MANAGER->GetStageParam();
        wall = stage.GetWallPicIndex();
        land = stage.GetLandPicIndex();
        deco = stage.GetDecoPicIndex();
      }
      if (boss) {
        // The banner plays its jingle and then the boss music a few seconds in: both are
        // loaded with the floor.
        audio.AddBgm(SoundId::JINGLE_WARNING);
        audio.AddBgm(SoundId::BGM_BOSS);
        audio.StopBgm();
        if (WARNING_BOARD) WARNING_BOARD->StartWarningAction();
      } else {
        audio.PlayBgm(StageBgmId::GetSoundId(player ? player->GetStageBgmId() : StageBgmId::BRAVE), true);
      }
      break;
    }
    case FieldId::SHOP:
      if (MNS_MANAGER) MNS_MANAGER->InitMonsterManager();
      audio.PlayBgm(SoundId::BGM_SHOP, true);
      wall = 1, land = 1, deco = 0;
      // Skill levels 2 and 1 give 3 + 2 + 1 = 6. On other fields the number stays 0.
      shelfNum = 3 + st.GetSkillLevel(JobId::PALADIN) + st.GetSkillLevel(JobId::DARKKNIGHT);
      // Without this the countdown would stay at or below zero and the next ordinary floor could
      // be a shop again.
      share.ResetDistanceToShop();
      if (panel && panel->IsAutoInput() && system.IsAutoMoveStopAtShop() && AUTO_INPUT_BUTTON)
        AUTO_INPUT_BUTTON->BtnAction();
      break;
    case FieldId::CAMP:
    default:
      if (MNS_MANAGER) MNS_MANAGER->InitMonsterManager();
      audio.PlayBgm(SoundId::BGM_CAMP, true);
      wall = 2, land = 1, deco = 0;
      // The greeting comes before the respawn, so that it still sees a fallen hero's HP.
      if (TOP_MENU_MANAGER) {
        if (share.mCacheDonateCoinNum <= 0) {
          TOP_MENU_MANAGER->OpenKingRespawnSerifMessageMenu(false, 0);
        } else {
          TOP_MENU_MANAGER->OpenKingRespawnSerifMessageMenu(st.mHpNow <= 0, share.mCacheDonateCoinNum);
          // Cleared once handed over, so the same coins are not reported on the next visit.
          share.mCacheDonateCoinNum = 0;
        }
      } else {
        share.mCacheDonateCoinNum = 0;
      }
      // Walking into the camp has a direction other than 0 and does not respawn him.
      if (enterDir == 0 && hero) hero->RespawnHero();
      break;
  }
  if (BACKGROUND) BACKGROUND->InitBackground(wall, land, deco);
  if (SHELF_MANAGER) SHELF_MANAGER->InitShelfManager(floor, shelfNum);
  if (CAMP_SITE) {
    CAMP_SITE->ShowCampSite(mCurrentFieldId == FieldId::CAMP);
    if (mCurrentFieldId == FieldId::CAMP) CAMP_SITE->InitCampSite(system.GetKingsCoin());
  }
}

void WorldManager::RequestReview() {
  if (Global::Instance().GetSystemSD().mReviewRequestFlg) return;
  // A build without a store page has nowhere to send a review: the question is not asked.
  if (GameSettings::Links().store.empty()) return;
  if (TOP_MENU_MANAGER && TOP_MENU_MANAGER->HELP_WINDOW) TOP_MENU_MANAGER->HELP_WINDOW->OpenRecordDataHelp();
  if (REVIEW_BOARD) REVIEW_BOARD->OpenReviewBoard();
}

void WorldManager::UpdateWorldManager(float deltaTime) {
  // The shake runs ahead of the stop check, so the field can tremble while the world stands still.
  // Each offset is taken from the resting position, not the last one, so the field cannot drift,
  // and the frame that ends the shake puts it back.
  if (mShakeCount > 0) {
    mShakeCount -= deltaTime;
    if (FIELD_ROOT) {
      if (mShakeCount > 0) {
        RandomManager& rnd = RandomManager::Instance();
        const float x = static_cast<float>(rnd.GetIntRand(-1, 2));
        const float y = static_cast<float>(rnd.GetIntRand(-1, 2));
        FIELD_ROOT->position = mFieldRootPos + bf::Vec2{x, y};
      } else {
        FIELD_ROOT->position = mFieldRootPos;
      }
    }
  }
  // The frame that uses up the stop is skipped too: with 0.1 left and frames of 0.06, two frames
  // are lost and the third moves the field.
  if (mStopCount > 0) {
    mStopCount -= deltaTime;
    return;
  }
  if (DMG_LBL_MANAGER) DMG_LBL_MANAGER->UpdateDamageLabelManager(deltaTime);
  if (HERO_MANAGER) HERO_MANAGER->UpdateHeroManager(deltaTime);
  if (MNS_MANAGER) MNS_MANAGER->UpdateMonsterManager(deltaTime);
  if (SHELF_MANAGER) SHELF_MANAGER->UpdateShelfManager(deltaTime);
  if (EFFECT_MANAGER) EFFECT_MANAGER->UpdateEffectManager(deltaTime);
  if (COIN_MANAGER) COIN_MANAGER->UpdateCoinManager(deltaTime);
  ObjHero* hero = HERO_MANAGER ? HERO_MANAGER->OBJ_HERO : nullptr;
  // Checked after everything has moved, so positions are this frame's. In a shop the hero only
  // browses; elsewhere he can be hurt unless IsMuteki holds.
  if (mCurrentFieldId == FieldId::SHOP) {
    if (hero && SHELF_MANAGER) SHELF_MANAGER->BrowsingCheck(hero->GetPosX());
  } else if (hero && MNS_MANAGER && !hero->IsMuteki()) {
    MNS_MANAGER->HeroDamageCheck(hero);
  }
}

void WorldManager::UpdateWorldManagerBySec() {
  Global& g = Global::Instance();
  PlayerSaveData* player = g.GetPlayerSD();
  if (player) player->AddPlayTime();
  if (TOP_INFO) TOP_INFO->SetTime(player ? player->mPlayTime : 0);
  g.GetShareData().mAnalyzeData.UpdateAnalyzeDataBySec();
}

void WorldManager::DoBackKeyAction() {
  TopMenuManager* menus = TOP_MENU_MANAGER;
  if (!menus) return;
  // One press acts on one layer, the help window first, then options, then the open menu. With
  // none of them open it goes to the top menu list.
  if (menus->HELP_WINDOW && menus->HELP_WINDOW->IsOpenHelpWindow()) menus->HELP_WINDOW->BtnClose();
  else if (menus->IsOpenOptionWindow()) menus->CloseOptionWindow();
  else if (menus->IsOpenMenu()) menus->BtnClose();
  else menus->BtnOpenCloseTopMenuListBoard();
}
