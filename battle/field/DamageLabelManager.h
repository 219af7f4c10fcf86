#pragma once
// The floating labels of the field (damage numbers, "MISS", experience, healing, status gains):
// a pool of up to 30.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/field/DamageLabel.h"
#include "data/StatusTypeId.h"
#include "engine/Types.h"

class DamageLabelManager {
 public:
  static constexpr int32_t MAX_LABEL_NUM = 30;

  DamageLabelManager();
  virtual ~DamageLabelManager();

  bf::Node* LABEL_ROOT = nullptr;
  // The glyph template the labels' bitmap-font texts copy.
  const bf::Node* IMG_GLYPH = nullptr;
  std::vector<DamageLabel*> LIST_LABEL;
  int32_t mCurrentIndex = 0;

  // Makes the first label under `parent` (the field, above the actors).
  void Build(bf::Node* parent);
  // Makes the labels still missing, up to MAX_LABEL_NUM, so that no pop makes one later. The
  // labels are the same as those made on demand (hidden, in the same order).
  void FillPool();

  void InitDamageLabelManager();
  void UpdateDamageLabelManager(float deltaTime);
  void PopDamageLabel(float x, float y, int32_t value, bf::Color color, bool criticalFlg);
  void PopMissLabel(float x, float y);
  void PopExpLabel(float x, float y, int32_t value);
  void PopRecoveryLabel(float x, float y, int32_t value);
  void PopSuckLabel(float x, float y, bool leftFlg, int32_t value);
  void PopStatusUpLabel(float x, float y, StatusTypeId::ID type, int32_t value);
  DamageLabel* GetFreeLabel();
  // Labels enabled now.
  int32_t CountEnabledLabels() const;

 private:
  // One more label under LABEL_ROOT, made like the first.
  DamageLabel* AddLabel();
  void Pop(float x, float y, std::string_view text, bf::Color color, float scale, float moveX, float moveY,
           bool jump, float lifeTime, float eraseTime);
  std::vector<std::unique_ptr<DamageLabel>> mOwned;
  std::unique_ptr<bf::Node> mGlyph;
};
