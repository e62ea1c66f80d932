#include "blatt/temporary_files.hpp"

#include <limits.h>
#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace spurpunkte::sheet {
namespace {

constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};

// The students' part and the key.
constexpr int kMaxTemporaryFiles = 2;

struct Slot {
  volatile sig_atomic_t used;
  // A name that mkstemp could create is shorter than PATH_MAX.
  char name[PATH_MAX];
};

Slot g_slots[kMaxTemporaryFiles];
// How deep hold_signals calls are nested: only the outermost pair changes
// the mask.
int g_held = 0;

sigset_t handled_signals() {
  sigset_t set;
  sigemptyset(&set);
  for (const int signal : kSignals) sigaddset(&set, signal);
  return set;
}

extern "C" void remove_and_die(int signal) {
  for (const Slot& slot : g_slots) {
    if (slot.used != 0) ::unlink(slot.name);
  }
  // SA_RESETHAND has restored the default action; the signal is blocked
  // while its handler runs, so it acts as soon as it is let through.
  ::raise(signal);
  sigset_t just;
  sigemptyset(&just);
  sigaddset(&just, signal);
  ::sigprocmask(SIG_UNBLOCK, &just, nullptr);
  ::_exit(128 + signal);
}

Slot* slot_of(const std::string& name) {
  for (Slot& slot : g_slots) {
    if (slot.used != 0 && name == slot.name) return &slot;
  }
  return nullptr;
}

}  // namespace

void remove_temporary_files_on_signals() {
  for (const int signal : kSignals) {
    struct sigaction old {};
    if (::sigaction(signal, nullptr, &old) != 0 || old.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = remove_and_die;
    action.sa_mask = handled_signals();
    action.sa_flags = SA_RESETHAND;
    ::sigaction(signal, &action, nullptr);
  }
}

void hold_signals() {
  if (g_held++ > 0) return;
  const sigset_t set = handled_signals();
  ::sigprocmask(SIG_BLOCK, &set, nullptr);
}

void release_signals() {
  if (--g_held > 0) return;
  const sigset_t set = handled_signals();
  ::sigprocmask(SIG_UNBLOCK, &set, nullptr);
}

int create_temporary_file(std::string& name) {
  Slot* free_slot = nullptr;
  for (Slot& slot : g_slots) {
    if (slot.used == 0) free_slot = &slot;
  }
  if (free_slot == nullptr || name.size() >= sizeof free_slot->name) {
    errno = free_slot == nullptr ? EMFILE : ENAMETOOLONG;
    return -1;
  }
  hold_signals();
  const int fd = ::mkstemp(name.data());
  const int why = errno;
  if (fd >= 0) {
    std::memcpy(free_slot->name, name.c_str(), name.size() + 1);
    free_slot->used = 1;
  }
  release_signals();
  errno = why;
  return fd;
}

void remove_temporary_file(const std::string& name) {
  hold_signals();
  ::unlink(name.c_str());
  if (Slot* slot = slot_of(name)) slot->used = 0;
  release_signals();
}

void forget_temporary_file(const std::string& name) {
  hold_signals();
  if (Slot* slot = slot_of(name)) slot->used = 0;
  release_signals();
}

}  // namespace spurpunkte::sheet
