#pragma once
// The ending with its credits, played after the last boss.
class EndingWindow {
 public:
  virtual ~EndingWindow() = default;
  virtual void OpenEndingWindow() {}
  virtual void CloseEndingWindow() {}
  virtual bool IsOpenEndingWindow() { return false; }
  virtual void UpdateEndingWindow(float deltaTime) { (void)deltaTime; }
};
