/*
 * Keeps a tree in which each parent owns its children through unique_ptr and each child holds a
 * plain pointer back. AddChild sets both sides of that link, and creating, reparenting and cloning
 * all go through it. Searching and copying walk down the child lists; visibility and world
 * placement walk up the parent pointers and are worked out afresh on each call, with nothing
 * cached.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>

namespace bf {

void SliderComponent::SetValue(float v) {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  // Compared after clamping and rounding: with whole numbers in 0..10, setting 3.2 while at 3
  // calls nothing. It also stops the recursion when the callback sets the same value again.
  if (v == value) return;
  value = v;
  if (onValueChanged) onValueChanged(value);
}

Node::Node(std::string n) : name(std::move(n)) {}
Node::~Node() = default;

ImageComponent& Node::AddImage() {
  if (!image) image = std::make_unique<ImageComponent>();
  return *image;
}
ImageComponent& Node::AddImage(const Picture& picture) {
  AddImage().picture = picture;
  return *image;
}
TextComponent& Node::AddText(const std::string& s) {
  if (!text) text = std::make_unique<TextComponent>();
  // Replaced even on an existing label, so a call with the default argument empties it.
  text->text = s;
  return *text;
}
TouchTarget& Node::AddTouch() {
  if (!touch) touch = std::make_unique<TouchTarget>();
  return *touch;
}

// Takes ownership; `child` must not be null. The returned pointer outlives growth of the list,
// because the vector moves the unique_ptrs and not the nodes.
Node* Node::AddChild(std::unique_ptr<Node> child) {
  child->mParent = this;
  mChildren.push_back(std::move(child));
  return mChildren.back().get();
}

Node* Node::CreateChild(const std::string& childName) {
  return AddChild(std::make_unique<Node>(childName));
}

void Node::RemoveChild(Node* child) {
  auto it = std::find_if(mChildren.begin(), mChildren.end(),
                         [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
  if (it != mChildren.end()) mChildren.erase(it);
}

void Node::SetParent(Node* newParent) {
  if (!mParent || !newParent || newParent == mParent) return;
  // Not under itself or its own subtree: that would loop the tree and lose it.
  for (const Node* p = newParent; p; p = p->mParent)
    if (p == this) return;
  auto& siblings = mParent->mChildren;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
  // Ownership is taken out before the erase, which would otherwise destroy this very node.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  newParent->AddChild(std::move(self));
}

int Node::SiblingIndex() const {
  if (!mParent) return 0;
  for (size_t i = 0; i < mParent->mChildren.size(); ++i)
    if (mParent->mChildren[i].get() == this) return static_cast<int>(i);
  return 0;
}

void Node::SetAsLastSibling() {
  if (!mParent) return;
  auto& siblings = mParent->mChildren;
  auto it = std::find_if(siblings.begin(), siblings.end(),
                         [this](const std::unique_ptr<Node>& c) { return c.get() == this; });
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  // The renderer draws children in list order, so the last sibling lands on top.
  siblings.push_back(std::move(self));
}

const Node* Node::Find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  // Breadth-first for the first segment, so the nearest match wins.
  std::vector<const Node*> queue;
  for (auto& c : mChildren) queue.push_back(c.get());
  for (size_t i = 0; i < queue.size(); ++i) {
    const Node* n = queue[i];
    if (n->name == head) {
      if (slash == std::string::npos) return n;
      // A dead end under one match does not end the search: for "a/b", a nearer "a" without a "b"
      // is passed over for a later one.
      if (const Node* deeper = n->Find(path.substr(slash + 1))) return deeper;
    }
    for (auto& c : n->mChildren) queue.push_back(c.get());
  }
  return nullptr;
}

Node* Node::Find(const std::string& path) {
  return const_cast<Node*>(static_cast<const Node*>(this)->Find(path));
}

bool Node::ActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->mParent)
    if (!n->active) return false;
  return true;
}

Affine Node::WorldTransform() const {
  Affine t = LocalTransform();
  for (const Node* p = mParent; p; p = p->mParent) {
    // Only an ancestor's scroll moves a node, never its own, as in Renderer::DrawNode. With
    // unscaled, unturned nodes, a child at y 10 under a scroll node at y 5 with offset 30 ends at
    // 45.
    if (p->scroll) t = p->scroll->ContentShift() * t;
    t = p->LocalTransform() * t;
  }
  return t;
}

Vec2 Node::WorldPosition() const { return WorldTransform().Apply({0, 0}); }

template <class T>
static std::unique_ptr<T> CopyOf(const std::unique_ptr<T>& p) {
  return p ? std::make_unique<T>(*p) : nullptr;
}

std::unique_ptr<Node> Node::Clone() const {
  auto n = std::make_unique<Node>(name);
  n->active = active;
  n->position = position;
  n->scale = scale;
  n->rotation = rotation;
  n->alpha = alpha;
  n->clipChildren = clipChildren;
  n->image = CopyOf(image);
  n->text = CopyOf(text);
  n->touch = CopyOf(touch);
  // Touch and focus state belong to the original, so the copy starts without them.
  if (n->touch) n->touch->pressed = n->touch->hovered = false;
  n->slider = CopyOf(slider);
  n->scroll = CopyOf(scroll);
  n->textField = CopyOf(textField);
  if (n->textField) n->textField->focused = false;
  for (auto& c : mChildren) n->AddChild(c->Clone());
  return n;
}

// The copy is finished before it is attached, so `parent` may even be this node.
Node* Node::Instantiate(Node* parent) const { return parent->AddChild(Clone()); }

}  // namespace bf
