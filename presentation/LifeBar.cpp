#include "presentation/LifeBar.h"

LifeBar* LifeBar::Build(bf::Node* parent, const std::string& name, float, float) {
  return new LifeBar(parent->CreateChild(name));
}
void LifeBar::SetLifeRatio(float, bool) {}
float LifeBar::FrontFill() const { return 0; }
float LifeBar::BackFill() const { return 0; }
void LifeBar::Update(float) {}
