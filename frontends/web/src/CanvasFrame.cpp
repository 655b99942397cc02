/*
 * Flattens a draw list into one array of floats plus one block of text, and reads such a frame
 * back into commands. encode writes a header and then a fixed-length record for each command,
 * starting with its Op; readFrame uses that Op to know how far to step. The two must agree on
 * every position, so a change to a record's layout has to be made in both, along with its length
 * constant. Text records hold only an offset and a byte length into the shared text.
 */
#include "frontends/web/src/CanvasFrame.hpp"

#include <cmath>

namespace vantor::web {

namespace {

// Appends seven numbers, alpha last, in the order the transform lambda in readFrame takes them.
void pushTransform(std::vector<float>& out, const Transform2D& t, double alpha) {
    out.insert(out.end(), {float(t.a), float(t.b), float(t.c), float(t.d), float(t.tx), float(t.ty),
                           float(alpha)});
}

float blendNumber(Blend b) {
    return b == Blend::Add ? 1.0f : 0.0f;
}

Blend blendOf(float n) {
    // An exact comparison is enough, as blendNumber writes exactly 1 or 0; other values read as
    // Mix.
    return n == 1.0f ? Blend::Add : Blend::Mix;
}

} // namespace

void CanvasFrame::encode(const DrawList& list) {
    // Clearing lets one CanvasFrame be encoded again each frame, and text offsets start from 0
    // again.
    numbers.clear();
    text.clear();
    commands = 0;
    const Color& bg = list.background;
    // These nine numbers are the header that kHeaderLength counts.
    numbers.insert(numbers.end(), {float(list.box.width), float(list.box.height),
                                   float(list.clip.x0), float(list.clip.y0), float(list.clip.x1),
                                   float(list.clip.y1), float(bg.r), float(bg.g), float(bg.b)});
    for (const DrawCmd& c : list.cmds) {
        switch (c.kind) {
        case DrawKind::Picture: {
            Transform2D m = c.toPixels;
            if (c.flipH) { // mirrored about the rectangle's vertical centre line
                Transform2D f;
                // Maps x to 2 * c.x + c.w - x. With c.x = 10 and c.w = 20, the left edge 10 goes
                // to 30 and the right edge 30 to 10, so the rectangle keeps its place.
                f.a = -1;
                f.tx = 2 * c.x + c.w;
                m = m * f;
            }
            numbers.push_back(float(Op::Picture));
            // A float holds whole numbers exactly up to 16777216, so ids up to there survive the
            // trip.
            numbers.push_back(float(c.picture));
            pushTransform(numbers, m, c.tint.a);
            numbers.insert(numbers.end(),
                           {float(c.sx), float(c.sy), float(c.sw), float(c.sh), float(c.x),
                            float(c.y), float(c.w), float(c.h), float(c.tint.r), float(c.tint.g),
                            float(c.tint.b), blendNumber(c.blend)});
            break;
        }
        case DrawKind::Fill:
            numbers.push_back(float(Op::Fill));
            pushTransform(numbers, c.toPixels, c.tint.a);
            numbers.insert(numbers.end(),
                           {float(c.x), float(c.y), float(c.w), float(c.h), float(c.tint.r),
                            float(c.tint.g), float(c.tint.b), blendNumber(c.blend)});
            break;
        case DrawKind::Text: {
            const std::string_view t = list.textOf(c);
            numbers.push_back(float(Op::Text));
            pushTransform(numbers, c.toPixels, c.tint.a);
            // Alignments other than Center and Right are written as 0.
            const int align = c.align == TextAlign::Center  ? 1
                              : c.align == TextAlign::Right ? 2
                                                            : 0;
            // The offset is the text's size before t is appended, so the append must stay below.
            // "Hi" then "Score" give offset 0, length 2 and offset 2, length 5.
            numbers.insert(numbers.end(),
                           {float(text.size()), float(t.size()), float(c.fontSize), float(c.w),
                            float(c.h), float(align), float(c.tint.r), float(c.tint.g),
                            float(c.tint.b), float(c.lineHeight), float(c.x), float(c.y)});
            text += t;
            break;
        }
        }
        ++commands;
    }
}

// Appends to out without clearing it. When it returns false, clip, background and the commands
// before the damage may already be filled in.
bool readFrame(const CanvasFrame& frame, PixelRect& clip, Color& background,
               std::vector<CanvasCommand>& out) {
    const std::vector<float>& n = frame.numbers;
    if (n.size() < std::size_t(kHeaderLength)) return false;
    clip = {int(n[2]), int(n[3]), int(n[4]), int(n[5])};
    // The header carries no alpha, so the background is read as opaque.
    background = Color{n[6], n[7], n[8], 1};
    std::size_t i = kHeaderLength;
    // The start is passed in because a picture has its id ahead of the transform, which puts it at
    // i + 2 instead of i + 1.
    auto transform = [&](std::size_t at, CanvasCommand& c) {
        c.transform.a = n[at];
        c.transform.b = n[at + 1];
        c.transform.c = n[at + 2];
        c.transform.d = n[at + 3];
        c.transform.tx = n[at + 4];
        c.transform.ty = n[at + 5];
        c.alpha = n[at + 6];
    };
    while (i < n.size()) {
        CanvasCommand c;
        c.op = static_cast<Op>(int(n[i]));
        std::size_t length = 0;
        switch (c.op) {
        case Op::Picture:
            length = kPictureLength;
            // The whole record has to fit before any of it is read; the same test guards the other
            // kinds. One op, one id, seven transform numbers and twelve more make 21.
            if (i + length > n.size()) return false;
            c.picture = int(n[i + 1]);
            transform(i + 2, c);
            c.sx = n[i + 9], c.sy = n[i + 10], c.sw = n[i + 11], c.sh = n[i + 12];
            c.x = n[i + 13], c.y = n[i + 14], c.w = n[i + 15], c.h = n[i + 16];
            c.r = n[i + 17], c.g = n[i + 18], c.b = n[i + 19];
            c.blend = blendOf(n[i + 20]);
            break;
        case Op::Fill:
            length = kFillLength;
            if (i + length > n.size()) return false;
            transform(i + 1, c);
            c.x = n[i + 8], c.y = n[i + 9], c.w = n[i + 10], c.h = n[i + 11];
            c.r = n[i + 12], c.g = n[i + 13], c.b = n[i + 14];
            c.blend = blendOf(n[i + 15]);
            break;
        case Op::Text: {
            length = kTextLength;
            if (i + length > n.size()) return false;
            transform(i + 1, c);
            const auto off = std::size_t(n[i + 8]), len = std::size_t(n[i + 9]);
            // Keeps the range inside the text block, so substr neither throws nor returns a
            // shortened string.
            if (off + len > frame.text.size()) return false;
            c.text = frame.text.substr(off, len);
            c.fontSize = n[i + 10];
            c.w = n[i + 11], c.h = n[i + 12];
            c.align = int(n[i + 13]);
            c.r = n[i + 14], c.g = n[i + 15], c.b = n[i + 16];
            c.lineHeight = n[i + 17];
            c.x = n[i + 18], c.y = n[i + 19];
            break;
        }
        default:
            // The length of an unknown command is not known, so there is no way to find the next
            // one.
            return false;
        }
        out.push_back(std::move(c));
        i += length;
    }
    // Reached once the records end exactly at the last number; a header alone is a valid frame
    // with no commands.
    return true;
}

} // namespace vantor::web
