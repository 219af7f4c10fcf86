#include "presentation/LifeBar.h"

#include "presentation/MyGameobjectUtil.h"

#include "data/GameConst.h"

namespace {

bf::Color ToColor(const GameColor& c) { return bf::Color{c.r, c.g, c.b, c.a}; }

// The trail that is left behind when life is lost: a deeper red-orange than the low-life
// front, so it reads as "just lost" over either front colour.
const bf::Color kTrailColor = bf::Color::Rgb255(214, 72, 40);
const bf::Color kFrameColor = bf::Color::Rgb255(20, 15, 28);
const bf::Color kEmptyColor = bf::Color::Rgb255(52, 30, 44);

bf::Node* Rect(bf::Node* parent, const char* name, bf::Vec2 size, bf::Color color) {
  return MyGameobjectUtil::CreateColorRect(parent, name, {0, 0}, size, color);
}

bf::Node* FillBar(bf::Node* parent, const char* name, bf::Vec2 size, bf::Color color) {
  bf::Node* n = Rect(parent, name, size, color);
  n->image->fillMethod = bf::FillMethod::Horizontal;
  n->image->fillOrigin = bf::FillOrigin::LeftOrBottom;
  n->image->fillAmount = 1.0f;
  return n;
}

}  // namespace

LifeBar* LifeBar::Build(bf::Node* parent, const std::string& name, float width, float height) {
  bf::Node* root = parent->CreateChild(name);
  // A dark frame one unit round the bar, the empty part, the trail, then the current value.
  Rect(root, "IMG_METER_FRAME", {width + 2.0f, height + 2.0f}, kFrameColor);
  Rect(root, "IMG_METER_EMPTY", {width, height}, kEmptyColor);
  auto* bar = new LifeBar(root);
  bar->IMG_METER_BACK = FillBar(root, "IMG_METER_BACK", {width, height}, kTrailColor);
  bar->IMG_METER_FRONT = FillBar(root, "IMG_METER_FRONT", {width, height}, ToColor(GameConst::LIFE_COLOR_GREEN));
  return bar;
}

void LifeBar::SetLifeRatio(float ratio, bool instant) {
  if (!IMG_METER_FRONT || !IMG_METER_BACK) return;
  if (instant) {
    IMG_METER_BACK->image->fillAmount = ratio;
    mMeterWaitCount = 0;
    mMeterMoveFlg = false;
  } else {
    // A trail already held or running keeps its start: a second hit within the hold only
    // restarts the hold.
    if (mMeterWaitCount <= 0) IMG_METER_BACK->image->fillAmount = FrontFill();
    mMeterWaitCount = ratio > 0 ? METER_WAIT_TIME : 0.0f;
    mMeterMoveFlg = true;
  }
  IMG_METER_FRONT->image->fillAmount = ratio;
  IMG_METER_FRONT->image->color = ToColor(GameConst::GetLifeColor(ratio));
}

float LifeBar::FrontFill() const { return IMG_METER_FRONT ? IMG_METER_FRONT->image->fillAmount : 0.0f; }
float LifeBar::BackFill() const { return IMG_METER_BACK ? IMG_METER_BACK->image->fillAmount : 0.0f; }

void LifeBar::Update(float deltaTime) {
  if (mMeterWaitCount > 0) {
    mMeterWaitCount -= deltaTime;
    if (mMeterWaitCount > 0) return;  // still holding the old value
    mMeterWaitCount = 0;
  }
  if (!mMeterMoveFlg || !IMG_METER_FRONT || !IMG_METER_BACK) return;
  const float front = FrontFill();
  float& back = IMG_METER_BACK->image->fillAmount;
  if (back > front) {
    back -= METER_MOVE_SPEED * deltaTime;
    if (back <= front) back = front, mMeterMoveFlg = false;
  } else if (back < front) {
    back += METER_MOVE_SPEED * deltaTime;
    if (back >= front) back = front, mMeterMoveFlg = false;
  } else {
    mMeterMoveFlg = false;
  }
}
