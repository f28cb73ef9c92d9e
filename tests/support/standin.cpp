// Stands in for the programs that the menu starts (an editor, the system's editor, cat, touch,
// rm, true), acting by the name it was started under, so that a test sees exactly what was
// started with which arguments and nothing outside the test's folder is touched.
//   cat        prints each file as text (UTF-8, LF), whatever form the program wrote it in
//   touch, rm  makes or removes each file
//   true       does nothing
//   where      prints the path it was started from
//   anything else (showargs, notepad, ...) prints its name and each argument in brackets
// Started as notepad (the system's editor on Windows), it plays the part that VELMORA_STANDIN
// names, when that is set.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "support/test_sys.h"

namespace {

std::string BaseName(std::string path) {
  const size_t slash = path.find_last_of("/\\");
  if (slash != std::string::npos) path = path.substr(slash + 1);
  const size_t dot = path.rfind('.');
  if (dot != std::string::npos && dot > 0) path = path.substr(0, dot);
  return path;
}

}  // namespace

int main() {
  const std::string self = BaseName(test_sys::SelfPath());
  const char* part = std::getenv("VELMORA_STANDIN");
  const std::string role = (self == "notepad" && part && *part) ? std::string(part) : self;
  const std::vector<std::string> args = test_sys::OwnArgs();
  int status = 0;
  if (role == "true") {
  } else if (role == "where") {
    test_sys::WriteStdout(test_sys::SelfPath() + "\n");
  } else if (role == "cat") {
    for (const std::string& a : args) {
      std::ifstream in(std::filesystem::u8path(a), std::ios::binary);
      if (!in) status = 1;
      test_sys::WriteStdout(test_sys::AsUtf8Text(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>())));
    }
  } else if (role == "touch") {
    for (const std::string& a : args) std::ofstream(std::filesystem::u8path(a), std::ios::app);
  } else if (role == "rm") {
    for (const std::string& a : args) {
      std::error_code ec;
      if (!std::filesystem::remove(std::filesystem::u8path(a), ec)) status = 1;
    }
  } else {
    std::string line = self;
    for (const std::string& a : args) line += " [" + a + "]";
    test_sys::WriteStdout(line + "\n");
  }
  return status;
}
