/*
 * Derives names from slash-separated paths: base names, a table's stem and display name,
 * extensions, and default .svg paths beside a table or an excerpt. Most of it builds on base_name,
 * which splits at the last '/'; folder_part and folder_of take the part before it, the first
 * keeping the slash and the second dropping it.
 */
#include "chart/chart_names.hpp"

#include <algorithm>

namespace colplot {
namespace {

std::string_view without_table_extension(std::string_view name) {
  // Only these exact lowercase suffixes are dropped, so "run.TXT" keeps its extension.
  if (name.ends_with(".txt") || name.ends_with(".csv")) name.remove_suffix(4);
  return name;
}

std::string folder_part(std::string_view path) {
  // Keeps the trailing slash: "data/All_run.txt" gives "data/", and a bare name gives "".
  return std::string(path.substr(0, path.size() - base_name(path).size()));
}

}  // namespace

std::string_view base_name(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string chart_stem(std::string_view table_path) {
  std::string_view name = base_name(table_path);
  // The prefix goes before the extension, so "All_.txt" leaves an empty stem, which table_name
  // replaces.
  if (name.starts_with("All_")) name.remove_prefix(4);
  return std::string(without_table_extension(name));
}

std::string table_name(std::string_view table_path) {
  std::string name = chart_stem(table_path);
  return name.empty() ? std::string(base_name(table_path)) : name;
}

std::vector<std::string> condition_names(const std::vector<std::string>& table_paths) {
  std::vector<std::string> names;
  names.reserve(table_paths.size());
  for (const std::string& path : table_paths) names.push_back(table_name(path));
  std::vector<std::string> shown = names;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // Each name is counted against all the others, so a stem shared by two tables makes each of
    // them show its full base name.
    if (std::count(names.begin(), names.end(), names[i]) > 1) shown[i] = base_name(table_paths[i]);
  }
  return shown;
}

std::string default_chart_path(std::string_view table_path) {
  return folder_part(table_path) + std::string(without_table_extension(base_name(table_path))) + ".svg";
}

std::string_view extension(std::string_view path) {
  const std::string_view name = base_name(path);
  const auto dot = name.rfind('.');
  // A dot at position 0 begins a name such as ".svg", which counts as having no extension.
  if (dot == std::string_view::npos || dot == 0) return {};
  return name.substr(dot);
}

std::string_view without_final_extension(std::string_view name) {
  return name.substr(0, name.size() - extension(name).size());
}

std::string default_fits_chart_path(std::string_view excerpt_path) {
  return folder_part(excerpt_path) + std::string(without_final_extension(base_name(excerpt_path))) + ".svg";
}

std::string folder_of(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  // A path directly under the root keeps "/" rather than an empty folder.
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

}  // namespace colplot
