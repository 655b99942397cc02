#pragma once

#include "engine/core/Vec2.hpp"
#include "engine/render/Letterbox.hpp"
#include "engine/scene/Blend.hpp"
#include "engine/scene/Color.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

namespace vantor {

class SceneTree;
class Node;

/// A back end's own name for a picture it has ready to draw (a texture's
/// address, a page's picture number).
using PictureHandle = std::uintptr_t;

/// A picture as the back end holds it.
struct PictureInfo {
    PictureHandle handle = 0;
    int width = 0; ///< texels
    int height = 0;
};

/// Where the drawing rules get pictures from: the back end's cache.
class PictureSource {
  public:
    virtual ~PictureSource() = default;
    /// The picture at an asset path, or none when it cannot be drawn (it is
    /// missing or broken); the element is then left out of the frame.
    virtual std::optional<PictureInfo> picture(const std::string& path) = 0;
};

enum class DrawKind : std::uint8_t {
    Picture, ///< part of a picture stretched over the rectangle
    Fill,    ///< the rectangle in the tint's colour
    Text,    ///< a label's text, laid out in the rectangle
};

enum class TextAlign : std::uint8_t { Left, Center, Right };

/// One thing to draw: a rectangle in local units placed on the frame's
/// pixels by an affine transform, tinted by a straight colour whose alpha
/// is the opacity down the tree times the element's own, mixed over the
/// frame or added to it as light.
struct DrawCmd {
    DrawKind kind = DrawKind::Fill;
    Transform2D toPixels;
    double x = 0, y = 0, w = 0, h = 0;
    Color tint;
    Blend blend = Blend::Mix;
    // Picture: the source rectangle in texels, mirrored left to right when
    // flipH (about the rectangle's own centre line).
    PictureHandle picture = 0;
    double sx = 0, sy = 0, sw = 0, sh = 0;
    bool flipH = false;
    // Text: DrawList::text[textOffset, +textLength), lines broken to the
    // rectangle's width and aligned in it, `lineHeight` apart.
    std::uint32_t textOffset = 0;
    std::uint32_t textLength = 0;
    double fontSize = 0;
    double lineHeight = 0;
    TextAlign align = TextAlign::Left;
};

/// A whole frame as both back ends put it on the screen: clear the frame to
/// black, the letterboxed design screen to `background`, then draw the
/// commands in order, each cut to `clip`.
struct DrawList {
    Letterbox box;
    PixelRect clip;
    Color background;
    std::vector<DrawCmd> cmds;
    std::string text;

    std::string_view textOf(const DrawCmd& c) const {
        return std::string_view(text).substr(c.textOffset, c.textLength);
    }
};

/// The design screen's own colour, where no picture covers it.
inline constexpr Color kScreenBackground{20 / 255.0, 20 / 255.0, 28 / 255.0, 1.0};
/// Distance between the lines of a label, in font sizes (DejaVu Sans's own).
inline constexpr double kLineSpacing = 1.164;
/// Side of a particle drawn without a picture, in the emitter's units.
inline constexpr double kParticleDot = 14.0;

/// What the tree looks like in a frame of `box`'s size: the drawing rules
/// of every kind of element, decided here once for every back end.
void drawScene(const SceneTree& tree, const Letterbox& box, PictureSource& pictures, DrawList& out);

/// Appends the commands of one element drawn with `toPixels` and `opacity`
/// (the rules drawScene applies to each element of the draw list).
void drawElement(const Node& n, const Transform2D& toPixels, double opacity,
                 PictureSource& pictures, DrawList& out);

/// Every asset path an element of the subtree names as its look, hidden
/// elements too.
void namedPictures(const Node& root, std::unordered_set<std::string>& out);
/// What a back end keeps ready: every picture the tree names and those its
/// elements asked it to keep.
void namedPictures(const SceneTree& tree, std::unordered_set<std::string>& out);

} // namespace vantor
