/*
 * Fills the palette's colours into an SVG as plain text, has it drawn, and collects the root
 * element's data attributes as JSON. BuildArt reads both sources and hands them to RenderArt,
 * which does the work in memory. The two outputs are written only after that has succeeded, so a
 * bad colour or attribute leaves no new files.
 */
#include "content/art.h"

#include <iterator>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "content/canvas.h"

namespace tessera::content {
namespace {

// The file also holds text styles and sizes, which mean nothing to a drawing.
Palette ReadPalette(const Path& file) {
  const auto entries = nlohmann::json::parse(ReadFile(file));
  Palette palette;
  for (const auto& [name, value] : entries.items())
    if (value.is_string()) palette[name] = value;
  return palette;
}

std::string WithColors(std::string svg, const Palette& palette) {
  constexpr std::string_view kOpening = "var(--";
  // The search resumes at the inserted colour, so a palette entry that itself refers to another
  // one is resolved too.
  for (auto start = svg.find(kOpening); start != svg.npos; start = svg.find(kOpening, start)) {
    const auto nameStart = start + kOpening.size();
    const std::string name = svg.substr(nameStart, svg.find(')', start) - nameStart);
    const auto color = palette.find(name);
    if (color == palette.end()) throw std::runtime_error("the palette has no colour " + name);
    // For `var(--ink)` this replaces 6 + 3 + 1 = 10 characters, the last being the bracket.
    svg.replace(start, kOpening.size() + name.size() + 1, color->second);
  }
  return svg;
}

std::optional<std::string> RootAttribute(const std::string& svg, const std::string& name) {
  const auto root = svg.find("<svg");
  const auto attribute = svg.find(name + '=', root);
  // npos is the largest value, so an absent attribute fails this test just like one that sits on a
  // later element.
  if (attribute >= svg.find('>', root)) return std::nullopt;
  const auto quote = attribute + name.size() + 1;
  return svg.substr(quote + 1, svg.find(svg[quote], quote + 1) - quote - 1);
}

std::vector<double> Numbers(const std::string& text, std::size_t count) {
  std::istringstream stream(text);
  std::vector<double> numbers(std::istream_iterator<double>(stream), {});
  // Reading stops at the first thing that is no number. Without the test for the end, "12px" would
  // pass as 12.
  if (numbers.size() != count || !stream.eof())
    throw std::runtime_error('"' + text + "\" should be " + std::to_string(count) + " number(s)");
  return numbers;
}

std::string Settings(const std::string& svg) {
  auto settings = nlohmann::json::object();
  if (const auto border = RootAttribute(svg, "data-border"))
    settings["border"] = Numbers(*border, 4);
  if (const auto density = RootAttribute(svg, "data-pixels-per-unit"))
    settings["pixelsPerUnit"] = Numbers(*density, 1).front();
  if (const auto filter = RootAttribute(svg, "data-filter")) settings["filter"] = *filter;
  return settings.dump() + '\n';
}

}  // namespace

Art RenderArt(const std::string& svg, const Palette& palette) {
  return {DrawSvg(WithColors(svg, palette)).ToBitmap(), Settings(svg)};
}

void BuildArt(const Path& source, const Path& palette, const Path& image) {
  const Art art = RenderArt(ReadFile(source), ReadPalette(palette));
  WritePng(image, art.image);
  // The settings take the image's name: `button.png` gets `button.json`.
  WriteFile(Path(image).replace_extension(".json"), art.settings);
}

}  // namespace tessera::content
