// Runs side by side in one folder take turns with their working files: a run
// that needs a file another run of the same user is using there says so
// once, waits until that run has ended, and then does exactly what it does
// alone. The first run is held at a prompt while the others start, so that
// they overlap for certain. Every run here gets a lock folder of the test's
// own ($TMPDIR), so that runs elsewhere on the machine never meet these.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "interactive_process.hpp"
#include "linux_only.hpp"
#include "process.hpp"
#include "program_texts.hpp"
#include "required_tool.hpp"
#include "wsspick_support.hpp"

namespace {

namespace fs = std::filesystem;
using testsupport::InteractiveProcess;
using testsupport::Report;
using testsupport::RunResult;

const std::string kWsspickWaiting = "Waiting for another wsspick run in this folder to finish\n";
std::string colmerge_waiting(const std::string& stem) {
  return "Waiting for another colmerge run in this folder to finish with All_" + stem + ".txt\n";
}
const std::string kWsspickHeld = testsupport::kClosingPrompt;
std::string colmerge_held(const std::string& stem) { return testsupport::editor_prompt("All_" + stem + ".txt"); }
constexpr int kNobody = 65534;

// The programs. Where the system keeps a temporary folder for each user, the
// lock folder is under it whatever $TMPDIR says: there the tests run the
// programs' test builds, whose answer is that there is none, so that each
// test keeps a lock folder of its own.
#ifdef _CS_DARWIN_USER_TEMP_DIR
const std::string kWsspick = PROGRAM_wsspick_claim_seams;
const std::string kColmerge = PROGRAM_colmerge_claim_seams;
#else
const std::string kWsspick = PROGRAM_wsspick;
const std::string kColmerge = PROGRAM_colmerge;
#endif
using Environment = std::vector<std::pair<std::string, std::string>>;

// A program, its arguments and variables of its own.
struct Command {
  std::string program;
  std::vector<std::string> args;
  std::string input;     // every reply, given at the start (none: held at its first prompt)
  Environment env = {};  // set after the place's own
};

Command wsspick(int report) { return {kWsspick, {"r" + std::to_string(report), "5"}, "\n"}; }
Command colmerge(const std::string& stem, int count) {
  return {kColmerge, {stem + "0001.DAT", std::to_string(count)}, "0\n"};
}
Command held(Command command) {
  command.input.clear();
  return command;
}
// The program's test build, with the system's answers to the claim given by
// the variables (TEXTIO_TEST_NAMES_IGNORE_CASE, TEXTIO_TEST_USER_TEMP_DIR).
Command with_answers(Command command, const Environment& answers) {
  command.program = command.program == kWsspick ? PROGRAM_wsspick_claim_seams : PROGRAM_colmerge_claim_seams;
  command.env.insert(command.env.end(), answers.begin(), answers.end());
  return command;
}

// Report i: three fits whose best, i.25, and whose lines are its own.
Report report(int i) {
  Report r;
  r.block("first of " + std::to_string(i)).fit(std::to_string(10 + i) + ".5");
  r.block("second of " + std::to_string(i)).fit(std::to_string(i) + ".25");
  r.block("third of " + std::to_string(i)).fit("19.75");
  return r;
}

// A series of nine files under the stem: line j of file k is X = j, Y = j*k.
std::map<std::string, std::string> series(const std::string& stem) {
  std::map<std::string, std::string> files;
  for (int k = 1; k <= 9; ++k) {
    std::string text;
    for (int j = 1; j <= 5; ++j) text += std::to_string(j) + "\t" + std::to_string(j * k) + "\n";
    files[stem + "000" + std::to_string(k) + ".DAT"] = text;
  }
  return files;
}

// The stand-ins keep a copy of each file they are handed, numbered in the
// order the runs come to them: seen.<name>.<n>. A run hands its files on
// while it holds its claim, so the numbers give the order of the runs.
const std::string kKeep =
    "keep() { n=0; while [ -e \"seen.$1.$n\" ]; do n=$((n+1)); done; cp \"$1\" \"seen.$1.$n\"; }\n";

// A scratch place any user can reach: the folder the runs share, stand-in
// `bbedit` and `ls` first on PATH, the lock folder's parent ($TMPDIR), and
// copies of the programs for another user.
class Place {
 public:
  Place() {
    fs::permissions(root_.path(), fs::perms::all);
    for (const fs::path& d : {work(), tools(), temp(), bin()}) fs::create_directory(d);
    fs::permissions(work(), fs::perms::all);
    fs::permissions(temp(), fs::perms::all | fs::perms::sticky_bit);
    testsupport::write_script(tools() / "bbedit",
                              "#!/bin/sh\n" + kKeep + "echo \"[bbedit $*]\"\nkeep \"$1\"\nkeep wsspickP.OUT\n");
    testsupport::write_script(tools() / "ls",
                              "#!/bin/sh\n" + kKeep +
                                  "echo \"ls $*\"\n"
                                  "for f in \"$@\"; do case \"$f\" in -*) ;; *) keep \"$f\";; esac; done\n");
    for (int i = 1; i <= 8; ++i) put("r" + std::to_string(i) + ".OUT", report(i).text());
    for (const std::string stem : {"run", "alt"}) {
      for (const auto& [name, text] : series(stem)) put(name, text);
    }
  }

  fs::path root() const { return root_.path(); }
  fs::path work() const { return root_ / "work"; }
  fs::path tools() const { return root_ / "tools"; }
  fs::path temp() const { return root_ / "tmp"; }
  fs::path bin() const { return root_ / "bin"; }
  fs::path lock_folder(int uid) const { return temp() / ("textio-claims-" + std::to_string(uid)); }

  void put(const std::string& name, const std::string& text) const { testsupport::write_file(work() / name, text); }
  std::string read(const std::string& name) const { return testsupport::read_file(work() / name); }
  bool exists(const std::string& name) const { return fs::exists(fs::symlink_status(work() / name)); }

  Environment environment(const Environment& own = {}) const {
    const char* path = std::getenv("PATH");
    Environment all = {{"TMPDIR", temp_dir_},
                       {"PATH", tools().string() + ":" + (path != nullptr ? path : "/usr/bin:/bin")}};
    all.insert(all.end(), own.begin(), own.end());
    return all;
  }
  // The $TMPDIR of the runs; the lock folder is made in it.
  void set_temp_dir(std::string dir) { temp_dir_ = std::move(dir); }

  // Starts the command in the folder (or in cwd); standard output goes to
  // stdout_file when given.
  std::unique_ptr<InteractiveProcess> start(const Command& c, const fs::path& cwd = {},
                                            const fs::path& stdout_file = {}) const {
    auto process = std::make_unique<InteractiveProcess>(c.program, c.args, cwd.empty() ? work() : cwd, stdout_file,
                                                        environment(c.env));
    if (!c.input.empty()) process->send(c.input);
    return process;
  }
  RunResult run(const Command& c) const {
    testsupport::RunOptions options;
    options.args = c.args;
    options.input = c.input;
    options.cwd = work();
    options.set_env = environment(c.env);
    options.timeout_seconds = 20;
    return testsupport::run_process(c.program, options);
  }

  // The command as user and group 65534 (nobody), through setpriv.
  Command as_nobody(const std::string& setpriv, Command c) const {
    const fs::path copy = bin() / fs::path(c.program).filename();
    if (!fs::exists(copy)) {
      fs::copy_file(c.program, copy);
      fs::permissions(copy, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
    }
    std::vector<std::string> args = {"--reuid=65534", "--regid=65534", "--clear-groups", copy.string()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    return {setpriv, std::move(args), std::move(c.input), std::move(c.env)};
  }

  // The names in a folder, sorted.
  static std::vector<std::string> entries(const fs::path& folder) {
    std::set<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      names.insert(it->path().filename().string());
    }
    return {names.begin(), names.end()};
  }
  // Every file of the shared folder with what it holds.
  std::map<std::string, std::string> snapshot() const {
    std::map<std::string, std::string> all;
    for (const std::string& name : entries(work())) all[name] = read(name);
    return all;
  }

 private:
  testsupport::TempDir root_;
  std::string temp_dir_ = (root_ / "tmp").string();
};

// What a run alone prints and writes.
struct Solo {
  std::string out;
  std::map<std::string, std::string> files;
};

Solo solo(const Command& c, const std::vector<std::string>& files) {
  const Place place;
  const RunResult r = place.run(c);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  Solo s{r.out, {}};
  for (const std::string& name : files) s.files[name] = place.read(name);
  return s;
}

// The run ended as it does alone: status 0, the console text given, and the
// files as the run alone writes them.
void expect_as_alone(const RunResult& r, const std::string& out, const Solo& alone, const Place& place) {
  EXPECT_EQ(r.exit_code, 0) << r.err;
  EXPECT_EQ(r.out, out);
  for (const auto& [name, text] : alone.files) EXPECT_EQ(place.read(name), text) << name;
}

// The console text with the line put after the first `after`.
std::string with_line_after(std::string text, const std::string& after, const std::string& line) {
  const std::size_t at = text.find(after);
  EXPECT_NE(at, std::string::npos) << text;
  if (at != std::string::npos) text.insert(at + after.size(), line);
  return text;
}

// Waits until the file holds the text.
bool file_comes_to_hold(const fs::path& file, const std::string& text) {
  for (int tries = 0; tries < 100; ++tries) {
    if (testsupport::read_file(file).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

// setpriv's path when the tests run as root (another user is then at hand),
// else "" with the test skipped, or failed under CI.
#define NEED_ANOTHER_USER(var)                                                   \
  SKIP_UNLESS_LINUX("setpriv, to run as another user");                          \
  if (geteuid() != 0) {                                                          \
    if (testsupport::in_ci()) FAIL() << "root is needed to run as another user"; \
    GTEST_SKIP() << "root is needed to run as another user";                     \
  }                                                                              \
  NEED_TOOL(var, "setpriv")

// The lock file of a name claimed in the folder: the folder's device and
// inode and the name, in hex.
std::string lock_file(const fs::path& folder, const std::string& name) {
  struct stat st {};
  EXPECT_EQ(stat(folder.c_str(), &st), 0);
  char head[64];
  std::snprintf(head, sizeof head, "%jx-%jx-", static_cast<std::uintmax_t>(st.st_dev),
                static_cast<std::uintmax_t>(st.st_ino));
  std::string text = head;
  for (const char c : name) {
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
    text += digits;
  }
  return text;
}

// Another process that keeps making unheld lock files of the names claimed
// in the place's folder, which the runs open and lock while it sweeps them,
// and of a name no run claims, and keeps sweeping them, until stopped.
class Sweeper {
 public:
  Sweeper(const Place& place, const std::vector<std::string>& claimed) : folder_(place.root() / "sweeper") {
    std::vector<std::string> args = {place.lock_folder(static_cast<int>(geteuid())).string(),
                                     lock_file(place.root(), "gone.OUT")};
    for (const std::string& name : claimed) args.push_back(lock_file(place.work(), name));
    fs::create_directory(folder_);
    process_ =
        std::make_unique<InteractiveProcess>(DRIVER_claim_sweeper, args, folder_, fs::path{}, place.environment());
  }
  // Stops it; it sweeps once more as it ends, and has made rounds before.
  void stop() {
    testsupport::write_file(folder_ / "stop", "");
    const RunResult swept = process_->finish(30);
    EXPECT_EQ(swept.exit_code, 0) << swept.err;
    EXPECT_GT(std::atol(swept.out.c_str()), 0) << swept.out;
  }

 private:
  fs::path folder_;
  std::unique_ptr<InteractiveProcess> process_;
};

// One program's eight runs side by side: what each is, what it writes, the
// line its console shows where it waits, and the prompt it is held at.
struct Crowd {
  const char* name;
  std::vector<Command> runs;       // the first is held at its last prompt while the others start
  std::vector<std::string> files;  // each run's own, kept by the stand-ins as it ends
  std::vector<std::string> claimed;
  std::string waiting;
  std::string waiting_after;  // the console text the waiting line follows
  std::string held_at;
};

// The crowd's runs side by side: each ends as it does alone, but for the one
// waiting line of every run after the first, and each run's files are one
// run's files alone. With a sweeper, another process keeps making unheld
// lock files, the runs' own among them, and sweeping them all the while.
void expect_turns_taken(const Crowd& crowd, bool with_sweeper) {
  std::vector<Solo> alone;
  for (const Command& c : crowd.runs) alone.push_back(solo(c, crowd.files));
  const Place place;
  const fs::path locks = place.lock_folder(static_cast<int>(geteuid()));
  std::unique_ptr<Sweeper> sweeper;
  if (with_sweeper) sweeper = std::make_unique<Sweeper>(place, crowd.claimed);

  std::vector<std::unique_ptr<InteractiveProcess>> running;
  running.push_back(place.start(held(crowd.runs[0])));
  ASSERT_TRUE(running[0]->wait_for_out(crowd.held_at));
  for (std::size_t i = 1; i < crowd.runs.size(); ++i) {
    running.push_back(place.start(crowd.runs[i]));
    EXPECT_TRUE(running[i]->wait_for_out(crowd.waiting)) << "run " << i + 1;
  }
  running[0]->send(crowd.runs[0].input);

  for (std::size_t i = 0; i < running.size(); ++i) {
    SCOPED_TRACE("run " + std::to_string(i + 1));
    const RunResult r = running[i]->finish(30);
    EXPECT_EQ(r.exit_code, 0) << r.err;
    const std::string expected =
        i == 0 ? alone[i].out : with_line_after(alone[i].out, crowd.waiting_after, crowd.waiting);
    EXPECT_EQ(r.out, expected);
  }
  // The n-th run to finish kept its files as seen.<name>.<n>: each is one
  // run's files as that run writes them alone, the held run's first.
  std::set<std::size_t> matched;
  std::size_t last = 0;
  for (std::size_t n = 0; n < crowd.runs.size(); ++n) {
    SCOPED_TRACE("finished " + std::to_string(n + 1) + "th");
    std::size_t which = crowd.runs.size();
    for (std::size_t i = 0; i < alone.size(); ++i) {
      bool same = true;
      for (const std::string& f : crowd.files) {
        same = same && place.read("seen." + f + "." + std::to_string(n)) == alone[i].files.at(f);
      }
      if (same && !matched.contains(i)) which = i;
    }
    ASSERT_LT(which, crowd.runs.size()) << "files of no run alone";
    if (n == 0) {
      EXPECT_EQ(which, 0U);
    }
    matched.insert(which);
    last = which;
  }
  for (const std::string& f : crowd.files) EXPECT_EQ(place.read(f), alone[last].files.at(f)) << f;
  EXPECT_FALSE(place.exists("temp.OUT"));
  if (sweeper) sweeper->stop();
  EXPECT_EQ(Place::entries(locks), std::vector<std::string>{});
}

// Eight runs of each program: the first is held at its last prompt while the
// others start.
std::vector<Crowd> crowds() {
  std::vector<Command> reports;
  std::vector<Command> counts;
  for (int i = 1; i <= 8; ++i) {
    reports.push_back(wsspick(i));
    counts.push_back(colmerge("run", i + 1));
  }
  return {
      {"wsspick on eight reports",
       reports,
       {"BEST.OUT", "wsspickP.OUT"},
       {"BEST.OUT", "temp.OUT", "wsspickP.OUT"},
       kWsspickWaiting,
       testsupport::kColumnHeader,
       kWsspickHeld},
      {"colmerge on eight counts of one stem",
       counts,
       {"All_run.txt", "All_run.csv"},
       {"All_run.txt", "All_run.csv"},
       colmerge_waiting("run"),
       testsupport::kColmergeBanner,
       colmerge_held("run")},
  };
}

TEST(WorkingFileClaim, EightRunsInOneFolderTakeTurnsAndEachDoesWhatItDoesAlone) {
  for (const Crowd& crowd : crowds()) {
    SCOPED_TRACE(crowd.name);
    expect_turns_taken(crowd, false);
  }
}

// The sweep racing runs that are between the open of a lock file and its lock.
TEST(WorkingFileClaim, EightRunsTakeTurnsBesideAProcessThatKeepsMakingAndSweepingLockFiles) {
  for (const Crowd& crowd : crowds()) {
    SCOPED_TRACE(crowd.name);
    expect_turns_taken(crowd, true);
  }
}

TEST(WorkingFileClaim, RunsOfOtherFilesNeverWait) {
  const Solo alt = solo(colmerge("alt", 3), {"All_alt.txt", "All_alt.csv"});
  const Solo run = solo(colmerge("run", 2), {});
  const Place place;
  auto picker = place.start(held(wsspick(1)));
  ASSERT_TRUE(picker->wait_for_out(kWsspickHeld));
  // A colmerge run beside a wsspick run.
  auto merger = place.start(held(colmerge("run", 2)));
  ASSERT_TRUE(merger->wait_for_out(colmerge_held("run")));
  // Another stem beside both.
  const RunResult r = place.run(colmerge("alt", 3));
  // Its listing names the held run's tables too.
  const std::string listed = "ls -l All_alt.csv All_alt.txt";
  expect_as_alone(r, with_line_after(alt.out, listed, " All_run.csv All_run.txt"), alt, place);

  merger->send("0\n");
  const RunResult merged = merger->finish();
  EXPECT_EQ(merged.exit_code, 0) << merged.err;
  EXPECT_EQ(merged.out, run.out);
  picker->send("\n");
  EXPECT_EQ(picker->finish().exit_code, 0);
}

TEST(WorkingFileClaim, ARunKilledWhileItHoldsTheClaimLeavesItsLockFilesToTheNext) {
  struct Case {
    const char* name;
    Command first;
    Command next;
    std::vector<std::string> claimed;  // sorted as their lock files are
    std::string held_at;
  };
  const Case cases[] = {
      {"wsspick", wsspick(1), wsspick(2), {"BEST.OUT", "temp.OUT", "wsspickP.OUT"}, kWsspickHeld},
      {"colmerge", colmerge("run", 2), colmerge("run", 3), {"All_run.csv", "All_run.txt"}, colmerge_held("run")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Solo next = solo(c.next, c.claimed);
    const Place place;
    const fs::path locks = place.lock_folder(static_cast<int>(geteuid()));
    std::vector<std::string> lock_files;
    for (const std::string& name : c.claimed) lock_files.push_back(lock_file(place.work(), name));

    auto first = place.start(held(c.first));
    ASSERT_TRUE(first->wait_for_out(c.held_at));
    EXPECT_EQ(Place::entries(locks), lock_files);
    first->send_signal(SIGKILL);
    EXPECT_EQ(first->finish().term_signal, SIGKILL);
    EXPECT_EQ(Place::entries(locks), lock_files);

    const RunResult r = place.run(c.next);
    expect_as_alone(r, next.out, next, place);
    EXPECT_EQ(Place::entries(locks), std::vector<std::string>{});
    struct stat st {};
    ASSERT_EQ(stat(locks.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700U);
  }
}

// The first run removes its lock files as it ends, while the second waits on
// them: the second takes the claim afresh, and a third run that comes later
// waits for it in turn.
TEST(WorkingFileClaim, ARunThatWaitedHoldsTheClaimForTheRunsAfterIt) {
  const Place place;
  auto first = place.start(held(wsspick(1)));
  ASSERT_TRUE(first->wait_for_out(kWsspickHeld));
  auto second = place.start(held(wsspick(2)));
  ASSERT_TRUE(second->wait_for_out(kWsspickWaiting));
  first->send("\n");
  EXPECT_EQ(first->finish().exit_code, 0);
  ASSERT_TRUE(second->wait_for_out(kWsspickHeld));
  EXPECT_EQ(Place::entries(place.lock_folder(static_cast<int>(geteuid()))).size(), 3U);

  auto third = place.start(wsspick(3));
  EXPECT_TRUE(third->wait_for_out(kWsspickWaiting));
  second->send("\n");
  EXPECT_EQ(second->finish().exit_code, 0);
  EXPECT_EQ(third->finish().exit_code, 0);
}

TEST(WorkingFileClaim, AHundredRunsInAHundredFoldersLeaveNoLockFile) {
  const Solo picked = solo(wsspick(3), {});
  const Solo merged = solo(colmerge("run", 4), {});
  const Place place;
  for (int i = 0; i < 100; ++i) {
    const fs::path folder = place.root() / ("folder" + std::to_string(i));
    fs::create_directory(folder);
    const bool picks = i % 2 == 0;
    if (picks) {
      testsupport::write_file(folder / "r3.OUT", report(3).text());
    } else {
      for (const auto& [name, text] : series("run")) testsupport::write_file(folder / name, text);
    }
    const Command c = picks ? wsspick(3) : colmerge("run", 4);
    testsupport::RunOptions options;
    options.args = c.args;
    options.input = c.input;
    options.cwd = folder;
    options.set_env = place.environment();
    const RunResult r = testsupport::run_process(c.program, options);
    ASSERT_EQ(r.exit_code, 0) << "run " << i << "\n" << r.err;
    ASSERT_EQ(r.out, picks ? picked.out : merged.out) << "run " << i;
  }
  EXPECT_EQ(Place::entries(place.lock_folder(static_cast<int>(geteuid()))), std::vector<std::string>{});
}

constexpr fs::perms kReadOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

// Makes the folder with the mode, given to the user.
fs::path made(const fs::path& folder, fs::perms mode, int uid) {
  fs::create_directory(folder);
  fs::permissions(folder, mode);
  if (chown(folder.c_str(), static_cast<uid_t>(uid), static_cast<gid_t>(-1)) != 0) {
    ADD_FAILURE() << "cannot give " << folder << " to user " << uid;
  }
  return folder;
}

TEST(WorkingFileClaim, WithoutALockFolderOfItsOwnARunGoesOnAsItDoesToday) {
  // As nobody when the tests run as root, who may write anywhere.
  std::string setpriv;
  SETPRIV_WHEN_ROOT(setpriv);
  struct Case {
    const char* name;
    // Prepares the place for runs of the user; gives their $TMPDIR.
    fs::path (*prepare)(const Place&, int uid);
    // Run as root, the one user who can open a folder of another's.
    bool as_root;
  };
  const Case cases[] = {
      {"a $TMPDIR the user cannot write",
       [](const Place& p, int uid) { return made(p.root() / "closed", kReadOnly, uid); }, false},
      {"a $TMPDIR that names no folder", [](const Place& p, int) { return p.root() / "missing"; }, false},
      {"a lock folder others may use",
       [](const Place& p, int uid) {
         made(p.lock_folder(uid), fs::perms::all, uid);
         return p.temp();
       },
       false},
      {"a lock folder that is a symbolic link",
       [](const Place& p, int uid) {
         fs::create_directory_symlink(made(p.root() / "elsewhere", fs::perms::owner_all, uid), p.lock_folder(uid));
         return p.temp();
       },
       false},
      {"a lock folder of another user",
       [](const Place& p, int uid) {
         made(p.lock_folder(uid), fs::perms::owner_all, kNobody);
         return p.temp();
       },
       true},
  };
  const Solo first_alone = solo(wsspick(1), {});
  const Solo second_alone = solo(wsspick(2), {"BEST.OUT", "wsspickP.OUT"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.as_root && geteuid() != 0) continue;  // no folder of another user's can be made
    const bool nobody = !setpriv.empty() && !c.as_root;
    const int uid = nobody ? kNobody : static_cast<int>(geteuid());
    Place place;
    place.set_temp_dir(c.prepare(place, uid).string());
    const auto as_user = [&](Command command) {
      return nobody ? place.as_nobody(setpriv, std::move(command)) : command;
    };
    const auto before = Place::entries(place.lock_folder(uid));
    // No claim is made: a second run beside a held one does not wait.
    auto first = place.start(held(as_user(wsspick(1))));
    ASSERT_TRUE(first->wait_for_out(kWsspickHeld));
    const RunResult second = place.run(as_user(wsspick(2)));
    expect_as_alone(second, second_alone.out, second_alone, place);
    EXPECT_EQ(second.err, "");
    first->send("\n");
    const RunResult r = first->finish();
    EXPECT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(r.out, first_alone.out);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(Place::entries(place.lock_folder(uid)), before);
  }
}

TEST(WorkingFileClaim, ARunOfAnotherUserInTheFolderDoesNotWait) {
  NEED_ANOTHER_USER(setpriv);
  const Solo alone = solo(wsspick(2), {"BEST.OUT", "wsspickP.OUT"});
  const Place place;
  auto nobody = place.start(held(place.as_nobody(setpriv, wsspick(1))));
  ASSERT_TRUE(nobody->wait_for_out(kWsspickHeld));
  EXPECT_EQ(Place::entries(place.lock_folder(kNobody)).size(), 3U);

  const RunResult r = place.run(wsspick(2));
  expect_as_alone(r, alone.out, alone, place);
  nobody->send("\n");
  EXPECT_EQ(nobody->finish().exit_code, 0);
}

TEST(WorkingFileClaim, TheFolderReachedThroughASymbolicLinkIsOneFolder) {
  const Solo alone = solo(wsspick(2), {"BEST.OUT"});
  const Place place;
  const fs::path link = place.root() / "link";
  fs::create_directory_symlink(place.work(), link);
  auto first = place.start(held(wsspick(1)));
  ASSERT_TRUE(first->wait_for_out(kWsspickHeld));
  auto second = place.start(wsspick(2), link);
  EXPECT_TRUE(second->wait_for_out(kWsspickWaiting));
  first->send("\n");
  EXPECT_EQ(first->finish().exit_code, 0);
  const RunResult r = second->finish();
  expect_as_alone(r, with_line_after(alone.out, testsupport::kColumnHeader, kWsspickWaiting), alone, place);
}

TEST(WorkingFileClaim, CtrlCWhileWaitingIsTheOrdinaryInterrupt) {
  const Solo alone = solo(wsspick(2), {});
  const Place place;
  auto first = place.start(held(wsspick(1)));
  ASSERT_TRUE(first->wait_for_out(kWsspickHeld));
  const auto files = place.snapshot();
  // The console is a file, which is written in blocks: the waiting line is
  // in it all the same while the run waits.
  const fs::path console = place.root() / "console.txt";
  auto second = place.start(wsspick(2), {}, console);
  const std::string shown =
      alone.out.substr(0, alone.out.find(testsupport::kColumnHeader)) + testsupport::kColumnHeader + kWsspickWaiting;
  ASSERT_TRUE(file_comes_to_hold(console, shown)) << testsupport::read_file(console);

  second->send_signal(SIGINT);
  const RunResult r = second->finish();
  EXPECT_EQ(r.term_signal, SIGINT);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(testsupport::read_file(console), shown);
  EXPECT_EQ(place.snapshot(), files);
  first->send("\n");
  EXPECT_EQ(first->finish().exit_code, 0);
  EXPECT_EQ(Place::entries(place.lock_folder(static_cast<int>(geteuid()))), std::vector<std::string>{});
}

// A lock file nobody holds, made by hand.
void make_lock_file(const fs::path& locks, const std::string& name) {
  fs::create_directory(locks);
  fs::permissions(locks, fs::perms::owner_all);
  testsupport::write_file(locks / name, "");
}

TEST(WorkingFileClaim, TheNextRunSweepsTheLockFilesThatNoRunHolds) {
  const Solo alone = solo(wsspick(2), {"BEST.OUT", "wsspickP.OUT"});
  const Place place;
  const fs::path locks = place.lock_folder(static_cast<int>(geteuid()));
  // Runs killed while they hold their claims, side by side (a run's claim
  // would sweep the lock files of a run killed before it), in scratch folders
  // that are then removed.
  struct Killed {
    Command command;
    std::string held_at;
  };
  const Killed killed[] = {{wsspick(1), kWsspickHeld}, {colmerge("run", 2), colmerge_held("run")}};
  std::vector<std::unique_ptr<InteractiveProcess>> runs;
  for (const Killed& k : killed) {
    const fs::path folder = place.root() / ("scratch" + std::to_string(runs.size()));
    fs::create_directory(folder);
    fs::copy_file(place.work() / "r1.OUT", folder / "r1.OUT");
    for (const auto& [name, text] : series("run")) testsupport::write_file(folder / name, text);
    runs.push_back(place.start(held(k.command), folder));
    ASSERT_TRUE(runs.back()->wait_for_out(k.held_at));
  }
  for (std::size_t i = 0; i < runs.size(); ++i) {
    runs[i]->send_signal(SIGKILL);
    EXPECT_EQ(runs[i]->finish().term_signal, SIGKILL);
    fs::remove_all(place.root() / ("scratch" + std::to_string(i)));
  }
  EXPECT_EQ(Place::entries(locks).size(), 5U);
  // Made by hand: lock files of folders that are gone; a file of another
  // kind of name, which is not a lock file and stays.
  for (const std::string name : {"fe01-2a-424553542e4f5554", "1-2-3132"}) make_lock_file(locks, name);
  testsupport::write_file(locks / "notes.txt", "kept\n");
  // A lock file this test holds stays, and the run does not wait for it.
  const std::string held_name = "fe01-2b-424553542e4f5554";
  make_lock_file(locks, held_name);
  const int holder = open((locks / held_name).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(holder, 0);
  ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);

  const RunResult r = place.run(wsspick(2));
  expect_as_alone(r, alone.out, alone, place);
  EXPECT_EQ(Place::entries(locks), (std::vector<std::string>{held_name, "notes.txt"}));
  close(holder);
}

TEST(WorkingFileClaim, ARelativeTmpdirIsNotUsedAndRunsStillTakeTurns) {
  // /tmp's lock folder, which the runs use then.
  const fs::path tmp_locks = fs::path("/tmp") / ("textio-claims-" + std::to_string(geteuid()));
  struct Case {
    const char* temp_dir;
    bool made;  // the folder it names is there
  };
  const Case cases[] = {{".", true}, {"tmp", false}, {"tmp", true}, {"./tmp/", true}};
  const Solo alone = solo(wsspick(2), {"BEST.OUT", "wsspickP.OUT"});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("TMPDIR=") + c.temp_dir + (c.made ? "" : ", missing"));
    Place place;
    place.set_temp_dir(c.temp_dir);
    const fs::path named = place.work() / c.temp_dir;
    if (c.made) fs::create_directories(named);
    const auto before = Place::entries(named);

    auto first = place.start(held(wsspick(1)));
    ASSERT_TRUE(first->wait_for_out(kWsspickHeld));
    EXPECT_TRUE(fs::exists(tmp_locks / lock_file(place.work(), "BEST.OUT")));
    auto second = place.start(wsspick(2));
    EXPECT_TRUE(second->wait_for_out(kWsspickWaiting));
    first->send("\n");
    EXPECT_EQ(first->finish().exit_code, 0);
    const RunResult r = second->finish();
    expect_as_alone(r, with_line_after(alone.out, testsupport::kColumnHeader, kWsspickWaiting), alone, place);
    // Nothing of the claim's among the data.
    EXPECT_FALSE(place.exists("textio-claims-" + std::to_string(geteuid())));
    if (!c.made) {
      EXPECT_FALSE(fs::exists(named));
    } else if (std::string_view(c.temp_dir) != ".") {
      EXPECT_EQ(Place::entries(named), before);
    }
  }
}

struct CaseFoldCase {
  const char* name;
  std::string first;  // the stems of the two runs
  std::string second;
  const char* names_ignore_case;
  bool waits;
};

void put_both_series(Place& place, const CaseFoldCase& c) {
  for (const std::string& stem : {c.first, c.second}) {
    for (const auto& [name, text] : series(stem)) place.put(name, text);
  }
}

// The two runs one after the other: the second lists the first's tables.
std::pair<Solo, Solo> one_after_the_other(const CaseFoldCase& c, const Command& first, const Command& second) {
  const std::string second_table = "All_" + c.second + ".txt";
  Solo one;
  Solo two;
  Place place;
  put_both_series(place, c);
  RunResult r = place.run(first);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  one.out = r.out;
  r = place.run(second);
  EXPECT_EQ(r.exit_code, 0) << r.err;
  two.out = r.out;
  two.files[second_table] = place.read(second_table);
  return {one, two};
}

// The lock files of the first run's tables, which name them as folded:
// ASCII letters in lower case.
std::vector<std::string> folded_lock_files(const Place& place, const CaseFoldCase& c) {
  const bool ignore_case = std::string_view(c.names_ignore_case) == "1";
  std::string folded = c.first;
  if (ignore_case) {
    for (char& ch : folded) {
      if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    }
  }
  const std::string all = ignore_case ? "all_" : "All_";
  std::vector<std::string> lock_files = {lock_file(place.work(), all + folded + ".csv"),
                                         lock_file(place.work(), all + folded + ".txt")};
  std::sort(lock_files.begin(), lock_files.end());
  return lock_files;
}

// Folders whose names ignore case are not found here: the programs' test
// builds give that answer when asked.
TEST(WorkingFileClaim, WhereNamesIgnoreCaseNamesThatDifferOnlyInCaseAreOneClaim) {
  const CaseFoldCase cases[] = {
      {"one letter's case", "Run", "run", "1", true},
      {"every letter's case", "RUN", "run", "1", true},
      // The bytes of Ä and ä, which differ in more than case as ASCII knows it.
      {"letters beyond ASCII", "\xC3\x84run", "\xC3\xA4run", "1", false},
      {"names that are case-sensitive", "Run", "run", "0", false},
  };
  for (const CaseFoldCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Environment answers = {{"TEXTIO_TEST_NAMES_IGNORE_CASE", c.names_ignore_case}};
    const Command first = with_answers(colmerge(c.first, 2), answers);
    const Command second = with_answers(colmerge(c.second, 3), answers);
    const auto [one, two] = one_after_the_other(c, first, second);
    Place place;
    put_both_series(place, c);
    auto held_run = place.start(held(first));
    ASSERT_TRUE(held_run->wait_for_out(colmerge_held(c.first)));
    EXPECT_EQ(Place::entries(place.lock_folder(static_cast<int>(geteuid()))), folded_lock_files(place, c));

    if (c.waits) {
      auto waiting = place.start(second);
      EXPECT_TRUE(waiting->wait_for_out(colmerge_waiting(c.second)));
      held_run->send("0\n");
      const RunResult r = held_run->finish();
      EXPECT_EQ(r.exit_code, 0) << r.err;
      EXPECT_EQ(r.out, one.out);
      expect_as_alone(waiting->finish(),
                      with_line_after(two.out, testsupport::kColmergeBanner, colmerge_waiting(c.second)), two, place);
    } else {
      expect_as_alone(place.run(second), two.out, two, place);
      held_run->send("0\n");
      const RunResult r = held_run->finish();
      EXPECT_EQ(r.exit_code, 0) << r.err;
      EXPECT_EQ(r.out, one.out);
    }
  }
}

// Where the system keeps a temporary folder for each user (the programs' test
// builds say where), runs of one user meet in a lock folder there whatever
// their $TMPDIR: set, unset, relative or another.
TEST(WorkingFileClaim, WhereTheSystemKeepsATemporaryFolderForEachUserRunsMeetThere) {
  const Solo alone = solo(wsspick(2), {"BEST.OUT", "wsspickP.OUT"});
  const std::string others[] = {"", ".", "elsewhere"};
  for (const std::string& other : others) {
    SCOPED_TRACE("the second run's TMPDIR=" + other);
    const Place place;
    const fs::path user_temp = place.root() / "user";
    const fs::path elsewhere = place.root() / "elsewhere";
    for (const fs::path& d : {user_temp, elsewhere}) fs::create_directory(d);
    const Environment answers = {{"TEXTIO_TEST_USER_TEMP_DIR", user_temp.string() + "/"}};
    const fs::path locks = user_temp / ("textio-claims-" + std::to_string(geteuid()));

    auto first = place.start(held(with_answers(wsspick(1), answers)));
    ASSERT_TRUE(first->wait_for_out(kWsspickHeld));
    EXPECT_EQ(Place::entries(locks).size(), 3U);
    Command second = with_answers(wsspick(2), answers);
    second.env.emplace_back("TMPDIR", other == "elsewhere" ? elsewhere.string() : other);
    auto waiting = place.start(second);
    EXPECT_TRUE(waiting->wait_for_out(kWsspickWaiting));
    first->send("\n");
    EXPECT_EQ(first->finish().exit_code, 0);
    expect_as_alone(waiting->finish(), with_line_after(alone.out, testsupport::kColumnHeader, kWsspickWaiting), alone,
                    place);
    EXPECT_EQ(Place::entries(locks), std::vector<std::string>{});
    // No lock folder where $TMPDIR points.
    for (const fs::path& d : {place.temp(), elsewhere, place.work()}) {
      EXPECT_FALSE(fs::exists(d / ("textio-claims-" + std::to_string(geteuid())))) << d;
    }
  }
}

// A sweep holds each lock file for a moment: a run that meets it there does
// not say that it waits. Runs one after another, each alone in the folder,
// beside a sweeper that keeps making and sweeping their lock files.
TEST(WorkingFileClaim, ARunThatMeetsASweepDoesNotSayThatItWaits) {
  const Solo alone = solo(wsspick(2), {"BEST.OUT", "wsspickP.OUT"});
  const Place place;
  Sweeper sweeper(place, {"BEST.OUT", "temp.OUT", "wsspickP.OUT"});
  for (int i = 0; i < 40; ++i) {
    SCOPED_TRACE("run " + std::to_string(i + 1));
    expect_as_alone(place.run(wsspick(2)), alone.out, alone, place);
  }
  sweeper.stop();
  EXPECT_EQ(Place::entries(place.lock_folder(static_cast<int>(geteuid()))), std::vector<std::string>{});
}

// The same, made certain: this test does what a sweep does on the run's lock
// file (the lock folder's own lock, then the file's) and stays there while
// the run starts. The run says nothing until the sweep has ended, and then
// takes its claim, whether the sweep removed the file or left it.
TEST(WorkingFileClaim, ARunWaitsForASweepWithoutSayingSo) {
  const Solo alone = solo(wsspick(2), {"BEST.OUT", "wsspickP.OUT"});
  for (const bool removes : {true, false}) {
    SCOPED_TRACE(removes ? "the sweep removes the lock file" : "the sweep leaves it");
    const Place place;
    const fs::path locks = place.lock_folder(static_cast<int>(geteuid()));
    const std::string name = lock_file(place.work(), "BEST.OUT");
    make_lock_file(locks, name);
    const int folder = open(locks.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const int file = open((locks / name).c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(folder, 0);
    ASSERT_GE(file, 0);
    ASSERT_EQ(flock(folder, LOCK_EX | LOCK_NB), 0);
    ASSERT_EQ(flock(file, LOCK_EX | LOCK_NB), 0);

    auto run = place.start(wsspick(2));
    EXPECT_TRUE(run->wait_for_out(testsupport::kColumnHeader));
    EXPECT_FALSE(run->wait_for_out(kWsspickWaiting, 1));
    if (removes) unlink((locks / name).c_str());
    close(file);
    flock(folder, LOCK_UN);
    close(folder);
    expect_as_alone(run->finish(), alone.out, alone, place);
    EXPECT_EQ(Place::entries(locks), std::vector<std::string>{});
  }
}

}  // namespace
