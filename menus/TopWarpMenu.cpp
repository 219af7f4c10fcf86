/*
 * Runs the taxi offer at the camp. Opening the menu sets the slider's floor range from the
 * player's record and the treasury; each later change of floor ends in UpdateSliderLabel, which
 * works out the fare and hands it to the window and the camp scenery. Nothing is paid while
 * choosing: DoWarp charges the fare or uses up the free ride. A finished rewarded video only sets
 * a flag in the system record, which the fare line, CalcWarpPrice and DoWarp read.
 */
#include "menus/TopWarpMenu.h"

#include <cmath>

#include "battle/RandomManager.h"
#include "data/SoundId.h"
#include "engine/Resources.h"
#include "menus/TopMenuManager.h"
#include "save/Global.h"
#include "services/AudioManager.h"
#include "services/VideoAdManager.h"

namespace {
// The taxi menu takes the king's place at the top of the field, under the top board, so the
// hero stays in sight on his way to the camp's right edge.
constexpr bf::Vec2 kCentre{0, 97};
constexpr bf::Vec2 kSize{TopMenuBase::AREA_WIDTH, 58};
// The slider's groove, between the two arrow buttons.
constexpr float kTrackX = -26.0f;
constexpr float kTrackWidth = 64.0f;
constexpr float kRowSlider = 0.0f;
constexpr float kRowFare = -17.0f;

void Play(SoundId::ID id) { AudioManager::Instance().PlayOneShotSe(id); }
bool Eng() { return Global::Instance().IsEnglish(); }
}  // namespace

// The number held is not read; what counts is that the pointer expires with the menu, which
// BtnAd's callback tests.
TopWarpMenu::TopWarpMenu() : mAlive(std::make_shared<int>(0)) {}
TopWarpMenu::~TopWarpMenu() = default;

void TopWarpMenu::BuildTopMenu(bf::Node* parent, const bf::Node* glyph) {
  const bool eng = Eng();
  BuildWindow(parent, glyph, kCentre, kSize, eng ? " WHERE TO?" : "  ﾄﾞｺﾏﾃﾞ?", UiKit::ICON_WARP);
  BF_WHERE_LABEL = BF_TITLE;
  // Closing the menu by hand also takes the taxi away from the camp.
  mParts.WireButton(BTN_CLOSE, MenuParts::Look::ROUND, [this] { BtnNoWarpClose(); });

  const float left = -kSize.x * 0.5f;
  BTN_PREV = mParts.IconButton(ROOT, "BTN_PREV", {kTrackX - kTrackWidth * 0.5f - 11, kRowSlider}, {18, 16},
                               UiKit::ICON_ARROW_LEFT, "", MenuParts::Look::STONE, [this] { BtnPrev(); });
  BTN_NEXT = mParts.IconButton(ROOT, "BTN_NEXT", {kTrackX + kTrackWidth * 0.5f + 11, kRowSlider}, {18, 16},
                               UiKit::ICON_ARROW_RIGHT, "", MenuParts::Look::STONE, [this] { BtnNext(); });

  // The slider: a groove the finger drags along, with the gold knob on it.
  SLIDER = ROOT->CreateChild("SLIDER");
  SLIDER->position = {kTrackX, kRowSlider};
  bf::ImageComponent& track = SLIDER->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_SLIDER_TRACK));
  UiKit::ApplySlice(track, UiKit::SLIDER_TRACK_SLICE);
  track.size = {kTrackWidth, 12};
  SLIDER->AddTouch().size = {kTrackWidth, 16};
  SLIDER->slider = std::make_unique<bf::SliderComponent>();
  SLIDER->slider->wholeNumbers = true;
  // One single floor until SubTopMenuOpenProcess sets the real range, so the getters already
  // return B2F.
  SLIDER->slider->minValue = static_cast<float>(MIN_WARP_FLOOR);
  SLIDER->slider->maxValue = static_cast<float>(MIN_WARP_FLOOR);
  SLIDER->slider->value = static_cast<float>(MIN_WARP_FLOOR);
  SLIDER->slider->onValueChanged = [this](float) { OnSliderValueChanged(); };
  IMG_SLIDER_KNOB = SLIDER->CreateChild("IMG_SLIDER_KNOB");
  IMG_SLIDER_KNOB->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_SLIDER_KNOB));

  // The destination, twice the size, right of the arrows.
  bf::Node* dest = ROOT->CreateChild("DESTINATION");
  // Midway between x = 28, just past the right arrow, and six units inside the window's right
  // edge, floored to a whole position.
  dest->position = {std::floor(kTrackX + kTrackWidth * 0.5f + 22 + (-left - 6 - (kTrackX + kTrackWidth * 0.5f + 22)) * 0.5f),
                    kRowSlider + 1};
  dest->scale = {2, 2};
  BF_SLIDER_LABEL = mParts.Label(dest, "BF_SLIDER_LABEL", {0, 0}, "B2F", BitmapFont::FONT_8X9, BitmapFont::CENTER,
                                 bf::Color::Rgb255(247, 216, 74));

  // The fare line in a sunken plate, and the free-ride offer beside it.
  MenuParts::Frame(ROOT, "IMG_INFO_PLATE", UiKit::FRAME_INSET, {left + 42, kRowFare}, {72, 14}, false);
  BF_INFO = mParts.Label(ROOT, "BF_INFO", {left + 12, kRowFare}, "", BitmapFont::FONT_8X9, BitmapFont::LEFT);
  BTN_AD = mParts.TextButton(ROOT, "BTN_AD", {-left - 44, kRowFare}, {80, 16}, eng ? "せAD> FREE" : "せAD> ﾀﾀﾞ",
                             MenuParts::Look::GOLD, [this] { BtnAd(); }, &BF_AD_LABEL);
  BTN_AD->SetActive(false);
  PlaceKnob();
  ROOT->SetActive(false);
}

// Gives 0 before the slider is built; FareOf(0) is 0, so CalcWarpPrice then offers no ride.
int32_t TopWarpMenu::GetSelectFloor() const {
  return SLIDER && SLIDER->slider ? static_cast<int32_t>(SLIDER->slider->value) : 0;
}
int32_t TopWarpMenu::GetMinFloor() const {
  return SLIDER && SLIDER->slider ? static_cast<int32_t>(SLIDER->slider->minValue) : 0;
}
int32_t TopWarpMenu::GetMaxFloor() const {
  return SLIDER && SLIDER->slider ? static_cast<int32_t>(SLIDER->slider->maxValue) : 0;
}

// Does not pass through OnSliderValueChanged, so the arrow buttons play their own sound. The clamp
// needs minValue <= maxValue, which the opening keeps.
void TopWarpMenu::SetSelectFloor(int32_t floor) {
  if (!SLIDER || !SLIDER->slider) return;
  bf::SliderComponent& s = *SLIDER->slider;
  s.value = std::clamp(static_cast<float>(floor), s.minValue, s.maxValue);
  UpdateSliderLabel();
}

void TopWarpMenu::SubTopMenuOpenProcess() {
  Global& g = Global::Instance();
  const PlayerSaveData* player = g.GetPlayerSD();
  const int64_t kingsCoin = g.GetSystemSD().GetKingsCoin();
  // At most one floor above the deepest floor reached, and no farther than the treasury pays.
  int64_t a = (player ? player->mMaxFloor : 0) - 1;
  // The highest floor whose fare fits: with mMaxFloor 31 and 41 coins, a is 30, its fare of 60 is
  // too much, and a becomes 20 (fare 40). With 3 coins the range stays at B2F alone; without a
  // free ride its fare of 4 then shows red and CalcWarpPrice returns 0.
  if (kingsCoin < 2 * a) a = kingsCoin / 2;
  if (SLIDER && SLIDER->slider) {
    bf::SliderComponent& s = *SLIDER->slider;
    s.minValue = static_cast<float>(MIN_WARP_FLOOR);
    s.maxValue = static_cast<float>(a > MIN_WARP_FLOOR ? a : MIN_WARP_FLOOR);
    s.value = s.minValue;
  }
  UpdateSliderLabel();
  // Drawn once per opening, so moving the slider cannot reroll the offer. It may follow the label
  // update because the slider starts at B2F, where a fare of 4 hides the button whatever the flag
  // says.
  mAdEnableFlg = VideoAdManager::Instance().IsRewardLoaded() && RandomManager::Instance().GetRand() < 0.6f;
}

void TopWarpMenu::OnSliderValueChanged() {
  UpdateSliderLabel();
  Play(SoundId::SE_KATI);
}

void TopWarpMenu::BtnPrev() {
  if (GetSelectFloor() > GetMinFloor()) {
    Play(SoundId::SE_KATI);
    SetSelectFloor(GetSelectFloor() - 1);
  } else {
    Play(SoundId::SE_NG);
  }
}

void TopWarpMenu::BtnNext() {
  if (GetSelectFloor() < GetMaxFloor()) {
    Play(SoundId::SE_KATI);
    SetSelectFloor(GetSelectFloor() + 1);
  } else {
    Play(SoundId::SE_NG);
  }
}

// With a free ride held the full fare is still returned, though it will not be charged: 0 would
// tell the caller that no ride can be taken.
int TopWarpMenu::CalcWarpPrice() {
  const int32_t fare = FareOf(GetSelectFloor());
  SystemSaveData& system = Global::Instance().GetSystemSD();
  if (!system.mTaxiAdFlg && system.GetKingsCoin() < fare) return 0;
  return fare;
}

// Call it only after CalcWarpPrice gave a fare: the floor is set even when that price is 0. A free
// ride is used up before any coin is touched.
void TopWarpMenu::DoWarp() {
  Global& g = Global::Instance();
  SystemSaveData& system = g.GetSystemSD();
  if (system.mTaxiAdFlg) system.mTaxiAdFlg = false;
  else system.UseKingsCoin(CalcWarpPrice());
  if (PlayerSaveData* player = g.GetPlayerSD()) player->mCurrentFloor = GetSelectFloor();
}

// Reached from the close button and again from the close process; both calls set the same values.
// Either callback may be unwired.
void TopWarpMenu::ForgetOffer() {
  if (CAMP_SET_TMP_KINGS_COIN) CAMP_SET_TMP_KINGS_COIN(0);
  if (CAMP_SET_USE_TAXI) CAMP_SET_USE_TAXI(false);
}

void TopWarpMenu::BtnNoWarpClose() {
  ForgetOffer();
  if (TOP_MENU_MANAGER) TOP_MENU_MANAGER->BtnClose();
}

void TopWarpMenu::BtnAd() {
  VideoAdManager& ads = VideoAdManager::Instance();
  if (!ads.IsRewardLoaded()) {
    Play(SoundId::SE_NG);
    return;
  }
  // The video can outlast the menu, so the weak pointer is tested before `this` is used.
  ads.ShowReward([this, alive = std::weak_ptr<int>(mAlive)](bool showComplete) {
    if (alive.lock()) AdCallback(showComplete);
  });
  if (BTN_AD) BTN_AD->SetActive(false);
  // Without this the next slider move would show the button again; an aborted video therefore also
  // ends the offer until the menu is reopened.
  mAdEnableFlg = false;
}

void TopWarpMenu::AdCallback(bool showComplete) {
  if (!showComplete) return;
  Play(SoundId::JINGLE_LEVELUP);
  Global::Instance().GetSystemSD().mTaxiAdFlg = true;
  UpdateSliderLabel();
}

void TopWarpMenu::UpdateSliderLabel() {
  const bool eng = Eng();
  const int32_t floor = GetSelectFloor();
  const SystemSaveData& system = Global::Instance().GetSystemSD();
  const int32_t fare = system.mTaxiAdFlg ? 0 : FareOf(floor);
  if (BF_SLIDER_LABEL) BF_SLIDER_LABEL->UpdateString("B" + std::to_string(floor) + "F");
  if (CAMP_SET_USE_TAXI) CAMP_SET_USE_TAXI(true);
  if (BF_INFO) {
    BF_INFO->UpdateString(std::string(eng ? "TAXI a" : "ﾀｸｼｰ a") + (fare == 0 ? "FREE" : std::to_string(fare)));
    // A free ride reads green; a fare the treasury cannot pay, red.
    const bool unpaid = fare > 0 && system.GetKingsCoin() < fare;
    BF_INFO->SetColor(fare == 0 ? bf::Color::Rgb255(124, 204, 72)
                                : unpaid ? bf::Color::Rgb255(242, 112, 94) : bf::Color::White());
  }
  if (CAMP_SET_TMP_KINGS_COIN) CAMP_SET_TMP_KINGS_COIN(fare);
  // The free ride is offered from B5F on, where the fare reaches 10.
  if (BTN_AD) BTN_AD->SetActive(mAdEnableFlg && !system.mTaxiAdFlg && fare > 9);
  PlaceKnob();
}

void TopWarpMenu::PlaceKnob() {
  if (!IMG_SLIDER_KNOB || !SLIDER || !SLIDER->slider) return;
  const bf::SliderComponent& s = *SLIDER->slider;
  const float span = s.maxValue - s.minValue;
  // A range of one floor has no span to divide by and leaves the knob at the left end. For B2F to
  // B20F, B11F gives t = 0.5 and x = 0, and B20F gives x = 27.
  const float t = span > 0 ? (s.value - s.minValue) / span : 0.0f;
  // The knob's centre runs over the groove inside its rounded ends.
  const float reach = kTrackWidth * 0.5f - 5;
  IMG_SLIDER_KNOB->position = {std::round(-reach + t * 2 * reach), 0};
}
