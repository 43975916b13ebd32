/*
 * Derives names from a table's path: the stem a chart is named by, the SVG path beside the table,
 * and a path's folder, each split at the last '/'.
 */
#include "colplot/chart_names.hpp"

namespace colplot {
namespace {

std::string_view base_name(std::string_view path) {
  const auto slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string_view without_extension(std::string_view name) {
  // Only lower-case .txt and .csv are cut, so 'run.TXT' keeps its extension.
  if (name.ends_with(".txt") || name.ends_with(".csv")) name.remove_suffix(4);
  return name;
}

}  // namespace

std::string chart_stem(std::string_view table_path) {
  std::string_view name = base_name(table_path);
  // 'All_' is cut before the extension, so 'dir/All_run.csv' gives 'run'.
  if (name.starts_with("All_")) name.remove_prefix(4);
  return std::string(without_extension(name));
}

std::string default_chart_path(std::string_view table_path) {
  const std::string_view name = base_name(table_path);
  // The folder part keeps its trailing slash, or is empty for a bare name: 'a/All_run.txt' gives
  // 'a/All_run.svg'.
  const std::string_view folder = table_path.substr(0, table_path.size() - name.size());
  return std::string(folder) + std::string(without_extension(name)) + ".svg";
}

std::string folder_of(std::string_view path) {
  const auto slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  // A file at the root, as '/x', gives '/' rather than an empty folder.
  if (slash == 0) return "/";
  return std::string(path.substr(0, slash));
}

}  // namespace colplot
