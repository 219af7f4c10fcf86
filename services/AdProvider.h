#pragma once
// The seam between the game's two ad managers and whatever ad network serves them. The game
// talks to AdManager (banner and interstitial) and VideoAdManager (video interstitial and
// rewarded video) only; those two talk to one AdProvider, which stands for the two networks'
// SDKs. A build without an ad network uses the offline provider (house ads drawn by the game
// itself); a phone build adds a provider that wraps the real SDKs, and nothing else changes.
//
// Every event a provider reports is delivered on the game thread, from inside Update() or
// from a touch on the provider's own cards, never from another thread.
#include <functional>
#include <memory>
#include <string>

namespace ads {

// ---- First network: a banner at the bottom of the screen and interstitials ----------------

enum class BannerSize {
  STANDARD,  // the network's fixed standard banner
  ADAPTIVE,  // anchored adaptive: full screen width, height chosen by the network
};

class BannerAd {
 public:
  virtual ~BannerAd() = default;
  // Loads with an empty request; the network shows the banner when it has loaded.
  virtual void Load() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// What an interstitial reports while it loads and shows.
struct InterstitialEvents {
  std::function<void()> onLoaded;
  std::function<void(const std::string& message)> onFailedToLoad;
  std::function<void()> onOpening;
  std::function<void()> onClosed;
};

class InterstitialAd {
 public:
  virtual ~InterstitialAd() = default;
  // The handlers are subscribed before the first Load().
  InterstitialEvents events;
  // Loads with an empty request.
  virtual void Load() = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
};

// ---- Second network: video interstitials and rewarded videos, by placement id --------------

enum class ShowCompletionState { COMPLETED, SKIPPED, UNKNOWN };

class VideoAdListener {
 public:
  virtual ~VideoAdListener() = default;
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(const std::string& message) = 0;
  virtual void OnAdLoaded(const std::string& placementId) = 0;
  virtual void OnAdFailedToLoad(const std::string& placementId, const std::string& message) = 0;
  virtual void OnShowStart(const std::string& placementId) = 0;
  virtual void OnShowClick(const std::string& placementId) = 0;
  virtual void OnShowFailure(const std::string& placementId, const std::string& message) = 0;
  virtual void OnShowComplete(const std::string& placementId, ShowCompletionState state) = 0;
};

// ---- The provider ---------------------------------------------------------------------------

class AdProvider {
 public:
  virtual ~AdProvider() = default;

  // First network.
  virtual void Initialize() = 0;
  virtual std::unique_ptr<BannerAd> CreateBanner(const std::string& unitId, BannerSize size) = 0;
  virtual std::unique_ptr<InterstitialAd> CreateInterstitial(const std::string& unitId) = 0;

  // Second network.
  virtual bool IsVideoInitialized() const = 0;
  virtual void InitializeVideo(const std::string& gameId, bool testMode, VideoAdListener* listener) = 0;
  virtual void LoadVideo(const std::string& placementId) = 0;
  virtual void ShowVideo(const std::string& placementId) = 0;

  // Once per displayed frame, whatever the scene: network time passes and due events arrive.
  virtual void Update(float deltaTime) = 0;

  // The provider the managers use: the one set last, else the offline provider.
  static AdProvider& Get();
  // Installs a provider (a network's, or a test's); nullptr goes back to the offline one. The
  // caller keeps ownership and clears it before the provider dies.
  static void Set(AdProvider* provider);
};

}  // namespace ads
