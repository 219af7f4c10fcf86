#pragma once
// The first scene of the app: one-time process settings, then the title scene.
class PreTitleSceneManager {
 public:
  void Start();
};
