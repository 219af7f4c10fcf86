#pragma once
// A main-scene test bed: a temporary data folder, a fake device, a recording audio device,
// fresh global state, and recording stand-ins for the world and the windows the game state
// machine talks to.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "engine/headless/HeadlessRunner.h"
#include "flow/GameScenes.h"
#include "save/Global.h"
#include "services/AudioManager.h"
#include "tests/SavedFiles.h"
#include "tests/GameSandboxTest.h"

namespace flowtest {

struct Calls {
  std::vector<std::string> list;
  void Add(std::string s) { list.push_back(std::move(s)); }
  int Count(const std::string& s) const { return static_cast<int>(std::count(list.begin(), list.end(), s)); }
};

struct WorldDouble : WorldManager {
  Calls* calls = nullptr;
  std::vector<float> updates;
  int bySec = 0;
  void InitWorldManager() override { calls->Add("InitWorldManager"); }
  // Runs once inside the next world update, as a hero action would (walking off an edge, dying).
  std::function<void()> onNextUpdate;
  void UpdateWorldManager(float dt) override {
    updates.push_back(dt);
    if (onNextUpdate) {
      auto f = std::move(onNextUpdate);
      onNextUpdate = nullptr;
      f();
    }
  }
  void UpdateWorldManagerBySec() override { ++bySec; }
  void EnterFloor(int floor, int dir) override {
    calls->Add("EnterFloor " + std::to_string(floor) + " " + std::to_string(dir));
  }
  void DoBackKeyAction() override { calls->Add("DoBackKeyAction"); }
};
struct MenusDouble : TopMenuManager {
  bool warpOpen = false;
  bool IsOpenWarpMenu() override { return warpOpen; }
};
struct WarpMenuDouble : TopWarpMenu {
  Calls* calls = nullptr;
  int price = 0;
  int destination = 0;
  int CalcWarpPrice() override { return price; }
  void DoWarp() override {
    calls->Add("DoWarp");
    if (PlayerSaveData* p = Global::Instance().GetPlayerSD()) p->mCurrentFloor = destination;
  }
};
struct HelpDouble : HelpWindow {
  bool open = false;
  bool IsOpenHelpWindow() override { return open; }
};
struct WarningDouble : WarningBoard {
  Calls* calls = nullptr;
  void StopWarningAction(bool stopBgm) override { calls->Add(stopBgm ? "StopWarningAction true" : "StopWarningAction false"); }
};
struct CoinsDouble : CoinManager {
  Calls* calls = nullptr;
  void ResetCoins() override { calls->Add("ResetCoins"); }
};
struct WarpWaitDouble : WarpWaitWindow {
  Calls* calls = nullptr;
  std::vector<float> ratios;
  void InitWarpWaitWindow(TYPE type, int floor) override {
    calls->Add("InitWarpWaitWindow " + std::to_string(type) + " " + std::to_string(floor));
  }
  // The window hides itself on its last call, at ratio 0.
  void UpdateWarpWaitWindow(float r) override {
    ratios.push_back(r);
    if (r <= 0) calls->Add("HideWarpWaitWindow");
  }
};
struct EndingDouble : EndingWindow {
  Calls* calls = nullptr;
  bool open = false;
  float shownFor = 0;
  void OpenEndingWindow() override { open = true; calls->Add("OpenEndingWindow"); }
  bool IsOpenEndingWindow() override { return open; }
  void UpdateEndingWindow(float dt) override {
    shownFor += dt;
    if (shownFor >= 1.0f) open = false;
  }
};

class FlowTest : public GameSandboxTest {
 protected:
  FlowTest() : GameSandboxTest("bf_flow") {
    world.calls = warpMenu.calls = warning.calls = coins.calls = warpWait.calls = ending.calls = nullptr;
    world.calls = &calls;
    warpMenu.calls = &calls;
    warning.calls = &calls;
    coins.calls = &calls;
    warpWait.calls = &calls;
    ending.calls = &calls;
    menus.TM_WARP_MENU = &warpMenu;
    menus.HELP_WINDOW = &help;
    world.TOP_MENU_MANAGER = &menus;
    world.WARNING_BOARD = &warning;
    world.COIN_MANAGER = &coins;
    curtain.AddImage().size = {180, 320};
    gsm.WORLD_MANAGER = &world;
    gsm.ENDING_WINDOW = &ending;
    gsm.WARP_WAIT_WINDOW = &warpWait;
    gsm.IMG_CURTAIN = &curtain;
    gsm.IMG_TOUCH_GUARD_SCREEN = &guard;
  }
  // Makes slot 0 the current run, so the main scene has a player.
  PlayerSaveData& LoadPlayer() {
    Global::Instance().LoadPlayerSD(0);
    return *Global::Instance().GetPlayerSD();
  }
  bool Exists(const std::string& name) const { return SavedFileExists(dir / name); }
  int Played(const std::string& soundPath) const {
    return audio.Count(bf::HeadlessAudioDevice::Event::PLAY_ONE_SHOT, soundPath) +
           audio.Count(bf::HeadlessAudioDevice::Event::PLAY, soundPath);
  }
  // Runs the machine until it reaches `s` (at most `maxFrames` frames of 1/60 s).
  void RunUntil(GameStateManager::STATE s, int maxFrames = 1000) {
    for (int i = 0; i < maxFrames && gsm.mState != s; ++i) Frame();
    ASSERT_EQ(gsm.mState, s);
  }
  void RunFor(float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i) Frame();
  }
  // One frame of 1/60 s; the run clock moves with it.
  void Frame() {
    device.runSeconds += 1.0 / 60;
    gsm.UpdateGameStateManager(1.0f / 60);
  }

  bf::Engine engine;
  Calls calls;
  WorldDouble world;
  MenusDouble menus;
  WarpMenuDouble warpMenu;
  HelpDouble help;
  WarningDouble warning;
  CoinsDouble coins;
  WarpWaitDouble warpWait;
  EndingDouble ending;
  bf::Node curtain{"IMG_CURTAIN"};
  bf::Node guard{"IMG_TOUCH_GUARD_SCREEN"};
  GameStateManager gsm;
};

}  // namespace flowtest
