#pragma once

// The drawing routines behind each picture kind. Each part can be drawn into any
// rectangle, so a guide page can show the same belt or weapon as the real picture.

#include "Paint.hpp"

#include <string>

namespace assetgen {

enum class FigureStyle { Armor, Casual, Glow };

/// How a figure stands. The pelvis is at the same place in every pose of one picture
/// size, so a belt laid over the waist stays on it when the pose changes.
enum class Pose { Stand, Crouch, Leap, Kick, Punch };

struct FigureLook {
    FigureStyle style = FigureStyle::Armor;
    std::string helmet = "horn";
    Pose pose = Pose::Stand;
    double rim = 0.8;   ///< strength of the rim light along the silhouette
    bool shadow = true; ///< the soft shadow on the floor under the feet
    bool belt = true;   ///< the belt painted at the waist
};

void paintFigure(cairo_t* cr, Rect box, const Palette& pal, const FigureLook& look);
/// A standing figure with the look's defaults (guides, badges).
void paintFigure(cairo_t* cr, Rect box, const Palette& pal, FigureStyle style,
                 const std::string& helmet);
void paintBelt(cairo_t* cr, Rect box, const Palette& pal, const std::string& buckle,
               const std::string& part);
/// As above; `lit` false draws every lens dark, for a belt whose lamp is its own layer.
void paintBelt(cairo_t* cr, Rect box, const Palette& pal, const std::string& buckle,
               const std::string& part, bool lit);
void paintLamp(cairo_t* cr, Rect box, const Palette& pal, const std::string& shape);
/// A weapon lying to the right in a 100 x 40 grid fitted into `box` (centred, one
/// grid unit = min(w/100, h/40)); `part` draws only that moving part ("full": all,
/// "edge": the glowing edges alone), each in the same place as in the whole weapon.
/// Without `halos` the glowing parts have no painted halo: for a part that slides
/// inside another, whose halo would show around it.
void paintWeapon(cairo_t* cr, Rect box, const Palette& pal, const std::string& shape,
                 const std::string& style, bool flip = false, const std::string& part = "full",
                 bool halos = true);
void paintEmblem(cairo_t* cr, Rect box, const Palette& pal, const std::string& helmet);

/// The stage of a hero screen over `view`, in view units with (0, 0) at the view's
/// centre. The middle column is the same neutral studio for every hero.
void paintStage(cairo_t* cr, const Palette& pal, const std::string& style, Rect view);
/// For a JPEG: paints the stage the recipe names (`stage`, default studio) behind the
/// picture, as it shows at `place` (x, y on the view and a scale; default 960, 700, 1).
/// Returns false (and paints nothing) for a PNG or `stage=none`.
bool paintStageBehind(const Canvas& c);

/// The helmet style a hero wears unless the recipe says otherwise.
std::string defaultHelmet(const Recipe& r);

void drawBody(const Canvas& c);
void drawBelt(const Canvas& c);
void drawLamp(const Canvas& c);
void drawWeapon(const Canvas& c);
void drawLogo(const Canvas& c);
void drawMenu(const Canvas& c);
void drawGuide(const Canvas& c);
void drawEffect(const Canvas& c);
void drawIcon(const Canvas& c);
void drawStage(const Canvas& c);

} // namespace assetgen
