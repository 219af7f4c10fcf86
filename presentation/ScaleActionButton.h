#pragma once
// A button that swells while it is held with the finger over it, shrinks back when let go, and
// gives a short pulse when clicked. It adds its handling after the button's own touch handlers
// (the node's TouchTarget, made when missing); set the button's own handlers before creating
// it, or add them later with bf::AppendHandler, so that neither replaces the other.
// Copies of the node (Clone) keep handlers that reach this widget, so attach one per copy after
// copying. The owner ticks it every frame.
#include "engine/Behaviour.h"
#include "presentation/ScaleActionButtonSetting.h"
#include "presentation/WidgetLink.h"

class ScaleActionButton : public bf::Behaviour {
 public:
  explicit ScaleActionButton(bf::Node* node, const ScaleActionButtonSetting& setting = {});

  ScaleActionButtonSetting mSetting;
  bool mOnFlg = false;             // pressed
  bool mEnterFlg = false;          // pressed and the finger is over it
  float mClickActionCount = 0.0f;  // time left of the click pulse
  float mCacheScale = 1.0f;        // current scale

  // The click handler: starts the click pulse.
  void BtnAction();
  bool IsHold() const { return mOnFlg; }

  // Touch events, each after the button's own handling.
  void OnPointerDown();
  void OnPointerEnter();
  void OnPointerUp();
  void OnPointerExit();

 protected:
  void Start() override;
  void Update(float deltaTime) override;

 private:
  WidgetLink<ScaleActionButton> mLink{this};
};
