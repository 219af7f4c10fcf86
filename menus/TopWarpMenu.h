#pragma once
// The taxi menu at the camp: the player picks a deep floor and the king pays the fare, two
// coins a floor, from his treasury. The ride starts when the hero walks off the camp's right
// edge while this menu is open (the state machine asks CalcWarpPrice and calls DoWarp once the
// curtain has closed). A free ride can be won by watching a rewarded video; it is kept in the
// system record until the next ride uses it.
#include <cstdint>
#include <functional>
#include <memory>

#include "menus/TopMenuBase.h"

class TopWarpMenu : public TopMenuBase {
 public:
  // The cheapest ride goes to B2F.
  static constexpr int32_t MIN_WARP_FLOOR = 2;

  // The camp scenery's side of the offer (the scene wires them to the camp site): the taxi
  // drives in and its sign blinks while a ride is offered, and the treasury is shown minus the
  // fare on offer.
  std::function<void(bool useFlg)> CAMP_SET_USE_TAXI;
  std::function<void(int32_t useCoin)> CAMP_SET_TMP_KINGS_COIN;

  BitmapFont* BF_INFO = nullptr;          // the fare line
  BitmapFont* BF_WHERE_LABEL = nullptr;   // the heading
  bf::Node* SLIDER = nullptr;             // the destination floor, whole numbers
  bf::Node* IMG_SLIDER_KNOB = nullptr;
  BitmapFont* BF_SLIDER_LABEL = nullptr;  // the destination as "B<n>F"
  bf::Node* BTN_PREV = nullptr;
  bf::Node* BTN_NEXT = nullptr;
  bf::Node* BTN_AD = nullptr;             // a free ride for watching a rewarded video
  BitmapFont* BF_AD_LABEL = nullptr;
  // The free-ride offer was drawn for this opening of the menu.
  bool mAdEnableFlg = false;

  TopWarpMenu();
  ~TopWarpMenu() override;
  const char* MenuName() const override { return "TM_WARP_MENU"; }
  void BuildTopMenu(bf::Node* parent, const bf::Node* glyph) override;

  void OnSliderValueChanged();
  void BtnPrev();
  void BtnNext();
  // The fare for the selected floor, two coins a floor. 0 when no ride can be taken: below B2F,
  // or when the treasury cannot pay the fare and no free ride is held (the hero then takes the
  // stairs instead of overdrawing the king's coins).
  virtual int CalcWarpPrice();
  // Pays the fare (or uses up the free ride) and sets the player's floor to the chosen one.
  virtual void DoWarp();
  // The close button: the camp forgets the offer, then the menu closes.
  void BtnNoWarpClose();
  void BtnAd();

  // The slider's range and value.
  int32_t GetSelectFloor() const;
  int32_t GetMinFloor() const;
  int32_t GetMaxFloor() const;
  // Sets the value inside the range (the knob and the labels follow, without a sound).
  void SetSelectFloor(int32_t floor);

 protected:
  void SubTopMenuOpenProcess() override;
  // However the menu closes (its close button, the back key, another menu taking its place, a
  // floor entry), the camp forgets the offer: the taxi drives off and the treasury is whole.
  void SubTopMenuCloseProcess() override { ForgetOffer(); }

 private:
  void AdCallback(bool showComplete);
  void ForgetOffer();
  void UpdateSliderLabel();
  void PlaceKnob();
  // Two coins a floor; the fare the line shows unless a free ride is held.
  static int32_t FareOf(int32_t floor) { return floor < MIN_WARP_FLOOR ? 0 : 2 * floor; }

  // Lets a rewarded video that ends after the scene has gone find no menu to call.
  std::shared_ptr<int> mAlive;
};
