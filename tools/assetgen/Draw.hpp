#pragma once

// The drawing routines behind each picture kind. Each part can be drawn into any
// rectangle, so a guide page can show the same belt or weapon as the real picture.

#include "Paint.hpp"

#include <string>

namespace assetgen {

enum class FigureStyle { Armor, Casual, Glow };

void paintFigure(cairo_t* cr, Rect box, const Palette& pal, FigureStyle style,
                 const std::string& helmet);
void paintBelt(cairo_t* cr, Rect box, const Palette& pal, const std::string& buckle,
               const std::string& part);
void paintLamp(cairo_t* cr, Rect box, const Palette& pal, const std::string& shape);
void paintWeapon(cairo_t* cr, Rect box, const Palette& pal, const std::string& shape,
                 const std::string& style, bool flip = false);
void paintEmblem(cairo_t* cr, Rect box, const Palette& pal, const std::string& helmet);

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

} // namespace assetgen
