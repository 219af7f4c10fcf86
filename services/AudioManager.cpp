/*
 * Plays effects, music and jingles on playback sources that are made the first time an id is
 * needed. Each play call goes through Add, which reuses the source in the matching dictionary or
 * gets one from the audio device; mAudioManager owns the sources and the dictionaries hold plain
 * pointers to them. The music calls share mCurrentBGM, where NUM means no music, so they must keep
 * it in step with what is started and stopped.
 */
#include "services/AudioManager.h"

#include <cmath>

#include "engine/Device.h"
#include "engine/Log.h"

AudioManager* AudioManager::mInstance = nullptr;

AudioManager& AudioManager::Instance() {
  // Never destroyed: the sources may belong to a back end that is torn down at exit.
  if (!mInstance) mInstance = new AudioManager();
  return *mInstance;
}

void AudioManager::ResetInstance() {
  delete mInstance;
  mInstance = nullptr;
}

AudioManager::AudioManager()
    : mSeVolume(0.5f),
      mBgmVolume(0.5f),
      mCurrentBGM(SoundId::NUM),
      mPrevBGM(SoundId::NUM),
      mSwitchBgm(SoundId::NUM),
      mLastPlaySeId(SoundId::SE_ZERO),
      mLastPlaySeTime(0.0f) {
  mAudioManager.mName = "AudioManager";
}

bf::AudioSource* AudioManager::Find(const std::map<SoundId::ID, bf::AudioSource*>& dict, SoundId::ID id) {
  auto it = dict.find(id);
  return it == dict.end() ? nullptr : it->second;
}

bf::AudioSource* AudioManager::Add(std::map<SoundId::ID, bf::AudioSource*>& dict, SoundId::ID id, float volume) {
  if (bf::AudioSource* found = Find(dict, id)) return found;
  return Add(dict, id, SoundId::GetResourcePath(id), volume);
}

bf::AudioSource* AudioManager::Add(std::map<SoundId::ID, bf::AudioSource*>& dict, SoundId::ID id,
                                   const std::string& path, float volume) {
  // The first source made for an id stays: a later call's path and volume are ignored.
  if (bf::AudioSource* found = Find(dict, id)) return found;
  if (path.empty()) {
    // SE_ZERO, NUM (no music) and values outside the catalogue have no clip: nothing to play.
    if (id != SoundId::NUM && mReportedIds.insert(static_cast<int>(id)).second)
      bf::Log::Format("audio: sound id %d has no clip; nothing plays", static_cast<int>(id));
    return nullptr;
  }
  // The music plays one piece at a time: the device may stream it.
  bf::AudioDevice& device = bf::AudioDevice::Get();
  // The dictionary's address makes the choice, so jingles and play-once pieces get ordinary
  // sources.
  std::unique_ptr<bf::AudioSource> source =
      &dict == &mBgmDictionary ? device.CreateMusicSource(path) : device.CreateSource(path);
  if (!source) return nullptr;  // a device that could not make one; try again next time
  source->SetVolume(volume);
  // Growing mSources moves only the unique_ptrs, so this pointer stays valid until the manager is
  // deleted.
  bf::AudioSource* raw = source.get();
  mAudioManager.mSources.push_back(std::move(source));
  dict[id] = raw;
  return raw;
}

void AudioManager::AddSe(SoundId::ID id) { Add(mSeDictionary, id, mSeVolume); }
void AudioManager::AddBgm(SoundId::ID id) { Add(mBgmDictionary, id, mBgmVolume); }
void AudioManager::AddJingle(SoundId::ID id) { Add(mJingleDictionary, id, mBgmVolume); }

void AudioManager::PlayOneShotSe(SoundId::ID id) {
  if (id == SoundId::SE_ZERO || mSeVolume <= 0.0f) return;
  const float now = static_cast<float>(bf::Device::Get().RunSeconds());
  // Only sounds that pass move the time: played at 10.00 s, a repeat at 10.02 is dropped and one
  // at 10.04 plays. Another effect in between lifts the block.
  if (id == mLastPlaySeId && std::fabs(now - mLastPlaySeTime) < 0.03f) return;
  mLastPlaySeId = id;
  mLastPlaySeTime = now;
  if (bf::AudioSource* s = Add(mSeDictionary, id, mSeVolume)) s->PlayOneShot();
}

void AudioManager::PlayBgm(SoundId::ID id, bool loopFlg) {
  if (id == mCurrentBGM) return;
  // Holds the music asked for last, not the one before it; stopping leaves it set, so PlayBgm()
  // can restart it.
  mPrevBGM = id;
  StopBgm(mCurrentBGM);
  // After LetBgmEnd mCurrentBGM is NUM, so the StopBgm call above misses this source. It must stop
  // before Play, as the new music may use the same source.
  if (mEndingBgmSource) mEndingBgmSource->Stop();
  mEndingBgmSource = nullptr;
  bf::AudioSource* s = nullptr;
  if (!loopFlg) {
    const std::string once = SoundId::GetOnceResourcePath(id);
    if (!once.empty()) s = Add(mBgmOnceDictionary, id, once, mBgmVolume);
  }
  if (!s) s = Add(mBgmDictionary, id, mBgmVolume);
  if (s) {
    s->SetLoop(loopFlg);
    s->Play();
  }
  mCurrentBgmSource = s;
  mCurrentBGM = id;
}

void AudioManager::PlayBgm() {
  if (mPrevBGM != SoundId::NUM) PlayBgm(mPrevBGM, true);
}

void AudioManager::PlayJingle(SoundId::ID id) {
  if (id == SoundId::SE_ZERO || mBgmVolume <= 0.0f) return;
  if (bf::AudioSource* s = Add(mJingleDictionary, id, mBgmVolume)) s->PlayOneShot();
}

void AudioManager::StopSe(SoundId::ID id) {
  if (bf::AudioSource* s = Find(mSeDictionary, id)) s->Stop();
}

void AudioManager::StopBgm(SoundId::ID id) {
  if (bf::AudioSource* s = Find(mBgmDictionary, id)) s->Stop();
  if (bf::AudioSource* s = Find(mBgmOnceDictionary, id)) s->Stop();
}

void AudioManager::StopBgm() {
  StopBgm(mCurrentBGM);
  if (mEndingBgmSource) mEndingBgmSource->Stop();
  mEndingBgmSource = nullptr;
  mCurrentBgmSource = nullptr;
  mCurrentBGM = SoundId::NUM;
}

void AudioManager::LetBgmEnd() {
  bf::AudioSource* once = mCurrentBgmSource && !mCurrentBgmSource->GetLoop() ? mCurrentBgmSource : nullptr;
  if (!once) {
    StopBgm();
    return;
  }
  mEndingBgmSource = once;
  mCurrentBgmSource = nullptr;
  mCurrentBGM = SoundId::NUM;
}

void AudioManager::PauseBgm(bool stop) {
  if (stop) {
    StopBgm(mCurrentBGM);
  } else {
    const SoundId::ID id = mCurrentBGM;
    // Without this PlayBgm would see the same id and return at once.
    mCurrentBGM = SoundId::NUM;
    PlayBgm(id, true);
  }
}

// Remembers one step only: with A playing, switching to B and then C leaves B stored, so NUM
// returns to B. A second NUM finds NUM stored and stops the music.
void AudioManager::SwitchBgm(SoundId::ID id) {
  if (id != SoundId::NUM) {
    mSwitchBgm = mCurrentBGM;
    PlayBgm(id, true);
  } else {
    const SoundId::ID back = mSwitchBgm;
    mSwitchBgm = SoundId::NUM;
    PlayBgm(back, true);
  }
}

// Sources made later take the stored volume in Add.
void AudioManager::SetSeVolume(float volume) {
  mSeVolume = volume;
  for (auto& [id, s] : mSeDictionary) s->SetVolume(volume);
}

void AudioManager::SetBgmVolume(float volume) {
  mBgmVolume = volume;
  for (auto& [id, s] : mBgmDictionary) s->SetVolume(volume);
  for (auto& [id, s] : mJingleDictionary) s->SetVolume(volume);
  for (auto& [id, s] : mBgmOnceDictionary) s->SetVolume(volume);
}
