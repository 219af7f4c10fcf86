#pragma once
// The frame of every scene manager: turns the engine's calls into the game's tick model — a
// per-frame tick, a per-second tick from accumulated frame time, an edge-detected back key and
// a pause/resume pair. Scene managers override only the Sub… hooks they need.
class BaseSceneManager {
 public:
  virtual ~BaseSceneManager() = default;

  float mTimeMeter = 0;
  bool mEscapeKeyFlg = false;
  bool mPauseFlg = false;

  // Driven by the scene.
  void Awake() { SubAwake(); }
  void Start();
  void Update(float deltaTime);
  // true when the app goes to the background, false when it returns.
  virtual void OnApplicationPause(bool pauseStatus);

 protected:
  virtual void SubAwake() {}
  virtual void SubStart() {}
  virtual void SubUpdate(float deltaTime) { (void)deltaTime; }
  virtual void SubUpdateBySec() {}
  virtual void SubOnPauseAction() {}
  virtual void SubOnResumeAction() {}
  virtual void SubBackKeyAction() {}
};
