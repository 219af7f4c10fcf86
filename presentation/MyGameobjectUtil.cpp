/*
 * Writes straight into a node's position, rotation, scale and size fields. Setters that take a
 * depth or a tilt forward to the flat ones and drop it, and the size setters all go through
 * SetSize, which treats image and touch area as one rectangle. Unlike the nodes given to the
 * setters, the parent given to CreateColorRect must not be null.
 */
#include "presentation/MyGameobjectUtil.h"

#include <cmath>
#include <optional>

#include "engine/Renderer.h"

namespace {

// Sets the named components of the node's on-screen rectangle.
void SetSize(bf::Node* obj, std::optional<float> x, std::optional<float> y) {
  if (!obj || (!obj->image && !obj->touch)) return;
  // Starting from the current rectangle keeps the component that was not passed: 40 x 10 with only
  // x = 60 becomes 60 x 10.
  bf::Vec2 size = bf::NodeRectSize(*obj);
  if (x) size.x = *x;
  if (y) size.y = *y;
  if (obj->image) obj->image->size = size;
  // Beside an image, a touch area of size 0 stays 0, because a written size would stop it from
  // following later image changes. Without an image the touch area alone holds the size, so it is
  // written in any case.
  if (obj->touch && (!obj->image || obj->touch->size.x > 0 || obj->touch->size.y > 0)) obj->touch->size = size;
}

}  // namespace

void MyGameobjectUtil::SetLocalPosition(bf::Node* obj, float x, float y, float /*z: no depth*/) {
  SetLocalPositionXY(obj, x, y);
}
void MyGameobjectUtil::SetLocalPositionXY(bf::Node* obj, float x, float y) {
  if (obj) obj->position = {x, y};
}
void MyGameobjectUtil::SetLocalPositionX(bf::Node* obj, float x) {
  if (obj) obj->position.x = x;
}
void MyGameobjectUtil::SetLocalPositionY(bf::Node* obj, float y) {
  if (obj) obj->position.y = y;
}
void MyGameobjectUtil::SetLocalPositionZ(bf::Node*, float) {}

void MyGameobjectUtil::SetLocalEuler(bf::Node* obj, float /*x*/, float /*y*/, float z) { SetLocalEulerZ(obj, z); }
void MyGameobjectUtil::SetLocalEulerX(bf::Node*, float) {}
void MyGameobjectUtil::SetLocalEulerY(bf::Node*, float) {}
void MyGameobjectUtil::SetLocalEulerZ(bf::Node* obj, float z) {
  if (obj) obj->rotation = z;
}
void MyGameobjectUtil::AddLocalEulerZ(bf::Node* obj, float addDegZ) {
  if (!obj) return;
  // fmod keeps the sign of its first argument: 10 - 30 stays -20 and needs 360 added to become
  // 340, while 350 + 20 gives 10 at once.
  float deg = std::fmod(obj->rotation + addDegZ, 360.0f);
  if (deg < 0.0f) deg += 360.0f;
  if (deg >= 360.0f) deg = 0.0f;  // a tiny negative angle rounds up to 360
  obj->rotation = deg;
}

void MyGameobjectUtil::SetLocalScale(bf::Node* obj, float x, float y, float /*z: no depth*/) {
  SetLocalScaleXY(obj, x, y);
}
void MyGameobjectUtil::SetLocalScaleXY(bf::Node* obj, float x, float y) {
  if (obj) obj->scale = {x, y};
}
void MyGameobjectUtil::SetLocalScaleX(bf::Node* obj, float x) {
  if (obj) obj->scale.x = x;
}
void MyGameobjectUtil::SetLocalScaleY(bf::Node* obj, float y) {
  if (obj) obj->scale.y = y;
}

void MyGameobjectUtil::SetSizeXY(bf::Node* obj, float x, float y) { SetSize(obj, x, y); }
void MyGameobjectUtil::SetSizeX(bf::Node* obj, float x) { SetSize(obj, x, std::nullopt); }
void MyGameobjectUtil::SetSizeY(bf::Node* obj, float y) { SetSize(obj, std::nullopt, y); }

bf::Node* MyGameobjectUtil::CreateColorRect(bf::Node* parent, const std::string& name, bf::Vec2 pos, bf::Vec2 size,
                                            bf::Color color) {
  bf::Node* n = parent->CreateChild(name);
  n->position = pos;
  bf::ImageComponent& img = n->AddImage();
  img.size = size;
  img.color = color;
  return n;
}
