/*
 * Opens the named file once, checks that it is a regular file and sorts it by its first line as a
 * table or excerpts. Readers then share the descriptor and rewind it between passes.
 */
#include "input/input_file.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>
#include <utility>

#include "base/failure_text.hpp"
#include "input/line_source.hpp"

namespace colplot {
namespace {

constexpr std::string_view kTableStart = "X Values >";

}  // namespace

InputFile::InputFile(std::string name) : name_(std::move(name)), fd_(::open(name_.c_str(), O_RDONLY | O_CLOEXEC)) {
  if (fd_ < 0) throw cannot(name_, "open", system_reason(errno));
  if (::fstat(fd_, &status_) != 0) {
    // errno is kept before close, which may change it.
    const int err = errno;
    ::close(fd_);
    throw cannot(name_, "open", system_reason(err));
  }
  if (!S_ISREG(status_.st_mode)) {
    ::close(fd_);
    throw not_regular_file(name_);
  }
  try {
    LineSource lines(fd_, name_);
    Line first;
    // An empty file gives no line and stays a table.
    if (lines.next(first) && !first.text.starts_with(kTableStart)) kind_ = InputKind::excerpts;
    rewind();
  } catch (...) {
    ::close(fd_);
    throw;
  }
}

InputFile::~InputFile() { ::close(fd_); }

bool InputFile::is(const std::string& path) const {
  struct stat other {};
  return ::stat(path.c_str(), &other) == 0 && other.st_dev == status_.st_dev && other.st_ino == status_.st_ino;
}

void InputFile::rewind() const {
  if (::lseek(fd_, 0, SEEK_SET) != 0) throw cannot(name_, "read it again", system_reason(errno));
}

}  // namespace colplot
