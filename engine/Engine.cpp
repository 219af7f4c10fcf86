#include "engine/Engine.h"

#include <algorithm>

#include "engine/Device.h"
#include "engine/Font.h"
#include "engine/Log.h"

namespace bf {
namespace {
Engine* gEngine = nullptr;

bool InsideRect(const Node& n, Vec2 canvasPos);

// The touch target under the point in n's subtree that is drawn on top: the tree is walked
// from its last-drawn node back (the children from the last, each before its parent), and a
// node that clips its children (a scroll view clips its content) hides those of them outside it.
Node* TopTouchableAt(Node& n, Vec2 canvasPos) {
  if (!n.active) return nullptr;
  const bool clipsContent = n.clipChildren || n.scroll;
  if (!clipsContent || InsideRect(n, canvasPos)) {
    const auto& children = n.Children();
    for (size_t i = children.size(); i-- > 0;)
      if (Node* hit = TopTouchableAt(*children[i], canvasPos)) return hit;
  }
  if (n.touch && n.touch->raycast && InsideRect(n, canvasPos)) return &n;
  return nullptr;
}

bool InsideRect(const Node& n, Vec2 canvasPos) {
  Vec2 size = NodeRectSize(n);
  if (size.x <= 0 || size.y <= 0) return false;
  // Flattened to nothing (scale 0 on an axis, itself or a parent): nothing drawn, nothing hit.
  Affine world = n.WorldTransform();
  if (world.Det() == 0.0f) return false;
  Vec2 local = world.Inverse().Apply(canvasPos);
  return local.x >= -size.x * 0.5f && local.x < size.x * 0.5f && local.y >= -size.y * 0.5f &&
         local.y < size.y * 0.5f;
}

bool ContainsNode(const Node& root, const Node* target) {
  if (&root == target) return true;
  for (auto& c : root.Children())
    if (ContainsNode(*c, target)) return true;
  return false;
}

Node* ScrollAncestor(Node* n) {
  for (Node* p = n; p; p = p->Parent())
    if (p->scroll) return p;
  return nullptr;
}

// Calls a copy of the handler: a handler may destroy its own node (a close button deleting its
// window), and the copy keeps the running handler alive until it returns.

void SetSliderFromPosition(Node& n, Vec2 canvasPos) {
  Vec2 size = NodeRectSize(n);
  if (size.x <= 0) return;
  Vec2 local = n.WorldTransform().Inverse().Apply(canvasPos);
  float t = std::clamp((local.x + size.x * 0.5f) / size.x, 0.0f, 1.0f);
  SliderComponent& s = *n.slider;
  s.SetValue(s.minValue + (s.maxValue - s.minValue) * t);
}
}  // namespace

Engine::Engine(int canvasW, int canvasH)
    : mFb(canvasW, canvasH), mPersistent(std::make_unique<Node>("Persistent")), mScreenW(canvasW), mScreenH(canvasH) {
  gEngine = this;
  mPointers.reserve(8);
  mTouchQueue.reserve(16);
  mTouchesNow.reserve(16);
}

Engine::~Engine() {
  mRoutines.clear();
  mScene.reset();
  if (gEngine == this) gEngine = nullptr;
}

Engine& Engine::Get() {
  if (!gEngine) {
    // Game code asked for the engine before one was made: make a quiet one so it never crashes.
    static Engine fallback;
    return fallback;
  }
  return *gEngine;
}

bool Engine::Exists() { return gEngine != nullptr; }

void Engine::RegisterScene(const std::string& name, SceneFactory factory) { mFactories[name] = std::move(factory); }

void Engine::LoadScene(const std::string& name) {
  if (!HasScene(name)) {
    // Once per name: a caller that retries every frame must not flood the log.
    if (mUnknownScenesLogged.insert(name).second)
      Log::Line("scene: no scene named \"" + name + "\" is built yet; staying on \"" + CurrentSceneName() + "\"");
    return;
  }
  mPendingScene = name;
  if (!mInFrame && !mScene) ApplySceneLoad();
}

void Engine::ApplySceneLoad() {
  if (mPendingScene.empty()) return;
  std::string name = std::move(mPendingScene);
  mPendingScene.clear();
  mRoutines.clear();
  mPointers.clear();
  mFocusedField = nullptr;
  mScene.reset();
  mScene = mFactories[name]();
  mSceneStarted = false;
  Log::Line("scene: " + name);
  mScene->Awake();
}

void Engine::NotifyPause(bool paused) {
  if (mScene) mScene->OnApplicationPause(paused);
}

bool Engine::NodeAlive(Node* n) {
  if (!n) return false;
  return (mScene && ContainsNode(mScene->Root(), n)) || ContainsNode(*mPersistent, n);
}

bool Engine::Inside(Node* n, Vec2 canvasPos) { return InsideRect(*n, canvasPos); }

Node* Engine::HitTest(Vec2 canvasPos) {
  // The persistent nodes are drawn over the scene.
  if (Node* hit = TopTouchableAt(*mPersistent, canvasPos)) return hit;
  return mScene ? TopTouchableAt(mScene->Root(), canvasPos) : nullptr;
}

void Engine::CallHandler(Node* n, std::function<void(const TouchEventData&)> TouchTarget::*handler,
                         const TouchEventData& ev) {
  TouchTarget* target = n->touch.get();
  if (!target || !(target->*handler)) return;
  // The handler may destroy its own node, and the slot with it: it runs from here, moved out
  // (a move makes no copy of what it holds), and goes back into its slot when the node and its
  // target are still there and nothing else was put in the slot meanwhile.
  std::function<void(const TouchEventData&)> running = std::move(target->*handler);
  target->*handler = nullptr;
  running(ev);
  if (TargetAlive(n) && n->touch.get() == target && !(target->*handler)) target->*handler = std::move(running);
}

std::vector<std::pair<int, Engine::Pointer>>::iterator Engine::FindPointer(int id) {
  return std::find_if(mPointers.begin(), mPointers.end(), [id](const auto& p) { return p.first == id; });
}

void Engine::RouteTouch(const TouchInput& t) {
  TouchEventData ev{t.position, t.position, t.pointerId};
  switch (t.phase) {
    case TouchPhase::Down: {
      if (!multiTouch && !mPointers.empty()) return;
      Node* hit = HitTest(t.position);
      Pointer p;
      p.press = t.position;
      if (mFocusedField && hit != mFocusedField) EndEdit();
      // Ending the edit may have changed the tree.
      if (hit && !TargetAlive(hit)) hit = nullptr;
      if (hit && hit->touch->interactable) {
        p.target = hit;
        p.scrollView = ScrollAncestor(hit);
        hit->touch->pressed = true;
        hit->touch->hovered = true;
        CallHandler(hit, &TouchTarget::onEnter, ev);
        if (TargetAlive(hit)) CallHandler(hit, &TouchTarget::onPress, ev);
        if (TargetAlive(hit) && hit->slider) SetSliderFromPosition(*hit, t.position);
        if (TargetAlive(hit) && hit->textField) {
          mFocusedField = hit;
          hit->textField->focused = true;
        }
      }
      auto at = FindPointer(t.pointerId);
      if (at != mPointers.end()) at->second = p;
      else mPointers.emplace_back(t.pointerId, p);
      break;
    }
    case TouchPhase::Move: {
      auto it = FindPointer(t.pointerId);
      if (it == mPointers.end()) return;
      Pointer& p = it->second;
      ev.pressPosition = p.press;
      if (!TargetAlive(p.target)) { p.target = nullptr; }
      if (!NodeAlive(p.scrollView)) { p.scrollView = nullptr; }
      Node* n = p.target;
      if (!n) return;
      // A drag over a scroll view scrolls it unless the target drags by itself.
      if (p.scrollView && !n->touch->onDrag && !n->slider) {
        float dy = t.position.y - p.press.y;
        if (p.cancelled || std::abs(dy) > 3.0f) {
          if (!p.cancelled) {
            p.cancelled = true;
            n->touch->pressed = false;
          }
          ScrollViewComponent& sv = *p.scrollView->scroll;
          Vec2 vp = NodeRectSize(*p.scrollView);
          sv.offset = std::clamp(sv.offset + (t.position.y - p.press.y), 0.0f, sv.MaxOffset(vp.y));
          p.press = t.position;
          return;
        }
      }
      bool inside = Inside(n, t.position);
      if (inside != n->touch->hovered) {
        n->touch->hovered = inside;
        CallHandler(n, inside ? &TouchTarget::onEnter : &TouchTarget::onLeave, ev);
      }
      if (TargetAlive(n)) CallHandler(n, &TouchTarget::onDrag, ev);
      if (TargetAlive(n) && n->slider) SetSliderFromPosition(*n, t.position);
      break;
    }
    case TouchPhase::Up: {
      auto it = FindPointer(t.pointerId);
      if (it == mPointers.end()) return;
      Pointer p = it->second;
      mPointers.erase(it);
      ev.pressPosition = p.press;
      Node* n = TargetAlive(p.target) ? p.target : nullptr;
      if (!n) return;
      bool inside = Inside(n, t.position);
      bool wasPressed = n->touch->pressed && !p.cancelled;
      n->touch->pressed = false;
      CallHandler(n, &TouchTarget::onRelease, ev);
      if (TargetAlive(n) && inside && wasPressed) CallHandler(n, &TouchTarget::onClick, ev);
      if (TargetAlive(n) && n->touch->hovered) {
        n->touch->hovered = false;
        CallHandler(n, &TouchTarget::onLeave, ev);
      }
      break;
    }
  }
}

void Engine::RouteText(const std::string& s) {
  Node* f = mFocusedField;
  if (!NodeAlive(f) || !f->textField) {
    mFocusedField = nullptr;
    return;
  }
  TextFieldComponent& tf = *f->textField;
  if (s == "\b") {
    std::u32string u = DecodeUtf8(tf.text);
    if (u.empty()) return;
    u.pop_back();
    tf.text = EncodeUtf8(u);
  } else if (s == "\n") {
    EndEdit();
    return;
  } else {
    std::u32string u = DecodeUtf8(tf.text), add = DecodeUtf8(s);
    for (char32_t c : add) {
      if (static_cast<int>(u.size()) >= tf.maxLength) break;
      if (c >= 0x20) u.push_back(c);
    }
    tf.text = EncodeUtf8(u);
  }
  if (tf.onChanged) tf.onChanged(tf.text);
}

void Engine::SetKeyHeld(Key k, bool held) {
  const int i = static_cast<int>(k);
  std::vector<bool>& queue = mKeyQueue[i];
  bool last = queue.empty() ? mKeys[i] : queue.back();
  if (last == held) return;  // key repeat, or a release of a key never pressed
  if (queue.empty() && !mKeyUnseen[i]) {
    mKeys[i] = held;
    mKeyUnseen[i] = true;
  } else if (queue.size() < 8) {
    queue.push_back(held);
  } else {
    queue.pop_back();  // a flood of changes: the one before the last already holds `held`
  }
}

void Engine::SetKeysCaptured(bool captured) {
  if (mKeysCaptured && !captured)
    for (int i = 0; i < static_cast<int>(Key::Count); ++i) mKeySwallowed[i] = mKeys[i];
  mKeysCaptured = captured;
}

void Engine::AdvanceKeys() {
  for (int i = 0; i < static_cast<int>(Key::Count); ++i) {
    std::vector<bool>& queue = mKeyQueue[i];
    if (!mKeys[i]) mKeySwallowed[i] = false;
    if (mKeyUnseen[i] || queue.empty()) continue;
    mKeys[i] = queue.front();
    queue.erase(queue.begin());
  }
}

void Engine::EndEdit() {
  Node* f = mFocusedField;
  mFocusedField = nullptr;
  if (!NodeAlive(f) || !f->textField) return;
  f->textField->focused = false;
  // A copy: the handler may destroy the field.
  auto onEndEdit = f->textField->onEndEdit;
  if (onEndEdit) onEndEdit(f->textField->text);
}

void Engine::DropFocusOfHiddenField() {
  Node* f = mFocusedField;
  if (!f) return;
  if (NodeAlive(f) && f->textField && f->ActiveInHierarchy()) return;
  EndEdit();
}

void Engine::RouteWheel(Vec2 canvasPos, float notches) {
  Node* view = ScrollAncestor(HitTest(canvasPos));
  if (!view) return;
  ScrollViewComponent& sv = *view->scroll;
  const Vec2 vp = NodeRectSize(*view);
  sv.offset = std::clamp(sv.offset - notches * WHEEL_STEP, 0.0f, sv.MaxOffset(vp.y));
}

void Engine::RouteInput() {
  // The queue's list and the one being routed trade places, so both keep their room.
  mTouchesNow.swap(mTouchQueue);
  mTouchQueue.clear();
  for (const TouchInput& t : mTouchesNow) RouteTouch(t);
  mTouchesNow.clear();
  mWheelsNow.swap(mWheelQueue);
  mWheelQueue.clear();
  for (const Wheel& w : mWheelsNow) RouteWheel(w.position, w.notches);
  mWheelsNow.clear();
  std::vector<std::string> texts;
  texts.swap(mTextQueue);
  for (const std::string& s : texts) RouteText(s);
}

void Engine::Frame(float deltaTime) {
  mInFrame = true;
  mDelta = deltaTime;
  mTime += deltaTime;
  ++mFrameCount;
  if (mScene && !mSceneStarted) {
    mSceneStarted = true;
    mScene->Start();
  }
  AdvanceKeys();
  // Routines resume after the update; one started during this frame first runs on the next.
  size_t n = mRoutines.size();
  RouteInput();
  if (mScene) mScene->Update(deltaTime);
  std::vector<std::function<bool()>> keep;
  for (size_t i = 0; i < n && i < mRoutines.size(); ++i) {
    auto step = mRoutines[i];
    if (step()) keep.push_back(std::move(step));
  }
  if (mRoutines.size() > n) keep.insert(keep.end(), mRoutines.begin() + n, mRoutines.end());
  mRoutines = std::move(keep);
  for (size_t i = 0; i < mPersistentRoutines.size();) {
    if (mPersistentRoutines[i]()) ++i;
    else mPersistentRoutines.erase(mPersistentRoutines.begin() + static_cast<std::ptrdiff_t>(i));
  }
  // A field whose window closed gives up the keyboard.
  DropFocusOfHiddenField();
  // This frame has seen every key as it is now.
  std::fill(std::begin(mKeyUnseen), std::end(mKeyUnseen), false);
  mInFrame = false;

  if (drawEveryFrame || !mCaptures.empty()) {
    mFb.Clear(clearColor);
    Renderer r(mFb);
    if (mScene) r.DrawTree(mScene->Root());
    r.DrawTree(*mPersistent);
    FlushCaptures();
  }
  ApplySceneLoad();
}

void Engine::FlushCaptures() {
  for (const Capture& c : mCaptures) SaveFrame(c.path, c.scale);
  mCaptures.clear();
}

void Engine::CaptureScreenshot(const std::string& path, int scale) {
  std::string full = path;
  if (full.empty() || full[0] != '/') full = Device::Get().DataFolder() + "/" + path;
  mCaptures.push_back({full, std::max(1, scale)});
}

bool Engine::SaveFrame(const std::string& path, int scale) const {
  RgbaImage img = mFb.ToImage();
  if (scale > 1) {
    RgbaImage big;
    big.width = img.width * scale;
    big.height = img.height * scale;
    big.pixels.resize(static_cast<size_t>(big.width) * big.height * 4);
    for (int y = 0; y < big.height; ++y)
      for (int x = 0; x < big.width; ++x)
        std::copy_n(&img.pixels[(static_cast<size_t>(y / scale) * img.width + x / scale) * 4], 4,
                    &big.pixels[(static_cast<size_t>(y) * big.width + x) * 4]);
    img = std::move(big);
  }
  return SavePng(path, img);
}

}  // namespace bf
