/*
 * Draws the short trip between camp and floor as a function of one falling ratio. Build makes the
 * nodes once, InitWarpWaitWindow resets them for each trip and settles its type, and
 * UpdateWarpWaitWindow then places everything from the ratio, while TickWarpWaitWindow animates
 * the hero by elapsed time. The type kept in mType decides whether hero or taxi is seen, how the
 * hero moves, and whether an interstitial follows the hiding of the window.
 */
#include "menus/WarpWaitWindow.h"

#include "presentation/MyGameobjectUtil.h"

#include <cmath>
#include <iterator>

#include "battle/HeroStatusData.h"
#include "data/JobParamData.h"
#include "engine/Resources.h"
#include "menus/MenuParts.h"
#include "presentation/HeroSpriteMaster.h"
#include "presentation/MyStringUtil.h"
#include "presentation/UiKit.h"
#include "save/Global.h"
#include "services/AdManager.h"
#include "services/VideoAdManager.h"

namespace {
constexpr auto Rect = &MyGameobjectUtil::CreateColorRect;
constexpr bf::Vec2 kSize{168, 64};
// The road's top edge (the figures' feet) inside the window.
constexpr float kRoadY = -11.0f;
// Where the hero stops beside the billboard on a return with an advertisement.
constexpr float kBillboardX = -26.0f;

// The label belongs to `store`; the returned pointer is valid only as long as the store keeps it.
// The text starts empty and is filled by InitString.
BitmapFont* MakeLabel(std::unique_ptr<BitmapFont>& store, bf::Node* parent, const bf::Node* glyph, const char* name,
                      bf::Vec2 pos, BitmapFont::ALIGN align, bf::Color color) {
  bf::Node* n = parent->CreateChild(name);
  n->position = pos;
  store = std::make_unique<BitmapFont>(n, glyph, BitmapFont::FONT_8X9, "", align);
  store->WIDE_KANA = true;
  store->SetColor(color);
  return store.get();
}

}  // namespace

WarpWaitWindow::WarpWaitWindow() = default;
WarpWaitWindow::~WarpWaitWindow() = default;

void WarpWaitWindow::Build(bf::Node* parent, const bf::Node* glyph) {
  ROOT = parent->CreateChild("WARP_WAIT_WINDOW");
  IMG_WINDOW = MenuParts::Frame(ROOT, "IMG_WINDOW", UiKit::FRAME_MENU, {0, 0}, kSize, false);
  // The night sky with a few stars over the road, and the road itself: a dark strip with a
  // dashed centre line between the two floor names at its ends.
  const float innerW = kSize.x - 10, top = kSize.y * 0.5f - 5, bottom = -kSize.y * 0.5f + 5;
  // Here top is 27 and bottom -27: the sky covers y -11 to 27, 38 high around 8, and the road the
  // 16 units below it.
  Rect(ROOT, "IMG_SKY", {0, (top + kRoadY) * 0.5f}, {innerW, top - kRoadY}, bf::Color::Rgb255(34, 34, 58));
  const bf::Vec2 stars[] = {{-62, 20}, {-41, 9}, {-18, 23}, {12, 4}, {29, 22}, {48, 8}, {66, 17}, {-70, 4}, {60, 25}};
  for (size_t i = 0; i < std::size(stars); ++i)
    Rect(ROOT, "IMG_STAR", stars[i], {1, 1}, i % 3 == 0 ? bf::Color::Rgb255(255, 244, 164) : bf::Color::Rgb255(164, 164, 196));
  Rect(ROOT, "IMG_ROAD", {0, (kRoadY + bottom) * 0.5f}, {innerW, kRoadY - bottom}, bf::Color::Rgb255(60, 60, 92));
  Rect(ROOT, "IMG_ROAD_EDGE", {0, kRoadY - 0.5f}, {innerW, 1}, bf::Color::Rgb255(106, 106, 142));
  for (int i = 0; i < 5; ++i)
    Rect(ROOT, "IMG_ROAD_DASH", {-40.0f + 20.0f * static_cast<float>(i), kRoadY - 8}, {8, 1},
         bf::Color::Rgb255(164, 164, 196));

  // The billboard of a return with an advertisement: a board on two posts.
  IMG_AD_BILLBOARD = ROOT->CreateChild("IMG_AD_BILLBOARD");
  IMG_AD_BILLBOARD->position = {kBillboardX, kRoadY};
  // Wide enough for the Japanese label's four wide kana beside the mark.
  Rect(IMG_AD_BILLBOARD, "IMG_POST_L", {-14, 8}, {2, 16}, bf::Color::Rgb255(82, 40, 26));
  Rect(IMG_AD_BILLBOARD, "IMG_POST_R", {14, 8}, {2, 16}, bf::Color::Rgb255(82, 40, 26));
  // The posts reach from the road (0) up to 16 and the board from 12 to 32, so it covers their
  // tops.
  MenuParts::Frame(IMG_AD_BILLBOARD, "IMG_BOARD", UiKit::FRAME_BOARD, {0, 22}, {46, 20}, false);
  BF_AD_LABEL = MakeLabel(mAdLabel, IMG_AD_BILLBOARD, glyph, "BF_AD_LABEL", {0, 22}, BitmapFont::CENTER,
                          bf::Color::Rgb255(82, 40, 26));
  IMG_AD_BILLBOARD->SetActive(false);

  // The hero on foot (a return) and the taxi (a ride).
  HERO_DOLL = HeroDoll::Build(ROOT, "HERO_DOLL");
  HERO_DOLL->GetNode()->position = {WINDOW_EDGE, kRoadY + 10};
  OBJ_TAXI = ROOT->CreateChild("OBJ_TAXI");
  OBJ_TAXI->position = {-WINDOW_EDGE, kRoadY + 20};
  IMG_TAXI_CAR = OBJ_TAXI->CreateChild("IMG_TAXI_CAR");
  IMG_TAXI_CAR->AddImage(bf::Resources::GetPicture(TAXI_PATH, TAXI_CELL)).flipX = true;
  // The passenger looks out of the car's rear window: he is drawn over the car, clipped to the
  // glass (picture rows 25..29, columns 14..21 of the car facing right).
  bf::Node* glass = IMG_TAXI_CAR->CreateChild("GUEST_WINDOW");
  // The glass in the 48x48 cell: columns 14..21 centre on 18, which is 24 - 6, and rows 25..29 on
  // 27.5, which is 3.5 below the middle.
  glass->position = {-6, -3.5f};
  glass->clipChildren = true;
  bf::TouchTarget& glassRect = glass->AddTouch();
  glassRect.size = {8, 5};
  // The rectangle is there for clipping and must not catch touches.
  glassRect.raycast = false;
  IMG_TAXI_GUEST = glass->CreateChild("IMG_TAXI_GUEST");
  // No picture yet: it depends on the hero's job and is set for each trip.
  IMG_TAXI_GUEST->AddImage();
  IMG_TAXI_GUEST->position = {0, -2};
  // The roof sign, lit while the body sits low.
  IMG_TAXI_LIGHT = IMG_TAXI_CAR->CreateChild("IMG_TAXI_LIGHT");
  IMG_TAXI_LIGHT->position = {-0.5f, 5};
  bf::ImageComponent& light = IMG_TAXI_LIGHT->AddImage();
  light.size = {8, 3};
  light.color = bf::Color::Rgb255(255, 244, 164);

  const bf::Color grey = bf::Color::Rgb255(164, 164, 196);
  BF_LEFT_FLOOR = MakeLabel(mLeftFloor, ROOT, glyph, "BF_LEFT_FLOOR", {-WINDOW_EDGE - 5, kRoadY - 8},
                            BitmapFont::LEFT, grey);
  BF_LEFT_FLOOR->InitString("1F", BitmapFont::LEFT);
  BF_RIGHT_FLOOR = MakeLabel(mRightFloor, ROOT, glyph, "BF_RIGHT_FLOOR", {WINDOW_EDGE + 3, kRoadY - 8},
                             BitmapFont::RIGHT, bf::Color::Rgb255(247, 216, 74));
  BF_DONATE_COIN = MakeLabel(mDonateCoin, ROOT, glyph, "BF_DONATE_COIN", {0, kSize.y * 0.5f - 13},
                             BitmapFont::CENTER, bf::Color::Rgb255(247, 216, 74));
  ROOT->SetActive(false);
}

void WarpWaitWindow::InitWarpWaitWindow(TYPE type, int rightFloor) {
  mType = type;
  AdManager& ads = AdManager::Instance();
  VideoAdManager& videoAds = VideoAdManager::Instance();
  // Only when neither service has an interstitial are both asked to load one, for a later trip.
  // This return then becomes a plain one, so the hero does not stop at a billboard with nothing to
  // show. It has to be settled before mType is used below.
  if (!ads.IsLoadedInterstitial() && !videoAds.IsInterstitialLoad()) {
    ads.LoadInterstitial();
    videoAds.LoadInterstitial();
    if (mType == BACK_CAMP_AD) mType = BACK_CAMP;
  }
  if (!ROOT) return;
  const bool eng = Global::Instance().IsEnglish();
  IMG_AD_BILLBOARD->SetActive(mType == BACK_CAMP_AD);
  if (BF_AD_LABEL) BF_AD_LABEL->InitString(eng ? "せ ADS" : "せｺｳｺｸ", BitmapFont::CENTER);

  const HeroStatusData& hero = Global::Instance().GetShareData().mHeroStatusData;
  HERO_DOLL->InitHeroDoll(hero);
  HERO_DOLL->SetHeroDollState(HeroDoll::STATE::RUN);
  HERO_DOLL->SetLeftFlg(true);
  HERO_DOLL->GetNode()->position.x = WINDOW_EDGE;
  OBJ_TAXI->position.x = -WINDOW_EDGE;
  // The hero's mJobParam must be set before any trip, a return included.
  IMG_TAXI_GUEST->image->picture = HeroSpriteMaster::GetHeroBodySprite(hero.mJobParam->GetPicNo());

  BF_RIGHT_FLOOR->InitString(MyStringUtil::CreateFloorStr(rightFloor), BitmapFont::RIGHT);
  const int32_t donate = Global::Instance().GetShareData().mCacheDonateCoinNum;
  BF_DONATE_COIN->InitString(donate <= 0 ? "" : "a" + std::to_string(donate), BitmapFont::CENTER);

  HERO_DOLL->GetNode()->SetActive(mType != GO_TAXI);
  OBJ_TAXI->SetActive(mType == GO_TAXI);
  ROOT->SetActive(true);
  // Ratio 1 gives a height of about zero, so the window starts flat instead of flashing up at full
  // size.
  UpdateWarpWaitWindow(1.0f);
}

void WarpWaitWindow::TickWarpWaitWindow(float deltaTime) {
  if (HERO_DOLL) HERO_DOLL->Tick(deltaTime);
}

void WarpWaitWindow::UpdateWarpWaitWindow(float r) {
  if (r <= 0) {
    if (ROOT) ROOT->SetActive(false);
    // The window is hidden before the advertisement is shown. Loading is tested again, with
    // AdManager first and the video service as the fallback. mType stays set, so make this closing
    // call once per trip.
    if (mType == BACK_CAMP_AD) {
      AdManager& ads = AdManager::Instance();
      VideoAdManager& videoAds = VideoAdManager::Instance();
      if (ads.IsLoadedInterstitial()) ads.ShowInterstitial();
      else if (videoAds.IsInterstitialLoad()) videoAds.ShowInterstitial();
    }
    return;
  }
  if (!ROOT) return;
  // The first twentieth unfolds the window: at 0.975 it has half its height. From 0.95 to 0.05 the
  // figures move, with `a` falling from 1 to 0.
  if (r > 0.95f) {
    ROOT->scale = {1, 1 - (r - 0.95f) / 0.05f};
  } else if (r > 0.05f) {
    ROOT->scale = {1, 1};
    const float a = (r - 0.05f) / 0.9f;
    bf::Node* doll = HERO_DOLL->GetNode();
    if (mType == BACK_CAMP_AD) {
      if (a > 0.5f) {
        // The whole run is packed into the first half: a = 0.75 gives x = 35, and at 0.5 he has
        // arrived. The branch below then sets x to exactly 0 and changes his state once, however
        // the ratio steps.
        doll->position.x = (a - 0.5f) * 2 * WINDOW_EDGE;
      } else if (HERO_DOLL->GetHeroDollState() != HeroDoll::STATE::STAND) {
        doll->position.x = 0;
        HERO_DOLL->SetHeroDollState(HeroDoll::STATE::STAND);
      }
    } else {
      // Hero and taxi cross in opposite directions, at 35 and -35 for a = 0.75; both are moved,
      // though only one is active.
      doll->position.x = a * 140 - 70;
      OBJ_TAXI->position.x = 70 - a * 140;
      // Splits the ride into 25 steps that alternate the body's height: a = 0.5 gives 12, low with
      // the sign lit; a = 0.46 gives 11, raised and dark.
      const int32_t k = static_cast<int32_t>(a * 25);
      const bool odd = k % 2 != 0;
      IMG_TAXI_CAR->position.y = odd ? 0.0f : -1.0f;
      IMG_TAXI_LIGHT->SetActive(!odd);
    }
  } else if (mType != BACK_CAMP_AD) {
    // Folds the window again, to half height at 0.025. A return with an advertisement skips this
    // and stays at full height until ratio 0 hides it.
    ROOT->scale = {1, r / 0.05f};
  }
}
