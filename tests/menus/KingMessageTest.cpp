// The king's speeches at the camp: which speech greets which return, where each tap leads,
// the offers (job change, status reset for a video, taxi), the squash between speeches that
// swallows double taps, and the talking portrait.
#include "CampFixture.h"
#include "battle/HeroStatusData.h"
#include "data/JobParamData.h"
#include "data/JobParamMaster.h"
#include "presentation/StringConvertUtil.h"

using menutest::CampScene;
using K = TopKingMessageMenu;

namespace {

// Drives the king's speech menu in the running main scene and checks the order of speeches, their
// texts, the offer button, and the timing of the change between two speeches. A test first calls
// StartAtCamp, then opens the speeches through the menu manager or sets them up on the menu
// itself. After that it either taps like a player and lets frames run, or calls the button
// handlers and UpdateTopMenu by hand where exact times matter. Sounds and ads pile up in recorders
// shared by the steps of a test, so they are cleared or reset before a new count.
class KingMessages : public CampScene {
 protected:
  // The speeches from the current one on, a tap each, until the menu closes.
  std::vector<K::TYPE> Visit() {
    std::vector<K::TYPE> seen;
    // The longest expected chain has six speeches, so the limit of 12 only ends the loop when the
    // menu fails to close. The result is then too long to match any case.
    for (int i = 0; i < 12 && Menus().mCurrentTopMenu == &King(); ++i) {
      seen.push_back(King().mType);
      TapSpeech();
    }
    return seen;
  }
};

// Each case changes little from its neighbour to isolate one condition. The reset offer is missing
// at level 4 with a video and at level 5 without one, so it needs both. The taxi speech disappears
// with a treasury of 9 or a deepest floor of 4.
TEST_F(KingMessages, EachReturnHearsItsOwnSpeechesUntilTheMenuCloses) {
  struct Case {
    const char* name;
    // In order, as the case names show: deepest floor, coins in the treasury, coins carried.
    Setup setup;
    int32_t level;
    bool rewardLoaded;
    // Null means the speeches are taken as StartAtCamp leaves them, with no further opening call.
    std::function<void(TopMenuManager&)> open;
    std::vector<K::TYPE> speeches;
  };
  const Case cases[] = {
      {"a new game", {0, 0, 0}, 1, false, nullptr, {K::WELCOME_HOME, K::GOOD_BYE}},
      {"death with coins given", {30, 1000, 0}, 4, true,
       [](TopMenuManager& m) { m.OpenKingRespawnSerifMessageMenu(true, 42); },
       {K::JOB_CHANGE_DEATH, K::LOSE_COIN, K::LOSE_EQUIP, K::INTRODUCTION_TAXI, K::GOOD_BYE}},
      {"death at level 5 with a video ready", {30, 1000, 0}, 5, true,
       [](TopMenuManager& m) { m.OpenKingRespawnSerifMessageMenu(true, 42); },
       {K::JOB_CHANGE_DEATH, K::LOSE_COIN, K::STATUS_RESET_BEFORE, K::LOSE_EQUIP, K::INTRODUCTION_TAXI, K::GOOD_BYE}},
      {"level 5 without a video", {30, 1000, 0}, 5, false,
       [](TopMenuManager& m) { m.OpenKingRespawnSerifMessageMenu(true, 42); },
       {K::JOB_CHANGE_DEATH, K::LOSE_COIN, K::LOSE_EQUIP, K::INTRODUCTION_TAXI, K::GOOD_BYE}},
      {"a give-up or a death with nothing carried", {30, 1000, 0}, 1, false,
       [](TopMenuManager& m) { m.OpenKingRespawnSerifMessageMenu(false, 0); },
       {K::JOB_CHANGE_BACK, K::INTRODUCTION_TAXI, K::GOOD_BYE}},
      {"walking home with 25 coins", {30, 1000, 25}, 1, false,
       [](TopMenuManager& m) { m.OpenKingRespawnSerifMessageMenu(false, 0); }, {K::WELCOME_HOME, K::GOOD_BYE}},
      {"a treasury of 9 coins", {30, 9, 0}, 1, false,
       [](TopMenuManager& m) { m.OpenKingRespawnSerifMessageMenu(false, 0); }, {K::JOB_CHANGE_BACK, K::GOOD_BYE}},
      {"never below B4F", {4, 1000, 0}, 1, false,
       [](TopMenuManager& m) { m.OpenKingRespawnSerifMessageMenu(false, 0); }, {K::JOB_CHANGE_BACK, K::GOOD_BYE}},
      {"after a job change", {30, 1000, 0}, 1, false,
       [](TopMenuManager& m) { m.OpenKingJobChangedSerifMessageMenu(); },
       {K::JOB_CHANGED, K::INTRODUCTION_TAXI, K::GOOD_BYE}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A video loaded for an earlier case would otherwise add the reset offer to this one.
    menutest::ResetAds();
    StartAtCamp(c.setup);
    Hero().mLevel = c.level;
    if (c.rewardLoaded) menutest::TheFakeAds().HandleAdLoaded("rewardedVideo");
    if (c.open) {
      c.open(Menus());
      runner.RunSeconds(0.25);
    }
    ASSERT_EQ(Menus().mCurrentTopMenu, &King());
    EXPECT_EQ(Visit(), c.speeches);
    EXPECT_FALSE(Menus().IsOpenMenu());
    // Every tap but the last moves to another speech and plays SE_OK; the last one closes the menu
    // with its own sound. Six speeches give five SE_OK and one SE_MENU_CLOSE.
    EXPECT_EQ(Played(SoundId::SE_OK), static_cast<int>(c.speeches.size()) - 1);
    EXPECT_EQ(Played(SoundId::SE_MENU_CLOSE), 1);
    audio.ClearEvents();
  }
}

TEST_F(KingMessages, TheSpeechesNameTheJobTheCoinsAndTheGoalInBothLanguages) {
  StartAtCamp({30, 1000, 0});
  King().InitKingRespawnMessage(true, 42);
  const JobParamData& job = *Hero().mJobParam;
  const std::string jobFull = StringConvertUtil::ConvHalf2Full(job.GetName(false));
  ASSERT_FALSE(jobFull.empty());
  EXPECT_EQ(King().CreateSerifText(K::JOB_CHANGED, true),
            "Did you become a " + job.GetName(true) + " ?\r\nIt's nice. You can play a lot.");
  EXPECT_EQ(King().CreateSerifText(K::JOB_CHANGED, false), "ほほう、" + jobFull + "か。\r\nよく似合っておるぞ。　実に暇そうじゃ。");
  EXPECT_EQ(King().CreateSerifText(K::JOB_CHANGE_DEATH, false),
            "勇者よ、死んでしまうとは情けない。\r\nジョブは" + jobFull + "で大ジョブか？");
  EXPECT_EQ(King().CreateSerifText(K::LOSE_COIN, false),
            "おぬしの集めたコイン（42Ｇ）なら\r\nワシが貰っておいたぞ。いつもありがとう。");
  EXPECT_EQ(King().CreateSerifText(K::GOOD_BYE, true), "OK!! Let's go to the right. The boss is waiting for you on B100F.");
  Player().mMaxFloor = 101;
  EXPECT_EQ(King().CreateSerifText(K::GOOD_BYE, true), "OK!! Let's go to the right.");
  EXPECT_EQ(King().CreateSerifText(static_cast<K::TYPE>(11), false), "???");
  EXPECT_EQ(K::ActionLabel(K::LOSE_COIN, true), "");

  // On screen the breaks become lines and long speeches wrap between words.
  EXPECT_EQ(K::LayoutSerif("I have received your 42 coins.\r\nYou're very kind. Thank you.", 160),
            "I have received your 42 coins.\nYou're very kind. Thank you.");
  EXPECT_EQ(K::LayoutSerif("aaaa bbbb cccc", 36), "aaaa bbbb\ncccc");
  // Japanese wraps between characters, keeping a closing mark with the character before it
  // (and the last character with the one before it).
  EXPECT_EQ(K::LayoutSerif("あいう。えお", 24), "あい\nう。\nえお");
  // In the 12-dot body font: no small kana or long-vowel mark starts a line, and a paragraph
  // never ends on one character alone (the line before hands one down).
  const struct {
    const char* text;
    int width;
    const char* laid;
  } folds[] = {
      {"あいうえおかきくけこさしすせそたちつてと", 156, "あいうえおかきくけこさしす\nせそたちつてと"},
      {"あいうえおかきくけこさしす", 156, "あいうえおかきくけこさしす"},
      {"あいうえおかきくけこさしすせ", 156, "あいうえおかきくけこさし\nすせ"},
      {"あいうえおかきくけこさしす。", 156, "あいうえおかきくけこさ\nしす。"},
      {"あいうえおかきくけこさしっと", 156, "あいうえおかきくけこさ\nしっと"},
      {"あいうえおかきくけこさしーと", 156, "あいうえおかきくけこさ\nしーと"},
      {"あいうえおかきくけこさしゃと", 156, "あいうえおかきくけこさ\nしゃと"},
      {"ab cd ef", 20, "ab\ncd\nef"},
  };
  for (const auto& f : folds)
    EXPECT_EQ(K::LayoutSerif(f.text, f.width, bf::TextFace::Body), f.laid) << f.text;
  EXPECT_EQ(King().TXT_MSG->text->text.find('\r'), std::string::npos);
}

TEST_F(KingMessages, TheOffersOpenTheJobChangePageTheTaxiAndTheStatusReset) {
  StartAtCamp({30, 1000, 0});
  // The capture has to exist before the tap, since the opened page is recognised by its log line.
  bf::LogCapture log;
  Menus().OpenKingRespawnSerifMessageMenu(true, 42);
  runner.RunSeconds(0.25);
  ASSERT_TRUE(King().BTN_ACTION->active);
  Tap(King().BTN_ACTION);
  EXPECT_TRUE(log.Contains("OpenJobChangeHelp"));
  EXPECT_EQ(Played(SoundId::SE_OK), 1);
  EXPECT_EQ(King().mType, K::JOB_CHANGE_DEATH) << "the offer leaves the speech";
  // The page covers the camp until the player closes it.
  ASSERT_TRUE(Scene().mHelpWindow.IsOpenHelpWindow());
  Scene().mHelpWindow.BtnClose();

  // Speeches without an offer hide the button.
  TapSpeech();
  EXPECT_EQ(King().mType, K::LOSE_COIN);
  EXPECT_FALSE(King().BTN_ACTION->active);

  // The status reset: refused without a video, taken with one watched to the end.
  Hero().mLevel = 8;
  // Level and video are set after the menu was opened and still bring the reset offer, so the next
  // speech is chosen on leaving the current one, not at opening.
  menutest::FakeAds& video = menutest::TheFakeAds();
  video.HandleAdLoaded("rewardedVideo");
  TapSpeech();
  ASSERT_EQ(King().mType, K::STATUS_RESET_BEFORE);
  // The video vanishes while its offer is already on screen, so the button has to check again when
  // tapped.
  video.DropReward();
  audio.ClearEvents();
  Tap(King().BTN_ACTION);
  EXPECT_EQ(Played(SoundId::SE_NG), 1);
  video.HandleAdLoaded("rewardedVideo");
  // Emptying the free points and putting 7 into STR makes the reset visible: the free count stays
  // 0 until points are given back.
  Hero().mFreeStatusPoint = 0;
  Hero().AddStatusPoint(StatusTypeId::STR, 7);
  Tap(King().BTN_ACTION);
  // Still one showing in total, so the refused tap started no video.
  EXPECT_EQ(video.mRewardShownNum, 1);
  // Left before the end: nothing happens, the offer stays.
  video.CommonAdsShowFinish("rewardedVideo", false);
  EXPECT_EQ(King().mType, K::STATUS_RESET_BEFORE);
  EXPECT_EQ(Hero().mFreeStatusPoint, 0);
  video.HandleAdLoaded("rewardedVideo");
  Tap(King().BTN_ACTION);
  video.CommonAdsShowFinish("rewardedVideo", true);
  EXPECT_EQ(Played(SoundId::JINGLE_LEVELUP), 1);
  EXPECT_GT(Hero().mFreeStatusPoint, 0);
  // The jingle is checked before any frame runs, but the new speech needs the squash to pass its
  // halfway point first.
  runner.RunSeconds(0.25);
  ASSERT_EQ(King().mType, K::STATUS_RESET_AFTER);
  log.Clear();
  Tap(King().BTN_ACTION);
  EXPECT_TRUE(log.Contains("OpenStatusPointHelp"));
  ASSERT_TRUE(Scene().mHelpWindow.IsOpenHelpWindow());
  Scene().mHelpWindow.BtnClose();
  TapSpeech();
  ASSERT_EQ(King().mType, K::INTRODUCTION_TAXI) << "the reset skips the equipment speech";

  // The taxi offer: the warp menu takes the king's place.
  Tap(King().BTN_ACTION);
  runner.RunSeconds(0.25);
  EXPECT_EQ(Menus().mCurrentTopMenu, Menus().TM_WARP_MENU);
}

TEST_F(KingMessages, TheBalloonSquashesBetweenSpeechesAndSwallowsTapsMeanwhile) {
  StartAtCamp({30, 1000, 0});
  Menus().OpenKingRespawnSerifMessageMenu(true, 42);
  runner.RunSeconds(0.25);
  // The handler is called directly because a real tap also runs frames, which would advance the
  // squash by an uncounted time.
  King().BtnNext();
  EXPECT_EQ(King().mType, K::JOB_CHANGE_DEATH);
  // A second tap during the change is ignored, so no speech is skipped.
  King().BtnNext();
  King().BtnAction();
  King().UpdateTopMenu(0.05f);
  EXPECT_NEAR(King().OBJ_SERIF->scale.y, 0.5f, 1e-4);
  EXPECT_EQ(King().mType, K::JOB_CHANGE_DEATH);
  // Together 0.11 s passes the 0.1 s fold, so the speech changes while the balloon is flat. The
  // extra 0.01 s is discarded: the scale is 0 here, and 0.05 s later it is 0.5, not 0.6.
  King().UpdateTopMenu(0.06f);
  EXPECT_EQ(King().mType, K::LOSE_COIN);
  EXPECT_NEAR(King().OBJ_SERIF->scale.y, 0.0f, 1e-4);
  King().UpdateTopMenu(0.05f);
  EXPECT_NEAR(King().OBJ_SERIF->scale.y, 0.5f, 1e-4);
  King().UpdateTopMenu(0.06f);
  EXPECT_FLOAT_EQ(King().OBJ_SERIF->scale.y, 1.0f);
  King().BtnNext();
  // One long step finishes only the fold, as its surplus is not carried over, so a second step is
  // needed to unfold.
  King().UpdateTopMenu(0.3f);
  King().UpdateTopMenu(0.3f);
  EXPECT_EQ(King().mType, K::LOSE_EQUIP);
  // The portrait talks: the frames swap every half second.
  const int before = King().IMG_ICON->image->picture.index;
  // Two steps of half a second return to the first picture, which shows that the portrait
  // alternates between two frames.
  King().UpdateTopMenu(0.5f);
  EXPECT_NE(King().IMG_ICON->image->picture.index, before);
  King().UpdateTopMenu(0.5f);
  EXPECT_EQ(King().IMG_ICON->image->picture.index, before);
}

}  // namespace
