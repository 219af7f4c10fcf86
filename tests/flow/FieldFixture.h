#pragma once
// The real main scene on a new run, driven headless frame by frame as a player drives it.
#include <functional>
#include <sstream>

#include "FlowFixture.h"
#include "save/SaveTool.h"

namespace flowtest {

class FieldTest : public FlowTest {
 protected:
  // Starts a new run of `job` in slot 0; `edit` may change the run before the scene loads it.
  void StartRun(int job = 1, const std::function<void(PlayerSaveData&)>& edit = {}) {
    std::ostringstream out, err;
    ASSERT_EQ(NewGameFromTool(job, 0, out, err), 0) << err.str();
    if (edit) {
      edit(*Global::Instance().GetPlayerSD());
      Global::Instance().GetShareData().mHeroStatusData.InitHeroStatusData(Global::Instance().GetPlayerSD());
    }
    RegisterGameScenes(engine);
    engine.LoadScene("MainScene");
    runner = std::make_unique<bf::HeadlessRunner>(engine, &device);
    for (int i = 0; i < 120 && State() != GameStateManager::MAIN_GAME; ++i) runner->Step();
    ASSERT_EQ(State(), GameStateManager::MAIN_GAME);
  }
  MainScene& Scene() { return *static_cast<MainScene*>(engine.CurrentScene()); }
  GameStateManager::STATE State() { return Scene().mGameState.GetState(); }
  ObjHero& Hero() { return Scene().mHero; }
  WorldManager& World() { return Scene().mWorld; }
  PlayerSaveData& Player() { return *Global::Instance().GetPlayerSD(); }
  HeroStatusData& Status() { return Global::Instance().GetShareData().mHeroStatusData; }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) runner->Step();
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
  // Runs until `done` holds, at most `maxSeconds` of game time; false when it never did.
  bool RunUntil(const std::function<bool()>& done, double maxSeconds) {
    for (int i = 0; i < static_cast<int>(maxSeconds * 60); ++i) {
      if (done()) return true;
      runner->Step();
    }
    return done();
  }

  std::unique_ptr<bf::HeadlessRunner> runner;
};

}  // namespace flowtest
