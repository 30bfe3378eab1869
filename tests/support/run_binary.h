// Runs the game binary as a user would and collects what it says and how it ends.
#pragma once

#include <cstdio>
#include <string>
#include <sys/wait.h>

namespace hr::test {

struct BinaryResult {
  int code = -1;
  std::string output;  // stdout and stderr together
};

// `args` are appended to "hedgerow --headless".
inline BinaryResult run_headless(const std::string& args) {
  const std::string cmd = std::string(HEDGEROW_BINARY) + " --headless " + args + " 2>&1";
  BinaryResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  while (size_t n = fread(buf, 1, sizeof buf, p)) r.output.append(buf, n);
  const int status = pclose(p);
  r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

}  // namespace hr::test
