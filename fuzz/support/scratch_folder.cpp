/*
 * Gives the process one private temporary folder, made at the first scratch_folder() call and
 * emptied and removed at exit; file writes and working-folder switches all go through that path.
 */
#include "scratch_folder.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "fuzz_check.hpp"

namespace fuzz {
namespace {

// Only entries directly inside are unlinked, errors ignored; rmdir then succeeds only if that
// emptied the folder.
void remove_scratch_folder() {
  const std::string& folder = scratch_folder();
  std::vector<std::string> names;
  if (DIR* dir = opendir(folder.c_str())) {
    // Names are gathered and the stream closed before any unlink, so removals never happen during
    // the directory walk.
    while (const dirent* entry = readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(dir);
  }
  for (const std::string& name : names) {
    std::string path = folder;
    path += '/';
    path += name;
    unlink(path.c_str());
  }
  rmdir(folder.c_str());
}

// $TMPDIR when set; otherwise /dev/shm where there is one, since a file written
// and opened at every run costs some thirty times more on a disk.
std::string parent_folder() {
  const char* tmpdir = std::getenv("TMPDIR");
  if (tmpdir != nullptr && *tmpdir != '\0') return tmpdir;
  if (access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
  return "/tmp";
}

std::string make_folder() {
  std::string pattern = parent_folder() + "/textio-fuzz-XXXXXX";
  // mkdtemp fills the XXXXXX in place, so on success pattern holds the new folder's path.
  FUZZ_CHECK(mkdtemp(pattern.data()) != nullptr, "cannot make a scratch folder");
  return pattern;
}

}  // namespace

const std::string& scratch_folder() {
  // Never destroyed: the removal at exit still needs the name.
  static const std::string* const folder = [] {
    auto* made = new std::string(make_folder());
    // Registered inside the one-time initialiser, so the removal is queued once per process.
    std::atexit(remove_scratch_folder);
    return made;
  }();
  return *folder;
}

std::string write_scratch_file(std::string_view name, std::string_view bytes) {
  std::string path = scratch_folder() + "/" + std::string(name);
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  FUZZ_CHECK(fd >= 0, path);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    FUZZ_CHECK(n > 0, path);
    done += static_cast<std::size_t>(n);
  }
  close(fd);
  return path;
}

std::string read_file(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  FUZZ_CHECK(fd >= 0, path);
  std::string content;
  char block[4096];
  for (ssize_t n = 0; (n = read(fd, block, sizeof block)) > 0;) content.append(block, static_cast<std::size_t>(n));
  close(fd);
  return content;
}

// A descriptor of the old folder, not its name, lets the destructor return with fchdir.
InScratchFolder::InScratchFolder() : previous_(open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  FUZZ_CHECK(previous_ >= 0 && chdir(scratch_folder().c_str()) == 0, scratch_folder());
}

InScratchFolder::~InScratchFolder() {
  // A destructor cannot report failure, so a failed return aborts rather than leave relative paths
  // resolved in the scratch folder.
  if (fchdir(previous_) != 0) std::abort();
  close(previous_);
}

}  // namespace fuzz
