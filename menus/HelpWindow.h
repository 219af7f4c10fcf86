#pragma once
// The help window (status, record, goods and monster pages). While it is shown the world
// stands still.
class HelpWindow {
 public:
  virtual ~HelpWindow() = default;
  virtual bool IsOpenHelpWindow() { return false; }
};
