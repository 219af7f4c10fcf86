// The end of a run (the window's quit and the end of a headless run both go through FinishRun)
// returns only once the queued saves are on the disk.
#include <gtest/gtest.h>

#include "app/Run.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "save/Global.h"
#include "tests/save/GateFileSystem.h"

namespace {

TEST(FinishRun, ReturnsOnlyOnceTheQueuedSavesLanded) {
  if (!BF_SAVE_THREAD) GTEST_SKIP() << "built without the save thread: nothing is ever queued";
  GateFileSystem fs;
  ScopedFileSystem scope{fs};
  bf::FakeDevice device;
  device.SetDataFolder("/data");
  bf::Device::Set(&device);
  Global::ResetInstance();
  Global& g = Global::Instance();
  bf::Engine engine;
  fs.Hold();
  g.QueueSystemSD();
  fs.WaitUntilHeld();
  bool landedAtReturn = false;
  RunWhileHeld(fs, [&] {
    FinishRun(engine);
    landedAtReturn = fs.Files().count(g.GetSystemSavePath()) == 1;
  });
  EXPECT_TRUE(landedAtReturn);
  Global::ResetInstance();
  bf::Device::Set(nullptr);
}

}  // namespace
