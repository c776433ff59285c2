#pragma once
// The toolkit's rectangle: place and size in floats, truncated field by field where it meets GDI.

struct RectF {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  friend bool operator==(const RectF&, const RectF&) = default;
};

// Writes the four values into the caller's rectangle and hands back a copy of it.
inline RectF MakeRectF(float x, float y, float width, float height, RectF& variable) {
  variable = RectF{x, y, width, height};
  return variable;
}

inline RectF MakeRectF(float x, float y, float width, float height) {
  return RectF{x, y, width, height};
}
