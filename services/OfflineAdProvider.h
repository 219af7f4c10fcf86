#pragma once
// House ads for a build without an ad network (desktop, web). It serves both networks of the
// ad layer with the game's own pictures:
//
// - the banner is a strip of the game's tips scrolling between the menu button and the AUTO
//   button at the bottom of the screen;
// - an interstitial (of either network) is a short card about the game that can be closed
//   after INTERSTITIAL_CLOSE_DELAY seconds;
// - a rewarded video is a card with a countdown of REWARD_VIDEO_TIME seconds and a close
//   button: closed after the countdown it reports the show as completed, closed before as
//   skipped.
//
// Loading takes a moment as a network's would (LOAD_TIME and friends), so the game meets ads
// that are "not loaded yet". Time is the sum of the frame times handed to Update(), so a fixed
// clock replays the same ads. The cards live under the engine's persistent root: they stay
// over every scene and take every touch while shown.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "services/AdProvider.h"

class OfflineAdProvider : public ads::AdProvider {
 public:
  static constexpr float BANNER_LOAD_TIME = 0.5f;
  static constexpr float INTERSTITIAL_LOAD_TIME = 2.0f;
  static constexpr float VIDEO_INIT_TIME = 0.5f;
  static constexpr float VIDEO_LOAD_TIME = 2.0f;
  // An interstitial's close button answers after this long.
  static constexpr float INTERSTITIAL_CLOSE_DELAY = 1.0f;
  // The rewarded card's countdown.
  static constexpr float REWARD_VIDEO_TIME = 5.0f;
  // Banner: how fast the tips scroll (units a second), the pause before each tip.
  static constexpr float TIP_SCROLL_SPEED = 20.0f;
  static constexpr float TIP_PAUSE = 1.0f;
  // The strip between the menu button (x -88..-56) and the AUTO button (x 54..86).
  static constexpr bf::Vec2 BANNER_POS{-1, -147};
  static constexpr bf::Vec2 BANNER_SIZE{102, 18};
  static constexpr const char* ROOT_NAME = "OfflineAds";

  enum class CARD : int32_t { NONE = 0, INTERSTITIAL = 1, VIDEO_INTERSTITIAL = 2, REWARD = 3 };

  static OfflineAdProvider& Instance();
  // Forgets every ad, card and pending event and the clock (tests).
  void Reset();

  // When set, every load fails as a network without an ad to serve would ("no fill").
  bool mFailLoads = false;

  // ads::AdProvider
  void Initialize() override;
  std::unique_ptr<ads::BannerAd> CreateBanner(const std::string& unitId, ads::BannerSize size) override;
  std::unique_ptr<ads::InterstitialAd> CreateInterstitial(const std::string& unitId) override;
  bool IsVideoInitialized() const override { return mVideoInitStarted; }
  void InitializeVideo(const std::string& gameId, bool testMode, ads::VideoAdListener* listener) override;
  void LoadVideo(const std::string& placementId) override;
  void ShowVideo(const std::string& placementId) override;
  void Update(float deltaTime) override;

  // What is on screen.
  CARD GetCard() const { return mCard; }
  bool IsBannerShown() const;
  // Seconds until the card's close button answers (interstitials) or the countdown ends
  // (rewarded card); 0 once it does.
  float CardTimeLeft() const { return mCardTimeLeft; }
  // The close button of the card: refused (nothing happens) while an interstitial's delay
  // runs; on the rewarded card it closes at any time. While a card is shown the keys are its
  // own: back presses this button, confirm too once the card may be closed without loss.
  void BtnCardClose();
  // The nodes, for tests and screenshots (nullptr until made).
  bf::Node* BannerNode() const { return mBanner; }
  bf::Node* CardNode() const { return mCardNode; }
  bf::Node* CardCloseButton() const { return mCardClose; }
  // The tip the banner shows now, in the current language.
  const std::string& BannerText() const { return mTipText; }
  double Now() const { return mNow; }

  // The banner's tips, English and Japanese.
  static int TipCount();
  static const char* Tip(int index, bool english);
  // A tip's width in the label font (measured once and kept).
  static float TipWidth(int index, bool english);

 private:
  OfflineAdProvider() = default;
  struct Pending {
    double due;
    std::weak_ptr<bool> owner;  // expired: the ad it belongs to is gone
    std::function<void()> fire;
  };
  class Banner;
  class Interstitial;
  friend class Banner;
  friend class Interstitial;

  void After(float delay, const std::shared_ptr<bool>& owner, std::function<void()> fire);
  // Makes the nodes under the current engine's persistent root when they are missing.
  void EnsureNodes();
  void BuildCard(CARD card);
  void RefreshCard();
  void CloseCard(bool complete);
  void CardKeys();
  void UpdateBanner(float deltaTime);
  void SetBannerShown(bool shown);
  void NextTip();

  double mNow = 0;
  std::vector<Pending> mPending;
  std::shared_ptr<bool> mSelf = std::make_shared<bool>(true);
  bool mInitialized = false;

  bool mVideoInitStarted = false;
  bool mVideoReady = false;
  ads::VideoAdListener* mVideoListener = nullptr;
  std::vector<std::string> mVideoLoaded;  // placements ready to show

  // The banner.
  bool mBannerLoaded = false;
  bool mBannerWanted = true;  // not hidden by the game
  int mTipIndex = -1;
  std::string mTipText;
  float mTipX = 0;
  float mTipWidth = 0;
  float mTipPause = 0;
  bool mTipEnglish = true;

  // The card being shown.
  CARD mCard = CARD::NONE;
  float mCardTimeLeft = 0;
  std::string mCardPlacement;
  std::function<void()> mOnCardClosed;  // first network's closed event
  bool mCardBackHeld = false;
  bool mCardConfirmHeld = false;

  // Nodes.
  bf::Node* mRoot = nullptr;
  bf::Node* mBanner = nullptr;
  bf::Node* mBannerText = nullptr;
  bf::Node* mCardNode = nullptr;
  bf::Node* mCardClose = nullptr;
  bf::Node* mCardCount = nullptr;
  bf::Node* mCardBar = nullptr;
  bf::Node* mCardCaption = nullptr;
};
