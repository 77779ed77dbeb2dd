#pragma once
// A child process started by a smoke test: its standard error is read line by line, and
// it is ended by the test (SIGTERM, then SIGKILL if the test fails first).
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

extern char** environ;

namespace kal::test {

class ChildProcess {
 public:
  // `env` entries replace the inherited ones; an empty value removes the variable.
  ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& env,
               int inheritFd = -1) {
    int err[2];
    if (pipe(err) != 0) return;
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (!env.count(entry.substr(0, entry.find('=')))) environment.push_back(entry);
    }
    for (const auto& [name, value] : env)
      if (!value.empty()) environment.push_back(name + "=" + value);
    std::vector<char*> args, envp;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (std::string& e : environment) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    (void)inheritFd;  // left open across exec: the caller's pipe is not close-on-exec
    if (posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(err[1]);
    errFd_ = err[0];
  }
  ~ChildProcess() {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (errFd_ >= 0) close(errFd_);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  const std::string& Output() const { return output_; }

  // Reads standard error until `text` appears; the limit only guards against a hang.
  bool WaitForOutput(const std::string& text, std::chrono::seconds limit = std::chrono::seconds(60)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (output_.find(text) == std::string::npos) {
      if (std::chrono::steady_clock::now() > end || errFd_ < 0) return false;
      pollfd p{errFd_, POLLIN, 0};
      if (poll(&p, 1, 200) <= 0) continue;
      char buffer[512];
      const ssize_t got = read(errFd_, buffer, sizeof buffer);
      if (got <= 0) return output_.find(text) != std::string::npos;
      output_.append(buffer, static_cast<size_t>(got));
    }
    return true;
  }

  // Reads standard error until the child closes it (it ended, as a rule); false when the
  // limit passed first.
  bool ReadToEnd(std::chrono::seconds limit = std::chrono::seconds(120)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (errFd_ >= 0 && std::chrono::steady_clock::now() < end) {
      pollfd p{errFd_, POLLIN, 0};
      if (poll(&p, 1, 200) <= 0) continue;
      char buffer[512];
      const ssize_t got = read(errFd_, buffer, sizeof buffer);
      if (got <= 0) return true;
      output_.append(buffer, static_cast<size_t>(got));
    }
    return false;
  }

  // Sends SIGTERM and waits; the exit status, or -1 when killed by a signal.
  int Terminate() {
    if (pid_ <= 0) return -1;
    kill(pid_, SIGTERM);
    return Wait();
  }
  // Sends `signal` and returns at once.
  void Signal(int signal) {
    if (pid_ > 0) kill(pid_, signal);
  }
  // True until the child has ended; its exit status is then lost.
  bool Running() {
    if (pid_ <= 0) return false;
    if (waitpid(pid_, nullptr, WNOHANG) == 0) return true;
    pid_ = -1;
    return false;
  }
  int Wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  pid_t pid_ = -1;
  int errFd_ = -1;
  std::string output_;
};

}  // namespace kal::test
