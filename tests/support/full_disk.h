#pragma once
// A write that fails part way, as on a full disk: a file-size limit of `bytes`
// while f runs (unlike a read-only folder, it stops root too).
#include <sys/resource.h>

#include <csignal>
#include <cstddef>

namespace testsupport {

template <typename F>
auto WithFullDisk(size_t bytes, F f) {
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  auto handler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  small.rlim_cur = rlim_t(bytes);
  setrlimit(RLIMIT_FSIZE, &small);
  using Handler = void (*)(int);
  struct Restore {
    rlimit limit;
    Handler previous;
    ~Restore() {
      setrlimit(RLIMIT_FSIZE, &limit);
      std::signal(SIGXFSZ, previous);
    }
  } restore{old, handler};
  return f();
}

}  // namespace testsupport
