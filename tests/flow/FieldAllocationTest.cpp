// Once a floor is set up, a frame of the field allocates nothing on the heap: the hero walks
// through cave, boss, shop and camp floors and fights, with the HUD up and the menus opened and
// closed, and every frame is counted by a hook on the allocator.
//
// Which frames may allocate: the frame in which a floor is entered (the floor's set-up: its
// monsters, its music, its background) and the frame in which a menu is opened (the menu
// manager notes the request in a text, and a menu's open process lays its texts out). Every
// other frame must make no allocation at all.
//
// The hook: in the normal build this file replaces the global operator new (every form), which
// only counts while a frame is being measured. The sanitizer build keeps its own operator new
// (it checks every new against its delete), so there the count goes through the sanitizer's
// allocation hook instead, which sees malloc as well as new.
//
// Set BF_ALLOC_TRACE=1 to print the call stack of the first allocations of a failing frame
// (addresses of the test binary, for addr2line).
#include <execinfo.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "FieldFixture.h"
#include "battle/HeroStatusData.h"
#include "menus/TopStatusPointMenu.h"

#if defined(__SANITIZE_ADDRESS__)
#define BF_ALLOC_BY_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BF_ALLOC_BY_SANITIZER 1
#endif
#endif

#ifdef BF_ALLOC_BY_SANITIZER
// The sanitizer runtime's allocation hook (declared here: not every compiler ships its header).
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace alloccount {

std::atomic<bool> gArmed{false};
std::atomic<long> gCount{0};
// The stacks of the first allocations while armed and tracing.
constexpr int kMaxTraces = 8;
constexpr int kTraceDepth = 24;
void* gTraces[kMaxTraces][kTraceDepth];
int gTraceDepths[kMaxTraces];
std::atomic<int> gTraceCount{0};
bool gTracing = false;
thread_local bool tInHook = false;

void Note() {
  if (!gArmed.load(std::memory_order_relaxed) || tInHook) return;
  gCount.fetch_add(1, std::memory_order_relaxed);
  if (!gTracing) return;
  const int i = gTraceCount.fetch_add(1);
  if (i >= kMaxTraces) return;
  tInHook = true;
  gTraceDepths[i] = backtrace(gTraces[i], kTraceDepth);
  tInHook = false;
}

void PrintTraces() {
  const int n = std::min(gTraceCount.load(), kMaxTraces);
  for (int i = 0; i < n; ++i) {
    std::fprintf(stderr, "-- allocation %d:\n", i + 1);
    backtrace_symbols_fd(gTraces[i], gTraceDepths[i], STDERR_FILENO);
  }
  gTraceCount = 0;
}

#ifdef BF_ALLOC_BY_SANITIZER
void MallocHook(const volatile void*, size_t) { Note(); }
void FreeHook(const volatile void*) {}
const bool kInstalled = __sanitizer_install_malloc_and_free_hooks(MallocHook, FreeHook) != 0;
#endif

}  // namespace alloccount

#ifndef BF_ALLOC_BY_SANITIZER
// Every replaced form pairs with free; the compiler cannot see that across the functions.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
namespace {
void* Allocate(std::size_t n) {
  alloccount::Note();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void* AllocateAligned(std::size_t n, std::align_val_t a) {
  alloccount::Note();
  const std::size_t align = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}
}  // namespace
void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
  alloccount::Note();
  return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
  alloccount::Note();
  return std::malloc(n ? n : 1);
}
void* operator new(std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
#endif

namespace {

using flowtest::FieldTest;

bf::SilentAudioDevice silent;

class FieldAllocation : public FieldTest {
 protected:
  void SetUp() override {
    alloccount::gTracing = std::getenv("BF_ALLOC_TRACE") != nullptr;
#ifdef BF_ALLOC_BY_SANITIZER
    ASSERT_TRUE(alloccount::kInstalled) << "the sanitizer's allocation hook could not be installed";
#endif
    // backtrace() loads its unwinder on first use; do that before anything is counted.
    void* warm[2];
    backtrace(warm, 2);
  }

  // A strong hero on `floor`, with `coins` carried, walking right from the left edge of it.
  void StartOnFloor(int floor, int coins = 0) {
    // The sound goes to the silent device: the recording device keeps a log of every call on
    // its sources and a list of voices that only a mixer drains, and those are not the game's.
    // The game's own sound work (its sources, made on first use) is still counted.
    bf::AudioDevice::Set(&silent);
    StartRun(1, [&](PlayerSaveData& p) {
      p.mCurrentFloor = floor;
      p.mMaxFloor = floor;
      p.mPrevEnterDir = 1;
      p.mCoinNum = coins;
      p.mStPtVit = 4000;
      p.mStPtStr = 12;
      p.mHpMax = p.mHpNow = 50000;
    });
    // A fresh record: its table of kills is sized when the record is made, so the first kill
    // counts like every other one.
    const IntArray& kills = Global::Instance().GetSystemSD().mKillNumArray;
    ASSERT_TRUE(kills.has_value());
    ASSERT_EQ(kills->size(), static_cast<size_t>(MonsterId::NUM));
  }

  // One frame, counted; whether it is one that may allocate (a floor was entered or a menu
  // was opened in it).
  struct Counted {
    long allocations = 0;
    bool exempt = false;
  };
  Counted Step() {
    const int floor = Player().mCurrentFloor;
    const FieldId::ID field = World().GetCurrentFieldId();
    TopMenuManager& menus = Scene().mMenus;
    const TopMenuBase* menu = menus.mCurrentTopMenu;
    const TopMenuBase* next = menus.mNextTopMenu;
    alloccount::gCount = 0;
    alloccount::gTraceCount = 0;
    alloccount::gArmed = true;
    runner->Step();
    alloccount::gArmed = false;
    Counted c;
    c.allocations = alloccount::gCount;
    const bool floorEntered = Player().mCurrentFloor != floor || World().GetCurrentFieldId() != field;
    // A menu was asked for, or a change that was waiting for the fold ran its open process. A
    // request alone (the menu list's button, a close) is a steady frame: the manager notes it
    // without allocating.
    const bool menuOpened = next || menus.mNextTopMenu ||
                            (menus.mCurrentTopMenu != menu && menus.mCurrentTopMenu);
    c.exempt = floorEntered || menuOpened;
    return c;
  }

  // Plays `frames` frames; every frame that may not allocate must not. `each` runs before
  // every frame (outside the count).
  void Play(const char* what, int frames, const std::function<void(int)>& each = {}) {
    int failures = 0;
    for (int i = 0; i < frames; ++i) {
      if (each) each(i);
      const Counted c = Step();
      if (c.exempt || c.allocations == 0) continue;
      if (++failures <= 5) {
        ADD_FAILURE() << what << ": frame " << i << " on floor " << Player().mCurrentFloor << " (field "
                      << World().GetCurrentFieldId() << ", state " << State() << ") made " << c.allocations
                      << " allocation(s)";
        if (alloccount::gTracing) alloccount::PrintTraces();
      }
    }
    EXPECT_EQ(failures, 0) << what << ": frames that allocated";
  }
};

// The hook counts: without it every test here would pass on nothing.
TEST_F(FieldAllocation, TheHookSeesAnAllocation) {
  alloccount::gCount = 0;
  alloccount::gArmed = true;
  auto* volatile probe = new std::string(64, 'x');
  alloccount::gArmed = false;
  delete probe;
  EXPECT_GE(alloccount::gCount.load(), 1);
}

// ---- The floors ------------------------------------------------------------------------------

// A walk to the right from one floor into the next ones, fighting whatever stands there. To
// cover another kind of floor, add a row.
struct Walk {
  const char* name;
  int floor;            // where the run stands at the start
  int coins;            // carried
  int distanceToShop;   // floors to the next shop; 0 leaves the run's own
  FieldId::ID reaches;  // the kind of floor that must be played on
  double seconds;
};

std::ostream& operator<<(std::ostream& os, const Walk& w) { return os << w.name; }

class FieldAllocationWalk : public FieldAllocation, public ::testing::WithParamInterface<Walk> {};

TEST_P(FieldAllocationWalk, NoFrameAfterAFloorsSetUpAllocates) {
  const Walk& w = GetParam();
  StartOnFloor(w.floor, w.coins);
  if (w.distanceToShop > 0) Global::Instance().GetShareData().mDistanceToShop = w.distanceToShop;
  // The king's greeting at the camp is a menu of its own; the walk starts without it.
  Scene().mMenus.CloseMenu();
  Frames(30);
  engine.SetKeyHeld(bf::Key::Right, true);
  int onKind = 0, fighting = 0, warning = 0, labels = 0;
  Play(w.name, static_cast<int>(w.seconds * 60), [&](int) {
    if (World().GetCurrentFieldId() == w.reaches) ++onKind;
    if (Scene().mMonsters.mMonsterNum > 0 && Hero().GetActionType() != ObjHero::STAND) ++fighting;
    if (Scene().mWarningBoard.IsShown()) ++warning;
    if (Scene().mLabels.CountEnabledLabels() > 0) ++labels;
  });
  // The walk did what it is for.
  EXPECT_GT(onKind, 120) << "too few frames on the floor kind " << w.reaches;
  if (w.reaches == FieldId::CAVE || w.reaches == FieldId::BOSS) {
    EXPECT_GT(fighting, 60);
    EXPECT_GT(labels, 60) << "no hits were seen";
  }
  if (w.reaches == FieldId::BOSS) {
    EXPECT_GT(warning, 60) << "the warning banner never showed";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Floors, FieldAllocationWalk,
    ::testing::Values(
        // Deep caves, full rows; floor changes, level-ups (and their status-point menu) on the way.
        Walk{"cave", 23, 0, 0, FieldId::CAVE, 40},
        // A boss floor: the banner blinks, its jingle and the boss music start mid-floor.
        Walk{"boss", 25, 0, 0, FieldId::BOSS, 15},
        // Into a shop floor: the shelves, no monsters.
        Walk{"shop", 3, 500, 1, FieldId::SHOP, 12},
        // From the camp (the start of every run) down into the first cave.
        Walk{"camp", 0, 0, 0, FieldId::CAMP, 12}),
    [](const ::testing::TestParamInfo<Walk>& info) { return std::string(info.param.name); });

// ---- The menus -------------------------------------------------------------------------------

// The HUD's menus opened and closed while the field fights on: the menu list (its button and
// the back key), and the status-point menu with points spent into every status.
TEST_F(FieldAllocation, MenusOpenAndCloseOverAFight) {
  StartOnFloor(23);
  Status().mFreeStatusPoint = 40;
  engine.SetKeyHeld(bf::Key::Right, true);
  Frames(120);
  TopMenuManager& menus = Scene().mMenus;
  TopMenuListBoard& list = *menus.TOP_MENU_LIST_BOARD;
  TopStatusPointMenu& points = *menus.TM_STATUS_POINT;
  // Each step: what the player does on the first of its frames, then frames of play.
  struct Step {
    const char* what;
    std::function<void()> act;
    int frames;
  };
  const std::vector<Step> steps = {
      {"open the list", [&] { runner->Tap(list.BTN_MENU->WorldPosition()); }, 30},
      {"close the list", [&] { runner->Tap(list.BTN_MENU->WorldPosition()); }, 30},
      {"list by the back key", [&] { runner->PressKey(bf::Key::Back); }, 30},
      {"open the status points",
       [&] { runner->Tap(list.ROOT->Find("BTN_STATUS_PT")->WorldPosition()); }, 30},
      {"STR", [&] { runner->Tap(points.BTN_STATUS[0]->WorldPosition()); }, 20},
      {"VIT", [&] { runner->Tap(points.BTN_STATUS[1]->WorldPosition()); }, 20},
      {"INT", [&] { runner->Tap(points.BTN_STATUS[2]->WorldPosition()); }, 20},
      {"SPD", [&] { runner->Tap(points.BTN_STATUS[3]->WorldPosition()); }, 20},
      {"LUK", [&] { runner->Tap(points.BTN_STATUS[4]->WorldPosition()); }, 20},
      {"STR again", [&] { runner->Tap(points.BTN_STATUS[0]->WorldPosition()); }, 20},
      {"close the status points", [&] { runner->PressKey(bf::Key::Back); }, 30},
      {"close the list", [&] { runner->PressKey(bf::Key::Back); }, 30},
      {"fight on", [] {}, 240},
  };
  auto spent = [&] {
    int sum = 0;
    for (StatusTypeId::ID id : {StatusTypeId::STR, StatusTypeId::VIT, StatusTypeId::INT, StatusTypeId::SPD,
                                StatusTypeId::LUK})
      sum += Status().GetStatusPoint(id);
    return sum;
  };
  const int pointsBefore = spent();
  bool sawList = false, sawPoints = false;
  for (const Step& step : steps) {
    Play(step.what, step.frames, [&](int i) {
      if (i == 0) step.act();
      sawList = sawList || list.IsOpenTopMenuListBoard();
      sawPoints = sawPoints || points.IsShownTopMenu();
    });
  }
  // The taps reached the menus (level-ups on the way may open the status-point menu again).
  EXPECT_TRUE(sawList);
  EXPECT_TRUE(sawPoints);
  EXPECT_EQ(spent(), pointsBefore + 6);
  EXPECT_FALSE(list.IsOpenTopMenuListBoard());
}

}  // namespace
