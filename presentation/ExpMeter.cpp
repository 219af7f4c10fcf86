#include "presentation/ExpMeter.h"

#include "presentation/MyGameobjectUtil.h"

namespace {
constexpr auto Rect = &MyGameobjectUtil::CreateColorRect;

const bf::Color kFrameColor = bf::Color::Rgb255(20, 15, 28);
const bf::Color kWellColor = bf::Color::Rgb255(22, 22, 38);
const bf::Color kLitBarColor = bf::Color::Rgb255(96, 208, 255);
const bf::Color kDimBarColor = bf::Color::Rgb255(46, 58, 96);


// One row of bars from local x = 0: each bar is lit on its first unit, the second unit is the gap.
void AddBars(bf::Node* parent, const char* name, int32_t count, float y, bf::Color color) {
  for (int32_t i = 0; i < count; ++i)
    Rect(parent, name, {ExpMeter::BAR_WIDTH * static_cast<float>(i) + 0.5f, y}, {1.0f, ExpMeter::BAR_HEIGHT}, color);
}

}  // namespace

std::unique_ptr<ExpMeter> ExpMeter::Build(bf::Node* parent, const std::string& name) {
  constexpr float width = BAR_WIDTH * BAR_NUM;
  bf::Node* root = parent->CreateChild(name);
  bf::ImageComponent& frame = root->AddImage();
  frame.size = {width + 2.0f, BAR_HEIGHT + 2.0f};
  frame.color = kFrameColor;
  // Everything inside is clipped to the well, so the masks may run past the meter's end.
  bf::Node* well = Rect(root, "METER_WELL", {0, 0}, {width, BAR_HEIGHT}, kWellColor);
  well->clipChildren = true;
  // Local x = 0 is the left edge of the first bar.
  bf::Node* bars = well->CreateChild("METER_BARS");
  bars->position = {-width * 0.5f, 0};
  AddBars(bars, "BAR", BAR_NUM, 0, kLitBarColor);

  auto meter = std::make_unique<ExpMeter>(root);
  // The horizontal mask covers every bar right of the one being filled; it carries the empty
  // bars' look.
  meter->IMG_MASK_HORIZONTAL = bars->CreateChild("IMG_MASK_HORIZONTAL");
  Rect(meter->IMG_MASK_HORIZONTAL, "MASK_WELL", {width * 0.5f, 0}, {width, BAR_HEIGHT}, kWellColor);
  AddBars(meter->IMG_MASK_HORIZONTAL, "EMPTY_BAR", BAR_NUM, 0, kDimBarColor);
  // The vertical mask sits on the bar being filled, hanging from its top: scaled down
  // vertically it uncovers the bar from the bottom.
  meter->IMG_MASK_VERTICAL = meter->IMG_MASK_HORIZONTAL->CreateChild("IMG_MASK_VERTICAL");
  meter->IMG_MASK_VERTICAL->position = {-BAR_WIDTH, BAR_HEIGHT * 0.5f};
  Rect(meter->IMG_MASK_VERTICAL, "MASK_WELL", {BAR_WIDTH * 0.5f, -BAR_HEIGHT * 0.5f}, {BAR_WIDTH, BAR_HEIGHT},
       kWellColor);
  Rect(meter->IMG_MASK_VERTICAL, "EMPTY_BAR", {0.5f, -BAR_HEIGHT * 0.5f}, {1.0f, BAR_HEIGHT}, kDimBarColor);
  meter->IMG_FLASH = Rect(well, "IMG_FLASH", {0, 0}, {width, BAR_HEIGHT}, bf::Color{1, 1, 1, 0});
  meter->DrawRatio(0);
  return meter;
}

void ExpMeter::SetTargetRatio(float ratio, int32_t overCnt) {
  mTargetRatio = ratio;
  mOverCount = overCnt;
  // The whole fill, full laps for the level-ups included, takes half a second.
  mMeterSpeed = (static_cast<float>(overCnt) + ratio - mCurrentRatio) * 2.0f;
}

void ExpMeter::Update(float deltaTime) {
  if (mOverCount > 0) {
    mCurrentRatio += mMeterSpeed * deltaTime;
    if (mCurrentRatio >= 1.0f) {
      mOverCount -= 1;
      mCurrentRatio = 0;
      mFlashCount = FLASH_TIME;
      DrawRatio(0);
    } else {
      DrawRatio(mCurrentRatio);
    }
  } else if (mCurrentRatio < mTargetRatio) {
    mCurrentRatio += mMeterSpeed * deltaTime;
    if (mCurrentRatio > mTargetRatio) mCurrentRatio = mTargetRatio;
    DrawRatio(mCurrentRatio);
  }
  if (mFlashCount > 0) {
    mFlashCount -= deltaTime;
    if (mFlashCount < 0) mFlashCount = 0;
    const float k = mFlashCount / FLASH_TIME;
    if (IMG_FLASH && IMG_FLASH->image) IMG_FLASH->image->color.a = k > 0.5f ? 1.0f : k * 2.0f;
  }
}

void ExpMeter::DrawRatio(float r) {
  if (!IMG_MASK_HORIZONTAL || !IMG_MASK_VERTICAL) return;
  const float filled = r * static_cast<float>(BAR_NUM);
  const int32_t b = static_cast<int32_t>(filled);
  IMG_MASK_HORIZONTAL->position.x = static_cast<float>(b + 1) * BAR_WIDTH;
  IMG_MASK_VERTICAL->scale.y = static_cast<float>(b) - filled + 1.0f;
}
