// What the tests' own folders need of each system: where its temporary folder is, how a new
// folder is made, and the rights that let another user in and the owner remove.
#pragma once
#include <filesystem>
#include <string>

namespace test_sys::side {

// The system's temporary folder (TMPDIR on POSIX systems, TMP or TEMP on Windows).
std::filesystem::path SystemTempFolder();
// A new empty folder in parent whose name starts with prefix; empty when none could be made.
std::filesystem::path NewFolderIn(const std::filesystem::path& parent, const std::string& prefix);
// Other users may pass through the folder to what it holds, but not list it: a test that acts as
// another user reaches a folder of its own inside.
void LetOthersThrough(const std::filesystem::path& folder);
// Lets the owner remove an entry and what it holds; false for a link, which is not followed.
bool LetOwnerRemove(const std::filesystem::path& entry);

}  // namespace test_sys::side
