/*
 * Draws a recipe on an in-memory Cairo surface with the routine its kind selects, turns the pixels
 * into straight RGBA, and encodes them through stb into a byte buffer. The output file is opened
 * only after drawing and encoding have succeeded, so a recipe that fails earlier leaves an
 * existing file untouched. Failures come back as a Result with a message.
 */
#include "Picture.hpp"

#include "Draw.hpp"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

#include <fstream>
#include <memory>

namespace assetgen {

namespace {

// The deleters let unique_ptr release the Cairo objects on each return path, early errors
// included.
struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
    void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};

// stb may deliver the encoded file in several pieces; context is the byte vector, and the pieces
// are appended in order.
void sink(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

Result<void> writeBytes(const std::filesystem::path& file, const std::vector<uint8_t>& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Closed before the test, so a failure while flushing buffered bytes is reported too.
    out.close();
    if (!out) return Error{"cannot write " + file.string()};
    return {};
}

} // namespace

Result<Image> drawPicture(const Recipe& r) {
    const int w = r.width(), h = r.height();
    std::unique_ptr<cairo_surface_t, SurfaceDeleter> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    // Cairo returns an error object instead of null, so the status has to be asked for.
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        return Error{r.path + ": cannot make a " + std::to_string(w) + "x" + std::to_string(h) +
                     " picture"};
    std::unique_ptr<cairo_t, ContextDeleter> cr(cairo_create(surface.get()));

    const bool opaque = r.type == FileType::Jpg;
    const Canvas canvas{cr.get(), w, h, r, paletteFor(r), opaque};
    if (r.kind == "body")
        drawBody(canvas);
    else if (r.kind == "belt")
        drawBelt(canvas);
    else if (r.kind == "lamp")
        drawLamp(canvas);
    else if (r.kind == "weapon")
        drawWeapon(canvas);
    else if (r.kind == "logo")
        drawLogo(canvas);
    else if (r.kind == "menu")
        drawMenu(canvas);
    else if (r.kind == "guide")
        drawGuide(canvas);
    else if (r.kind == "effect")
        drawEffect(canvas);
    else if (r.kind == "icon")
        drawIcon(canvas);
    else if (r.kind == "stage")
        drawStage(canvas);
    else
        return Error{r.path + ": " + r.kind + " is not a picture kind"};

    // A Cairo context keeps its first error and ignores later drawing, so one check after the
    // drawing is enough.
    if (cairo_status(cr.get()) != CAIRO_STATUS_SUCCESS)
        return Error{r.path +
                     ": drawing failed: " + cairo_status_to_string(cairo_status(cr.get()))};
    // Pending drawing must reach the pixel buffer before it is read directly.
    cairo_surface_flush(surface.get());

    // Cairo keeps premultiplied native-endian ARGB; files want straight RGBA. A JPG
    // has no alpha, so whatever is left transparent lands on black.
    Image img{w, h, std::vector<uint8_t>(size_t(w) * h * 4)};
    const uint8_t* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride);
        uint8_t* out = img.rgba.data() + size_t(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const uint32_t p = row[x];
            const unsigned a = p >> 24, rr = (p >> 16) & 255, gg = (p >> 8) & 255, bb = p & 255;
            // Alpha 255 needs no division and alpha 0 would divide by zero. For an opaque picture
            // the premultiplied value already is the colour over black. Otherwise a / 2 rounds to
            // nearest: red 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            if (opaque || a == 255 || a == 0) {
                out[0] = uint8_t(rr);
                out[1] = uint8_t(gg);
                out[2] = uint8_t(bb);
            } else {
                out[0] = uint8_t((rr * 255 + a / 2) / a);
                out[1] = uint8_t((gg * 255 + a / 2) / a);
                out[2] = uint8_t((bb * 255 + a / 2) / a);
            }
            out[3] = opaque ? 255 : uint8_t(a);
            out += 4;
        }
    }
    return img;
}

Result<void> renderPicture(const Recipe& r, const std::filesystem::path& file) {
    auto img = drawPicture(r);
    if (!img) return Error{img.error()};
    std::vector<uint8_t> bytes;
    int ok = 0;
    if (r.type == FileType::Jpg) {
        // The JPG writer takes four channels but ignores alpha; 90 is the quality out of 100.
        ok = stbi_write_jpg_to_func(sink, &bytes, img->w, img->h, 4, img->rgba.data(), 90);
    } else {
        ok = stbi_write_png_to_func(sink, &bytes, img->w, img->h, 4, img->rgba.data(), img->w * 4);
    }
    if (!ok) return Error{r.path + ": cannot encode the picture"};
    return writeBytes(file, bytes);
}

} // namespace assetgen
