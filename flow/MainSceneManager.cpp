/*
 * Passes the frame, one-second and back-key hooks on to the wired game state manager, and skips
 * them while it is null. Save data is queued through Global on a pause or on the way to the title,
 * with a shared reserve flag marking a save still owed. A share starts at the button, which raises
 * mTweetWaitCount as a lock; a polling routine then waits for the screenshot, offers it to the
 * device's share call, falls back to a post address if that fails, and drops the lock.
 */
#include "flow/MainSceneManager.h"

#include <memory>

#include "data/GameConst.h"
#include "data/GameSettings.h"
#include "data/SoundId.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/FileSystem.h"
#include "engine/Log.h"
#include "presentation/MyStringUtil.h"
#include "save/Global.h"
#include "services/AdManager.h"
#include "services/AudioManager.h"

namespace {
// Percent-encodes a query value so the post address stays one well-formed web address.
std::string EncodeQueryValue(const std::string& s) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // The byte is unsigned so that values above 127 still shift down to an index of 0 to 15. A '#'
  // (0x23) becomes "%23", and a multi-byte character is encoded byte by byte.
  for (unsigned char c : s) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
        c == '.' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string ShareTimePart(int totalPlayTime, bool english) {
  return std::string(english ? "[Play time]" : "[暇時間]") + MyStringUtil::CreateTimeStr(totalPlayTime, english);
}
}  // namespace

MainSceneManager::~MainSceneManager() {
  // The banner stays for the process; only its showing is the main scene's.
  if (AdManager* ads = AdManager::Existing()) ads->HideBanner();
}

void MainSceneManager::SubStart() {
  CheckAspect();
  if (GAME_STATE_MANAGER) GAME_STATE_MANAGER->InitGameStateManager();
  AdManager& ads = AdManager::Instance();
  ads.LoadBanner(true);
  // Back from the title the banner is there already, hidden when the last main scene went.
  ads.ShowBanner();
}

void MainSceneManager::SubUpdate(float deltaTime) {
  if (GAME_STATE_MANAGER) GAME_STATE_MANAGER->UpdateGameStateManager(deltaTime);
}

void MainSceneManager::SubUpdateBySec() {
  if (GAME_STATE_MANAGER) GAME_STATE_MANAGER->UpdateGameStateManagerBySec();
}

void MainSceneManager::SubOnPauseAction() {
  Global& g = Global::Instance();
  // Without a reserved save nothing new is queued here, but the flush below still runs for
  // whatever was queued earlier.
  if (g.GetShareData().mPlayerDataSaveReserveFlg) {
    g.QueueSystemSD();
    g.QueuePlayerSD();
    g.GetShareData().mPlayerDataSaveReserveFlg = false;
  }
  // A game sent to the background may be ended without another word: the files land now.
  SaveWriter::Get().Flush();
}

void MainSceneManager::SubBackKeyAction() {
  if (GAME_STATE_MANAGER && GAME_STATE_MANAGER->WORLD_MANAGER) GAME_STATE_MANAGER->WORLD_MANAGER->DoBackKeyAction();
}

void MainSceneManager::BtnGoTitle() {
  Global& g = Global::Instance();
  g.QueuePlayerSD();
  g.QueueSystemSD();
  // Both saves were queued above whatever the flag said, so clearing it keeps a later pause from
  // queueing them again.
  g.GetShareData().mPlayerDataSaveReserveFlg = false;
  bf::Engine::Get().LoadScene("TitleScene");
}

void MainSceneManager::CheckAspect() {
  bf::Engine& e = bf::Engine::Get();
  if (TOP_GROUP) TOP_GROUP->position.y = GameConst::GetTopOffset(e.ScreenWidth(), e.ScreenHeight());
  if (BOTTOM_GROUP) BOTTOM_GROUP->position.y = GameConst::GetBottomOffset(e.ScreenWidth(), e.ScreenHeight());
}

namespace {
const char* ShareTag(bool english) { return english ? GameConst::TWEET_TAG_ENG : GameConst::TWEET_TAG_JPN; }
}  // namespace

std::string MainSceneManager::BuildShareText(int totalPlayTime, bool english) {
  return ShareTimePart(totalPlayTime, english) + " " + ShareTag(english) + " ";
}

std::string MainSceneManager::BuildPostIntentUrl(int totalPlayTime, bool english) {
  const GameLinks& links = GameSettings::Links();
  // The empty result tells Tweet() that there is no post page. Further down the tag goes into its
  // own parameter, so the text holds just the play time, unlike BuildShareText().
  if (links.sharePost.empty()) return {};
  return links.sharePost + "?text=" + EncodeQueryValue(ShareTimePart(totalPlayTime, english)) + "&url=" +
         EncodeQueryValue(links.shareLink) + "&hashtags=" +
         EncodeQueryValue(std::string(ShareTag(english)).substr(1));  // the tag without its '#'
}

void MainSceneManager::BtnTweet() {
  if (mTweetWaitCount > 0) {
    AudioManager::Instance().PlayOneShotSe(SoundId::SE_NG);
    return;
  }
  mTweetWaitCount = TWEET_WAIT_TIME;
  AudioManager::Instance().PlayOneShotSe(SoundId::SE_USE_COIN);
  Tweet();
}

void MainSceneManager::Tweet() {
  bf::Device& device = bf::Device::Get();
  std::string path = device.DataFolder() + "/" + SCREENSHOT_FILE;
  // A stale picture from an earlier share must not count as this one.
  bf::FileSystem::Get().Remove(path);
  bf::Engine::Get().CaptureScreenshot(SCREENSHOT_FILE, 3);
  auto frame = std::make_shared<int>(0);
  bf::Engine::Get().StartRoutine([this, path, frame]() {
    *frame += 1;
    // True keeps the routine waiting. Below the SS_WAIT_COUNT limit, passes 1 to 4 wait regardless
    // and from the fifth the picture's existence ends the wait; at the limit the share goes ahead
    // even without a file.
    if (*frame < GameConst::SS_WAIT_COUNT && (*frame < 5 || !bf::FileSystem::Get().Exists(path))) return true;
    Global& g = Global::Instance();
    bool english = g.IsEnglish();
    int playTime = g.GetSystemSD().mTotalPlayTime;
    bf::Device& dev = bf::Device::Get();
    if (!dev.Share(BuildShareText(playTime, english), GameSettings::Links().shareLink, path)) {
      std::string url = BuildPostIntentUrl(playTime, english);
      if (url.empty()) bf::Log::Line("share: no share sheet and no post page; the picture stays in " + path);
      else if (!dev.OpenUrl(url)) bf::Log::Line("share: could not open " + url);
    }
    // Reached whether or not the share succeeded; until then BtnTweet() answers further presses
    // with SE_NG.
    mTweetWaitCount = 0;
    return false;
  });
}
