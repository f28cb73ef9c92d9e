// On POSIX systems the program starts the editor and the folder listing by name through PATH:
// shell-script stand-ins in bin/, first on PATH, print what was started. The files it writes
// are UTF-8 with LF, like the expected files.
#include "e2e/run_side.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "e2e/case_folder.h"
#include "support/test_sys.h"

namespace e2e {
namespace {

// Prints its name and its arguments, one bracketed argument after the other.
const char kShowArgs[] =
    "#!/bin/sh\n"
    "printf '%s' \"${0##*/}\"\n"
    "for a in \"$@\"; do printf ' [%s]' \"$a\"; done\n"
    "printf '\\n'\n";

}  // namespace

Launch PrepareBin(const std::filesystem::path& bin, const std::string& program) {
  for (const char* name : {"ls", "showargs"}) {
    WriteFile(bin / name, kShowArgs);
    test_sys::MakeRunnable(bin / name);
  }
  return {program, {"PATH=" + bin.u8string() + ":" + test_sys::GetEnv("PATH"), "VISUAL=showargs"}};
}

bool CanRunWith(const std::vector<std::string>&, std::string&) { return true; }

bool MakeLink(const std::filesystem::path& path, const std::string& target, std::string& why) {
  std::error_code ec;
  std::filesystem::create_symlink(target, path, ec);
  if (ec) why = "could not make a symbolic link: " + ec.message();
  return !ec;
}

// Links here are removed with their folder.
void RemoveLinks() {}

bool MakeFifo(const std::filesystem::path& path, std::string& why) {
  if (mkfifo(path.c_str(), 0644) == 0) return true;
  why = std::string("could not make a named pipe: ") + std::strerror(errno);
  return false;
}

bool WrittenText(const std::string& bytes, std::string& text, std::string&) {
  text = bytes;
  return true;
}

std::vector<std::pair<std::string, std::string>> ThisSystemsWords() { return {}; }

std::string OverrideFolder() { return std::string(); }

}  // namespace e2e
