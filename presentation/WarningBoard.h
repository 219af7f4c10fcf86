#pragma once
// The boss warning banner.
class WarningBoard {
 public:
  virtual ~WarningBoard() = default;
  // Ends a running warning: with `stopBgm` the music stops too; the banner is hidden.
  virtual void StopWarningAction(bool stopBgm) { (void)stopBgm; }
};
