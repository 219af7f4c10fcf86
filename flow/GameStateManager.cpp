/*
 * Moves the main scene between play and its timed transitions. ChangeState sets a state's duration
 * and entry effects; UpdateGameStateManager then counts the time down and passes the share left to
 * UpdateByState, which fades the curtain, runs the world or, once time is up, does the state's
 * work and moves on. ChangeState ends by calling UpdateByState itself, so the two can nest.
 * MoveFloor, MoveStartPoint and PlayEnding start transitions from outside the countdown.
 */
#include "flow/GameStateManager.h"

#include <algorithm>

#include "data/SoundId.h"
#include "engine/Engine.h"
#include "save/Global.h"
#include "services/AudioManager.h"

const char* GameStateManager::StateName(STATE s) {
  // Indexed by the enum's value, so the order must follow STATE; a value outside ZERO to
  // ENDING_MAIN gives "?".
  static const char* names[] = {"ZERO",           "START_GAME",     "MAIN_GAME",  "MOVE_FLOOR_LEFT",
                                "MOVE_FLOOR_RIGHT", "MOVE_FLOOR_TAXI", "TAXI_WAIT",  "WARP_START_POINT",
                                "WARP_WAIT",      "ENDING_WAIT",    "ENDING_START", "ENDING_MAIN"};
  return s >= ZERO && s <= ENDING_MAIN ? names[s] : "?";
}

void GameStateManager::InitGameStateManager() { ChangeState(ZERO); }

void GameStateManager::UpdateGameStateManager(float deltaTime) {
  // The clamp makes an overlong frame land on exactly 0. With 0.4 s set and 0.1 s gone, the count
  // is 0.3 and the ratio 0.75. States without a duration get ratio 0 here, which MAIN_GAME and
  // ENDING_MAIN ignore.
  mStateCount = std::max(mStateCount - deltaTime, 0.0f);
  float ratio = mStateTime > 0 ? mStateCount / mStateTime : 0.0f;
  UpdateByState(ratio, deltaTime);
}

void GameStateManager::UpdateGameStateManagerBySec() {
  // The world's one-second tick rests in the other states, START_GAME included.
  if (mState == MAIN_GAME || mState == MOVE_FLOOR_LEFT || mState == MOVE_FLOOR_RIGHT) {
    if (WORLD_MANAGER) WORLD_MANAGER->UpdateWorldManagerBySec();
  }
}

void GameStateManager::MoveFloor(bool leftDir) {
  if (WORLD_MANAGER && WORLD_MANAGER->WARNING_BOARD) WORLD_MANAGER->WARNING_BOARD->StopWarningAction(true);
  // Nothing is written here: the flag makes the next pause queue both records.
  Global::Instance().GetShareData().mPlayerDataSaveReserveFlg = true;
  TopMenuManager* menus = WORLD_MANAGER ? WORLD_MANAGER->TOP_MENU_MANAGER : nullptr;
  // Leaving with the warp menu open and a price above 0 becomes a taxi ride, whichever edge was
  // crossed; a price of 0 takes the stairs.
  if (menus && menus->IsOpenWarpMenu() && menus->TM_WARP_MENU && menus->TM_WARP_MENU->CalcWarpPrice() > 0) {
    ChangeState(MOVE_FLOOR_TAXI);
    return;
  }
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_STAIRS);
  ChangeState(leftDir ? MOVE_FLOOR_LEFT : MOVE_FLOOR_RIGHT);
}

void GameStateManager::MoveStartPoint() {
  Global& g = Global::Instance();
  if (WORLD_MANAGER && WORLD_MANAGER->COIN_MANAGER) WORLD_MANAGER->COIN_MANAGER->ResetCoins();
  PlayerSaveData* player = g.GetPlayerSD();
  SystemSaveData& system = g.GetSystemSD();
  ShareData& share = g.GetShareData();
  // Read before the purse is emptied below, since the same amount goes to the king's total and to
  // mCacheDonateCoinNum.
  int32_t coins = player ? player->mCoinNum : 0;
  system.AddKingsCoin(coins);
  share.mCacheDonateCoinNum = coins;
  if (player) {
    player->mCoinNum = 0;
    // Kept before the floor is reset, because WARP_WAIT hands it to its window later.
    share.mGiveUpFloor = player->mCurrentFloor;
    player->mCurrentFloor = 0;
    player->mPrevEnterDir = 0;
  }
  // Counted before the transition, as WARP_WAIT chooses by parity: a count of 1 gives BACK_CAMP, a
  // count of 2 gives BACK_CAMP_AD.
  system.mTotalRevivalNum += 1;
  g.QueueSystemSD();
  g.QueuePlayerSD();
  // Both records were just queued, so a pause need not queue them again.
  share.mPlayerDataSaveReserveFlg = false;
  ChangeState(WARP_START_POINT);
}

void GameStateManager::PlayEnding() {
  AudioManager::Instance().StopBgm();
  if (IMG_TOUCH_GUARD_SCREEN) IMG_TOUCH_GUARD_SCREEN->SetActive(true);
  ChangeState(ENDING_WAIT);
}

float GameStateManager::CurtainOpacity() const {
  return IMG_CURTAIN && IMG_CURTAIN->image ? IMG_CURTAIN->image->color.a : 0.0f;
}

void GameStateManager::SetCurtain(float opacity) {
  if (IMG_CURTAIN && IMG_CURTAIN->image) IMG_CURTAIN->image->color.a = opacity;
}

void GameStateManager::UpdateWorld(float deltaTime) {
  if (WORLD_MANAGER) WORLD_MANAGER->UpdateWorldManager(deltaTime);
}

bool GameStateManager::HelpWindowOpen() const {
  TopMenuManager* menus = WORLD_MANAGER ? WORLD_MANAGER->TOP_MENU_MANAGER : nullptr;
  return menus && menus->HELP_WINDOW && menus->HELP_WINDOW->IsOpenHelpWindow();
}

// Restarts the countdown for the new state. Effects that must happen once on entry belong in this
// switch, since UpdateByState runs every frame.
void GameStateManager::ChangeState(STATE state) {
  mStateTime = 0;
  mStateOption = 0;
  mState = state;
  bool guard = false;
  AudioManager& audio = AudioManager::Instance();
  Global& g = Global::Instance();
  switch (state) {
    case ZERO:
      SetCurtain(1);
      mStateTime = 0.1f;
      guard = true;
      break;
    case START_GAME: mStateTime = 0.4f; break;
    case MAIN_GAME: break;
    case MOVE_FLOOR_LEFT:
    case MOVE_FLOOR_RIGHT: mStateTime = 0.4f; break;
    case MOVE_FLOOR_TAXI:
      audio.PlayOneShotSe(SoundId::SE_DOOR_OPEN);
      mStateTime = 0.4f;
      guard = true;
      break;
    case TAXI_WAIT: {
      audio.PlayOneShotSe(SoundId::SE_DOOR_CLOSE);
      audio.PlayBgm(SoundId::JINGLE_REVIVAL, false);
      PlayerSaveData* player = g.GetPlayerSD();
      if (WARP_WAIT_WINDOW)
        WARP_WAIT_WINDOW->InitWarpWaitWindow(WarpWaitWindow::GO_TAXI, player ? player->mCurrentFloor : 0);
      mStateTime = 4.5f;
      guard = true;
      break;
    }
    case WARP_START_POINT:
      mStateTime = 1.6f;
      guard = true;
      break;
    case WARP_WAIT: {
      audio.PlayBgm(SoundId::JINGLE_REVIVAL, false);
      WarpWaitWindow::TYPE type =
          g.GetSystemSD().mTotalRevivalNum % 2 == 0 ? WarpWaitWindow::BACK_CAMP_AD : WarpWaitWindow::BACK_CAMP;
      if (WARP_WAIT_WINDOW) WARP_WAIT_WINDOW->InitWarpWaitWindow(type, g.GetShareData().mGiveUpFloor);
      mStateTime = 4.5f;
      guard = true;
      break;
    }
    case ENDING_WAIT:
    case ENDING_START:
      mStateTime = 2.0f;
      guard = true;
      break;
    case ENDING_MAIN:
      if (ENDING_WINDOW) ENDING_WINDOW->OpenEndingWindow();
      break;
  }
  if (IMG_TOUCH_GUARD_SCREEN) IMG_TOUCH_GUARD_SCREEN->SetActive(guard);
  // Has to be set before UpdateByState, which may call ChangeState again; nothing follows that
  // call, so the inner state's values stand.
  mStateCount = mStateTime;
  // Applies the state's first step at once, with no time passed. A START_GAME entered from the
  // stairs turns the curtain black here, in the same call that cleared it.
  UpdateByState(1.0f, 0.0f);
}

void GameStateManager::UpdateByState(float ratio, float deltaTime) {
  bool timeUp = ratio <= 0.0f;
  Global& g = Global::Instance();
  switch (mState) {
    case ZERO:
      if (timeUp) {
        // Play needs a loaded player record; without one the game goes back to the title.
        if (g.GetPlayerSD()) {
          if (WORLD_MANAGER) WORLD_MANAGER->InitWorldManager();
          ChangeState(START_GAME);
        } else {
          bf::Engine::Get().LoadScene("TitleScene");
        }
      }
      break;
    case START_GAME:
      // The world still runs on the frame the time is up, before play begins.
      UpdateWorld(deltaTime);
      // The hero may have started another transition (turned straight back off the edge,
      // fallen): that one stands.
      if (mState != START_GAME) break;
      // The curtain clears with the ratio: 0.1 s before the end of 0.4 s its opacity is 0.25.
      if (!timeUp) {
        SetCurtain(ratio);
      } else {
        SetCurtain(0);
        ChangeState(MAIN_GAME);
      }
      break;
    case MAIN_GAME:
      // An open help window freezes the world without leaving the state.
      if (!HelpWindowOpen()) UpdateWorld(deltaTime);
      break;
    case MOVE_FLOOR_LEFT:
    case MOVE_FLOOR_RIGHT:
      if (!timeUp) {
        SetCurtain(1 - ratio);
      } else {
        SetCurtain(0);
        // Left lowers the floor number and right raises it: from floor 3 to 2 or 4. EnterFloor
        // gets the same sign as the direction of entry.
        int d = mState == MOVE_FLOOR_LEFT ? -1 : 1;
        PlayerSaveData* player = g.GetPlayerSD();
        int f = (player ? player->mCurrentFloor : 0) + d;
        if (WORLD_MANAGER) WORLD_MANAGER->EnterFloor(f, d);
        ChangeState(START_GAME);
      }
      break;
    case MOVE_FLOOR_TAXI:
      if (!timeUp) {
        SetCurtain(1 - ratio);
      } else {
        SetCurtain(1);
        TopMenuManager* menus = WORLD_MANAGER ? WORLD_MANAGER->TOP_MENU_MANAGER : nullptr;
        // DoWarp comes before the change of state, because entering TAXI_WAIT reads mCurrentFloor
        // for its window.
        if (menus && menus->TM_WARP_MENU) menus->TM_WARP_MENU->DoWarp();
        ChangeState(TAXI_WAIT);
      }
      break;
    case TAXI_WAIT:
      // The last call, at ratio 0, hides the window (and may show the interstitial).
      if (WARP_WAIT_WINDOW) WARP_WAIT_WINDOW->UpdateWarpWaitWindow(ratio);
      if (timeUp) {
        PlayerSaveData* player = g.GetPlayerSD();
        if (WORLD_MANAGER) WORLD_MANAGER->EnterFloor(player ? player->mCurrentFloor : 0, 1);
        ChangeState(START_GAME);
        AudioManager::Instance().PlayOneShotSe(SoundId::SE_DOOR_OPEN);
      }
      break;
    case WARP_START_POINT:
      if (!timeUp) {
        // The first quarter of the 1.6 s fades to black: ratio 0.875 gives 1 - 4 * 0.125 = 0.5.
        // After that, mStateOption lets the stairs sound play only once.
        if (ratio > 0.75f) {
          SetCurtain(1 - 4 * (ratio - 0.75f));
        } else if (mStateOption == 0) {
          mStateOption = 1;
          AudioManager::Instance().PlayOneShotSe(SoundId::SE_STAIRS);
          SetCurtain(1);
        }
      } else {
        ChangeState(WARP_WAIT);
      }
      break;
    case WARP_WAIT:
      // The last call, at ratio 0, hides the window (and may show the interstitial).
      if (WARP_WAIT_WINDOW) WARP_WAIT_WINDOW->UpdateWarpWaitWindow(ratio);
      if (timeUp) {
        // Floor 0 and direction 0 agree with the values MoveStartPoint left in the player record.
        if (WORLD_MANAGER) WORLD_MANAGER->EnterFloor(0, 0);
        ChangeState(START_GAME);
      }
      break;
    case ENDING_WAIT:
      // The world winds down in slow motion: close to half speed at first, a quarter at ratio 0.5,
      // then nearly still.
      if (!timeUp) UpdateWorld(deltaTime * ratio * 0.5f);
      else ChangeState(ENDING_START);
      break;
    case ENDING_START:
      if (!timeUp) {
        // The curtain waits out the first of the two seconds, then darkens: ratio 0.5 gives 0,
        // ratio 0.25 gives 0.5.
        if (ratio <= 0.5f) SetCurtain(1 - 2 * ratio);
      } else {
        SetCurtain(1);
        ChangeState(ENDING_MAIN);
      }
      break;
    case ENDING_MAIN:
      if (ENDING_WINDOW) {
        ENDING_WINDOW->UpdateEndingWindow(deltaTime);
        // Closing the window resumes play through START_GAME, which lifts the black curtain left
        // by ENDING_START.
        if (!ENDING_WINDOW->IsOpenEndingWindow()) ChangeState(START_GAME);
      }
      break;
  }
}
