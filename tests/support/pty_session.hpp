// A program run on a pseudo-terminal, as a person at a terminal sees it: the
// screen is everything the terminal shows, the program's output (each line
// end shown as CR LF) and the terminal's echo of what is typed. Every wait
// has a deadline of five seconds; when it passes, the program is killed and
// the wait reports failure.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "process.hpp"

namespace testsupport {

struct PtyOptions {
  std::vector<std::string> args;  // after the program name
  std::filesystem::path cwd;
  std::string prepend_path;   // a folder put first on PATH
  bool stderr_apart = false;  // standard error to a pipe instead of the terminal
};

class PtySession {
 public:
  static constexpr int kDeadlineSeconds = 5;

  PtySession(const std::string& program, const PtyOptions& options);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // Reads the terminal until what it showed after the previous wait holds
  // text. False when the program ends first or the deadline passes (the
  // program is then killed).
  bool wait_for(std::string_view text);
  // Types text at the keyboard: "\r" is the Return key, "\x04" the
  // end-of-input key.
  void type(std::string_view text);
  void send_signal(int number);
  // Waits for the program to end, reading the terminal; kills it when the
  // deadline passes. out is the whole screen, err standard error when apart.
  RunResult finish();

  const std::string& screen() const { return screen_; }

 private:
  // Takes in what the terminal and the error pipe have to give, for at most
  // the milliseconds; false when neither can give anything more.
  bool read_some(int milliseconds);
  void kill_now();

  pid_t pid_ = -1;
  int master_ = -1;
  int err_ = -1;
  std::string screen_;
  std::string err_text_;
  std::size_t seen_ = 0;
  bool killed_ = false;
};

// The screen's lines, each CR LF taken as one line end; text after the last
// line end is the last line.
std::vector<std::string> screen_lines(const std::string& screen);

}  // namespace testsupport
