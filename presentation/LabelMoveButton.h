#pragma once
// A button whose label sinks by one pixel while it is held with the finger over it. The label is
// the button's child named "Label"; a button without one shows no change. Its touch handling is
// added after the button's own (see ScaleActionButton for the order of handlers and copies).
#include "engine/Node.h"
#include "presentation/WidgetLink.h"

class LabelMoveButton {
 public:
  explicit LabelMoveButton(bf::Node* node);
  LabelMoveButton(const LabelMoveButton&) = delete;
  LabelMoveButton& operator=(const LabelMoveButton&) = delete;

  bf::Node* mLabel = nullptr;
  bool mOnFlg = false;
  bool mEnterFlg = false;

  void OnPointerDown();
  void OnPointerEnter();
  void OnPointerUp();
  void OnPointerExit();

 private:
  // Moves the label down (held over) or back (otherwise) when the flag changes.
  void SetEnterFlg(bool on);

  WidgetLink<LabelMoveButton> mLink{this};
};
