#pragma once
// The coins on the field.
class CoinManager {
 public:
  virtual ~CoinManager() = default;
  // Collects every coin still on the field at once (on leaving a floor or dying).
  virtual void ResetCoins() {}
};
