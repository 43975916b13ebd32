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
#include "output/png_resolution.hpp"
#include "output/render.hpp"

namespace colplot {
namespace {

// The SVG's units are pixels at 96 to the inch when it gives no other.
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

  void pdf(RsvgHandle* handle, const ChartPage& page) {
    const double w = page.width_points;
    const double h = page.height_points;
    const Surface surface(cairo_pdf_surface_create_for_stream(write_to_sink, &target_, w, h));
    check(cairo_surface_status(surface.get()));
    // cairo dates the document unless the date is set empty: the same
    // chart gives the same bytes.
    cairo_pdf_surface_set_metadata(surface.get(), CAIRO_PDF_METADATA_CREATE_DATE, "");
    draw(handle, surface.get(), w, h);
    cairo_surface_finish(surface.get());
    check(cairo_surface_status(surface.get()));
  }

  // With a resolution, cairo's bytes are gathered to take the pHYs chunk
  // after their header.
  void png(RsvgHandle* handle, const ChartPage& page) {
    const auto width = static_cast<int>(page.width_pixels);
    const auto height = static_cast<int>(page.height_pixels);
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height));
    check(cairo_surface_status(surface.get()));
    draw(handle, surface.get(), width, height);
    cairo_surface_flush(surface.get());
    if (!page.dpi) {
      check(cairo_surface_write_to_png_stream(surface.get(), write_to_sink, &target_));
      return;
    }
    std::string bytes;
    const ByteSink gather = [&bytes](std::string_view part) { bytes += part; };
    const ByteSink* sink = std::exchange(target_.sink, &gather);
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface.get(), write_to_sink, &target_);
    target_.sink = sink;
    check(status);
    (*sink)(with_resolution(bytes, *page.dpi));
  }

 private:
  std::string path_;
  Target target_;
};

}  // namespace

bool renders_pdf_and_png() { return true; }

void render_chart(std::string_view svg, const ChartPage& page, ChartFormat format, const std::string& chart_path,
                  const ByteSink& sink) {
  Renderer renderer(chart_path, sink);
  const Handle handle = renderer.parse(svg);
  if (format == ChartFormat::pdf) {
    renderer.pdf(handle.get(), page);
  } else {
    renderer.png(handle.get(), page);
  }
}

}  // namespace colplot
