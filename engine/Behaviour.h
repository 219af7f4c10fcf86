#pragma once
// Game logic attached to one scene node. Its owner (a scene, a window, a board) ticks it every
// frame; a tick does nothing while the node is hidden (itself or an ancestor). The first tick
// on which the node is shown runs Start(), then Update() runs on that and every later shown
// frame, so "when it first becomes active" set-up goes into Start().
#include <functional>

#include "engine/Node.h"

namespace bf {

class Behaviour {
 public:
  explicit Behaviour(Node* node) : mNode(node) {}
  virtual ~Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  Node* GetNode() const { return mNode; }
  bool Started() const { return mStarted; }

  // Start() once, then Update(deltaTime), while the node is shown.
  void Tick(float deltaTime) {
    if (!mNode || !mNode->ActiveInHierarchy()) return;
    if (!mStarted) {
      mStarted = true;
      Start();
    }
    Update(deltaTime);
  }

 protected:
  virtual void Start() {}
  virtual void Update(float deltaTime) { (void)deltaTime; }

 private:
  Node* mNode;
  bool mStarted = false;
};

// Adds a handler to a touch event slot after whatever handler is already there, so a widget can
// extend a button's own handling instead of replacing it.
inline void AppendHandler(std::function<void(const TouchEventData&)>& slot,
                          std::function<void(const TouchEventData&)> extra) {
  if (!slot) {
    slot = std::move(extra);
    return;
  }
  slot = [first = std::move(slot), second = std::move(extra)](const TouchEventData& e) {
    first(e);
    second(e);
  };
}

}  // namespace bf
