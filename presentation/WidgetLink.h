#pragma once
// The link between a widget and the touch handlers it adds to its button. The handlers live on
// in the button's slots (and in copies of the button), so they reach the widget through this
// link, which the widget cuts when it goes away; a handler of a gone widget does nothing.
#include <functional>
#include <memory>

#include "engine/Behaviour.h"

template <class W>
class WidgetLink {
 public:
  explicit WidgetLink(W* widget) : mWidget(std::make_shared<W*>(widget)) {}
  ~WidgetLink() { *mWidget = nullptr; }
  WidgetLink(const WidgetLink&) = delete;
  WidgetLink& operator=(const WidgetLink&) = delete;

  // Runs (widget->*handler)() after whatever the slot already does.
  void Append(std::function<void(const bf::TouchEventData&)>& slot, void (W::*handler)()) {
    bf::AppendHandler(slot, [widget = mWidget, handler](const bf::TouchEventData&) {
      if (*widget) ((*widget)->*handler)();
    });
  }

 private:
  std::shared_ptr<W*> mWidget;
};
