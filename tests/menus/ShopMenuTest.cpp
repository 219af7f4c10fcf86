// The shop at its shelves in the running main scene: what the menu shows and charges (the
// pirate's and the priest's discounts), buying and the refusals that change nothing, the
// help button, the current-equipment board beside it, texts that fit their boxes in both
// languages, a whole visit walked by the hero and saved after the next floor change, and
// pictures of the shop and the camp.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <vector>

#include "MenuSceneFixture.h"
#include "battle/HeroStatusData.h"
#include "battle/field/ObjShelf.h"
#include "battle/field/ShelfManager.h"
#include "data/GameConst.h"
#include "data/ShieldParamData.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamData.h"
#include "data/WeaponParamMaster.h"
#include "menus/TopShopMenu.h"
#include "presentation/CurrentEquipBoard.h"
#include "presentation/StatusOptionBoard.h"
#include "save/SaveFile.h"
#include "tests/FrameChecks.h"

using menutest::MenuScene;
using menutest::Shown;

namespace {

constexpr bf::Vec2 kRightThumb{60, -100};

struct Box {
  float left, bottom, right, top;
  bool Inside(const Box& o) const { return left >= o.left && right <= o.right && bottom >= o.bottom && top <= o.top; }
  bool Overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};
// The canvas box of a node's image (its draw size centred on it; nodes are unscaled here).
Box BoxOf(const bf::Node* n) {
  const bf::Vec2 p = n->WorldPosition();
  const bf::Vec2 s = n->image ? n->image->DrawSize() : (n->touch ? n->touch->size : bf::Vec2{0, 0});
  return {p.x - s.x * 0.5f, p.y - s.y * 0.5f, p.x + s.x * 0.5f, p.y + s.y * 0.5f};
}

class Shop : public MenuScene {
 protected:
  // A new knight's run in the given language, at the camp with no menu open.
  void StartShopRun(bool english = true) {
    std::ostringstream out, err;
    ASSERT_EQ(NewGameFromTool(1, 0, out, err), 0) << err.str();
    Global::Instance().SetEnglishFlg(english);
    RegisterGameScenes(engine);
    engine.LoadScene("MainScene");
    runner.RunSeconds(1.0);
    ASSERT_EQ(Scene().mGameState.GetState(), GameStateManager::MAIN_GAME);
    Menus().CloseMenu();
    runner.RunSeconds(0.2);
    audio.ClearEvents();
  }
  // Floor 1 entered as a shop with `coins` carried (the hero at its left end, standing).
  void EnterShop(int32_t coins) {
    Player().mCoinNum = coins;
    Global::Instance().GetShareData().mDistanceToShop = 1;
    Scene().mWorld.EnterFloor(1, 1);
    ASSERT_EQ(Scene().mWorld.GetCurrentFieldId(), FieldId::SHOP);
    Scene().mStatusBoard->UpdateCoin();
    runner.RunSeconds(0.2);
    audio.ClearEvents();
  }
  // The menu opened on shelf 0 stocked by `stock`, unfolded.
  void OpenOn(const std::function<void(ObjShelf&)>& stock) {
    ObjShelf& shelf = Shelf(0);
    stock(shelf);
    Menus().OpenShopMenuByShelf(&shelf);
    runner.RunSeconds(0.15);
    ASSERT_EQ(Menus().mCurrentTopMenu, Menus().TM_SHOP);
  }
  void Buy() { Tap(Menu().BTN_BUY); }

  TopShopMenu& Menu() { return *Menus().TM_SHOP; }
  ObjShelf& Shelf(int i) { return *Scene().mShelves.LIST_SHELF[static_cast<size_t>(i)]; }
  PlayerSaveData& Player() { return *Global::Instance().GetPlayerSD(); }
  HeroStatusData& Hero() { return MenuHeroStatus(); }
  SystemSaveData& System() { return Global::Instance().GetSystemSD(); }
  // A weapon and a shield other than the knight's own, with a price to pay.
  static const WeaponParamData& SomeWeapon() { return WeaponParamMaster::GetParamMap().At(20).second; }
  static const ShieldParamData& SomeShield() { return ShieldParamMaster::GetParamMap().At(12).second; }
  void SaveShot(const std::string& name) {
    engine.drawEveryFrame = true;
    runner.RunFrames(2);
    const std::filesystem::path out = std::filesystem::path(BF_BINARY_DIR) / "tests";
    std::filesystem::create_directories(out);
    ASSERT_TRUE(engine.SaveFrame((out / (name + ".png")).string(), 3));
  }
};

TEST_F(Shop, EquipmentPricesTakeThePiratesTenPerCentALevel) {
  StartShopRun();
  struct Case {
    int32_t pirate, base, price;
  } const cases[] = {{0, 100, 100}, {0, 155, 155}, {1, 100, 90}, {1, 155, 140}, {2, 100, 80}, {2, 155, 124}};
  for (const Case& c : cases) {
    Hero().mSkillLevelMap[JobId::PIRATE] = c.pirate;
    EXPECT_EQ(Menu().CalcEquipPrice(c.base), c.price) << "pirate " << c.pirate << " base " << c.base;
  }
}

TEST_F(Shop, TheMenuShowsTheGoodsAndTheirPriceWithThePriestsDiscount) {
  StartShopRun();
  EnterShop(5000);
  const WeaponParamData& w = SomeWeapon();
  Hero().mSkillLevelMap[JobId::PIRATE] = 1;
  OpenOn([&](ObjShelf& s) { s.InitShelfWeapon(w.mWeaponId); });
  EXPECT_EQ(Shown(Menu().BF_NAME), w.GetName(true).substr(0, 12));
  // The ratios right-aligned in three places behind their marks ("c" attack, "g" magic), as
  // drawn: this weapon has 90 % and 30 %.
  EXPECT_EQ(Shown(Menu().BF_RATIO), "c 90% g 30%");
  EXPECT_EQ(Shown(Menu().BF_PRICE_FRONT), " " + std::to_string(Menu().CalcEquipPrice(w.GetPrice())));
  EXPECT_TRUE(Menu().STATUS_OPT_BOARD->ROOT->active);
  EXPECT_EQ(Menu().mWeaponParam, &w);
  EXPECT_EQ(Menu().mShieldParam, nullptr);
  EXPECT_EQ(Menu().mItemId, ItemId::ZERO);

  // Wider and narrower figures keep the columns: the last weapon of the table, a shield.
  const WeaponParamData& last = WeaponParamMaster::GetParamMap().At(WeaponParamMaster::GetParamMap().Size() - 1).second;
  OpenOn([&](ObjShelf& s) { s.InitShelfWeapon(last.mWeaponId); });
  EXPECT_EQ(Shown(Menu().BF_RATIO), "c315% g 80%");
  OpenOn([&](ObjShelf& s) { s.InitShelfShield(SomeShield().mShieldId); });
  EXPECT_EQ(Shown(Menu().BF_RATIO), "e130%");

  // A potion with the priest's skill: 18 for the first, 23 once five were drunk.
  Hero().mSkillLevelMap[JobId::PRIEST] = 1;
  OpenOn([](ObjShelf& s) { s.InitShelfItem(ItemId::POTION_STR); });
  EXPECT_EQ(Shown(Menu().BF_PRICE_FRONT), " 18");
  EXPECT_EQ(Shown(Menu().BF_RATIO), "STR+1");
  EXPECT_FALSE(Menu().STATUS_OPT_BOARD->ROOT->active);
  EXPECT_EQ(Menu().mWeaponParam, nullptr);
  Hero().SetStatusPoint(StatusTypeId::STR, Hero().GetStatusPoint(StatusTypeId::STR) + 5);
  OpenOn([](ObjShelf& s) { s.InitShelfItem(ItemId::POTION_LUK); });
  EXPECT_EQ(Shown(Menu().BF_PRICE_FRONT), " 23");

  // A name of 13 characters shows its first 12, the underbar as long.
  OpenOn([](ObjShelf& s) { s.InitShelfItem(ItemId::POTION_RANDOM); });
  EXPECT_EQ(Shown(Menu().BF_NAME), "RANDOM POTIO");
  EXPECT_FLOAT_EQ(Menu().IMG_NAME_UNDERBAR->scale.x, 12.0f);
}

TEST_F(Shop, ThePriceIsWhiteWhenTheCoinsJustSufficeAndRedBelow) {
  StartShopRun();
  EnterShop(20);
  OpenOn([](ObjShelf& s) { s.InitShelfItem(ItemId::HERB); });
  EXPECT_EQ(Menu().BF_PRICE_FRONT->mColor, bf::Color::White());
  Player().mCoinNum = 19;
  OpenOn([](ObjShelf& s) { s.InitShelfItem(ItemId::HERB); });
  EXPECT_EQ(Menu().BF_PRICE_FRONT->mColor, TopShopMenu::RED_PRICE);
}

// Each case stocks shelf 0, sets the hero up, buys once and checks the outcome.
TEST_F(Shop, ABuyEitherCompletesOrIsRefusedWithNothingChanged) {
  StartShopRun();
  struct Case {
    const char* name;
    std::function<void(ObjShelf&)> stock;
    std::function<void()> setUp;  // after the menu opened: coins and status
    bool sold;
    std::function<void()> check;  // extra checks after the buy
  };
  const WeaponParamData& w = SomeWeapon();
  const ShieldParamData& sh = SomeShield();
  const Case cases[] = {
      {"weapon, one coin short", [&](ObjShelf& s) { s.InitShelfWeapon(w.mWeaponId); },
       [this] { Player().mCoinNum = Menu().CurrentPrice() - 1; }, false,
       [&] {
         EXPECT_NE(Hero().mWeaponParam, &w);
         EXPECT_EQ(System().GetWeaponBuyNum(w.mWeaponId), 0);
       }},
      {"weapon, coins exactly the price", [&](ObjShelf& s) { s.InitShelfWeapon(w.mWeaponId); },
       [this] { Player().mCoinNum = Menu().CurrentPrice(); }, true,
       [&] {
         EXPECT_EQ(Hero().mWeaponParam, &w);
         EXPECT_EQ(Hero().mAttackRatio, w.GetAttackRatio());
         EXPECT_EQ(Scene().mHero.WEAPON_RANGE, w.GetRange());
         EXPECT_EQ(System().GetWeaponBuyNum(w.mWeaponId), 1);
       }},
      {"shield", [&](ObjShelf& s) { s.InitShelfShield(sh.mShieldId); },
       [this] { Player().mCoinNum = 100000; }, true,
       [&] {
         EXPECT_EQ(Hero().mShieldParam, &sh);
         EXPECT_EQ(Hero().mGuardRatio, sh.GetGuardRatio());
         EXPECT_EQ(System().GetShieldBuyNum(sh.mShieldId), 1);
       }},
      {"herb at full HP", [](ObjShelf& s) { s.InitShelfItem(ItemId::HERB); },
       [this] { Hero().mHpNow = Hero().mHpMax; }, false, nullptr},
      {"herb when hurt", [](ObjShelf& s) { s.InitShelfItem(ItemId::HERB); },
       [this] { Hero().mHpNow = 1; }, true,
       [this] { EXPECT_EQ(Hero().mHpNow, 1 + Hero().mHpMax / 5); }},
      {"STR potion at 99999 STR", [](ObjShelf& s) { s.InitShelfItem(ItemId::POTION_STR); },
       [this] { Hero().SetStatusPoint(StatusTypeId::STR, GameConst::MAX_STATUS_POINT); }, false, nullptr},
      {"STR potion at 99998 STR", [](ObjShelf& s) { s.InitShelfItem(ItemId::POTION_STR); },
       [this] {
         // Each point a potion gave makes the next potion dearer: this one costs about 100000.
         Hero().SetStatusPoint(StatusTypeId::STR, GameConst::MAX_STATUS_POINT - 1);
         Player().mCoinNum = GameConst::MAX_INT_VALUE;
       },
       true,
       [this] {
         EXPECT_EQ(Hero().GetStatusPoint(StatusTypeId::STR), GameConst::MAX_STATUS_POINT);
         EXPECT_EQ(Played(SoundId::SE_OK), 1);
       }},
      {"HP potion at the highest maximum HP", [](ObjShelf& s) { s.InitShelfItem(ItemId::POTION_HP); },
       [this] { Hero().mHpMax = GameConst::MAX_MAX_HP; }, false, nullptr},
      {"shield parts at a guard ratio of 500", [](ObjShelf& s) { s.InitShelfItem(ItemId::SHIELD_PARTS); },
       [this] { Hero().mGuardRatio = GameConst::MAX_EQUIP_RATIO; }, false, nullptr},
      {"weapon parts", [](ObjShelf& s) { s.InitShelfItem(ItemId::WEAPON_PARTS); },
       [this] { Hero().mAttackRatio = 100; }, true,
       [this] { EXPECT_GT(Hero().mAttackRatio, 100); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player().mCoinNum = 5000;
    EnterShop(5000);
    OpenOn(c.stock);
    if (c.setUp) c.setUp();
    const HeroStatusData before = Hero();
    const int32_t coins = Player().mCoinNum;
    const int32_t price = Menu().CurrentPrice();
    audio.ClearEvents();
    Buy();
    if (c.sold) {
      EXPECT_EQ(Player().mCoinNum, coins - price);
      EXPECT_EQ(Played(SoundId::SE_USE_COIN), 1);
      EXPECT_EQ(Played(SoundId::SE_NG), 0);
      EXPECT_EQ(Shelf(0).GetGoodsType(), ObjShelf::ZERO);
      EXPECT_FALSE(Shelf(0).IMG_GOODS->active);
      EXPECT_TRUE(Menus().mClosingFlg);
      runner.RunSeconds(0.15);
      EXPECT_FALSE(Menus().IsOpenMenu());
      // The status board shows the coins lef
      EXPECT_EQ(Shown(Scene().mStatusBoard->BF_VALUE_COIN.get()), std::to_string(Player().mCoinNum));
    } else {
      EXPECT_EQ(Player().mCoinNum, coins);
      EXPECT_EQ(Played(SoundId::SE_NG), 1);
      EXPECT_EQ(Played(SoundId::SE_USE_COIN), 0);
      EXPECT_NE(Shelf(0).GetGoodsType(), ObjShelf::ZERO);
      EXPECT_EQ(Menus().mCurrentTopMenu, Menus().TM_SHOP);
      EXPECT_FALSE(Menus().mClosingFlg);
      EXPECT_EQ(Hero().mWeaponParam, before.mWeaponParam);
      EXPECT_EQ(Hero().mShieldParam, before.mShieldParam);
      EXPECT_EQ(Hero().mHpMax, before.mHpMax);
      EXPECT_EQ(Hero().mHpNow, before.mHpNow);
      EXPECT_EQ(Hero().mGuardRatio, before.mGuardRatio);
      EXPECT_EQ(Hero().mStatusPointMap, before.mStatusPointMap);
    }
    if (c.check) c.check();
  }
}

TEST_F(Shop, AnHpPotionRaisesMaximumHpByTwentyAndARandomOneExactlyOneStatus) {
  StartShopRun();
  EnterShop(5000);
  const int32_t hpMax = Hero().mHpMax;
  OpenOn([](ObjShelf& s) { s.InitShelfItem(ItemId::POTION_HP); });
  Buy();
  EXPECT_EQ(Hero().mHpMax, hpMax + 20);
  for (int round = 0; round < 8; ++round) {
    runner.RunSeconds(0.15);
    const auto before = Hero().mStatusPointMap;
    OpenOn([](ObjShelf& s) { s.InitShelfItem(ItemId::POTION_RANDOM); });
    Buy();
    int raised = 0;
    for (const auto& [id, pt] : Hero().mStatusPointMap) {
      const int32_t was = before.count(id) ? before.at(id) : 0;
      EXPECT_TRUE(pt == was || pt == was + 1);
      raised += pt - was;
    }
    EXPECT_EQ(raised, 1);
  }
}

TEST_F(Shop, TheHelpButtonOpensTheGoodsPage) {
  StartShopRun();
  EnterShop(5000);
  struct Case {
    std::function<void(ObjShelf&)> stock;
    const char* page;
  } const cases[] = {
      {[](ObjShelf& s) { s.InitShelfWeapon(SomeWeapon().mWeaponId); }, "OpenShopWeaponHelp"},
      {[](ObjShelf& s) { s.InitShelfShield(SomeShield().mShieldId); }, "OpenShopShieldHelp"},
      {[](ObjShelf& s) { s.InitShelfItem(ItemId::MAGIC_STONE); }, "OpenShopItemHelp"},
  };
  for (const Case& c : cases) {
    OpenOn(c.stock);
    bf::LogCapture log;
    audio.ClearEvents();
    Tap(Menu().BTN_HELP);
    EXPECT_TRUE(log.Contains(c.page)) << c.page;
    EXPECT_EQ(Played(SoundId::SE_MENU_OPEN), 1);
    EXPECT_EQ(Menus().mCurrentTopMenu, Menus().TM_SHOP);
    // The goods page covers the shop until it is closed.
    EXPECT_TRUE(Scene().mHelpWindow.IsOpenHelpWindow()) << c.page;
    Scene().mHelpWindow.BtnClose();
    EXPECT_FALSE(Scene().mHelpWindow.IsOpenHelpWindow());
  }
}

TEST_F(Shop, TheCurrentEquipmentBoardComesWithEquipmentWhenTheOptionIsOn) {
  StartShopRun();
  EnterShop(5000);
  CurrentEquipBoard& board = *Scene().mCurrentEquipBoard;
  struct Case {
    bool option;
    std::function<void(ObjShelf&)> stock;
    bool shown;
  } const cases[] = {
      {true, [](ObjShelf& s) { s.InitShelfWeapon(SomeWeapon().mWeaponId); }, true},
      {true, [](ObjShelf& s) { s.InitShelfShield(SomeShield().mShieldId); }, true},
      {true, [](ObjShelf& s) { s.InitShelfItem(ItemId::HERB); }, false},
      {false, [](ObjShelf& s) { s.InitShelfWeapon(SomeWeapon().mWeaponId); }, false},
  };
  for (const Case& c : cases) {
    System().mOptShopUi = c.option ? 1 : 0;
    Menus().CloseMenu();
    runner.RunSeconds(0.15);
    OpenOn(c.stock);
    EXPECT_EQ(board.IsOpen(), c.shown);
  }
  // The hero's own weapon is on the board, not the one offered.
  System().mOptShopUi = 1;
  OpenOn([](ObjShelf& s) { s.InitShelfWeapon(SomeWeapon().mWeaponId); });
  EXPECT_EQ(Shown(board.BF_NAME.get()), Hero().mWeaponParam->GetName(true).substr(0, 12));
  // Another menu closes it.
  Menus().OpenDataMenu();
  runner.RunSeconds(0.25);
  EXPECT_FALSE(board.IsOpen());
}

// Every weapon, shield and item in both languages: each text stays inside the window and
// clear of the buttons and the picture's well; the buy label stays on its button.
TEST_F(Shop, EveryGoodsTextFitsItsBoxInBothLanguages) {
  for (bool english : {true, false}) {
    SCOPED_TRACE(english ? "English" : "Japanese");
    Global::ResetInstance();
    std::ostringstream out, err;
    ASSERT_EQ(NewGameFromTool(1, 0, out, err), 0);
    Global::Instance().SetEnglishFlg(english);
    Player().mCoinNum = GameConst::MAX_INT_VALUE;
    bf::Node root{"ROOT"}, bottom{"BOTTOM"}, glyph{"IMG_GLYPH"};
    glyph.AddImage();
    TopMenuManager m;
    m.Build(&root, &glyph, &bottom);
    TopShopMenu& menu = *m.TM_SHOP;
    menu.ShowTopMenu(true);
    const Box window = BoxOf(menu.IMG_WINDOW);
    const float border = UiKit::FRAME_BORDER - 1;
    const Box inner{window.left + border, window.bottom + border, window.right - border, window.top - border};
    const bf::Node* obstacles[] = {menu.BTN_BUY, menu.BTN_HELP, menu.BTN_CLOSE, menu.ROOT->Find("IMG_ICON_WELL")};
    int checked = 0;
    auto checkFont = [&](const BitmapFont* f, const std::string& what) {
      for (const bf::Node* g : f->mImageList) {
        if (!g->ActiveInHierarchy()) continue;
        ++checked;
        const Box b = BoxOf(g);
        EXPECT_TRUE(b.Inside(inner)) << what;
        for (const bf::Node* o : obstacles) EXPECT_FALSE(b.Overlaps(BoxOf(o))) << what << " under " << o->name;
      }
    };
    ObjShelf shelf;
    auto check = [&](const std::string& what) {
      menu.InitShopMenu(&shelf);
      for (const BitmapFont* f : {menu.BF_NAME, menu.BF_RATIO, menu.BF_PRICE_BACK, menu.BF_PRICE_FRONT}) checkFont(f, what);
      for (const auto& f : menu.STATUS_OPT_BOARD->BF_OPT) checkFont(f.get(), what + " options");
    };
    for (size_t i = 1; i < WeaponParamMaster::GetParamMap().Size(); ++i) {
      shelf.InitShelfWeapon(WeaponParamMaster::GetParamMap().At(i).second.mWeaponId);
      check("weapon " + std::to_string(i));
    }
    for (size_t i = 1; i < ShieldParamMaster::GetParamMap().Size(); ++i) {
      shelf.InitShelfShield(ShieldParamMaster::GetParamMap().At(i).second.mShieldId);
      check("shield " + std::to_string(i));
    }
    // Items with a hero as strong as he gets: the longest effect lines and prices.
    MenuHeroStatus().mHpMax = GameConst::MAX_MAX_HP;
    for (int32_t id = ItemId::POTION_HP; id < ItemId::NUM; ++id) {
      shelf.InitShelfItem(static_cast<ItemId::ID>(id));
      check("item " + std::to_string(id));
    }
    EXPECT_GT(checked, 3000);
    ASSERT_FALSE(menu.BF_BUY_LABEL->mImageList.empty());
    for (const bf::Node* g : menu.BF_BUY_LABEL->mImageList) EXPECT_TRUE(BoxOf(g).Inside(BoxOf(menu.BTN_BUY)));
  }
}

// A whole visit as a player makes it: walk down from the camp onto a shop floor, stop at the
// first shelf, tap its buy button, walk on to the next floor; the saves written when the app
// goes to the background hold the purchase.
TEST_F(Shop, AVisitWalkedByTheHeroIsPaidForCountedAndSaved) {
  StartShopRun();
  Player().mCoinNum = 100000;
  Global::Instance().GetShareData().mDistanceToShop = 1;
  runner.TouchDown(kRightThumb);
  ASSERT_TRUE([&] {
    for (int i = 0; i < 60 * 20; ++i) {
      if (Menus().IsOpenShopMenu()) return true;
      runner.Step();
    }
    return false;
  }());
  runner.TouchUp(kRightThumb);
  runner.RunSeconds(0.5);
  ASSERT_EQ(Scene().mWorld.GetCurrentFieldId(), FieldId::SHOP);
  ASSERT_EQ(Player().mCurrentFloor, 1);
  ASSERT_EQ(Scene().mShelves.GetShelfNum(), 3);
  ASSERT_EQ(Menus().mCurrentTopMenu, Menus().TM_SHOP);
  ASSERT_EQ(Scene().mShelves.mBrowsingShelf, &Shelf(0));
  ASSERT_EQ(Shelf(0).GetGoodsType(), ObjShelf::WEAPON);

  const WeaponId::ID bought = Shelf(0).GetGoodsWeaponId();
  const int32_t price = Menu().CurrentPrice();
  EXPECT_LE(price, 100000);
  Buy();
  EXPECT_EQ(Player().mCoinNum, 100000 - price);
  EXPECT_EQ(Hero().mWeaponParam->mWeaponId, bought);
  EXPECT_EQ(System().GetWeaponBuyNum(bought), 1);
  runner.RunSeconds(0.3);
  // The emptied shelf does not open the menu again while the hero stands at it.
  EXPECT_FALSE(Menus().IsOpenMenu());
  EXPECT_EQ(Shelf(0).GetGoodsType(), ObjShelf::ZERO);
  // Sold: the stand shows its card, the others still stand stocked.
  EXPECT_EQ(Shelf(0).IMG_STAND->image->picture.index, ObjShelf::SOLD_PIC);
  EXPECT_EQ(Shelf(1).IMG_STAND->image->picture.index, ObjShelf::STAND_PIC);

  // On to floor 2, past the other shelves (each opens the menu as the hero goes by).
  runner.TouchDown(kRightThumb);
  ASSERT_TRUE([&] {
    for (int i = 0; i < 60 * 20; ++i) {
      if (Player().mCurrentFloor == 2) return true;
      runner.Step();
    }
    return false;
  }());
  runner.TouchUp(kRightThumb);
  runner.RunSeconds(0.5);
  EXPECT_EQ(Scene().mShelves.GetShelfNum(), 0);
  runner.Pause();
  runner.Resume();

  PlayerSaveData saved;
  ASSERT_TRUE(SaveFile::Load(Global::Instance().GetPlayerSavePath(), saved));
  EXPECT_EQ(saved.mWeaponId, bought);
  EXPECT_EQ(saved.mCoinNum, Player().mCoinNum);
  EXPECT_EQ(saved.mCurrentFloor, 2);
  SystemSaveData system;
  ASSERT_TRUE(SaveFile::Load(Global::Instance().GetSystemSavePath(), system));
  EXPECT_EQ(system.GetWeaponBuyNum(bought), 1);
}

TEST_F(Shop, PicturesOfTheShopWithItsMenuInBothLanguages) {
  for (bool english : {true, false}) {
    SCOPED_TRACE(english ? "English" : "Japanese");
    if (!english) {
      // A fresh scene for the other language.
      Global::ResetInstance();
      AudioManager::ResetInstance();
    }
    StartShopRun(english);
    System().mOptShopUi = 1;
    EnterShop(3000);
    Shelf(0).InitShelfWeapon(SomeWeapon().mWeaponId);
    Scene().mHero.SetPosX(-24);
    runner.RunSeconds(0.3);
    ASSERT_EQ(Menus().mCurrentTopMenu, Menus().TM_SHOP);
    SaveShot(english ? "shop_menu_en" : "shop_menu_ja");
    // The goods' name and price as drawn, and the hero's weapon on the board beside them.
    const WeaponParamData& w = SomeWeapon();
    EXPECT_EQ(menutest::GlyphsOf(Menu().BF_NAME), menutest::Glyphs(bf::EncodeUtf8(
                                                       bf::DecodeUtf8(w.GetName(english)).substr(0, 12))));
    EXPECT_EQ(Shown(Menu().BF_PRICE_FRONT), " " + std::to_string(Menu().CalcEquipPrice(w.GetPrice())));
    CurrentEquipBoard& board = *Scene().mCurrentEquipBoard;
    ASSERT_TRUE(board.IsOpen());
    const std::string own = Hero().mWeaponParam->GetName(english);
    EXPECT_EQ(menutest::GlyphsOf(board.BF_NAME.get()),
              menutest::Glyphs(bf::EncodeUtf8(bf::DecodeUtf8(own).substr(0, 12))));
    // The menu and the board each paint only inside their own frames.
    EXPECT_EQ(framecheck::Outside(framecheck::PixelsDrawnBy(engine, *Menu().ROOT),
                                  framecheck::BoxOf(engine, *Menu().IMG_WINDOW)),
              0);
    EXPECT_EQ(framecheck::Outside(framecheck::PixelsDrawnBy(engine, *board.ROOT), framecheck::BoxOf(engine, *board.ROOT)),
              0);
    // The field of a shop floor: every shelf shows a picture of its goods.
    for (int i = 0; i < Scene().mShelves.GetShelfNum(); ++i)
      EXPECT_GT(framecheck::PixelsDrawnBy(engine, *Shelf(i).IMG_GOODS).size(), 20u) << "shelf " << i;
  }
}

TEST_F(Shop, PicturesOfTheCampWithItsTrophiesAndTaxiInBothLanguages) {
  for (bool english : {true, false}) {
    if (!english) {
      Global::ResetInstance();
      AudioManager::ResetInstance();
    }
    StartShopRun(english);
    Player().mMaxFloor = 901;
    CampSite& camp = Scene().mCampSite;
    camp.InitCampSite(123456);
    camp.SetUseTaxi(true);
    runner.RunSeconds(0.8);
    EXPECT_FLOAT_EQ(camp.TaxiLocalX(), 0.0f);
    // The sign at the top of its blink.
    for (int i = 0; i < 60 && std::abs(camp.mTaxiBlinkCount - 0.5f) > 0.01f; ++i) runner.Step();
    SaveShot(english ? "camp_en" : "camp_ja");
    // The treasury and the taxi's fare as drawn; the taxi and the nine trophies of a hero
    // beyond B900F are there to see.
    EXPECT_EQ(menutest::GlyphsOf(camp.BF_COIN.get()), menutest::Glyphs("a123456"));
    EXPECT_GT(framecheck::PixelsDrawnBy(engine, *camp.OBJ_TAXI).size(), 200u);
    for (int32_t i = 0; i < CampSite::TROPHY_NUM; ++i)
      EXPECT_GT(framecheck::PixelsDrawnBy(engine, *camp.Trophy(i)).size(), 20u) << "trophy " << i;
  }
}

}  // namespace
