// A fresh folder of the process's own under $TMPDIR (else /dev/shm or
// /tmp) for the files a target's units open, removed with what it holds
// when the process exits.
#pragma once

#include <string>
#include <string_view>

namespace fuzz {

// The folder's absolute path, made at the first call.
const std::string& scratch_folder();

// Writes bytes as the whole content of the named file in the scratch folder
// and gives its absolute path.
std::string write_scratch_file(std::string_view name, std::string_view bytes);

// The whole content of a file.
std::string read_file(const std::string& path);

// Makes the scratch folder the working folder for the scope's lifetime: the
// programs open their working files by relative names, while libFuzzer's
// corpus and artifact paths stay relative to the folder it was started in.
class InScratchFolder {
 public:
  InScratchFolder();
  ~InScratchFolder();
  InScratchFolder(const InScratchFolder&) = delete;
  InScratchFolder& operator=(const InScratchFolder&) = delete;

 private:
  int previous_ = -1;
};

}  // namespace fuzz
