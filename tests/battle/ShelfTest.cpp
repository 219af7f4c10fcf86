// The shop's shelves and the camp: the row's layout, the goods drawn by the carried coins
// (equipment from the price-ordered tables, herbs for what is unaffordable or not on sale),
// the potions' sale chance, browsing as the hero walks by, the shelf count of a shop floor,
// and the camp's trophies, treasury and taxi.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>
#include <filesystem>
#include <sstream>
#include <string>

#include "tests/GlyphReader.h"
#include "battle/HeroStatusData.h"
#include "battle/RandomManager.h"
#include "battle/field/CampSite.h"
#include "battle/field/ObjShelf.h"
#include "battle/field/ShelfManager.h"
#include "data/ShieldParamData.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamData.h"
#include "data/WeaponParamMaster.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "flow/WorldManager.h"
#include "menus/TopMenuManager.h"
#include "menus/TopShopMenu.h"
#include "presentation/BitmapFont.h"
#include "save/Global.h"
#include "save/SaveTool.h"
#include "services/AudioManager.h"

namespace {

// The printable text a bitmap-font line shows, read back from its glyph pictures.
std::string Shown(const BitmapFont* font) {
  // Picture 0 stands for the space, so a glyph's index plus 32 is its character code: index 65
  // reads back as 97, the letter a.
  std::string s;
  for (const bf::Node* g : font->mImageList) s.push_back(static_cast<char>(g->image->picture.index + 32));
  return s;
}

// A new knight's run in a temporary folder, the real menu manager and shelves on plain nodes.
class Shelves : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep the folders of tests running side by side apart. A
    // leftover folder of the same name is removed before use.
    dir = std::filesystem::temp_directory_path() /
          ("bf_shelf_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    device.SetDataFolder(dir.string());
    // The device must be in place before the new game is made, so that the save lands in the
    // temporary folder.
    bf::Device::Set(&device);
    bf::Log::SetStderr(false);
    Global::ResetInstance();
    std::ostringstream out, err;
    // A fatal failure in SetUp makes gtest skip the test body but still run TearDown, so the
    // singletons and the folder are put back either way.
    ASSERT_EQ(NewGameFromTool(1, 0, out, err), 0) << err.str();
    RandomManager& rnd = RandomManager::Instance();
    rnd.SetClock([] { return bf::DateTime{2026, 4, 5, 6, 7, 8}; });
    rnd.mSeedResetFlg = true;
    glyph.AddImage();
    menus.Build(&root, &glyph, &bottom);
    shelves.TOP_MENU_MANAGER = &menus;
    shelves.Build(root.CreateChild("SHELVES"));
  }
  void TearDown() override {
    RandomManager::Instance().SetClock({});
    RandomManager::Instance().mSeedResetFlg = true;
    AudioManager::ResetInstance();
    Global::ResetInstance();
    // The device is a member of the fixture, so the process-wide pointer has to be cleared before
    // the fixture is destroyed, or it would point at a dead object.
    bf::Device::Set(nullptr);
    bf::Log::SetStderr(true);
    std::filesystem::remove_all(dir);
  }
  PlayerSaveData& Player() { return *Global::Instance().GetPlayerSD(); }
  HeroStatusData& Hero() { return Global::Instance().GetShareData().mHeroStatusData; }
  ObjShelf& Shelf(int i) { return *shelves.LIST_SHELF[static_cast<size_t>(i)]; }
  int ShownShelves() const {
    int n = 0;
    for (const ObjShelf* s : shelves.LIST_SHELF) n += s->IsObjEnable() ? 1 : 0;
    return n;
  }
  // Lets the menu manager finish its fold.
  void Settle() {
    // Twenty frames make a third of a second. While the shop menu is still folding, BrowsingCheck
    // takes no new shelf, so tests settle before the next approach.
    for (int i = 0; i < 20; ++i) menus.UpdateTopMenuManager(1.0f / 60);
  }

  std::filesystem::path dir;
  bf::FakeDevice device;
  // Declared before the menus and shelves, the nodes are destroyed after the managers that were
  // built on them.
  bf::Node root{"ROOT"}, bottom{"BOTTOM"}, glyph{"IMG_GLYPH"};
  TopMenuManager menus;
  ShelfManager shelves;
};

TEST_F(Shelves, TheRowIsCentredTwentyOneApartAndTheSlotsDecideTheFirstThreeKinds) {
  Player().mCoinNum = 100000;
  struct Case {
    // Shelf i stands at (i - (num - 1) / 2) x 21: with four shelves the first is at -1.5 x 21 =
    // -31.5, with six at -2.5 x 21 = -52.5. The counts rise and fall between cases, so showing and
    // hiding shelves made earlier is covered too.
    int num;
    std::vector<float> xs;
  } const cases[] = {{3, {-21, 0, 21}}, {4, {-31.5f, -10.5f, 10.5f, 31.5f}}, {1, {0}}, {6, {-52.5f, -31.5f, -10.5f, 10.5f, 31.5f, 52.5f}}, {2, {-10.5f, 10.5f}}, {0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.num);
    shelves.InitShelfManager(3, c.num);
    EXPECT_EQ(shelves.GetShelfNum(), c.num);
    EXPECT_EQ(ShownShelves(), c.num);  // copies made for a longer row stay, hidden
    for (int i = 0; i < c.num; ++i) {
      EXPECT_FLOAT_EQ(Shelf(i).GetPosX(), c.xs[static_cast<size_t>(i)]);
      EXPECT_FLOAT_EQ(Shelf(i).ROOT->position.x, c.xs[static_cast<size_t>(i)]);
      EXPECT_NE(Shelf(i).GetGoodsType(), ObjShelf::ZERO);
      EXPECT_TRUE(Shelf(i).IMG_GOODS->active);
      EXPECT_FALSE(Shelf(i).IsLeft());
    }
    const ObjShelf::GOODS_TYPE slots[3] = {ObjShelf::WEAPON, ObjShelf::SHIELD, ObjShelf::ITEM};
    for (int i = 0; i < std::min(c.num, 3); ++i) EXPECT_EQ(Shelf(i).GetGoodsType(), slots[i]);
  }
  // The list keeps the size of the longest row so far, 6, although the last case asked for 0.
  EXPECT_EQ(shelves.LIST_SHELF.size(), 6u);
  // Copies are real shelves with nodes of their own.
  EXPECT_NE(Shelf(5).IMG_GOODS, Shelf(0).IMG_GOODS);
  EXPECT_EQ(Shelf(5).ROOT->Parent(), Shelf(0).ROOT->Parent());
}

TEST_F(Shelves, GoodsAreDrawnByTheCarriedCoinsAndNothingUnaffordableIsOffered) {
  const auto& weapons = WeaponParamMaster::GetParamMap();
  const auto& shields = ShieldParamMaster::GetParamMap();
  struct Case {
    int32_t coins;
  } const cases[] = {{0}, {20}, {300}, {5000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    Player().mCoinNum = c.coins;
    std::set<int32_t> kinds;
    for (int round = 0; round < 40; ++round) {
      shelves.InitShelfManager(3, 6);
      for (int i = 0; i < 6; ++i) {
        const ObjShelf& s = Shelf(i);
        kinds.insert(s.GetGoodsType());
        if (s.GetGoodsType() == ObjShelf::WEAPON) {
          // The fallback row is recognised by its address, so GetParam has to return a reference
          // into the same table that GetParamMap exposes; a copy would fail the comparison below.
          const WeaponParamData& w = WeaponParamMaster::GetParam(s.GetGoodsWeaponId());
          // The cheapest real row comes when nothing is affordable.
          EXPECT_TRUE(w.GetPrice() <= c.coins || &w == &weapons.At(1).second) << w.mNameEng;
        } else if (s.GetGoodsType() == ObjShelf::SHIELD) {
          const ShieldParamData& sh = ShieldParamMaster::GetParam(s.GetGoodsShieldId());
          EXPECT_TRUE(sh.GetPrice() <= c.coins || &sh == &shields.At(1).second) << sh.mNameEng;
        } else {
          ASSERT_EQ(s.GetGoodsType(), ObjShelf::ITEM);
          const ItemId::ID id = s.GetGoodsItemId();
          EXPECT_TRUE(id == ItemId::HERB || ItemId::CalcPrice(id, Hero()) <= c.coins) << id;
        }
      }
    }
    // Slots 3 to 5 draw their kind: all three come up.
    EXPECT_EQ(kinds.size(), 3u);
  }
  // Without a coin every item shelf holds a herb.
  Player().mCoinNum = 0;
  for (int round = 0; round < 20; ++round) {
    shelves.InitShelfManager(3, 3);
    EXPECT_EQ(Shelf(2).GetGoodsItemId(), ItemId::HERB);
  }
}

TEST_F(Shelves, APotionIsOnSaleWithAChanceThatFallsWithItsPrice) {
  struct Case {
    // Up to a price of 10000 the chance is 1.01 - price / 10000: 5000 gives 0.51 and 9999 gives
    // 0.0101. From there the remaining 0.01 falls evenly to 0 at 20000, so 15000 gives 0.005, and
    // dearer prices stay at 0. Below 100 the value is above 1, which makes the sale certain.
    int32_t price;
    float chance;
  } const cases[] = {{0, 1.01f},       {50, 1.005f},     {100, 1.0f},  {5000, 0.51f}, {9999, 0.0101f},
                     {10000, 0.01f},   {15000, 0.005f},  {19999, 0.000001f}, {20000, 0.0f}, {50000, 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(ShelfManager::SalePotionChance(c.price), c.chance, 1e-6f) << c.price;
  int cheap = 0, dear = 0, never = 0, half = 0;
  for (int i = 0; i < 400; ++i) {
    cheap += ShelfManager::IsSalePotion(50) ? 1 : 0;
    dear += ShelfManager::IsSalePotion(15000) ? 1 : 0;
    never += ShelfManager::IsSalePotion(20000) ? 1 : 0;
    half += ShelfManager::IsSalePotion(5000) ? 1 : 0;
  }
  EXPECT_EQ(cheap, 400);
  EXPECT_EQ(never, 0);
  EXPECT_LE(dear, 10);
  // At 0.51 about 204 of 400 are expected, with a standard deviation near 10, so both bounds lie
  // more than six deviations away.
  EXPECT_GT(half, 140);
  EXPECT_LT(half, 270);
}

TEST_F(Shelves, TheHeroBrowsesTheShelfInReachAndLeavesItByWalkingAway) {
  Player().mCoinNum = 5000;
  shelves.InitShelfManager(3, 3);  // at -21, 0, 21
  struct Case {
    float heroX;
    // The reach is 10.5 to either side, ends included, which is half the spacing. At -10.5 and
    // 10.5 two shelves are equally near and the left one is taken.
    int browsed;  // -1: none
  } const cases[] = {{-31.6f, -1}, {-31.5f, 0}, {-10.5f, 0}, {10.5f, 1}, {0, 1}, {10.6f, 2}, {31.5f, 2}, {31.6f, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heroX);
    shelves.InitShelfManager(3, 3);
    menus.CloseMenu();
    Settle();
    shelves.BrowsingCheck(c.heroX);
    if (c.browsed < 0) {
      EXPECT_EQ(shelves.mBrowsingShelf, nullptr);
      EXPECT_FALSE(menus.IsOpenMenu());
    } else {
      EXPECT_EQ(shelves.mBrowsingShelf, &Shelf(c.browsed));
      EXPECT_TRUE(menus.IsOpenShopMenu());
      EXPECT_EQ(menus.TM_SHOP->mTargetShelf, &Shelf(c.browsed));
    }
  }

  // Walking away: 10.5 from the shelf keeps the menu, 10.6 closes it.
  shelves.InitShelfManager(3, 3);
  menus.CloseMenu();
  Settle();
  shelves.BrowsingCheck(0);
  Settle();
  // Shelf 0 is in reach here too, and a fresh check at this spot would take it, but the shelf
  // already browsed is kept until it is out of reach.
  shelves.BrowsingCheck(-10.5f);
  EXPECT_EQ(shelves.mBrowsingShelf, &Shelf(1));
  // Shelf 0 is now 10.4 away, yet the call that gives up one shelf does not take another.
  shelves.BrowsingCheck(-10.6f);
  EXPECT_EQ(shelves.mBrowsingShelf, nullptr);
  EXPECT_TRUE(menus.mClosingFlg);
  // While the shop menu still folds away, the next shelf waits.
  shelves.BrowsingCheck(-21);
  EXPECT_EQ(shelves.mBrowsingShelf, nullptr);
  Settle();
  shelves.BrowsingCheck(-21);
  EXPECT_EQ(shelves.mBrowsingShelf, &Shelf(0));

  // An emptied shelf stays browsed until the hero walks away, and is passed over after.
  Shelf(0).InitShelfEmpty();
  // Closing the menu does not clear mBrowsingShelf. The later move to -40, which is 19 from shelf
  // 0, does.
  menus.CloseMenu();
  Settle();
  shelves.BrowsingCheck(-21);
  EXPECT_EQ(shelves.mBrowsingShelf, &Shelf(0));
  shelves.BrowsingCheck(-40);
  EXPECT_EQ(shelves.mBrowsingShelf, nullptr);
  Settle();
  shelves.BrowsingCheck(-21);
  EXPECT_EQ(shelves.mBrowsingShelf, nullptr);
  EXPECT_FALSE(menus.IsOpenMenu());
  EXPECT_FALSE(Shelf(0).IMG_GOODS->active);
}

TEST_F(Shelves, AShopFloorHasThreeShelvesPlusThePaladinsAndTheDarkKnightsSkills) {
  WorldManager world;
  world.SHELF_MANAGER = &shelves;
  struct Case {
    int paladin, darkKnight, shelves;
  } const cases[] = {{0, 0, 3}, {1, 0, 4}, {0, 2, 5}, {1, 2, 6}};
  for (const Case& c : cases) {
    Hero().mSkillLevelMap[JobId::PALADIN] = c.paladin;
    Hero().mSkillLevelMap[JobId::DARKKNIGHT] = c.darkKnight;
    Player().mCoinNum = 500;
    // Set again for each case, because a distance of 0 is what brings up the shop. The ASSERT
    // below ends the test on any other field, where the shelf counts would mean nothing.
    Global::Instance().GetShareData().mDistanceToShop = 0;
    world.EnterFloor(3, 1);
    ASSERT_EQ(world.GetCurrentFieldId(), FieldId::SHOP);
    EXPECT_EQ(shelves.GetShelfNum(), c.shelves);
    EXPECT_EQ(ShownShelves(), c.shelves);
    // Any other floor empties the row.
    world.EnterFloor(0, 0);
    EXPECT_EQ(shelves.GetShelfNum(), 0);
    EXPECT_EQ(ShownShelves(), 0);
  }
}

// Adds a visible camp to the shelf fixture and shares its nodes and save. The base SetUp has to
// run first, because it gives the glyph node its image and creates the player whose highest floor
// decides the trophies. TearDown is inherited unchanged.
class Camp : public Shelves {
 protected:
  void SetUp() override {
    Shelves::SetUp();
    camp.Build(&root, &glyph);
    camp.ShowCampSite(true);
  }
  CampSite camp;
};

TEST_F(Camp, ATrophyStandsForEveryHundredFloorsGoneBeyond) {
  struct Case {
    // The number shown is (maxFloor - 1) / 100 in whole numbers, at most 9: 200 gives 1, 201 gives
    // 2, and 5000 would give 49 but is cut to 9.
    int32_t maxFloor;
    int shown;
  } const cases[] = {{0, 0}, {100, 0}, {101, 1}, {200, 1}, {201, 2}, {501, 5}, {900, 8}, {901, 9}, {5000, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.maxFloor);
    Player().mMaxFloor = c.maxFloor;
    camp.InitCampSite(0);
    for (int i = 0; i < CampSite::TROPHY_NUM; ++i) EXPECT_EQ(camp.Trophy(i)->active, i < c.shown) << i;
  }
  EXPECT_EQ(camp.Trophy(0), camp.IMG_BOSS_LUCIFER);
  EXPECT_EQ(camp.Trophy(8), camp.IMG_BOSS_KINGMACHINE);
}

TEST_F(Camp, TheTreasuryShowsTheKingsCoinsAndTheFareOnOffer) {
  camp.InitCampSite(0);
  // Initialising with 0 coins leaves the line empty, while an offer of 0 on the same treasury
  // writes the figure out.
  EXPECT_EQ(Shown(camp.BF_COIN.get()), "");
  camp.SetTmpKingsCoin(0);
  EXPECT_EQ(Shown(camp.BF_COIN.get()), "a0");
  camp.InitCampSite(12345678901LL);
  EXPECT_EQ(Shown(camp.BF_COIN.get()), "a12345678901");
  // The line shows the treasury less the offer, 12345678901 - 1000. The amount is above
  // 4294967295, so it needs 64 bits all the way to the text.
  camp.SetTmpKingsCoin(1000);
  EXPECT_EQ(Shown(camp.BF_COIN.get()), "a12345677901");
}

TEST_F(Camp, TheTaxiPullsUpWhileARideIsOfferedAndItsSignPulsesOnceASecond) {
  camp.InitCampSite(100);
  const bf::Node* sign = camp.BF_TAXI->mTextObject;
  EXPECT_FALSE(sign->active);
  EXPECT_FLOAT_EQ(camp.TaxiLocalX(), CampSite::TAXI_DISTANCE_X);
  camp.SetUseTaxi(true);
  EXPECT_TRUE(sign->active);
  camp.UpdateCampSite(0.25f);
  EXPECT_FLOAT_EQ(camp.TaxiLocalX(), 10.0f);  // 40 units a second
  // The blink timer fell below 0 and restarted at 1 s: opacity sin(pi), dark.
  EXPECT_FLOAT_EQ(camp.mTaxiBlinkCount, 1.0f);
  EXPECT_NEAR(camp.BF_TAXI->mOpacity, 0.0f, 1e-5f);
  // The blink timer goes from 1 to 0.5, and sin(pi x 0.5) is 1. The taxi would move from 10 to 10
  // - 0.5 x 40 = -10 and is held at 0.
  camp.UpdateCampSite(0.5f);
  EXPECT_FLOAT_EQ(camp.TaxiLocalX(), 0.0f);  // stops at 0
  EXPECT_NEAR(camp.BF_TAXI->mOpacity, 1.0f, 1e-5f);  // half way: fully lit
  // The sign goes out at once, while the taxi needs further updates to drive back.
  camp.SetUseTaxi(false);
  EXPECT_FALSE(sign->active);
  camp.UpdateCampSite(0.25f);
  EXPECT_FLOAT_EQ(camp.TaxiLocalX(), 10.0f);
  camp.UpdateCampSite(1.0f);
  EXPECT_FLOAT_EQ(camp.TaxiLocalX(), CampSite::TAXI_DISTANCE_X);  // stops at 20
  // A hidden camp does not move.
  camp.SetUseTaxi(true);
  // The ride is on offer again, so an update of a visible camp would bring the taxi from 20 to 10;
  // hiding is what holds it.
  camp.ShowCampSite(false);
  camp.UpdateCampSite(0.25f);
  EXPECT_FLOAT_EQ(camp.TaxiLocalX(), CampSite::TAXI_DISTANCE_X);
}

TEST_F(Camp, TheTaxiSignIsWrittenInTheLanguageAndStaysOnTheField) {
  for (bool english : {true, false}) {
    Global::Instance().SetEnglishFlg(english);
    bf::Node field{"FIELD"};
    CampSite c;
    c.Build(&field, &glyph);
    c.ShowCampSite(true);
    c.InitCampSite(999999999999LL);
    c.SetUseTaxi(true);
    EXPECT_EQ(c.BF_TAXI->mImageList.size(), english ? 6u : 5u);
    if (english) {
      EXPECT_EQ(Shown(c.BF_TAXI.get()), "TAXI >");
    } else {
      // "ﾀｸｼｰ>": the four kana in the wide glyphs, the arrow a letter.
      EXPECT_EQ(WideKanaCount(*c.BF_TAXI), 4);
    }
    // Every glyph of the sign and of the largest treasury inside the field's 180 units.
    for (const BitmapFont* f : {c.BF_TAXI.get(), c.BF_COIN.get()})
      for (float parked : {0.0f, CampSite::TAXI_DISTANCE_X}) {
        c.OBJ_TAXI->position.x = parked;
        for (const bf::Node* g : f->mImageList) {
          const float x = g->WorldPosition().x;
          EXPECT_GE(x - g->image->size.x * 0.5f, -90.0f);
          EXPECT_LE(x + g->image->size.x * 0.5f, 90.0f);
        }
      }
  }
}

}  // namespace
