// The picture catalogues, the hero doll and the two-frame animation, on the baked sheets.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "data/JobParamMaster.h"
#include "data/MonsterParamMaster.h"
#include "data/ShieldParamMaster.h"
#include "data/WeaponParamMaster.h"
#include "engine/Assets.h"
#include "engine/Log.h"
#include "presentation/HeroDoll.h"
#include "presentation/HeroSpriteMaster.h"
#include "presentation/MonsterSpriteMaster.h"
#include "presentation/OtherSpriteMaster.h"
#include "presentation/TwoFrameAnimation.h"

namespace {

// Clears the shared picture resources before and after each test, so that neither a loaded sheet
// nor a failed load carries over. The missing-sheet test depends on this, because a sheet loaded
// earlier could hide the changed asset root. HeroDollTest builds on this fixture and has to call
// its SetUp before it makes a doll.
class CatalogueTest : public ::testing::Test {
 protected:
  void SetUp() override { bf::Resources::Clear(); }
  void TearDown() override { bf::Resources::Clear(); }
};

// One row of the catalogue table. The getter is a plain function pointer, and the path lets a test
// fetch the same sheet itself and compare it with the one the getter used.
struct GetterCase {
  const char* name;
  bf::Picture (*get)(int32_t);
  const char* path;
};

// Both tests over this table pick up a new row without further code. The path must be the sheet
// the getter reads from, since pictures are compared by sheet as well as by index.
const GetterCase kGetters[] = {
    {"body", HeroSpriteMaster::GetHeroBodySprite, HeroSpriteMaster::BODY_PATH},
    {"weapon", HeroSpriteMaster::GetHeroWeaponSprite, HeroSpriteMaster::WEAPON_PATH},
    {"shield", HeroSpriteMaster::GetHeroShieldSprite, HeroSpriteMaster::SHIELD_PATH},
    {"item", HeroSpriteMaster::GetHeroItemSprite, HeroSpriteMaster::ITEM_PATH},
    {"monster16", MonsterSpriteMaster::GetSize16Sprite, MonsterSpriteMaster::SIZE16_PATH},
    {"monster20", MonsterSpriteMaster::GetSize20Sprite, MonsterSpriteMaster::SIZE20_PATH},
    {"monster32", MonsterSpriteMaster::GetSize32Sprite, MonsterSpriteMaster::SIZE32_PATH},
    {"monster40", MonsterSpriteMaster::GetSize40Sprite, MonsterSpriteMaster::SIZE40_PATH},
    {"effect", OtherSpriteMaster::GetEffectSprite, OtherSpriteMaster::EFFECT_PATH},
    {"pet heart", OtherSpriteMaster::GetPetHeartSprite, OtherSpriteMaster::PET_HEART_PATH},
};

TEST_F(CatalogueTest, IndexOutsideTheSheetGivesPictureZero) {
  for (const auto& g : kGetters) {
    SCOPED_TRACE(g.name);
    const bf::Sheet* sheet = bf::Resources::GetSheet(g.path);
    // This has to stop the test, because the next line reads the count through the pointer.
    ASSERT_NE(sheet, nullptr) << "sheet not baked: " << g.path;
    const int n = sheet->Count();
    // With three cells or more, 1 and n - 1 are different cells and neither is 0, so the fallback
    // to picture 0 cannot pass for a correct answer.
    ASSERT_GE(n, 3);
    EXPECT_EQ(g.get(1), (bf::Picture{sheet, 1}));
    EXPECT_EQ(g.get(n - 1), (bf::Picture{sheet, n - 1}));
    // An index outside goes to picture 0 and is not clamped: n + 100 gives cell 0, not the last
    // cell n - 1. The values -1 and n are the nearest misses on either side.
    for (int32_t outside : {-1, n, n + 100, INT32_MIN}) EXPECT_EQ(g.get(outside), (bf::Picture{sheet, 0})) << outside;
  }
}

TEST_F(CatalogueTest, MissingSheetGivesNoPictureAndOneLogLine) {
  const std::string root = bf::AssetRoot();
  // Points the asset root at a folder name that nothing here creates, so the lookups below fail.
  // The old root is kept in a local because the setting is global.
  bf::SetAssetRoot((std::filesystem::temp_directory_path() / "bf-no-assets-here").string());
  bf::LogCapture log;
  for (const auto& g : kGetters) {
    EXPECT_FALSE(g.get(0).Valid()) << g.name;
    // The second failed lookup of the same sheet gives the log count below its meaning: two
    // misses, one line.
    EXPECT_FALSE(g.get(5).Valid()) << g.name;
  }
  // Put back before the log is examined. The checks above are EXPECTs, which do not leave the
  // test, so this line is reached even when one of them fails.
  bf::SetAssetRoot(root);
  int lines = 0;
  // Each comparison adds 0 or 1, so this counts the log lines that name the weapon sheet, one of
  // the ten in the table.
  for (const auto& line : log.Lines()) lines += line.find("Sprites/Unit/weapon21x21") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(CatalogueTest, MonsterPictureComesFromTheSheetOfItsSize) {
  // The ZERO row is tested by itself, because it draws from the 16-pixel sheet whatever its size
  // class says. The loop below skips it for that reason.
  const MonsterParamData& zero = MonsterParamMaster::GetParam(MonsterId::ZERO);
  EXPECT_EQ(MonsterSpriteMaster::GetSprite(zero, 0), MonsterSpriteMaster::GetSize16Sprite(0));
  // Counts monsters by size id, so each id found in the table must be below 5.
  int checked[5] = {};
  for (const auto& [id, param] : MonsterParamMaster::GetParamMap()) {
    if (id == MonsterId::ZERO) continue;
    for (int pose : {0, 1}) {
      const bf::Picture pic = MonsterSpriteMaster::GetSprite(param, pose);
      ASSERT_TRUE(pic.Valid()) << param.GetName(true);
      EXPECT_EQ(pic.Width(), MonsterSizeId::GetImageSize(param.GetSizeId())) << param.GetName(true);
      // The two poses of a monster lie side by side on its sheet: pose 0 is the picture number
      // itself, pose 1 the cell after it.
      EXPECT_EQ(pic.index, param.GetPicNo() + pose) << param.GetName(true);
      // A valid index can still point at an empty cell. This catches a picture number that is in
      // range but has nothing drawn there.
      EXPECT_TRUE(pic.sheet->CellHasPixels(pic.index)) << param.GetName(true) << " pose " << pose;
    }
    ++checked[param.GetSizeId()];
  }
  // Guards against a loop that passes because a size has no monsters. It relies on the size ids
  // being consecutive from SIZE_16 to SIZE_40.
  for (int size = MonsterSizeId::SIZE_16; size <= MonsterSizeId::SIZE_40; ++size) EXPECT_GT(checked[size], 0);
  // A row without a size class has no sheet.
  MonsterParamData sizeless(MonsterId::SLIME, "X", "X", 1000200000, 1000000000, 1000000000, 1000000000, 0);
  // Makes sure the hand-made row really has no size class. Otherwise the next check would be about
  // some other case.
  ASSERT_EQ(sizeless.GetSizeId(), MonsterSizeId::ZERO);
  EXPECT_FALSE(MonsterSpriteMaster::GetSprite(sizeless, 0).Valid());
}

// Gives each test a doll freshly built under its own root node. Tests drive it by calling Tick
// directly, without an engine or a scene.
class HeroDollTest : public CatalogueTest {
 protected:
  void SetUp() override {
    // The base clears the resources, so it must run before the doll is built and not after.
    CatalogueTest::SetUp();
    doll = HeroDoll::Build(&root);
  }
  void Run(float seconds) {
    // The product is rounded, not cut off, so a float result just below a whole number does not
    // lose a frame. Run(1.0f) makes 60 ticks.
    for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) doll->Tick(1.0f / 60);
  }
  // Declared before the doll so that it is destroyed after it: members go in reverse order, and
  // the doll points into this tree.
  bf::Node root{"root"};
  std::unique_ptr<HeroDoll> doll;
};

TEST_F(HeroDollTest, BindsEveryPartOfTheBuiltTree) {
  for (bf::Node* part : {doll->DIR_GROUP, doll->BODY_GROUP, doll->IMG_BODY, doll->IMG_WEAPON, doll->IMG_SHIELD,
                         doll->MOUTH_GROUP, doll->IMG_MOUTH_1, doll->IMG_MOUTH_2, doll->ASE_GROUP, doll->IMG_ASE_1,
                         doll->IMG_ASE_2, doll->IMG_SILHOUETTE_BODY, doll->IMG_SILHOUETTE_WEAPON,
                         doll->IMG_SILHOUETTE_SHIELD})
    EXPECT_NE(part, nullptr);
  // A copy of the tree (a list item made from a template) binds to its own parts.
  bf::Node* copy = doll->GetNode()->Instantiate(&root);
  HeroDoll second(copy);
  // Three steps up from the weapon image is the doll's own node. Had the second doll bound to the
  // first one's parts, this would end at the original node instead of the copy.
  EXPECT_EQ(second.IMG_WEAPON->Parent()->Parent()->Parent(), copy);
}

TEST_F(HeroDollTest, MouthOnlyForJobsThatHaveOne) {
  for (JobId::ID job : {JobId::GUARDIAN, JobId::SCIENTIST, JobId::DARKKNIGHT, JobId::KNIGHT, JobId::SUCCUBUS}) {
    doll->InitHeroDoll(JobParamMaster::GetParam(job));
    EXPECT_EQ(doll->MOUTH_GROUP->active, JobId::HasMouth(job)) << job;
  }
  // The loop takes its expected value from HasMouth itself. This pins one job to a literal answer,
  // on a doll that has just been set up for other jobs.
  doll->InitHeroDoll(JobParamMaster::GetParam(JobId::GUARDIAN));
  EXPECT_FALSE(doll->MOUTH_GROUP->active);
}

TEST_F(HeroDollTest, StartEquipmentAndTheJobsTwoBodies) {
  const JobParamData& job = JobParamMaster::GetParam(JobId::PIRATE);
  // Given just a job, InitHeroDoll dresses the doll in that job's start weapon and shield, which
  // the test looks up separately below.
  doll->InitHeroDoll(job);
  EXPECT_EQ(doll->mState, HeroDoll::STATE::STAND);
  EXPECT_EQ(doll->mBodyPic1, HeroSpriteMaster::GetHeroBodySprite(job.GetPicNo()));
  EXPECT_EQ(doll->mBodyPic2, HeroSpriteMaster::GetHeroBodySprite(job.GetPicNo() + 1));
  EXPECT_EQ(doll->IMG_BODY->image->picture, doll->mBodyPic1);
  const WeaponParamData& weapon = WeaponParamMaster::GetParam(job.GetStartEquipWeaponId());
  const ShieldParamData& shield = ShieldParamMaster::GetParam(job.GetStartEquipShieldId());
  EXPECT_EQ(doll->IMG_WEAPON->image->picture, HeroSpriteMaster::GetHeroWeaponSprite(weapon.GetPicNo()));
  EXPECT_EQ(doll->IMG_SHIELD->image->picture, HeroSpriteMaster::GetHeroShieldSprite(shield.GetPicNo()));
  EXPECT_EQ(doll->mAttackTypeId, weapon.GetAttackType());
  EXPECT_FALSE(doll->IMG_SILHOUETTE_BODY->active);
}

TEST_F(HeroDollTest, WeaponIsHeldByItsAttackType) {
  struct Case { WeaponId::ID weapon; float x, y, rotation; };
  const Case cases[] = {
      {WeaponId::SPEAR, 2, -7, -90},
      {WeaponId::DAGGER, 10, -6, -90},
      {WeaponId::LONGSWORD, 4, 2, 0},
  };
  const JobParamData& job = JobParamMaster::GetParam(JobId::KNIGHT);
  for (const auto& c : cases) {
    doll->InitHeroDoll(job, WeaponParamMaster::GetParam(c.weapon), ShieldParamMaster::GetParam(ShieldId::POTLID));
    // The hold depends on the weapon and not on the state, so the same position and rotation must
    // come out standing and running.
    for (auto state : {HeroDoll::STATE::STAND, HeroDoll::STATE::RUN}) {
      doll->SetHeroDollState(state);
      EXPECT_EQ(doll->IMG_WEAPON->position, (bf::Vec2{c.x, c.y})) << c.weapon;
      EXPECT_EQ(doll->IMG_WEAPON->rotation, c.rotation) << c.weapon;
    }
  }
}

TEST_F(HeroDollTest, WalkAndRunAlternatePosesStandStaysInTheFirst) {
  doll->InitHeroDoll(JobParamMaster::GetParam(JobId::THIEF));
  // A full second is many times the walk and run intervals, so a standing doll that animated would
  // have had time to show it.
  Run(1.0f);
  EXPECT_FALSE(doll->mPoseFlg);
  EXPECT_EQ(doll->BODY_GROUP->position.y, 0);

  doll->SetHeroDollState(HeroDoll::STATE::WALK);
  // The change of state shows the second pose at once, before any Tick, with the body group at y 1
  // and the second mouth in place of the first.
  EXPECT_TRUE(doll->mPoseFlg);
  EXPECT_EQ(doll->BODY_GROUP->position.y, 1);
  EXPECT_EQ(doll->IMG_BODY->image->picture, doll->mBodyPic2);
  EXPECT_TRUE(doll->IMG_MOUTH_2->active);
  EXPECT_FALSE(doll->IMG_MOUTH_1->active);
  EXPECT_FALSE(doll->ASE_GROUP->active);
  // Frames between pose changes at 60 frames a second: a pose lasts its time, or one frame
  // more where the sum of frame times falls a hair short of it.
  auto gaps = [&](int frames) {
    std::vector<int> out;
    bool last = doll->mPoseFlg;
    // The count starts at 0 on each call, so the first gap is a full pose only when the call comes
    // right after a pose change.
    int since = 0;
    for (int i = 0; i < frames; ++i) {
      doll->Tick(1.0f / 60);
      ++since;
      if (doll->mPoseFlg != last) out.push_back(since), since = 0, last = doll->mPoseFlg;
    }
    return out;
  };
  for (int gap : gaps(120)) EXPECT_TRUE(gap == 12 || gap == 13) << gap;  // 0.2 s
  // This second call starts in the middle of a pose, so its first gap may be short and just the
  // number of changes is checked. Even at 13 frames a pose, 120 frames hold 9 changes.
  EXPECT_GE(gaps(120).size(), 9u);

  doll->SetHeroDollState(HeroDoll::STATE::RUN);
  EXPECT_TRUE(doll->ASE_GROUP->active);
  const auto runGaps = gaps(120);
  for (int gap : runGaps) EXPECT_TRUE(gap == 6 || gap == 7) << gap;  // 0.1 s
  // At 7 frames a pose, 120 frames hold 17 changes.
  EXPECT_GE(runGaps.size(), 17u);
  EXPECT_TRUE(doll->ASE_GROUP->active);

  doll->SetHeroDollState(HeroDoll::STATE::STAND);
  // Standing returns to the first pose at once, whichever pose the run had reached.
  EXPECT_FALSE(doll->mPoseFlg);
  EXPECT_FALSE(doll->ASE_GROUP->active);
  Run(1.0f);
  EXPECT_FALSE(doll->mPoseFlg);
}

TEST_F(HeroDollTest, SilhouetteHidesTheMouthAndFollowsThePose) {
  doll->InitHeroDoll(JobParamMaster::GetParam(JobId::KNIGHT));
  doll->SetSilhouetteFlg(true);
  for (bf::Node* s : {doll->IMG_SILHOUETTE_BODY, doll->IMG_SILHOUETTE_WEAPON, doll->IMG_SILHOUETTE_SHIELD})
    EXPECT_TRUE(s->active);
  // The mouth is hidden through its alpha and not its active flag, so pose changes can go on
  // switching the two mouth images.
  EXPECT_EQ(doll->IMG_MOUTH_1->image->color.a, 0);
  EXPECT_EQ(doll->IMG_MOUTH_2->image->color.a, 0);
  doll->SetHeroDollState(HeroDoll::STATE::WALK);
  EXPECT_EQ(doll->IMG_SILHOUETTE_BODY->image->picture, doll->mBodyPic2);
  doll->SetSilhouetteFlg(false);
  EXPECT_FALSE(doll->IMG_SILHOUETTE_BODY->active);
  EXPECT_EQ(doll->IMG_MOUTH_1->image->color.a, 1);
}

TEST_F(HeroDollTest, FacingLeftMirrorsOnlyTheDirectionGroup) {
  doll->SetLeftFlg(true);
  EXPECT_EQ(doll->DIR_GROUP->scale, (bf::Vec2{-1, 1}));
  // The doll's own node keeps its scale, so whoever places the doll can scale it without losing or
  // undoing the facing.
  EXPECT_EQ(doll->GetNode()->scale, (bf::Vec2{1, 1}));
  doll->SetLeftFlg(false);
  EXPECT_EQ(doll->DIR_GROUP->scale, (bf::Vec2{1, 1}));
}

TEST_F(HeroDollTest, HiddenDollDoesNotAnimate) {
  doll->InitHeroDoll(JobParamMaster::GetParam(JobId::KNIGHT));
  doll->SetHeroDollState(HeroDoll::STATE::WALK);
  // Run still calls Tick on the hidden doll, so the doll itself has to look at its node's active
  // flag.
  doll->GetNode()->active = false;
  const bool pose = doll->mPoseFlg;
  Run(1.0f);
  EXPECT_EQ(doll->mPoseFlg, pose);
}

TEST_F(CatalogueTest, TwoFrameAnimationFlipsEveryInterval) {
  // The node is given no image here. The animation has to have provided one by the end of the
  // first Tick, since the loop reads it.
  bf::Node target("target");
  TwoFrameAnimation anim(&target);
  anim.IMG_TARGET = &target;
  anim.PIC_1 = MonsterSpriteMaster::GetSize16Sprite(2);
  anim.PIC_2 = MonsterSpriteMaster::GetSize16Sprite(3);
  anim.INTERVAL = 0.25f;
  std::vector<int> shown;
  for (int i = 0; i < 60; ++i) {
    anim.Tick(1.0f / 60);
    shown.push_back(target.image->picture.index);
  }
  EXPECT_EQ(shown.front(), 2);
  int flips = 0;
  for (size_t i = 1; i < shown.size(); ++i) flips += shown[i] != shown[i - 1];
  EXPECT_EQ(flips, 3);  // at 0.25, 0.5 and 0.75 s
  // Entry 20 is taken after 21 ticks, about 0.35 s, which lies between the first flip at 0.25 s
  // and the second at 0.5 s.
  EXPECT_EQ(shown[20], 3);
}

}  // namespace
