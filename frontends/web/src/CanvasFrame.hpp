#pragma once

// One frame of the engine's draw list as the page's renderer reads it
// (frontends/web/site/host.js, `present`): one flat list of numbers and one
// block of text. No browser code here, so the desktop's tests can check
// that both back ends are handed the same drawing.
//
// The numbers: a header, then one command after another.
//   header  canvas width, height; clip x0, y0, x1, y1; background r, g, b
//   picture 1, id, transform a b c d e f, alpha, source x y w h,
//           rectangle x y w h, tint r g b, blend                (21 numbers)
//   fill    2, transform a b c d e f, alpha, rectangle x y w h, r g b,
//           blend                                                     (16)
//   text    3, transform a b c d e f, alpha, text offset, length (bytes),
//           font size, box w h, align (0 left, 1 center, 2 right), r g b,
//           line height, box x y                                     (20)
// A mirrored picture's transform holds the mirroring. Blend 0 lays the
// command over the canvas, 1 adds it as light ('lighter').

#include "engine/render/DrawList.hpp"

#include <string>
#include <vector>

namespace vantor::web {

enum class Op : int { Picture = 1, Fill = 2, Text = 3 };

inline constexpr int kHeaderLength = 9;
inline constexpr int kPictureLength = 21;
inline constexpr int kFillLength = 16;
inline constexpr int kTextLength = 20;

struct CanvasFrame {
    std::vector<float> numbers;
    std::string text;
    std::size_t commands = 0;

    /// The frame of a draw list (its pictures' handles are the page's ids).
    void encode(const DrawList& list);
};

/// A command as the page reads it back.
struct CanvasCommand {
    Op op = Op::Fill;
    int picture = 0;
    Transform2D transform;
    double alpha = 1;
    double sx = 0, sy = 0, sw = 0, sh = 0;
    double x = 0, y = 0, w = 0, h = 0;
    double r = 1, g = 1, b = 1;
    Blend blend = Blend::Mix;
    std::string text;
    double fontSize = 0, lineHeight = 0;
    int align = 0;
};

/// Reads a frame the way the page does; false when it is damaged.
bool readFrame(const CanvasFrame& frame, PixelRect& clip, Color& background,
               std::vector<CanvasCommand>& out);

} // namespace vantor::web
