/*
 * Holds the half of test_sys that is the same on each system: the test program's own folder, its
 * removal, and the text and environment helpers. RunInOwnFolder records the start folder in
 * Started, makes and enters the own folder, and keeps it in OwnFolder while the tests run, so
 * MakeTempFolder places new folders inside it. Afterwards OwnFolder is cleared, and when every
 * test passed RemoveFolder deletes the folder. It retries, loosening rights with LetOwnerRemoveAll
 * between attempts.
 */
#include "support/test_sys.h"

#include <cstdio>
#include <system_error>

#include "platform/codec.h"
#include "platform/files.h"
#include "support/folder_side.h"

namespace test_sys {
namespace {

namespace fs = std::filesystem;

// Empty outside RunInOwnFolder; a function-local static is made at first use.
fs::path& OwnFolder() {
  static fs::path folder;
  return folder;
}

fs::path& Started() {
  static fs::path folder;
  return folder;
}

// Gives the owner the rights to remove the entry and, inside a folder, all it holds.
void LetOwnerRemoveAll(const fs::path& entry) {
  // A link or a missing entry stops here, so the walk never enters a folder through a link.
  if (!side::LetOwnerRemove(entry)) return;
  std::error_code ec;
  if (!fs::is_directory(entry, ec)) return;
  // Rights are loosened before the walk, so a folder that had no read right can then be listed; an
  // error ends the walk.
  for (fs::directory_iterator it(entry, ec), end; !ec && it != end; it.increment(ec)) LetOwnerRemoveAll(it->path());
}

}  // namespace

int RunInOwnFolder(int (*tests)()) {
  std::error_code ec;
  // When current_path fails, start is empty and StartFolder falls back to the current folder.
  const fs::path start = Started() = fs::current_path(ec);
  // A program at /b/parse_tests gives the prefix velmora-parse_tests-.
  const std::string name = fs::u8path(SelfPath()).stem().u8string();
  const fs::path own = side::NewFolderIn(side::SystemTempFolder(), "velmora-" + name + "-");
  if (!own.empty()) fs::current_path(own, ec);
  if (own.empty() || ec) {
    std::fprintf(stderr, "No folder of its own could be made for the tests in %s.\n",
                 side::SystemTempFolder().u8string().c_str());
    return 1;
  }
  side::LetOthersThrough(own);
  OwnFolder() = own;
  const int failed = tests();
  fs::current_path(start, ec);  // a folder that is still current cannot be removed on Windows
  // Cleared first, so folders made from now on no longer go into own.
  OwnFolder().clear();
  std::fflush(stdout);
  if (failed != 0) {
    std::fprintf(stderr, "What the tests wrote is kept in %s.\n", own.u8string().c_str());
    return failed;
  }
  if (!RemoveFolder(own)) {
    std::fprintf(stderr, "The tests' folder %s could not be removed.\n", own.u8string().c_str());
    return 1;
  }
  return 0;
}

fs::path StartFolder() {
  std::error_code ec;
  return Started().empty() ? fs::current_path(ec) : Started();
}

fs::path MakeTempFolder(const std::string& prefix) {
  return side::NewFolderIn(OwnFolder().empty() ? side::SystemTempFolder() : OwnFolder(), prefix);
}

bool RemoveFolder(const fs::path& folder) {
  std::error_code ec;
  // A program that a test started may still hold a file open for a moment (on Windows it then
  // cannot be deleted).
  for (int attempt = 0; attempt < 40; ++attempt) {
    if (attempt > 0) SleepMs(250);
    fs::remove_all(folder, ec);
    // symlink_status, so a link left at folder still counts as something that stayed.
    if (fs::symlink_status(folder, ec).type() == fs::file_type::not_found) return true;
    LetOwnerRemoveAll(folder);
  }
  return false;
}

std::string Cp932Name(const fs::path& path) { return codec::Utf8ToCp932Lossy(path.u8string()); }

std::string AsUtf8Text(const std::string& bytes) {
  const std::string text = files::TextMode(bytes);
  std::wstring unused;
  // Valid UTF-8 is kept as it is; anything else is read as CP932.
  return codec::Utf8ToUtf16(text, unused) ? text : codec::Cp932ToUtf8Lossy(text);
}

std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& current,
                                            const std::vector<std::string>& changes) {
  std::vector<std::string> env = current;
  for (const std::string& change : changes) {
    const size_t eq = change.find('=');
    if (eq == std::string::npos) continue;
    std::string name = change.substr(0, eq);
    // LC_*= removes LC_ALL and LC_CTYPE; A=1 removes every A entry and adds A=1 at the end; A=
    // only removes.
    const bool prefix = !name.empty() && name.back() == '*';
    if (prefix) name.pop_back();
    for (size_t i = 0; i < env.size();) {
      const std::string entryName = env[i].substr(0, env[i].find('='));
      const bool match = prefix ? entryName.rfind(name, 0) == 0 : entryName == name;
      if (match) env.erase(env.begin() + static_cast<std::ptrdiff_t>(i));
      else ++i;
    }
    if (!prefix && eq + 1 < change.size()) env.push_back(change);
  }
  return env;
}

}  // namespace test_sys
