// Claims on working files: a run that writes files of fixed names in its
// folder takes turns with the other runs of the same user there.
//
//   textio::claim_working_files({"temp.OUT", "BEST.OUT"}, "('Waiting for another run to finish')");
#pragma once

#include <array>
#include <initializer_list>
#include <span>
#include <string_view>

#include "textio/statements.hpp"

namespace textio {

namespace detail {
void claim_working_files(std::span<const std::string_view> names, const LayoutAt& waiting_line,
                         std::span<const Value> values, bool values_matched);
// Lets go of every claim, removing its lock file first (the run's end and
// the test harness's reset).
void release_working_files();
}  // namespace detail

// Claims the named files (see system_path) in the current folder for the
// rest of the run. While another run of the same user holds any of them for
// this folder, the run writes the waiting line on unit 6, once, and waits
// until that run has ended; a run that need not wait writes nothing. Where no
// claim can be made (no locks on the lock folder's file system, no lock
// folder of the user's own) the run goes on at once, as without claims. The
// process's end in any way lets go of the claims.
template <typename... V>
void claim_working_files(std::initializer_list<std::string_view> names,
                         LayoutFor<std::type_identity_t<V>...> waiting_line, const V&... values) {
  const std::array<Value, sizeof...(V)> list{Value(values)...};
  detail::claim_working_files(std::span(names.begin(), names.size()), waiting_line, list,
                              waiting_line.matched_when_built());
}

}  // namespace textio
