#pragma once
// The engine: scenes by name, the frame (input routing, update, drawing), keys, touches,
// pause notifications, screenshots and routines that run across frames. It knows nothing
// about the game; back ends (SDL2, headless) feed it input and present its framebuffer.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace bf {

class Engine;

// Tab is the extra switch key (Tab on a keyboard, X or Y on a game pad). PageUp and PageDown
// are the page keys (the shoulder buttons on a game pad).
enum class Key { Back, Left, Right, Up, Down, Confirm, Tab, PageUp, PageDown, Count };
enum class TouchPhase { Down, Move, Up };

struct TouchInput {
  int pointerId = 0;
  TouchPhase phase = TouchPhase::Down;
  Vec2 position;  // canvas coordinates
};

// A scene: a tree of nodes and the hooks the engine calls. Game scenes derive from it.
class Scene {
 public:
  explicit Scene(std::string name) : mName(std::move(name)), mRoot(std::make_unique<Node>(mName)) {}
  virtual ~Scene() = default;
  const std::string& Name() const { return mName; }
  Node& Root() { return *mRoot; }

  // When the scene's objects have been created.
  virtual void Awake() {}
  // Once, before the first frame of the scene.
  virtual void Start() {}
  // Every frame, with the duration of the last frame in seconds.
  virtual void Update(float deltaTime) { (void)deltaTime; }
  // The app went to the background (true) or came back (false).
  virtual void OnApplicationPause(bool paused) { (void)paused; }

 private:
  std::string mName;
  std::unique_ptr<Node> mRoot;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

class Engine {
 public:
  static constexpr int kCanvasWidth = 180;
  static constexpr int kCanvasHeight = 320;

  explicit Engine(int canvasW = kCanvasWidth, int canvasH = kCanvasHeight);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The engine that is running (the last one constructed and not yet destroyed).
  static Engine& Get();
  static bool Exists();

  // Scenes.
  void RegisterScene(const std::string& name, SceneFactory factory);
  bool HasScene(const std::string& name) const { return mFactories.count(name) != 0; }
  // Takes effect at the end of the current frame (at once when called outside a frame and no
  // scene runs yet). An unknown name is logged and changes nothing.
  void LoadScene(const std::string& name);
  Scene* CurrentScene() { return mScene.get(); }
  std::string CurrentSceneName() const { return mScene ? mScene->Name() : std::string(); }
  // Objects that live across scene loads (drawn above the scene).
  Node& PersistentRoot() { return *mPersistent; }

  // One frame: route queued input, run the scene, run routines, apply a scene load, draw.
  void Frame(float deltaTime);
  const Framebuffer& FrameBufferRef() const { return mFb; }
  int CanvasWidth() const { return mFb.Width(); }
  int CanvasHeight() const { return mFb.Height(); }
  Color clearColor = Color::Black();
  // Whether every frame is drawn; off, a frame is drawn only when a screenshot waits for it
  // (the update is the same either way, so a run is the same game).
  bool drawEveryFrame = true;
  int FrameCount() const { return mFrameCount; }
  double Time() const { return mTime; }
  float DeltaTime() const { return mDelta; }

  // Input.
  void QueueTouch(const TouchInput& t) { mTouchQueue.push_back(t); }
  // A key change shows at once unless the frames have not yet seen the key's last change; then
  // it waits for the next frame, so a press and release that arrive between two frames still
  // show as one frame of holding.
  void SetKeyHeld(Key k, bool held);
  bool IsKeyHeld(Key k) const {
    const int i = static_cast<int>(k);
    mKeyUnseen[i] = false;
    if (!mKeys[i]) mKeySwallowed[i] = false;
    return mKeys[i] && !mKeysCaptured && !mKeySwallowed[i];
  }
  // A layer over everything (a full-screen ad) takes the keys: while captured, IsKeyHeld
  // reports every key as let go, and the layer reads them with IsKeyHeldUnderCapture. A key
  // still held when the capture ends stays let go for the rest until it is released, so the
  // press that closed the layer does not act again beneath it.
  void SetKeysCaptured(bool captured);
  bool KeysCaptured() const { return mKeysCaptured; }
  bool IsKeyHeldUnderCapture(Key k) const {
    mKeyUnseen[static_cast<int>(k)] = false;
    return mKeys[static_cast<int>(k)];
  }
  // A turn of the mouse wheel over a canvas point: positive notches turn it away from the user
  // (the page moves down, towards its top). The scroll view under the point (the one holding
  // the front-most touch target there) scrolls WHEEL_STEP canvas units a notch, within its
  // content.
  static constexpr float WHEEL_STEP = 16.0f;
  void QueueWheel(Vec2 canvasPos, float notches) { mWheelQueue.push_back({canvasPos, notches}); }
  void QueueText(const std::string& utf8) { mTextQueue.push_back(utf8); }
  void QueueBackspace() { mTextQueue.push_back("\b"); }
  void QueueTextConfirm() { mTextQueue.push_back("\n"); }
  bool multiTouch = true;
  // Whether a text field is focused (back ends start/stop the on-screen keyboard from it).
  bool TextInputActive() const { return mFocusedField != nullptr; }
  // Front-most touch target under a canvas point, or nullptr.
  Node* HitTest(Vec2 canvasPos);

  // Screen size in device pixels (the window or the phone screen).
  void SetScreenSize(int w, int h) { mScreenW = w; mScreenH = h; }
  int ScreenWidth() const { return mScreenW; }
  int ScreenHeight() const { return mScreenH; }
  int targetFrameRate = 60;

  // Pause and resume notifications from the platform.
  void NotifyPause(bool paused);

  // Writes the next drawn frame as a PNG; a relative path lands in the device's data folder.
  // `scale` enlarges it by whole pixels.
  void CaptureScreenshot(const std::string& path, int scale = 1);
  // Writes the screenshots still waiting for a frame from the frame drawn last (the run ends
  // before another is drawn).
  void FlushCaptures();
  // Writes the frame drawn last, at once.
  bool SaveFrame(const std::string& path, int scale = 1) const;

  // A routine that runs once per frame after the scene's update until it returns false.
  // Routines belong to the current scene and end with it.
  void StartRoutine(std::function<bool()> step) { mRoutines.push_back(std::move(step)); }
  size_t RoutineCount() const { return mRoutines.size(); }
  // A routine that lives across scene loads (for the persistent objects), run after the
  // scene's routines until it returns false.
  void StartPersistentRoutine(std::function<bool()> step) { mPersistentRoutines.push_back(std::move(step)); }

 private:
  struct Capture { std::string path; int scale; };
  struct Pointer { Node* target = nullptr; Vec2 press; bool cancelled = false; Node* scrollView = nullptr; };
  void ApplySceneLoad();
  void RouteInput();
  void RouteTouch(const TouchInput& t);
  void RouteText(const std::string& s);
  void RouteWheel(Vec2 canvasPos, float notches);
  bool NodeAlive(Node* n);
  // Alive and still carrying its touch target.
  bool TargetAlive(Node* n) { return NodeAlive(n) && n->touch; }
  // Runs one handler of the node's touch target (nothing when it has none).
  void CallHandler(Node* n, std::function<void(const TouchEventData&)> TouchTarget::*handler,
                   const TouchEventData& ev);
  void AdvanceKeys();
  // Unfocuses the focused text field and tells it its edit ended (when it still exists).
  void EndEdit();
  void DropFocusOfHiddenField();
  bool Inside(Node* n, Vec2 canvasPos);

  Framebuffer mFb;
  std::map<std::string, SceneFactory> mFactories;
  std::unique_ptr<Scene> mScene;
  std::unique_ptr<Node> mPersistent;
  bool mSceneStarted = false;
  std::string mPendingScene;
  bool mInFrame = false;
  std::vector<TouchInput> mTouchQueue;
  struct Wheel { Vec2 position; float notches; };
  std::vector<Wheel> mWheelQueue, mWheelsNow;
  // The touches being routed in this frame.
  std::vector<TouchInput> mTouchesNow;
  std::vector<std::string> mTextQueue;
  bool mKeys[static_cast<int>(Key::Count)] = {};
  // Whether the key's current state has been neither read nor lived through a frame yet;
  // changes that come meanwhile wait in the key's queue, one applied per frame.
  mutable bool mKeyUnseen[static_cast<int>(Key::Count)] = {};
  bool mKeysCaptured = false;
  mutable bool mKeySwallowed[static_cast<int>(Key::Count)] = {};
  std::vector<bool> mKeyQueue[static_cast<int>(Key::Count)];
  // The fingers down, by pointer id (a handful at most: kept in a list reserved up front, so
  // that a touch makes nothing).
  std::vector<std::pair<int, Pointer>> mPointers;
  std::vector<std::pair<int, Pointer>>::iterator FindPointer(int id);
  Node* mFocusedField = nullptr;
  int mScreenW, mScreenH;
  int mFrameCount = 0;
  double mTime = 0;
  float mDelta = 0;
  std::vector<Capture> mCaptures;
  std::vector<std::function<bool()>> mRoutines;
  std::vector<std::function<bool()>> mPersistentRoutines;
  std::set<std::string> mUnknownScenesLogged;
};

}  // namespace bf
