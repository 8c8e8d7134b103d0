#pragma once
// A program run as a child process for end-to-end tests: its standard output
// is read line by line, its standard input takes prompt commands, and it is
// stopped with SIGTERM when the object goes.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

extern char** environ;

namespace nuvel::test {

class CChildProcess {
 public:
  CChildProcess(const std::string& program, std::vector<std::string> args) {
    int out[2], in[2];
    EXPECT_EQ(::pipe(out), 0);
    EXPECT_EQ(::pipe(in), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, in[1]);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    EXPECT_EQ(posix_spawn(&m_pid, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    ::close(in[0]);
    m_out = out[0];
    m_in = in[1];
  }
  ~CChildProcess() {
    ::kill(m_pid, SIGTERM);
    int status = 0;
    ::waitpid(m_pid, &status, 0);
    ::close(m_out);
    ::close(m_in);
  }
  CChildProcess(const CChildProcess&) = delete;
  CChildProcess& operator=(const CChildProcess&) = delete;

  // One line of the child's output without its line end; empty after 5 s of silence.
  std::string ReadLine() {
    std::string line;
    char c;
    for (;;) {
      pollfd p{m_out, POLLIN, 0};
      if (::poll(&p, 1, 5000) <= 0 || ::read(m_out, &c, 1) != 1 || c == '\n') break;
      line += c;
    }
    return line;
  }
  // Writes one line to the child's standard input.
  void Command(const std::string& line) {
    const std::string l = line + "\n";
    EXPECT_EQ(::write(m_in, l.data(), l.size()), static_cast<ssize_t>(l.size()));
  }

 private:
  pid_t m_pid = -1;
  int m_out = -1, m_in = -1;
};

}  // namespace nuvel::test
