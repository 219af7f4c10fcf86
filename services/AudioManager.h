#pragma once
// The one place that plays sound. Sounds are asked for by SoundId; each gets one playback source
// the first time it is used, in one of three groups: effects, music and jingles (short tunes over
// the music). One volume applies to the effects, one to music and jingles.
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>

#include "data/SoundId.h"
#include "engine/Audio.h"

class AudioManager {
 public:
  // Carries every playback source; lives as long as the manager, across scene loads.
  struct SourceHolder {
    std::string mName;
    std::vector<std::unique_ptr<bf::AudioSource>> mSources;
  };

  // The single instance, made on first use.
  static AudioManager& Instance();
  // Drops the instance and all its sources; the next Instance() starts afresh (for tests).
  static void ResetInstance();

  void AddSe(SoundId::ID id);
  void AddBgm(SoundId::ID id);
  void AddJingle(SoundId::ID id);

  // An effect on top of whatever plays; the same effect again within 0.03 s sounds once.
  void PlayOneShotSe(SoundId::ID id);
  // Starts music from its beginning, unless it is the music already playing. Played once, a
  // music id with a piece of its own for that (SoundId::GetOnceResourcePath) plays that piece.
  void PlayBgm(SoundId::ID id, bool loopFlg);
  // Starts the last music started again, looping.
  void PlayBgm();
  SoundId::ID GetBgm() const { return mCurrentBGM; }
  // A short tune once over the music (not at music volume 0).
  void PlayJingle(SoundId::ID id);

  void StopSe(SoundId::ID id);
  void StopBgm(SoundId::ID id);
  // Stops the current music; afterwards no music is meant to play.
  void StopBgm();
  // As StopBgm, but music played once is left to sound its last notes: a piece that closes by
  // itself is not cut at its final chord. The next music started (or StopBgm) silences it.
  void LetBgmEnd();
  // stop true: silences the current music but remembers it; false: starts it again from its start.
  void PauseBgm(bool stop);
  // Plays id looping and remembers the music it replaced; NUM returns to that music.
  void SwitchBgm(SoundId::ID id);

  void SetSeVolume(float volume);
  void SetBgmVolume(float volume);
  float GetSeVolume() const { return mSeVolume; }
  float GetBgmVolume() const { return mBgmVolume; }

  static AudioManager* mInstance;

  SourceHolder mAudioManager;
  std::map<SoundId::ID, bf::AudioSource*> mSeDictionary;
  std::map<SoundId::ID, bf::AudioSource*> mBgmDictionary;
  std::map<SoundId::ID, bf::AudioSource*> mJingleDictionary;
  std::map<SoundId::ID, bf::AudioSource*> mBgmOnceDictionary;  // pieces of their own for music played once
  float mSeVolume;
  float mBgmVolume;
  SoundId::ID mCurrentBGM;
  SoundId::ID mPrevBGM;
  SoundId::ID mSwitchBgm;
  bf::AudioSource* mCurrentBgmSource = nullptr;  // the source the current music plays on
  bf::AudioSource* mEndingBgmSource = nullptr;   // music left to end by itself (LetBgmEnd)
  SoundId::ID mLastPlaySeId;
  float mLastPlaySeTime;

 private:
  AudioManager();
  // The source of id in dict, made on the holder with the given volume when missing; null for an
  // id that has no clip.
  bf::AudioSource* Add(std::map<SoundId::ID, bf::AudioSource*>& dict, SoundId::ID id, float volume);
  bf::AudioSource* Add(std::map<SoundId::ID, bf::AudioSource*>& dict, SoundId::ID id, const std::string& path,
                       float volume);
  static bf::AudioSource* Find(const std::map<SoundId::ID, bf::AudioSource*>& dict, SoundId::ID id);

  std::set<int> mReportedIds;  // ids without a clip already written to the log
};
