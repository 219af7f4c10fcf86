/*
 * Writes the colour fields of an image. The node forms pass on the node's image pointer, so a
 * missing image is caught by the null check in the image forms.
 */
#include "presentation/MyImageUtil.h"

void MyImageUtil::SetColor(bf::ImageComponent* image, float r, float g, float b, float a) {
  if (image) image->color = {r, g, b, a};
}

void MyImageUtil::SetOpacity(bf::ImageComponent* image, float opacity) {
  if (image) image->color.a = opacity;
}

void MyImageUtil::SetColor(bf::Node* obj, float r, float g, float b, float a) {
  if (obj) SetColor(obj->image.get(), r, g, b, a);
}

void MyImageUtil::SetOpacity(bf::Node* obj, float opacity) {
  if (obj) SetOpacity(obj->image.get(), opacity);
}
