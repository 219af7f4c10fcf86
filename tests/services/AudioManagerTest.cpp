/*
 * Drives the audio manager through its public calls and checks what reaches the sources
 * underneath. A recording device is installed in place of real output; the sources it makes count
 * plays, one-shots and stops, and the tests find them again by clip path. Time comes from a fake
 * device whose clock the tests set by hand, which matters where repeated effects are dropped. The
 * manager is a singleton, so the fixture resets it around every test. Music, effects and jingles
 * are separate groups, and many tests pin down where their rules differ: volume, reuse of sources
 * and what happens at volume zero.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "data/SoundId.h"
#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "services/AudioManager.h"

namespace {

// A source that only counts what is asked of it.
class RecordingSource : public bf::AudioSource {
 public:
  explicit RecordingSource(const std::string& path) : AudioSource(path) {}
  // The base keeps the value, so GetVolume still answers with what the manager last set.
  void SetVolume(float v) override {
    AudioSource::SetVolume(v);
    ++volumeSets;
  }
  // Nothing here ends by itself: once played, a source counts as playing until Stop, so a test can
  // tell a piece left to ring from one that was stopped.
  void Play() override {
    ++plays;
    playing = true;
  }
  // Leaves the playing flag alone, so effects and jingles show up only in their own count.
  void PlayOneShot() override { ++oneShots; }
  void Stop() override {
    ++stops;
    playing = false;
  }
  bool IsPlaying() const override { return playing; }

  int plays = 0, oneShots = 0, stops = 0, volumeSets = 0;
  bool playing = false;
};

// Hands each source to the caller and keeps a plain pointer to it. Those pointers are good only
// while the caller keeps the sources alive, so a test must not follow one after the manager has
// been reset.
class RecordingDevice : public bf::AudioDevice {
 public:
  std::unique_ptr<bf::AudioSource> CreateSource(const std::string& path) override {
    auto s = std::make_unique<RecordingSource>(path);
    // Noted before the return, which moves the source out of s.
    created.push_back(s.get());
    return s;
  }
  // The sources made for the clip of id, oldest first (the manager keeps one per group).
  std::vector<RecordingSource*> Of(SoundId::ID id) const {
    std::vector<RecordingSource*> out;
    for (auto* s : created)
      if (s->ResourcePath() == SoundId::GetResourcePath(id)) out.push_back(s);
    return out;
  }
  // Null both when the clip has no source and when it has several, so a non-null answer also
  // proves that the manager made exactly one.
  RecordingSource* One(SoundId::ID id) const {
    auto all = Of(id);
    return all.size() == 1 ? all[0] : nullptr;
  }
  std::vector<RecordingSource*> created;
};

class AudioManagerTest : public ::testing::Test {
 protected:
  // The ending's piece has the same id as the stage tune but another path, so Of and One do not
  // find it under BGM_BRAVE.
  RecordingSource* EndingSource() const {
    for (auto* s : audio.created)
      if (s->ResourcePath() == SoundId::GetOnceResourcePath(SoundId::BGM_BRAVE)) return s;
    return nullptr;
  }
  // The reset comes first so that no volume, tune or source from an earlier test is carried over.
  void SetUp() override {
    AudioManager::ResetInstance();
    bf::AudioDevice::Set(&audio);
    bf::Device::Set(&device);
  }
  // Both devices are members of the fixture and die with it, so they are uninstalled here, after
  // the manager that used them has been reset.
  void TearDown() override {
    AudioManager::ResetInstance();
    bf::AudioDevice::Set(nullptr);
    bf::Device::Set(nullptr);
  }
  // Asks for the instance at each call, so it stays right across a ResetInstance within a test.
  AudioManager& Am() { return AudioManager::Instance(); }

  RecordingDevice audio;
  bf::FakeDevice device;
};

// SoundId::NUM stands for "no music" throughout. The last check shows that creating the manager
// makes no source.
TEST_F(AudioManagerTest, StartsEmptyAtHalfVolumeWithNoMusic) {
  AudioManager& am = Am();
  EXPECT_EQ(&am, &AudioManager::Instance());
  EXPECT_EQ(am.mAudioManager.mName, "AudioManager");
  EXPECT_FLOAT_EQ(am.mSeVolume, 0.5f);
  EXPECT_FLOAT_EQ(am.mBgmVolume, 0.5f);
  EXPECT_EQ(am.GetBgm(), SoundId::NUM);
  EXPECT_EQ(am.mPrevBGM, SoundId::NUM);
  EXPECT_EQ(am.mSwitchBgm, SoundId::NUM);
  EXPECT_EQ(am.mLastPlaySeId, SoundId::SE_ZERO);
  EXPECT_TRUE(am.mSeDictionary.empty() && am.mBgmDictionary.empty() && am.mJingleDictionary.empty());
  EXPECT_TRUE(audio.created.empty());
}

TEST_F(AudioManagerTest, ResetGivesAFreshInstance) {
  Am().SetSeVolume(0.9f);
  Am().PlayBgm(SoundId::BGM_CAMP, true);
  AudioManager::ResetInstance();
  EXPECT_FLOAT_EQ(Am().mSeVolume, 0.5f);
  EXPECT_EQ(Am().GetBgm(), SoundId::NUM);
  EXPECT_TRUE(Am().mBgmDictionary.empty());
}

// Asking for the tune that is already current is ignored: one play, no stop.
TEST_F(AudioManagerTest, SameMusicTwiceDoesNotRestart) {
  Am().PlayBgm(SoundId::BGM_SHOP, true);
  Am().PlayBgm(SoundId::BGM_SHOP, true);
  RecordingSource* shop = audio.One(SoundId::BGM_SHOP);
  ASSERT_NE(shop, nullptr);
  EXPECT_EQ(shop->plays, 1);
  EXPECT_EQ(shop->stops, 0);
  EXPECT_TRUE(shop->GetLoop());
  EXPECT_EQ(Am().GetBgm(), SoundId::BGM_SHOP);
}

// StopBgm sets the current id back to NUM, otherwise the second request would be ignored as a
// repeat. The source is kept and reused, hence one source with two plays.
TEST_F(AudioManagerTest, MusicAfterStopStartsAgainFromTheBeginning) {
  Am().PlayBgm(SoundId::BGM_TRIAL, true);
  Am().StopBgm();
  EXPECT_EQ(Am().GetBgm(), SoundId::NUM);
  Am().PlayBgm(SoundId::BGM_TRIAL, true);
  RecordingSource* trial = audio.One(SoundId::BGM_TRIAL);
  ASSERT_NE(trial, nullptr);
  EXPECT_EQ(trial->plays, 2);
  EXPECT_EQ(trial->stops, 1);
  EXPECT_TRUE(trial->playing);
  EXPECT_EQ(Am().GetBgm(), SoundId::BGM_TRIAL);
}

TEST_F(AudioManagerTest, NewMusicStopsTheOldAndTakesItsLoopSwitch) {
  Am().PlayBgm(SoundId::BGM_BOSS, true);
  Am().PlayBgm(SoundId::JINGLE_REVIVAL, false);
  RecordingSource* boss = audio.One(SoundId::BGM_BOSS);
  RecordingSource* revival = audio.One(SoundId::JINGLE_REVIVAL);
  ASSERT_TRUE(boss && revival);
  EXPECT_FALSE(boss->playing);
  EXPECT_TRUE(revival->playing);
  EXPECT_FALSE(revival->GetLoop());
  // Despite its name, mPrevBGM holds the music started last, here the revival jingle and not the
  // boss tune it replaced.
  EXPECT_EQ(Am().mPrevBGM, SoundId::JINGLE_REVIVAL);

  // "Brave" played once at the ending, after it looped in the dungeon, is the ending's own piece
  Am().PlayBgm(SoundId::BGM_BRAVE, true);
  Am().StopBgm();
  Am().PlayBgm(SoundId::BGM_BRAVE, false);
  RecordingSource* brave = audio.One(SoundId::BGM_BRAVE);
  ASSERT_NE(brave, nullptr);
  EXPECT_EQ(brave->plays, 1);
  EXPECT_FALSE(brave->playing);
  RecordingSource* ending = EndingSource();
  ASSERT_NE(ending, nullptr);
  EXPECT_TRUE(ending->playing);
  EXPECT_FALSE(ending->GetLoop());
  // Both pieces go by the same id, so GetBgm cannot tell which of them is sounding.
  EXPECT_EQ(Am().GetBgm(), SoundId::BGM_BRAVE);
  // looping again, it is the stage tune
  Am().PlayBgm(SoundId::BGM_TRIAL, true);
  Am().PlayBgm(SoundId::BGM_BRAVE, true);
  EXPECT_FALSE(ending->playing);
  EXPECT_TRUE(brave->playing);
  EXPECT_TRUE(brave->GetLoop());
}

// The ending lets its piece close by itself: no music is meant to play any more at once, but the
// last chord is not cut, until other music starts or the music is stopped outright.
TEST_F(AudioManagerTest, MusicPlayedOnceIsLeftToEndButLoopingMusicStops) {
  Am().PlayBgm(SoundId::BGM_BRAVE, false);
  RecordingSource* ending = EndingSource();
  ASSERT_NE(ending, nullptr);
  Am().LetBgmEnd();
  EXPECT_EQ(Am().GetBgm(), SoundId::NUM);
  EXPECT_TRUE(ending->playing) << "its last notes ring out";
  // The current id is already NUM here while the ending still sounds, so starting music has to
  // silence the leftover piece as well as the current one.
  Am().PlayBgm(SoundId::BGM_BRAVE, true);
  EXPECT_FALSE(ending->playing) << "the next music silences it";
  RecordingSource* brave = audio.One(SoundId::BGM_BRAVE);
  ASSERT_NE(brave, nullptr);
  EXPECT_TRUE(brave->playing) << "the stage tune is not taken for the music still playing";

  Am().LetBgmEnd();
  EXPECT_FALSE(brave->playing) << "looping music has no end of its own: it stops";
  EXPECT_EQ(Am().GetBgm(), SoundId::NUM);

  // StopBgm must also reach a piece that LetBgmEnd has already dropped as the current music.
  Am().PlayBgm(SoundId::BGM_BRAVE, false);
  Am().LetBgmEnd();
  Am().StopBgm();
  EXPECT_FALSE(ending->playing);
}

// Unlike effects and jingles, which are refused at volume zero, music gets its source, is started
// and becomes the current tune.
TEST_F(AudioManagerTest, MusicStartsEvenAtVolumeZero) {
  Am().SetBgmVolume(0.0f);
  Am().PlayBgm(SoundId::BGM_CAMP, true);
  RecordingSource* camp = audio.One(SoundId::BGM_CAMP);
  ASSERT_NE(camp, nullptr);
  EXPECT_EQ(camp->plays, 1);
  EXPECT_FLOAT_EQ(camp->GetVolume(), 0.0f);
  EXPECT_EQ(Am().GetBgm(), SoundId::BGM_CAMP);
}

// One run of effect requests in call order, with the clock reading for each. Every effect listed
// in expected must have got exactly one source.
struct DedupCase {
  const char* name;
  std::vector<std::pair<double, SoundId::ID>> plays;  // run time, effect
  std::map<SoundId::ID, int> expected;                // one-shots per effect
};

class AudioManagerDedupTest : public AudioManagerTest, public ::testing::WithParamInterface<DedupCase> {};

TEST_P(AudioManagerDedupTest, SameEffectAtTheSameMomentSoundsOnce) {
  for (const auto& [t, id] : GetParam().plays) {
    // The clock is set outright, not advanced, so a case can also step it back.
    device.runSeconds = t;
    Am().PlayOneShotSe(id);
  }
  for (const auto& [id, n] : GetParam().expected) {
    RecordingSource* s = audio.One(id);
    ASSERT_NE(s, nullptr) << SoundId::GetResourcePath(id);
    EXPECT_EQ(s->oneShots, n) << SoundId::GetResourcePath(id);
    EXPECT_EQ(s->plays, 0) << "effects never restart each other";
  }
}

// The time is measured from the last play that sounded, not from the last request. In the burst,
// 1.02 comes 0.02 s after 1.00 and is dropped; 1.04 is only 0.02 s after that request but 0.04 s
// after the sound at 1.00, so it plays and the count is 2. Only one effect is remembered: SE_MISS
// between two SE_BLOW1 at 3.0 lets both blows sound. A clock 0.01 s behind the last sound still
// counts as the same moment, and a first play at 0.0 is not mistaken for a repeat.
INSTANTIATE_TEST_SUITE_P(
    Cases, AudioManagerDedupTest,
    ::testing::Values(
        DedupCase{"TenMillisApart", {{1.00, SoundId::SE_GET_COIN}, {1.01, SoundId::SE_GET_COIN}}, {{SoundId::SE_GET_COIN, 1}}},
        DedupCase{"FiftyMillisApart", {{1.00, SoundId::SE_GET_COIN}, {1.05, SoundId::SE_GET_COIN}}, {{SoundId::SE_GET_COIN, 2}}},
        DedupCase{"TwoEffectsAtOnce",
                  {{2.0, SoundId::SE_GET_COIN}, {2.0, SoundId::SE_SLASH}},
                  {{SoundId::SE_GET_COIN, 1}, {SoundId::SE_SLASH, 1}}},
        DedupCase{"OnlyTheLastEffectIsRemembered",
                  {{3.0, SoundId::SE_BLOW1}, {3.0, SoundId::SE_MISS}, {3.0, SoundId::SE_BLOW1}},
                  {{SoundId::SE_BLOW1, 2}, {SoundId::SE_MISS, 1}}},
        DedupCase{"ClockSteppedBack", {{5.00, SoundId::SE_OK}, {4.99, SoundId::SE_OK}}, {{SoundId::SE_OK, 1}}},
        DedupCase{"AtTheStartOfTheRun", {{0.0, SoundId::SE_OK}, {0.0, SoundId::SE_OK}}, {{SoundId::SE_OK, 1}}},
        DedupCase{"BurstKeepsCountingFromTheLastSound",
                  {{1.00, SoundId::SE_GET_COIN}, {1.02, SoundId::SE_GET_COIN}, {1.04, SoundId::SE_GET_COIN}},
                  {{SoundId::SE_GET_COIN, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, EffectsAtVolumeZeroMakeNoSource) {
  Am().SetSeVolume(0.0f);
  Am().PlayOneShotSe(SoundId::SE_GET_COIN);
  EXPECT_TRUE(audio.Of(SoundId::SE_GET_COIN).empty());
  EXPECT_TRUE(Am().mSeDictionary.empty());
  // nor does the refused play count for the de-duplication
  Am().SetSeVolume(0.5f);
  // The clock has not moved since the refused play, so this one would be dropped if that one had
  // been remembered.
  Am().PlayOneShotSe(SoundId::SE_GET_COIN);
  ASSERT_NE(audio.One(SoundId::SE_GET_COIN), nullptr);
  EXPECT_EQ(audio.One(SoundId::SE_GET_COIN)->oneShots, 1);
}

// Jingles have no volume of their own; they follow the music's, and at zero they are refused
// before a source is made.
TEST_F(AudioManagerTest, JingleAtMusicVolumeZeroDoesNothing) {
  Am().SetBgmVolume(0.0f);
  Am().PlayJingle(SoundId::JINGLE_VICTORY);
  EXPECT_TRUE(audio.Of(SoundId::JINGLE_VICTORY).empty());
  EXPECT_TRUE(Am().mJingleDictionary.empty());
}

TEST_F(AudioManagerTest, JinglePlaysOnTopOfTheMusic) {
  Am().PlayBgm(SoundId::BGM_BOSS, true);
  Am().PlayJingle(SoundId::JINGLE_VICTORY);
  // SE_ZERO is no sound: the count of two sources at the end is the boss tune and the victory
  // jingle alone.
  Am().PlayJingle(SoundId::SE_ZERO);
  RecordingSource* boss = audio.One(SoundId::BGM_BOSS);
  RecordingSource* victory = audio.One(SoundId::JINGLE_VICTORY);
  ASSERT_TRUE(boss && victory);
  EXPECT_TRUE(boss->playing);
  EXPECT_EQ(boss->stops, 0);
  EXPECT_EQ(victory->oneShots, 1);
  EXPECT_EQ(Am().GetBgm(), SoundId::BGM_BOSS);
  EXPECT_EQ(audio.created.size(), 2u);
}

TEST_F(AudioManagerTest, VolumesReachTheirGroupsOnly) {
  Am().PlayOneShotSe(SoundId::SE_OK);
  Am().PlayBgm(SoundId::BGM_SHOP, true);
  Am().PlayJingle(SoundId::JINGLE_VICTORY);
  // Two volumes serve three groups: this one reaches music and jingles, while the effect stays at
  // its starting 0.5.
  Am().SetBgmVolume(0.3f);
  EXPECT_FLOAT_EQ(audio.One(SoundId::BGM_SHOP)->GetVolume(), 0.3f);
  EXPECT_FLOAT_EQ(audio.One(SoundId::JINGLE_VICTORY)->GetVolume(), 0.3f);
  EXPECT_FLOAT_EQ(audio.One(SoundId::SE_OK)->GetVolume(), 0.5f);
  Am().SetSeVolume(0.8f);
  EXPECT_FLOAT_EQ(audio.One(SoundId::SE_OK)->GetVolume(), 0.8f);
  EXPECT_FLOAT_EQ(audio.One(SoundId::BGM_SHOP)->GetVolume(), 0.3f);
  EXPECT_FLOAT_EQ(audio.One(SoundId::JINGLE_VICTORY)->GetVolume(), 0.3f);
}

// play is a plain function pointer, so the lambdas in the cases cannot capture anything. id names
// the clip whose source that call should create.
struct LaterSourceCase {
  const char* name;
  void (*play)(AudioManager&);
  SoundId::ID id;
  float expected;  // with effects at 0.7 and music at 0.2
};

class AudioManagerLaterSourceTest : public AudioManagerTest, public ::testing::WithParamInterface<LaterSourceCase> {};

TEST_P(AudioManagerLaterSourceTest, TakesTheStoredVolume) {
  // Both volumes are set before any source exists, so the new source can only get its value from
  // what the manager stored.
  Am().SetSeVolume(0.7f);
  Am().SetBgmVolume(0.2f);
  GetParam().play(Am());
  RecordingSource* s = audio.One(GetParam().id);
  ASSERT_NE(s, nullptr);
  EXPECT_FLOAT_EQ(s->GetVolume(), GetParam().expected);
}

// The call decides the group, not the name of the id: JINGLE_LEVELUP played as an effect gets 0.7,
// JINGLE_VICTORY played as a jingle gets 0.2. AddBgm shows that a source made without being played
// takes the volume too.
INSTANTIATE_TEST_SUITE_P(
    Groups, AudioManagerLaterSourceTest,
    ::testing::Values(
        LaterSourceCase{"Effect", [](AudioManager& a) { a.PlayOneShotSe(SoundId::SE_SLASH); }, SoundId::SE_SLASH, 0.7f},
        // the level-up tune goes through the effects and takes their volume
        LaterSourceCase{"LevelUpTune", [](AudioManager& a) { a.PlayOneShotSe(SoundId::JINGLE_LEVELUP); },
                        SoundId::JINGLE_LEVELUP, 0.7f},
        LaterSourceCase{"Music", [](AudioManager& a) { a.PlayBgm(SoundId::BGM_MYSTERY, true); }, SoundId::BGM_MYSTERY,
                        0.2f},
        LaterSourceCase{"Jingle", [](AudioManager& a) { a.PlayJingle(SoundId::JINGLE_VICTORY); },
                        SoundId::JINGLE_VICTORY, 0.2f},
        LaterSourceCase{"AddedAhead", [](AudioManager& a) { a.AddBgm(SoundId::BGM_ANXIETY); }, SoundId::BGM_ANXIETY,
                        0.2f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioManagerTest, OneSourcePerSoundAndGroup) {
  for (int i = 0; i < 3; ++i) {
    // A full second between rounds keeps the de-duplication from dropping the repeats.
    device.runSeconds += 1.0;
    Am().PlayOneShotSe(SoundId::SE_STAIRS);
    Am().AddSe(SoundId::SE_STAIRS);
  }
  ASSERT_NE(audio.One(SoundId::SE_STAIRS), nullptr);
  EXPECT_EQ(audio.One(SoundId::SE_STAIRS)->oneShots, 3);
  // the same sound used as music and as a jingle has a source in each group
  Am().PlayBgm(SoundId::JINGLE_WARNING, false);
  Am().PlayJingle(SoundId::JINGLE_WARNING);
  EXPECT_EQ(audio.Of(SoundId::JINGLE_WARNING).size(), 2u);
  // One for the stairs effect and two for the warning, as music and as a jingle.
  EXPECT_EQ(Am().mAudioManager.mSources.size(), 3u);
}

// Pausing stops the source but keeps the current id, which is how resuming knows what to play.
// Resuming is a new play with looping on, even though this tune was started with looping off.
TEST_F(AudioManagerTest, PauseKeepsTheMusicAndResumeRestartsIt) {
  Am().PlayBgm(SoundId::BGM_CHALLENGE, false);
  Am().PauseBgm(true);
  RecordingSource* s = audio.One(SoundId::BGM_CHALLENGE);
  ASSERT_NE(s, nullptr);
  EXPECT_FALSE(s->playing);
  EXPECT_EQ(Am().GetBgm(), SoundId::BGM_CHALLENGE);
  Am().PauseBgm(false);
  EXPECT_TRUE(s->playing);
  EXPECT_EQ(s->plays, 2);
  EXPECT_TRUE(s->GetLoop());
  EXPECT_EQ(Am().GetBgm(), SoundId::BGM_CHALLENGE);
}

TEST_F(AudioManagerTest, ResumeWithoutMusicPlaysNothing) {
  Am().PauseBgm(false);
  Am().PauseBgm(true);
  EXPECT_TRUE(audio.created.empty());
  EXPECT_EQ(Am().GetBgm(), SoundId::NUM);
}

// mSwitchBgm keeps the tune that was replaced. Passing NUM goes back to it, starting it afresh,
// and clears the memory so that nothing is left to return to.
TEST_F(AudioManagerTest, SwitchAndSwitchBack) {
  Am().PlayBgm(SoundId::BGM_TRIAL, true);
  Am().SwitchBgm(SoundId::BGM_SHOP);
  EXPECT_EQ(Am().GetBgm(), SoundId::BGM_SHOP);
  EXPECT_EQ(Am().mSwitchBgm, SoundId::BGM_TRIAL);
  EXPECT_FALSE(audio.One(SoundId::BGM_TRIAL)->playing);
  EXPECT_TRUE(audio.One(SoundId::BGM_SHOP)->GetLoop());

  Am().SwitchBgm(SoundId::NUM);
  EXPECT_EQ(Am().GetBgm(), SoundId::BGM_TRIAL);
  EXPECT_EQ(Am().mSwitchBgm, SoundId::NUM);
  EXPECT_EQ(audio.One(SoundId::BGM_TRIAL)->plays, 2);
  EXPECT_FALSE(audio.One(SoundId::BGM_SHOP)->playing);
}

// Without arguments PlayBgm repeats the last music started, which is remembered even after StopBgm
// has cleared the current id. It loops this time, although it was first played once. With no
// earlier music it does nothing.
TEST_F(AudioManagerTest, PlayLastMusicAgain) {
  Am().PlayBgm();
  EXPECT_TRUE(audio.created.empty());
  Am().PlayBgm(SoundId::JINGLE_REVIVAL, false);
  Am().StopBgm();
  Am().PlayBgm();
  RecordingSource* s = audio.One(SoundId::JINGLE_REVIVAL);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->plays, 2);
  EXPECT_TRUE(s->GetLoop());
  EXPECT_EQ(Am().GetBgm(), SoundId::JINGLE_REVIVAL);
}

// Stopping a sound never creates a source for it; only one that already exists gets the Stop.
TEST_F(AudioManagerTest, StoppingSoundsThatNeverPlayedIsHarmless) {
  Am().StopSe(SoundId::SE_GUN);
  Am().StopBgm(SoundId::BGM_BOSS);
  Am().StopBgm();
  EXPECT_TRUE(audio.created.empty());

  device.runSeconds = 1.0;
  Am().PlayOneShotSe(SoundId::SE_SHOCK);
  Am().StopSe(SoundId::SE_SHOCK);
  EXPECT_EQ(audio.One(SoundId::SE_SHOCK)->stops, 1);
}

TEST_F(AudioManagerTest, IdsWithoutAClipPlayNothingAndLogOnce) {
  bf::LogCapture cap;
  bf::Log::SetStderr(false);
  const auto bogus = static_cast<SoundId::ID>(77);
  device.runSeconds = 1.0;
  Am().PlayOneShotSe(bogus);
  // A second later, so the repeat is not swallowed by the de-duplication and the single log line
  // is down to the manager reporting the id only once.
  device.runSeconds = 2.0;
  Am().PlayOneShotSe(bogus);
  Am().PlayJingle(SoundId::NUM);
  // Switched back on before the checks, so that later output is not muted.
  bf::Log::SetStderr(true);
  EXPECT_TRUE(audio.created.empty());
  int lines = 0;
  for (const auto& l : cap.Lines())
    if (l.find("77") != std::string::npos) ++lines;
  EXPECT_EQ(lines, 1);
}

TEST_F(AudioManagerTest, SourcesComeFromTheInstalledDevice) {
  // The manager behaves the same on the default device: the tune becomes current and two sources
  // are held, one for music and one for the effect, while the recording device is never asked.
  bf::AudioDevice::Set(nullptr);  // the silent default
  Am().PlayBgm(SoundId::BGM_CAMP, true);
  Am().PlayOneShotSe(SoundId::SE_OK);
  EXPECT_TRUE(audio.created.empty());
  EXPECT_EQ(Am().GetBgm(), SoundId::BGM_CAMP);
  EXPECT_EQ(Am().mAudioManager.mSources.size(), 2u);
}

}  // namespace
