#pragma once
// The taxi menu: choose a deep floor and ride there for a fare. The ride itself (menu lines,
// slider, fare, free rides) is built with the king's offers; this is the part the game state
// machine talks to.
class TopWarpMenu {
 public:
  virtual ~TopWarpMenu() = default;
  // The fare for the selected floor.
  virtual int CalcWarpPrice() { return 0; }
  // Pays the fare and sets the player's floor to the chosen one.
  virtual void DoWarp() {}
};
