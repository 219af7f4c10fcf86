#include "services/OfflineAdProvider.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include <algorithm>
#include <cmath>

#include "data/JobId.h"
#include "data/JobParamMaster.h"
#include "data/MonsterId.h"
#include "data/MonsterParamMaster.h"
#include "engine/Engine.h"
#include "engine/Font.h"
#include "engine/Log.h"
#include "presentation/HeroSpriteMaster.h"
#include "presentation/MonsterSpriteMaster.h"
#include "presentation/UiKit.h"
#include "save/Global.h"

namespace {

struct TipText {
  const char* eng;
  const char* jpn;
};

// The banner's tips: what a new player would like to know, in the game's words.
constexpr TipText kTips[] = {
    {"Tap while the hero recoils to strike again at once.", "のけぞっている間にタップすると、すぐに次の攻撃！"},
    {"Every fifth floor holds a boss. Beat it to go on.", "５階ごとにボスが待ちかまえています。"},
    {"The coins you carry go to the king when you fall.", "倒れると、持っているコインは王様に寄付されます。"},
    {"The king's coins unlock new jobs at the camp.", "王様のコインがたまると、新しいジョブが使えます。"},
    {"Weapons and shields wear down. Shops sell new ones.", "武器と盾は使うほど弱くなります。お店で買い替えよう。"},
    {"A beaten monster may join you as a pet for a while.", "倒したモンスターが、ペットとして仲間になることも。"},
    {"AUTO walks on by itself. Tap it again to stop.", "ＡＵＴＯをおすと勝手に進みます。もう一度おすと止まります。"},
    {"The last boss waits on B100F. Can you reach it?", "最後のボスは地下１００Ｆ。たどり着けるかな？"},
};

constexpr float kW = static_cast<float>(bf::Engine::kCanvasWidth);
constexpr float kH = static_cast<float>(bf::Engine::kCanvasHeight);
constexpr bf::Vec2 kCardPos{0, 6};
constexpr bf::Vec2 kCardSize{172, 188};
constexpr bf::Vec2 kCloseSize{18, 18};
constexpr float kBarWidth = 120;

bool English() { return Global::Instance().IsEnglish(); }

bf::Node* Text(bf::Node* parent, const std::string& name, bf::Vec2 pos, const std::string& s,
               bf::Color color = bf::Color::White(), bf::TextAlign align = bf::TextAlign::Center) {
  bf::Node* n = parent->CreateChild(name);
  n->position = pos;
  bf::TextComponent& t = n->AddText(s);
  t.color = color;
  t.align = align;
  t.lineHeight = 10;
  return n;
}

bf::Node* Framed(bf::Node* parent, const std::string& name, int32_t cell, bf::Vec2 pos, bf::Vec2 size, bool thin) {
  bf::Node* n = parent->CreateChild(name);
  n->position = pos;
  bf::ImageComponent& img = n->AddImage(bf::Resources::GetPicture(UiKit::FRAME_PATH, cell));
  UiKit::ApplySlice(img, thin ? UiKit::FRAME_THIN_SLICE : UiKit::FRAME_SLICE);
  img.size = size;
  return n;
}

float TextWidth(const std::string& s) {
  const bf::Font* font = bf::Font::Default();
  // Without a font the width is estimated at 4 units per byte, so a 10-byte string counts as 40.
  return font ? static_cast<float>(font->LineWidth(bf::DecodeUtf8(s))) : static_cast<float>(s.size() * 4);
}

}  // namespace

namespace {
// Whether `node` is still a child of the running engine's persistent root (a new engine makes
// new nodes; the old ones went with the old engine). Compares pointers only: no allocation.
bool UnderPersistentRoot(const bf::Node* node) {
  if (!node || !bf::Engine::Exists()) return false;
  for (const auto& child : bf::Engine::Get().PersistentRoot().Children())
    if (child.get() == node) return true;
  return false;
}
}  // namespace


// ---- The ads ------------------------------------------------------------------------------

class OfflineAdProvider::Banner : public ads::BannerAd {
 public:
  explicit Banner(OfflineAdProvider& p) : mProvider(p) {}
  ~Banner() override {
    *mAlive = false;
    // Clearing the alive token makes Update drop a load still queued for this banner, whose lambda
    // holds a plain this pointer. The strip itself belongs to the provider, so it has to be hidden
    // here.
    mProvider.mBannerLoaded = false;
    mProvider.SetBannerShown(false);
  }
  void Load() override {
    mProvider.After(BANNER_LOAD_TIME, mAlive, [this] {
      if (mProvider.mFailLoads) {
        bf::Log::Line("house ads: no banner to serve");
        return;
      }
      mProvider.mBannerLoaded = true;
      // The wish is read when the load finishes, not when it starts, so a Hide() during the wait
      // keeps the strip hidden.
      mProvider.SetBannerShown(mProvider.mBannerWanted);
    });
  }
  void Show() override {
    mProvider.mBannerWanted = true;
    // Before the load has finished this passes false and only the wish is remembered; the load
    // event then shows the strip.
    mProvider.SetBannerShown(mProvider.mBannerLoaded);
  }
  void Hide() override {
    mProvider.mBannerWanted = false;
    mProvider.SetBannerShown(false);
  }

 private:
  OfflineAdProvider& mProvider;
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
};

class OfflineAdProvider::Interstitial : public ads::InterstitialAd {
 public:
  explicit Interstitial(OfflineAdProvider& p) : mProvider(p) {}
  ~Interstitial() override { *mAlive = false; }
  void Load() override {
    mProvider.After(INTERSTITIAL_LOAD_TIME, mAlive, [this] {
      if (mProvider.mFailLoads) {
        if (events.onFailedToLoad) events.onFailedToLoad("No fill: the house has no card to show");
        return;
      }
      mLoaded = true;
      if (events.onLoaded) events.onLoaded();
    });
  }
  bool IsLoaded() const override { return mLoaded; }
  void Show() override {
    if (!mLoaded || mProvider.mCard != CARD::NONE) return;
    // One load pays for one showing: IsLoaded() is false from here until another Load() has
    // finished.
    mLoaded = false;
    // The close callback stays in the provider and may outlive this ad, so it carries a weak token
    // and checks it before touching events.
    std::weak_ptr<bool> alive = mAlive;
    mProvider.mOnCardClosed = [this, alive] {
      if (alive.lock() && *alive.lock() && events.onClosed) events.onClosed();
    };
    // The card is built before onOpening runs, so a handler that tries to show another ad finds
    // the place already taken.
    mProvider.BuildCard(CARD::INTERSTITIAL);
    if (events.onOpening) events.onOpening();
  }

 private:
  OfflineAdProvider& mProvider;
  std::shared_ptr<bool> mAlive = std::make_shared<bool>(true);
  bool mLoaded = false;
};

// ---- The provider -------------------------------------------------------------------------

OfflineAdProvider& OfflineAdProvider::Instance() {
  static OfflineAdProvider instance;
  return instance;
}

void OfflineAdProvider::Reset() {
  mNow = 0;
  mPending.clear();
  *mSelf = false;
  mSelf = std::make_shared<bool>(true);
  mInitialized = false;
  mVideoInitStarted = mVideoReady = false;
  mVideoListener = nullptr;
  mVideoLoaded.clear();
  mBannerLoaded = false;
  mBannerWanted = true;
  mTipIndex = -1;
  mTipText.clear();
  if (mCard != CARD::NONE && bf::Engine::Exists()) bf::Engine::Get().SetKeysCaptured(false);
  mCard = CARD::NONE;
  mCardTimeLeft = 0;
  mCardPlacement.clear();
  mOnCardClosed = nullptr;
  mFailLoads = false;
  bf::Node& persistent = bf::Engine::Get().PersistentRoot();
  if (mRoot && persistent.Find(ROOT_NAME) == mRoot) persistent.RemoveChild(mRoot);
  mRoot = mBanner = mBannerText = mCardNode = mCardClose = mCardCount = mCardBar = mCardCaption = nullptr;
}

void OfflineAdProvider::After(float delay, const std::shared_ptr<bool>& owner, std::function<void()> fire) {
  // Pending keeps the owner weakly, so a queued event does not prolong its owner's life. The due
  // time is on the provider's own clock, which advances only in Update.
  mPending.push_back({mNow + delay, owner, std::move(fire)});
}

void OfflineAdProvider::Initialize() {
  if (mInitialized) return;
  mInitialized = true;
  bf::Log::Line("house ads: no ad network in this build; the game's own banner and cards stand in");
}

std::unique_ptr<ads::BannerAd> OfflineAdProvider::CreateBanner(const std::string&, ads::BannerSize) {
  // One strip size serves both: the canvas is narrow enough for the adaptive one to be it.
  return std::make_unique<Banner>(*this);
}

std::unique_ptr<ads::InterstitialAd> OfflineAdProvider::CreateInterstitial(const std::string&) {
  return std::make_unique<Interstitial>(*this);
}

void OfflineAdProvider::InitializeVideo(const std::string&, bool, ads::VideoAdListener* listener) {
  // Only the first call counts; a later one is ignored together with its listener, until Reset()
  // clears the flag.
  if (mVideoInitStarted) return;
  mVideoInitStarted = true;
  mVideoListener = listener;
  After(VIDEO_INIT_TIME, mSelf, [this] {
    mVideoReady = true;
    if (mVideoListener) mVideoListener->OnInitializationComplete();
  });
}

void OfflineAdProvider::LoadVideo(const std::string& placementId) {
  After(VIDEO_LOAD_TIME, mSelf, [this, placementId] {
    if (!mVideoListener) return;
    if (mFailLoads) {
      mVideoListener->OnAdFailedToLoad(placementId, "No fill: the house has no video to show");
      return;
    }
    // A placement is listed at most once however often it was loaded, so the single erase in
    // ShowVideo uses it up and the next showing needs a new load.
    if (std::find(mVideoLoaded.begin(), mVideoLoaded.end(), placementId) == mVideoLoaded.end())
      mVideoLoaded.push_back(placementId);
    mVideoListener->OnAdLoaded(placementId);
  });
}

void OfflineAdProvider::ShowVideo(const std::string& placementId) {
  if (!mVideoListener) return;
  auto it = std::find(mVideoLoaded.begin(), mVideoLoaded.end(), placementId);
  // A refusal because another card is up leaves the placement loaded, so it can be shown later
  // without loading again.
  if (it == mVideoLoaded.end() || mCard != CARD::NONE) {
    mVideoListener->OnShowFailure(placementId, mCard != CARD::NONE ? "Another card is showing" : "Not loaded");
    return;
  }
  mVideoLoaded.erase(it);
  mCardPlacement = placementId;
  // Video cards report to the listener by placement id, so no interstitial callback may remain
  // set.
  mOnCardClosed = nullptr;
  BuildCard(placementId == GameSettings::VIDEO_ADS_REWARD_ID ? CARD::REWARD : CARD::VIDEO_INTERSTITIAL);
  mVideoListener->OnShowStart(placementId);
}

void OfflineAdProvider::Update(float deltaTime) {
  mNow += deltaTime;
  // Events due by now, in the order they were asked for; those they ask for wait for later.
  std::vector<Pending> due;
  for (auto it = mPending.begin(); it != mPending.end();) {
    if (it->due <= mNow + 1e-9) {
      due.push_back(std::move(*it));
      it = mPending.erase(it);
    } else {
      ++it;
    }
  }
  for (Pending& p : due) {
    std::shared_ptr<bool> owner = p.owner.lock();
    if (owner && *owner) p.fire();
  }
  if (mCard != CARD::NONE && !UnderPersistentRoot(mRoot)) {
    // The engine the card was shown on is gone (its nodes with it): the card went too, and the
    // keys are this engine's own.
    if (bf::Engine::Exists()) bf::Engine::Get().SetKeysCaptured(false);
    mCard = CARD::NONE;
    mRoot = mBanner = mBannerText = mCardNode = mCardClose = mCardCount = mCardBar = mCardCaption = nullptr;
  }
  if (mCard != CARD::NONE) {
    mCardTimeLeft = std::max(0.0f, mCardTimeLeft - deltaTime);
    RefreshCard();
    CardKeys();
  }
  UpdateBanner(deltaTime);
}

// ---- Nodes --------------------------------------------------------------------------------

float OfflineAdProvider::TipWidth(int index, bool english) {
  // Widths are cached per language, Japanese in slot 0 and English in slot 1. An entry of -1 means
  // not measured yet, which a real width cannot be.
  static std::vector<float> widths[2];
  std::vector<float>& known = widths[english ? 1 : 0];
  if (known.size() != static_cast<size_t>(TipCount())) known.assign(TipCount(), -1.0f);
  if (index < 0 || index >= TipCount()) return 0;
  if (known[index] < 0) known[index] = TextWidth(Tip(index, english));
  return known[index];
}

void OfflineAdProvider::EnsureNodes() {
  bf::Node& persistent = bf::Engine::Get().PersistentRoot();
  // Nodes are built once per engine: while the current root still holds mRoot this returns, and
  // after an engine change everything below is made anew.
  if (UnderPersistentRoot(mRoot)) return;
  // A new engine (a new process in all but name): the old nodes went with the old one.
  mRoot = persistent.CreateChild(ROOT_NAME);
  mBanner = mBannerText = mCardNode = mCardClose = mCardCount = mCardBar = mCardCaption = nullptr;

  mBanner = Framed(mRoot, "BANNER", UiKit::FRAME_INSET, BANNER_POS, BANNER_SIZE, true);
  // The strip of tips lies over the thumb's panel and has nothing to click: touches go through
  // it to the panel, so the bottom row steers the hero as everywhere else.
  mBanner->AddTouch().raycast = false;
  mBanner->SetActive(false);
  bf::Node* icon = mBanner->CreateChild("IMG_TIP");
  icon->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_HELP));
  icon->position = {-BANNER_SIZE.x * 0.5f + 9, 0};
  bf::Node* view = mBanner->CreateChild("TIP_VIEW");
  // The view leaves 17 units on the left for the icon and 3 on the right. For a strip 100 wide it
  // starts at -33, is 80 wide and has its centre at 7.
  const float viewLeft = -BANNER_SIZE.x * 0.5f + 17;
  const float viewWidth = BANNER_SIZE.x * 0.5f - 3 - viewLeft;
  view->position = {viewLeft + viewWidth * 0.5f, 0};
  bf::TouchTarget& clip = view->AddTouch();
  // NextTip and UpdateBanner read this size back as the width of the scrolling window, so changing
  // it also moves the points where tips enter and leave.
  clip.size = {viewWidth, 10};
  clip.raycast = false;
  view->clipChildren = true;
  mBannerText = Text(view, "TXT_TIP", {0, 0}, "", bf::Color::Rgb255(247, 216, 74), bf::TextAlign::Left);
  // Room for the longest tip in either language, so that changing tips never allocates.
  size_t longest = 0;
  for (int i = 0; i < TipCount(); ++i)
    longest = std::max({longest, std::strlen(Tip(i, true)), std::strlen(Tip(i, false))});
  // The reservation is in bytes, which is why the lengths come from strlen and not from a count of
  // characters; the Japanese tips take several bytes per character.
  mBannerText->text->text.reserve(longest);
  mTipText.reserve(longest);
  // Measuring decodes the text: every tip is measured once, here, not while the strip runs.
  for (int i = 0; i < TipCount(); ++i) TipWidth(i, true), TipWidth(i, false);
}

void OfflineAdProvider::SetBannerShown(bool shown) {
  // Only showing builds nodes. Hiding a strip that was never built ends at the next check.
  if (shown) EnsureNodes();
  if (!mBanner || !mRoot || bf::Engine::Get().PersistentRoot().Find(ROOT_NAME) != mRoot) return;
  // Only the change from hidden to shown starts over at the first tip, as NextTip turns -1 into 0.
  // Showing a strip that is already visible leaves its tip running.
  if (shown && !mBanner->active) {
    mTipIndex = -1;
    NextTip();
  }
  mBanner->SetActive(shown);
}

bool OfflineAdProvider::IsBannerShown() const { return mBanner && UnderPersistentRoot(mRoot) && mBanner->active; }

void OfflineAdProvider::NextTip() {
  mTipIndex = (mTipIndex + 1) % TipCount();
  mTipEnglish = English();
  mTipText = Tip(mTipIndex, mTipEnglish);
  mTipWidth = TipWidth(mTipIndex, mTipEnglish);
  // The tip comes in at the strip's right end, waits a moment, then runs through.
  const bf::Node* view = mBannerText ? mBannerText->Parent() : nullptr;
  // Positions are measured from the view's centre. In a view 80 wide half is 40, so the tip is
  // placed at -38, 2 units inside the left edge; 40 also serves when there is no view to ask.
  const float half = view && view->touch ? view->touch->size.x * 0.5f : 40.0f;
  mTipX = -half + 2;
  mTipPause = TIP_PAUSE;
  if (mBannerText) {
    mBannerText->text->text = mTipText;
    mBannerText->position.x = mTipX;
  }
}

void OfflineAdProvider::UpdateBanner(float deltaTime) {
  if (!IsBannerShown() || !mBannerText) return;
  if (mTipEnglish != English()) {
    // NextTip moves on by one, so stepping back first keeps the same tip and only changes its
    // language: 3 becomes 2 and then 3 again. The tip also starts over with its pause.
    mTipIndex -= 1;
    NextTip();
  }
  if (mTipPause > 0) {
    mTipPause -= deltaTime;
    return;
  }
  mTipX -= TIP_SCROLL_SPEED * deltaTime;
  const bf::Node* view = mBannerText->Parent();
  const float half = view->touch->size.x * 0.5f;
  // The tip is done when its right end has passed the left edge. With half at 40 and a tip 200
  // wide, that is once mTipX drops below -240.
  if (mTipX + mTipWidth < -half) {
    NextTip();
    // Later tips come in from the right edge and start running at once.
    mTipX = half;
    mTipPause = 0;
  }
  // The text is drawn at whole units while mTipX keeps the fraction, so steps smaller than one
  // unit per frame still add up.
  mBannerText->position.x = std::floor(mTipX);
}

void OfflineAdProvider::BuildCard(CARD card) {
  EnsureNodes();
  if (mCardNode) mRoot->RemoveChild(mCardNode);
  mCard = card;
  // The card takes the keys as it takes the touches; a key already held does not count as a
  // press on it.
  bf::Engine& engine = bf::Engine::Get();
  engine.SetKeysCaptured(true);
  mCardBackHeld = engine.IsKeyHeldUnderCapture(bf::Key::Back);
  mCardConfirmHeld = engine.IsKeyHeldUnderCapture(bf::Key::Confirm);
  mCardTimeLeft = card == CARD::REWARD ? REWARD_VIDEO_TIME : INTERSTITIAL_CLOSE_DELAY;
  const bool eng = English();

  // A dim veil over the whole screen that takes every touch, the card on it.
  mCardNode = mRoot->CreateChild("CARD");
  bf::ImageComponent& veil = mCardNode->AddImage();
  veil.size = {kW, kH};
  veil.color = bf::Color{0, 0, 0, 0.78f};
  mCardNode->AddTouch();
  bf::Node* frame = Framed(mCardNode, "IMG_CARD", UiKit::FRAME_MENU, kCardPos, kCardSize, false);
  const float top = kCardPos.y + kCardSize.y * 0.5f;
  const float right = kCardSize.x * 0.5f;

  // The tag in the top left corner says what this is.
  const bool reward = card == CARD::REWARD;
  const std::string tag = reward ? (eng ? "REWARD VIDEO" : "リワード動画") : (eng ? "AD" : "広告");
  const float tagW = TextWidth(tag) + 10;
  bf::Node* plate = Framed(frame, "IMG_TAG", UiKit::FRAME_PLATE, {-right + 6 + tagW * 0.5f, kCardSize.y * 0.5f - 12},
                           {tagW, 13}, true);
  Text(plate, "TXT_TAG", {0, 0}, tag, bf::Color::Rgb255(247, 216, 74));

  // The close button in the top right corner.
  mCardClose = mCardNode->CreateChild("BTN_CARD_CLOSE");
  mCardClose->position = {right - 14, top - 12};
  bf::ImageComponent& cimg = mCardClose->AddImage(bf::Resources::GetPicture(UiKit::BUTTON_PATH, UiKit::BUTTON_ROUND));
  UiKit::ApplySlice(cimg, UiKit::BUTTON_ROUND_SLICE);
  cimg.size = kCloseSize;
  bf::Node* x = mCardClose->CreateChild("IMG_ICON");
  x->AddImage(bf::Resources::GetPicture(UiKit::ICON_PATH, UiKit::ICON_CLOSE));
  x->position = {0, 1};
  mCardClose->AddTouch().onClick = [this](const bf::TouchEventData&) { BtnCardClose(); };

  // The picture: the game's logo over a hero meeting a monster on the land strip.
  bf::Node* logo = frame->CreateChild("IMG_LOGO");
  logo->AddImage(bf::Resources::GetPicture(UiKit::LOGO_PATH, eng ? UiKit::LOGO_TITLE : UiKit::LOGO_TITLE_JPN));
  logo->position = {0, 44};
  bf::Node* stage = Framed(frame, "IMG_STAGE", UiKit::FRAME_INSET, {0, 2}, {140, 40}, true);
  bf::Node* hero = stage->CreateChild("IMG_HERO");
  hero->AddImage(HeroSpriteMaster::GetHeroBodySprite(JobParamMaster::GetParam(JobId::KNIGHT).GetPicNo()));
  hero->position = {-30, -4};
  bf::Node* mns = stage->CreateChild("IMG_MONSTER");
  mns->AddImage(MonsterSpriteMaster::GetSprite(MonsterParamMaster::GetParam(MonsterId::GOBLIN), 0));
  mns->image->flipX = true;
  mns->position = {30, -6};

  // The land the two stand on.
  bf::Node* land = stage->CreateChild("IMG_LAND");
  bf::ImageComponent& landImg = land->AddImage();
  landImg.size = {134, 5};
  landImg.color = bf::Color::Rgb255(92, 64, 48);
  land->position = {0, -16};

  if (reward) {
    // The countdown: a bar filling up and the seconds left on a plate at its right end.
    Framed(frame, "IMG_BAR_BACK", UiKit::FRAME_INSET, {-12, -36}, {kBarWidth + 6, 10}, true);
    mCardBar = frame->CreateChild("IMG_BAR");
    bf::ImageComponent& bar = mCardBar->AddImage();
    bar.size = {kBarWidth, 4};
    bar.color = bf::Color::Rgb255(247, 216, 74);
    bar.fillMethod = bf::FillMethod::Horizontal;
    mCardBar->position = {-12, -36};
    bf::Node* plate = Framed(frame, "IMG_COUNT", UiKit::FRAME_PLATE, {62, -36}, {20, 14}, true);
    mCardCount = Text(plate, "TXT_COUNT", {0, 0}, "", bf::Color::White());
    mCardCaption = Text(frame, "TXT_CAPTION", {0, -60}, "", bf::Color::Rgb255(196, 196, 220));
  } else {
    const char* line1 = eng ? "Twenty jobs, one thumb," : "２０のジョブで　片手でサクサク";
    const char* line2 = eng ? "a hundred floors and more." : "地下１００Ｆの、さらに先へ！";
    Text(frame, "TXT_LINE_1", {0, -30}, line1, bf::Color::White());
    Text(frame, "TXT_LINE_2", {0, -42}, line2, bf::Color::White());
    mCardCaption = Text(frame, "TXT_CAPTION", {0, -72}, "", bf::Color::Rgb255(196, 196, 220));
  }
  RefreshCard();
}

void OfflineAdProvider::RefreshCard() {
  if (!mCardNode || mCard == CARD::NONE) return;
  const bool eng = English();
  const bool waiting = mCardTimeLeft > 0;
  if (mCardClose && mCardClose->image) {
    // An interstitial's close button is greyed until its delay has run; the rewarded card's
    // is always there to give up the video, and turns gold once the reward is earned.
    int32_t cell = UiKit::BUTTON_ROUND;
    if (mCard != CARD::REWARD && waiting) cell = UiKit::BUTTON_ROUND_DISABLED;
    if (mCard == CARD::REWARD && !waiting) cell = UiKit::BUTTON_ROUND_GOLD;
    mCardClose->image->picture = bf::Resources::GetPicture(UiKit::BUTTON_PATH, cell);
  }
  if (mCard == CARD::REWARD) {
    // Seconds are rounded up, so 2.4 s left shows 3. The small amount taken off keeps a rounding
    // remainder such as 3.00005 from showing as 4.
    const int secs = static_cast<int>(std::ceil(mCardTimeLeft - 1e-4f));
    if (mCardCount) {
      mCardCount->text->text = waiting ? std::to_string(secs) : "";
      // The text's parent is its plate, so the whole counter disappears once the video has
      // finished.
      mCardCount->Parent()->SetActive(waiting);
    }
    // The bar shows the part already watched: with a quarter of the time left it is filled to
    // 0.75.
    if (mCardBar) mCardBar->image->fillAmount = 1.0f - mCardTimeLeft / REWARD_VIDEO_TIME;
    if (mCardCaption)
      mCardCaption->text->text = waiting ? (eng ? "Watch to the end for a reward" : "最後まで見ると　ごほうび！")
                                         : (eng ? "Reward earned! Close to go on" : "ごほうびゲット！　とじてね");
    // The video: the hero walks up to the monster while it plays.
    if (bf::Node* hero = mCardNode->Find("IMG_CARD/IMG_STAGE/IMG_HERO")) {
      const float t = REWARD_VIDEO_TIME - mCardTimeLeft;
      // The walk runs from -50 to 10, short of the monster at 30, and halfway through the video
      // the hero stands at -20.
      hero->position.x = std::floor(-50 + 60 * (t / REWARD_VIDEO_TIME));
      // The pose changes every 0.2 s between two neighbouring pictures: at 0.3 s it is 1, at 0.5 s
      // it is 0 again. When the video is over the hero stands in pose 0.
      const int pose = waiting ? static_cast<int>(t / 0.2f) % 2 : 0;
      hero->image->picture =
          HeroSpriteMaster::GetHeroBodySprite(JobParamMaster::GetParam(JobId::KNIGHT).GetPicNo() + pose);
    }
  } else if (mCardCaption) {
    mCardCaption->text->text = waiting ? "" : (eng ? "Close to go on" : "とじて　ゲームにもどる");
  }
}

void OfflineAdProvider::CardKeys() {
  const bf::Engine& engine = bf::Engine::Get();
  const bool back = engine.IsKeyHeldUnderCapture(bf::Key::Back);
  const bool confirm = engine.IsKeyHeldUnderCapture(bf::Key::Confirm);
  const bool backPressed = back && !mCardBackHeld;
  const bool confirmPressed = confirm && !mCardConfirmHeld;
  mCardBackHeld = back;
  mCardConfirmHeld = confirm;
  // Back is the close button (refused while an interstitial's delay runs, giving up the video on
  // the rewarded card); confirm closes only a card that may be closed without losing anything.
  if (backPressed) BtnCardClose();
  else if (confirmPressed && mCardTimeLeft <= 0) BtnCardClose();
}

void OfflineAdProvider::BtnCardClose() {
  if (mCard == CARD::NONE) return;
  // Interstitials ignore the button until their delay has run. The rewarded card may be closed
  // early, but the call below then passes false and the video is reported as skipped.
  if (mCard != CARD::REWARD && mCardTimeLeft > 0) return;
  CloseCard(mCardTimeLeft <= 0);
}

void OfflineAdProvider::CloseCard(bool complete) {
  const CARD card = mCard;
  mCard = CARD::NONE;
  mCardTimeLeft = 0;
  if (bf::Engine::Exists()) bf::Engine::Get().SetKeysCaptured(false);
  if (mCardNode && mRoot && bf::Engine::Get().PersistentRoot().Find(ROOT_NAME) == mRoot) mRoot->RemoveChild(mCardNode);
  mCardNode = mCardClose = mCardCount = mCardBar = mCardCaption = nullptr;
  if (card == CARD::INTERSTITIAL) {
    auto closed = std::move(mOnCardClosed);
    mOnCardClosed = nullptr;
    if (closed) closed();
    return;
  }
  const std::string placement = std::move(mCardPlacement);
  mCardPlacement.clear();
  if (mVideoListener)
    mVideoListener->OnShowComplete(placement,
                                   complete ? ads::ShowCompletionState::COMPLETED : ads::ShowCompletionState::SKIPPED);
}

int OfflineAdProvider::TipCount() { return static_cast<int>(std::size(kTips)); }
const char* OfflineAdProvider::Tip(int index, bool english) {
  // The second modulo brings negative indexes into range: with 8 tips, -1 gives -1, then 7, and so
  // picks the last tip.
  const TipText& t = kTips[((index % TipCount()) + TipCount()) % TipCount()];
  return english ? t.eng : t.jpn;
}

// ---- The provider the managers use ---------------------------------------------------------

namespace {
// Held without ownership; while it is null, Get() falls back to the offline provider, which is
// made on its first use.
ads::AdProvider* gProvider = nullptr;
}

ads::AdProvider& ads::AdProvider::Get() { return gProvider ? *gProvider : OfflineAdProvider::Instance(); }
void ads::AdProvider::Set(AdProvider* provider) { gProvider = provider; }
