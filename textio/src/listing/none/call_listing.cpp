// The call listings where the system has no backtrace(): the report keeps
// its three parts, and its listing is one line that says so.
#include "listing/call_listing.hpp"

#include <string_view>

#include "diagnostics/write_stderr.hpp"

namespace textio::detail {
namespace {

constexpr std::string_view kNoListing = "This system gives no call listing.\n";

}  // namespace

void write_call_listing() { write_stderr(kNoListing); }

void prepare_signal_listing() {}

void write_signal_listing() { write_stderr(kNoListing); }

}  // namespace textio::detail
