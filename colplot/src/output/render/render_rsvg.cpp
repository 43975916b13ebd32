// The renderer with librsvg and cairo: the SVG is parsed by librsvg and
// drawn into a cairo PDF surface or image surface, whose bytes cairo's
// stream functions hand to the sink. Exceptions from the sink are caught
// in the C callback and rethrown once cairo has returned.
#include <cairo-pdf.h>
#include <cairo.h>
#include <librsvg/rsvg.h>

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "base/failure_text.hpp"
#include "output/render.hpp"

namespace colplot {
namespace {

// The SVG's units are pixels at 96 to the inch, a PDF's points 72.
constexpr double kPointsPerPixel = 72.0 / 96.0;
constexpr double kDotsPerInch = 96.0;

struct Target {
  const ByteSink* sink;
  std::exception_ptr error;
};

extern "C" cairo_status_t write_to_sink(void* closure, const unsigned char* data, unsigned int length) {
  auto* target = static_cast<Target*>(closure);
  if (target->error) return CAIRO_STATUS_WRITE_ERROR;
  try {
    (*target->sink)(std::string_view(reinterpret_cast<const char*>(data), length));
    return CAIRO_STATUS_SUCCESS;
  } catch (...) {
    target->error = std::current_exception();
    return CAIRO_STATUS_WRITE_ERROR;
  }
}

struct HandleFree {
  void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};
struct SurfaceFree {
  void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
};
struct ContextFree {
  void operator()(cairo_t* cr) const { cairo_destroy(cr); }
};
using Handle = std::unique_ptr<RsvgHandle, HandleFree>;
using Surface = std::unique_ptr<cairo_surface_t, SurfaceFree>;
using Context = std::unique_ptr<cairo_t, ContextFree>;

class Renderer {
 public:
  Renderer(const std::string& chart_path, const ByteSink& sink) : path_(chart_path), target_{&sink, nullptr} {}

  [[noreturn]] void fail(const char* why) const { throw chart_unrendered(path_, why); }

  // librsvg's reason, freed before the failure is thrown.
  [[noreturn]] void fail(GError* error) const {
    std::optional<std::string> why;
    if (error != nullptr) {
      why = error->message;
      g_error_free(error);
    }
    fail(why ? why->c_str() : nullptr);
  }

  // Rethrows what the sink threw, else fails on a cairo error.
  void check(cairo_status_t status) {
    if (target_.error) std::rethrow_exception(std::exchange(target_.error, nullptr));
    if (status != CAIRO_STATUS_SUCCESS) fail(cairo_status_to_string(status));
  }

  Handle parse(std::string_view svg) const {
    GError* error = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    if (handle == nullptr) fail(error);
    rsvg_handle_set_dpi(handle, kDotsPerInch);
    return Handle(handle);
  }

  void draw(RsvgHandle* handle, cairo_surface_t* surface, double width, double height) {
    const Context cr(cairo_create(surface));
    const RsvgRectangle viewport = {0.0, 0.0, width, height};
    GError* error = nullptr;
    if (!rsvg_handle_render_document(handle, cr.get(), &viewport, &error)) fail(error);
    check(cairo_status(cr.get()));
  }

  void pdf(RsvgHandle* handle, int width, int height) {
    const double w = width * kPointsPerPixel;
    const double h = height * kPointsPerPixel;
    const Surface surface(cairo_pdf_surface_create_for_stream(write_to_sink, &target_, w, h));
    check(cairo_surface_status(surface.get()));
    // cairo dates the document unless the date is set empty: the same
    // chart gives the same bytes.
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "");
    draw(handle, surface.get(), w, h);
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
  }

  void png(RsvgHandle* handle, int width, int height, int scale) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width * scale, height * scale));
    check(cairo_surface_status(surface.get()));
    draw(handle, surface.get(), width * scale, height * scale);
    cairo_surface_flush(surface.get());
    check(cairo_surface_write_to_png_stream(surface.get(), write_to_sink, &target_));
  }

 private:
  std::string path_;
  Target target_;
};

}  // namespace

bool renders_pdf_and_png() { return true; }

void render_chart(std::string_view svg, int width, int height, ChartFormat format, int scale,
                  const std::string& chart_path, const ByteSink& sink) {
  Renderer renderer(chart_path, sink);
  const Handle handle = renderer.parse(svg);
  if (format == ChartFormat::pdf) {
    renderer.pdf(handle.get(), width, height);
  } else {
    renderer.png(handle.get(), width, height, scale);
  }
}

}  // namespace colplot
