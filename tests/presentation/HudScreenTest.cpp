// The main scene's heads-up boards built on a blank scene over the field's wall and land, with
// a hero part-way through a run: the top lines, the status board, the boss warning mid-blink and
// a monster's small life bar. The frame is written to build/tests/hud_boards.png (and three
// times as large to hud_boards_x3.png) for a person to look at, and a second frame with the
// current-weapon board instead of the warning to hud_boards_shop.png; the checks pin where the
// boards land.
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
#include "tests/GameSandboxTest.h"

namespace {

using bf::Node;

class HudScreen : public GameSandboxTest {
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

TEST_F(HudScreen, BoardsOfTheMainScene) {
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
  const std::string shot = std::string(BF_BINARY_DIR) + "/tests/hud_boards.png";
  std::filesystem::create_directories(std::filesystem::path(shot).parent_path());
  ASSERT_TRUE(engine.SaveFrame(shot));
  ASSERT_TRUE(engine.SaveFrame(std::string(BF_BINARY_DIR) + "/tests/hud_boards_x3.png", 3));
  std::cout << "screenshot: " << shot << "\n";

  // On a shop floor there is no warning; the current-weapon board opens under the top strip.
  warning.StopWarningAction(false);
  equip.OpenCurrentWeaponBoard(hero);
  runner.Step();
  const std::string shopShot = std::string(BF_BINARY_DIR) + "/tests/hud_boards_shop.png";
  ASSERT_TRUE(engine.SaveFrame(shopShot, 3));
  std::cout << "screenshot: " << shopShot << "\n";

  // The boards land where the main scene's layout puts them.
  EXPECT_EQ(status.GetNode()->WorldPosition().y, -89.0f);
  EXPECT_EQ(warning.ROOT->WorldPosition().y, 80.0f);
  EXPECT_EQ(info.BF_FLOOR->mTextObject->WorldPosition().y, 152.0f);
  EXPECT_EQ(info.TOP_ANALYZE_BOARD->ROOT->WorldPosition().y, 142.0f);
  // Nothing on the boards takes touches: they reach the input panel under them.
  std::vector<const Node*> stack{&root};
  while (!stack.empty()) {
    const Node* n = stack.back();
    stack.pop_back();
    EXPECT_FALSE(n->touch && n->touch->raycast) << n->name << " takes touches";
    for (const auto& c : n->Children()) stack.push_back(c.get());
  }
}

}  // namespace
