#pragma once
// The retained scene tree. A node has a name, a parent and children, an active (shown) flag,
// a local position, scale and rotation (degrees, counter-clockwise), and optional components:
// an image, a text label, a touch target, a slider, a scroll view, a text field.
// Coordinates are canvas units (one art pixel), origin at the canvas centre, y up.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Resources.h"
#include "engine/Types.h"

namespace bf {

enum class FillMethod { None, Horizontal, Vertical };
enum class FillOrigin { LeftOrBottom, RightOrTop };

// A picture (or a plain coloured rectangle when the picture is empty) centred on the node.
struct ImageComponent {
  Picture picture;
  Color color = Color::White();
  // Drawn size in canvas units; 0 means the picture's own size.
  Vec2 size{0, 0};
  // Part of the picture shown, 0..1, for bars and masks.
  float fillAmount = 1.0f;
  FillMethod fillMethod = FillMethod::None;
  FillOrigin fillOrigin = FillOrigin::LeftOrBottom;
  // Mirrors the picture without touching the node's scale.
  bool flipX = false;
  bool enabled = true;
  // Nine-slice borders in picture pixels, 0 = off. A picture with any border set is drawn as
  // a frame at its draw size: the four corners keep their pixels, the top and bottom edges
  // stretch sideways only, the left and right edges up and down only, and the centre both
  // ways (nearest neighbour, so nothing blurs). The slicing happens at the draw size in the
  // node's own units; the node's transform then applies to the whole frame, so a frame on a
  // node scaled by 2 shows corners twice as big, and rotation turns the frame as a whole.
  // When the draw size is smaller than two borders, each border keeps its outer part (the
  // outline stays, the inner rows go), shared in proportion to the two border sizes.
  // Borders are clamped so that at least one middle column and row of the picture remains.
  // Fill amounts still cut the drawn frame like any picture; colour and opacity apply as usual.
  int sliceLeft = 0, sliceRight = 0, sliceTop = 0, sliceBottom = 0;

  bool Sliced() const { return sliceLeft > 0 || sliceRight > 0 || sliceTop > 0 || sliceBottom > 0; }
  void SetSlice(int border) { sliceLeft = sliceRight = sliceTop = sliceBottom = border; }
  void SetSlice(int left, int right, int top, int bottom) {
    sliceLeft = left, sliceRight = right, sliceTop = top, sliceBottom = bottom;
  }

  Vec2 DrawSize() const {
    if (size.x > 0 || size.y > 0) return size;
    return {static_cast<float>(picture.Width()), static_cast<float>(picture.Height())};
  }
};

enum class TextAlign { Left, Center, Right };
// The font a text is drawn with: the 8-dot label font, or the 12-dot face of Japanese
// sentences in balloons and message windows (engine/Font.h).
enum class TextFace { Label, Body };

// A line (or lines, split at '\n') of text drawn from the baked pixel-font atlas.
struct TextComponent {
  std::string text;  // UTF-8
  Color color = Color::White();
  TextAlign align = TextAlign::Center;
  TextFace face = TextFace::Label;
  int lineHeight = 9;
  bool enabled = true;
};

struct TouchEventData {
  Vec2 position;       // canvas position of the finger
  Vec2 pressPosition;  // where it went down
  int pointerId = 0;
};

// Something that can be touched: press, drag, release, enter, leave and click (release over
// the target it was pressed on). The hit area is `size` centred on the node (or the image's
// draw size when `size` is 0), transformed like the node.
struct TouchTarget {
  Vec2 size{0, 0};
  bool raycast = true;        // takes part in hit testing
  bool interactable = true;   // a non-interactable target still blocks touches
  std::function<void(const TouchEventData&)> onPress, onDrag, onRelease, onEnter, onLeave, onClick;
  // Engine-managed state.
  bool pressed = false;
  bool hovered = false;
};

// A horizontal slider: the node's width (touch size) maps to minValue..maxValue.
struct SliderComponent {
  float minValue = 0, maxValue = 1, value = 0;
  bool wholeNumbers = false;
  std::function<void(float)> onValueChanged;
  void SetValue(float v);
};

// A vertical scroll view: the node's children (its content) move up by the scroll offset;
// drawing and touches of the content are clipped to the viewport (the touch size of the node).
struct ScrollViewComponent {
  float contentHeight = 0;
  float offset = 0;  // 0 = top; grows as content moves up
  // Where the content sits under the scroll node.
  Affine ContentShift() const { return Affine::Make({0, offset}, {1, 1}, 0); }
  float MaxOffset(float viewportHeight) const {
    return contentHeight > viewportHeight ? contentHeight - viewportHeight : 0;
  }
};

// A single-line text entry. While focused, typed text and backspace edit `text`.
struct TextFieldComponent {
  std::string text;
  int maxLength = 16;  // in characters
  bool focused = false;
  std::function<void(const std::string&)> onChanged;
  std::function<void(const std::string&)> onEndEdit;
};

class Node {
 public:
  explicit Node(std::string name = "");
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  std::string name;
  bool active = true;
  Vec2 position{0, 0};
  Vec2 scale{1, 1};
  float rotation = 0;
  // Multiplies the opacity of this node and everything under it.
  float alpha = 1.0f;
  // Drawing of children is clipped to this node's touch/scroll rectangle.
  bool clipChildren = false;

  std::unique_ptr<ImageComponent> image;
  std::unique_ptr<TextComponent> text;
  std::unique_ptr<TouchTarget> touch;
  std::unique_ptr<SliderComponent> slider;
  std::unique_ptr<ScrollViewComponent> scroll;
  std::unique_ptr<TextFieldComponent> textField;

  // Adds components (returning the existing one when present).
  ImageComponent& AddImage();
  ImageComponent& AddImage(const Picture& picture);
  TextComponent& AddText(const std::string& text = "");
  TouchTarget& AddTouch();

  Node* Parent() const { return mParent; }
  const std::vector<std::unique_ptr<Node>>& Children() const { return mChildren; }
  Node* AddChild(std::unique_ptr<Node> child);
  Node* CreateChild(const std::string& childName);
  // Detaches and destroys the child (and its subtree).
  void RemoveChild(Node* child);
  // Moves this node under another parent, keeping its local transform. A move under no parent,
  // under itself or under its own subtree changes nothing.
  void SetParent(Node* newParent);
  int SiblingIndex() const;
  void SetAsLastSibling();

  // First descendant by name ("a/b" walks a path of names).
  Node* Find(const std::string& path);
  const Node* Find(const std::string& path) const;

  bool ActiveInHierarchy() const;
  void SetActive(bool on) { active = on; }

  Affine LocalTransform() const { return Affine::Make(position, scale, rotation); }
  Affine WorldTransform() const;
  Vec2 WorldPosition() const;

  // A deep copy of this node, its components (callbacks included) and its subtree, not yet
  // attached anywhere. Pools and lists copy their first element this way.
  std::unique_ptr<Node> Clone() const;
  // Clone() attached as the last child of `parent`.
  Node* Instantiate(Node* parent) const;

 private:
  Node* mParent = nullptr;
  std::vector<std::unique_ptr<Node>> mChildren;
};

}  // namespace bf
