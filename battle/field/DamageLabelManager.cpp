/*
 * Shows short floating texts by lending out labels from a pool that grows on demand up to a fixed
 * size. The public Pop methods differ in text, colour, speed and times, and all go through Pop,
 * which takes a label from GetFreeLabel and starts it. UpdateDamageLabelManager then moves the
 * enabled labels until they disable themselves and become free again. Build must run before the
 * first pop, since it sets the parent and the glyph template that new labels need.
 */
#include "battle/field/DamageLabelManager.h"

#include "battle/RandomManager.h"
#include "battle/field/FieldColor.h"
#include "presentation/InlineText.h"

namespace {
constexpr bf::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr bf::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr bf::Color kCyan{0.0f, 1.0f, 1.0f, 1.0f};
// A critical hit's number is drawn half as big again.
constexpr float kCriticalScale = 1.5f;
}  // namespace

DamageLabelManager::DamageLabelManager() = default;
DamageLabelManager::~DamageLabelManager() = default;

void DamageLabelManager::Build(bf::Node* parent) {
  LABEL_ROOT = parent;
  // A second Build keeps the template, because labels already made were built from it.
  if (!mGlyph) {
    // The one glyph image every label's text copies; kept out of the scene tree.
    mGlyph = std::make_unique<bf::Node>("IMG_GLYPH");
    mGlyph->AddImage();
    IMG_GLYPH = mGlyph.get();
  }
  if (LIST_LABEL.empty()) AddLabel();
}

void DamageLabelManager::FillPool() {
  if (!LABEL_ROOT) return;
  LIST_LABEL.reserve(MAX_LABEL_NUM);
  mOwned.reserve(MAX_LABEL_NUM);
  while (static_cast<int32_t>(LIST_LABEL.size()) < MAX_LABEL_NUM)
    if (!AddLabel()) return;
}

// LIST_LABEL holds plain pointers while mOwned owns the labels. The pointers stay valid when
// either vector grows, as the labels themselves do not move.
DamageLabel* DamageLabelManager::AddLabel() {
  if (!LABEL_ROOT) return nullptr;
  auto label = std::make_unique<DamageLabel>();
  label->Build(LABEL_ROOT, IMG_GLYPH);
  LIST_LABEL.push_back(label.get());
  mOwned.push_back(std::move(label));
  return LIST_LABEL.back();
}

void DamageLabelManager::InitDamageLabelManager() {
  for (DamageLabel* label : LIST_LABEL) label->Disable();
  mCurrentIndex = 0;
}

void DamageLabelManager::UpdateDamageLabelManager(float deltaTime) {
  for (DamageLabel* label : LIST_LABEL)
    if (label->mEnableFlg) label->UpdateDamageLabel(deltaTime);
}

DamageLabel* DamageLabelManager::GetFreeLabel() {
  for (DamageLabel* label : LIST_LABEL)
    if (!label->mEnableFlg) return label;
  if (static_cast<int32_t>(LIST_LABEL.size()) < MAX_LABEL_NUM) {
    if (DamageLabel* label = AddLabel()) return label;
  }
  if (LIST_LABEL.empty()) return nullptr;
  // All busy: take the labels over in turn.
  mCurrentIndex = mCurrentIndex + 1;
  // The index starts at 0 and is raised before use, so with 30 busy labels the first one taken
  // over is slot 1, and slot 0 follows after slot 29. The label's running text is cut short.
  if (mCurrentIndex >= static_cast<int32_t>(LIST_LABEL.size())) mCurrentIndex = 0;
  return LIST_LABEL[mCurrentIndex];
}

void DamageLabelManager::Pop(float x, float y, std::string_view text, bf::Color color, float scale, float moveX,
                             float moveY, bool jump, float lifeTime, float eraseTime) {
  if (DamageLabel* label = GetFreeLabel())
    label->InitLabel(x, y, text, color, scale, moveX, moveY, jump, lifeTime, eraseTime);
}

void DamageLabelManager::PopDamageLabel(float x, float y, int32_t value, bf::Color color, bool criticalFlg) {
  RandomManager& rnd = RandomManager::Instance();
  const float moveX = rnd.GetFloatRand(-10.0f, 10.0f);
  // At a speed of 100 against a gravity of 180 the number turns after about 0.56 s and ends its
  // one second of flight some 10 units above its start.
  const float moveY = DamageLabel::JUMP_POWER + static_cast<float>(rnd.GetIntRand(-10, 10));
  // The text is built in a temporary that lasts until Pop returns, so the view must not be kept
  // beyond the call.
  Pop(x, y, ShortText().AppendInt(value), color, criticalFlg ? kCriticalScale : 1.0f, moveX, moveY, true,
      DamageLabel::LIFE_TIME, DamageLabel::ERASE_TIME);
}

void DamageLabelManager::PopMissLabel(float x, float y) {
  Pop(x, y, "MISS", ToColor(GameConst::OPT_COLOR_SLOW), 1.0f, 0.0f, DamageLabel::JUMP_POWER, true,
      DamageLabel::LIFE_TIME, DamageLabel::ERASE_TIME);
}

void DamageLabelManager::PopExpLabel(float x, float y, int32_t value) {
  // No gravity here: the label climbs steadily, 15 units in 1.5 s.
  Pop(x, y, ShortText("Exp").AppendInt(value), kCyan, 1.0f, 0.0f, 10.0f, false, 1.5f, DamageLabel::ERASE_TIME);
}

void DamageLabelManager::PopRecoveryLabel(float x, float y, int32_t value) {
  Pop(x, y, ShortText("HP+").AppendInt(value), kGreen, 1.0f, 0.0f, 70.0f, true, 0.7f, 0.7f);
}

void DamageLabelManager::PopSuckLabel(float x, float y, bool leftFlg, int32_t value) {
  // The label drifts against leftFlg: when it is set, the number moves right, 14 units in 0.7 s.
  Pop(x, y, ShortText().AppendInt(value), kGreen, 1.0f, leftFlg ? 20.0f : -20.0f, 60.0f, true, 0.7f, 0.2f);
}

void DamageLabelManager::PopStatusUpLabel(float x, float y, StatusTypeId::ID type, int32_t value) {
  Pop(x, y, ShortText(StatusTypeId::GetSimpleName(type)).Append('+').AppendInt(value), kWhite, 1.0f, 0.0f, 10.0f, false,
      DamageLabel::LIFE_TIME, DamageLabel::ERASE_TIME);
}

int32_t DamageLabelManager::CountEnabledLabels() const {
  int32_t n = 0;
  for (const DamageLabel* label : LIST_LABEL)
    if (label->mEnableFlg) ++n;
  return n;
}
