// On Windows the program looks for a program named without a folder (the system editor
// notepad.exe, a configured editor such as cat) beside itself first: the run starts a copy of it
// in bin/, beside copies of the stand-in under those names. It lists folders itself. The files
// it writes are CP932 with CR LF.
#include "e2e/run_side.h"

#include <windows.h>

#include "e2e/written_text.h"

namespace fs = std::filesystem;

namespace e2e {
namespace {

const unsigned kJapaneseCodePage = 932;

bool AsksForJapanese(const std::vector<std::string>& env) {
  for (const std::string& e : env) {
    if (e.rfind("LANG=ja_JP", 0) == 0 || e.rfind("LC_ALL=ja_JP", 0) == 0) return true;
  }
  return false;
}

}  // namespace

Launch PrepareBin(const fs::path& bin, const std::string& program) {
  const fs::path self = fs::u8path(program);
  const fs::path copy = bin / self.filename();
  fs::copy_file(self, copy);
  for (const char* name : {"notepad.exe", "showargs.exe", "cat.exe"}) {
    fs::copy_file(fs::u8path(VELMORA_E2E_STANDIN_PATH), bin / name);
  }
  return {copy.u8string(), {}};
}

// A Windows program takes its code page from the system, not from its environment; under wine
// from the locale that wine started in, which the program inherits from this one.
bool CanRunWith(const std::vector<std::string>& env, std::string& why) {
  if (!AsksForJapanese(env) || GetACP() == kJapaneseCodePage) return true;
  why = "asks for a Japanese locale, which gives a Windows program code page 932 only where the system runs "
        "in it (test_e2e_cp932 runs the cases so under wine)";
  return false;
}

bool WrittenText(const std::string& bytes, std::string& text, std::string& why) {
  return FromCp932CrLf(bytes, text, why);
}

// The Windows console ends typed input with Ctrl + Z.
std::vector<std::pair<std::string, std::string>> ThisSystemsWords() {
  return {{"Ctrl + D Keys", "Ctrl + Z Keys"}, {u8"CTRL + D を押す", u8"CTRL + Z を押す"}};
}

std::string OverrideFolder() { return "on_windows"; }

}  // namespace e2e
