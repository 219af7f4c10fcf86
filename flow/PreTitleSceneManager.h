#pragma once
// The first scene of the app: one-time process settings, then the title scene.
class PreTitleSceneManager {
 public:
  void Start();
  // The one-time process settings (one finger, 60 frames a second, the video ads started). A
  // run that goes straight into a game from the command line makes them too, before its first
  // scene loads.
  static void SetUpProcess();
};
