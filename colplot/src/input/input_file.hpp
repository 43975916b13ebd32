// A file named on the command line, open for reading, and what it holds: a
// table written by colmerge, whose first line begins with "X Values >", or
// anything else, read as wsspick's excerpt file. An empty file counts as a
// table, which then says it is empty.
#pragma once

#include <sys/stat.h>

#include <string>

namespace colplot {

enum class InputKind { table, excerpts };

class InputFile {
 public:
  // Fails the run when the file cannot be opened, is not a regular file or
  // cannot be read.
  explicit InputFile(std::string name);
  ~InputFile();
  InputFile(const InputFile&) = delete;
  InputFile& operator=(const InputFile&) = delete;

  const std::string& name() const { return name_; }
  int fd() const { return fd_; }
  InputKind kind() const { return kind_; }
  // Whether path names this very file (by another name, or a hard link).
  bool is(const std::string& path) const;
  // Back to the first byte, to read the file again.
  void rewind() const;

 private:
  std::string name_;
  int fd_;
  struct stat status_ {};
  InputKind kind_ = InputKind::table;
};

}  // namespace colplot
