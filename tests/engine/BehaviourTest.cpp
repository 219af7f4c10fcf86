/*
 * Checks that a bf::Behaviour runs only while its node and parent are active, with Start once
 * before the first Update, and that AppendHandler keeps earlier handlers.
 */
#include "engine/Behaviour.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Recorder : bf::Behaviour {
  using bf::Behaviour::Behaviour;
  std::vector<std::string> calls;
  void Start() override { calls.push_back("start"); }
  // Records the step in tenths, so the text tells which Tick got through.
  void Update(float dt) override { calls.push_back("update " + std::to_string(static_cast<int>(dt * 10))); }
};

TEST(BehaviourTest, StartsOnTheFirstShownFrameAndSkipsHiddenFrames) {
  bf::Node root("root");
  bf::Node* child = root.CreateChild("child");
  Recorder r(child);
  root.active = false;
  r.Tick(0.1f);  // hidden by its parent: nothing runs
  EXPECT_TRUE(r.calls.empty());
  EXPECT_FALSE(r.Started());
  root.active = true;
  r.Tick(0.1f);
  child->active = false;
  // Leaves no "update 2" in the list, because the node itself is hidden.
  r.Tick(0.2f);
  child->active = true;
  r.Tick(0.3f);  // shown again: no second start
  EXPECT_EQ(r.calls, (std::vector<std::string>{"start", "update 1", "update 3"}));
}

TEST(BehaviourTest, AppendedHandlerRunsAfterTheExistingOne) {
  std::vector<int> order;
  std::function<void(const bf::TouchEventData&)> slot;
  // The slot is still empty here, so appending must also work without an earlier handler.
  bf::AppendHandler(slot, [&](const bf::TouchEventData&) { order.push_back(1); });
  bf::AppendHandler(slot, [&](const bf::TouchEventData&) { order.push_back(2); });
  slot({});
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

}  // namespace
