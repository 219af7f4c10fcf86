#pragma once
// A fresh process state for each test: a data folder of its own (named after the test), a fake
// device and a recording audio device installed, the log kept off stderr, and new Global and
// AudioManager instances, the build's outside links (a test may set its own), and a random
// source seeded afresh from the fake device's fixed clock (so a test's fights do not depend on
// the tests run before it); all of it undone when the test ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "data/GameSettings.h"
#include "engine/Audio.h"
#include "engine/Device.h"
#include "engine/Log.h"
#include "engine/headless/HeadlessAudio.h"
#include "battle/RandomManager.h"
#include "save/Global.h"
#include "services/AudioManager.h"

class GameSandboxTest : public ::testing::Test {
 protected:
  // `prefix` names the data folder: <temp>/<prefix>_<pid>_<test name>.
  explicit GameSandboxTest(const std::string& prefix) {
    dir = std::filesystem::temp_directory_path() /
          (prefix + "_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    device.SetDataFolder(dir.string());
    bf::Device::Set(&device);
    bf::AudioDevice::Set(&audio);
    bf::Log::SetStderr(false);
    Global::ResetInstance();
    AudioManager::ResetInstance();
    RandomManager::Instance() = RandomManager();
    GameSettings::Links() = GameSettings::BuildLinks();
  }
  ~GameSandboxTest() override {
    RandomManager::Instance() = RandomManager();
    GameSettings::Links() = GameSettings::BuildLinks();
    Global::ResetInstance();
    AudioManager::ResetInstance();
    bf::AudioDevice::Set(nullptr);
    bf::Device::Set(nullptr);
    bf::Log::SetStderr(true);
    std::filesystem::remove_all(dir);
  }

  std::filesystem::path dir;
  bf::FakeDevice device;
  bf::HeadlessAudioDevice audio;
};
