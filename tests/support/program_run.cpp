/*
 * Starts a program with fork and execve, gathers its standard output through a pipe and waits for
 * its end. The environment is built first, folders included, so the child has only descriptors to
 * arrange before execve.
 */
#include "support/program_run.hpp"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace tovik::testing {

std::vector<std::string> isolatedEnvironment(const ProgramEnvironment& environment) {
  namespace fs = std::filesystem;
  const fs::path& home = environment.home;
  for (const char* sub : {"data", "cache", "config", "tmp"}) fs::create_directories(home / sub);
  return {"PATH=/usr/local/bin:/usr/bin:/bin",
          "HOME=" + home.string(),
          "XDG_DATA_HOME=" + (home / "data").string(),
          "XDG_CACHE_HOME=" + (home / "cache").string(),
          "XDG_CONFIG_HOME=" + (home / "config").string(),
          "TMPDIR=" + (home / "tmp").string(),
          "LANG=" + environment.locale,
          "LC_ALL=" + environment.locale};
}

ProgramResult runProgram(const std::vector<std::string>& argv, const ProgramEnvironment& environment,
                         const std::filesystem::path& stderrFile) {
  ProgramResult result;
  std::vector<std::string> variables = isolatedEnvironment(environment);
  // args and envp point into these strings, so both vectors must stay alive and unchanged until
  // execve.
  std::vector<std::string> arguments = argv;
  std::vector<char*> args, envp;
  for (auto& a : arguments) args.push_back(a.data());
  args.push_back(nullptr);
  for (auto& v : variables) envp.push_back(v.data());
  envp.push_back(nullptr);
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return result;
  const pid_t pid = ::fork();
  // execve does no PATH search and returns only on failure; _exit then ends the child with 127,
  // without flushing stdio buffers copied from the test.
  if (pid == 0) {
    ::dup2(pipeFds[1], STDOUT_FILENO);
    int err = ::open(stderrFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (err >= 0) ::dup2(err, STDERR_FILENO);
    ::close(pipeFds[0]);
    ::close(pipeFds[1]);
    ::execve(args[0], args.data(), envp.data());
    ::_exit(127);
  }
  ::close(pipeFds[1]);
  if (pid < 0) {
    ::close(pipeFds[0]);
    return result;
  }
  char buffer[4096];
  // Reading comes before waitpid, since a child filling the pipe would otherwise block forever.
  // The end arrives once every write end is closed, the parent's own included.
  for (;;) {
    ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n > 0) {
      result.out.append(buffer, std::size_t(n));
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      break;
    }
  }
  ::close(pipeFds[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace tovik::testing
