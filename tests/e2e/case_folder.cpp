/*
 * Turns a case folder into a CaseFolder. CaseNames lists and sorts the subfolders of a root, and
 * LoadCase splits one folder's entries into files to place and expected_<f> names, then reads its
 * line files through ReadLines, which gives nothing for an absent file.
 */
#include "case_folder.h"

#include <algorithm>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace e2e {
namespace {

const char kExpectedPrefix[] = "expected_";

// Any name starting with expected_ counts, so expected_x is kept out of toPlace yet still adds x
// to expectedFiles.
bool IsControlFile(const std::string& name) {
  return name == "input.txt" || name == "expected.txt" || name == "absent.txt" || name == "env.txt" ||
         name == "repo.txt" || name == "links.txt" || name == "fifos.txt" || name == "on_windows" ||
         name.rfind(kExpectedPrefix, 0) == 0;
}

}  // namespace

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const fs::path& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

std::vector<std::string> ReadLines(const fs::path& path) {
  std::vector<std::string> lines;
  std::ifstream in(path, std::ios::binary);
  std::string line;
  while (std::getline(in, line)) {
    // The CR is stripped first, so a line holding only CR is skipped as empty.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> CaseNames(const fs::path& root) {
  std::vector<std::string> names;
  std::error_code ec;
  // With the error_code form, a missing or unreadable root gives an empty list instead of an
  // exception.
  for (const fs::directory_entry& e : fs::directory_iterator(root, ec)) {
    if (e.is_directory()) names.push_back(e.path().filename().u8string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

CaseFolder LoadCase(const fs::path& root, const std::string& name) {
  CaseFolder c;
  c.dir = root / fs::u8path(name);
  c.name = name;
  for (const fs::directory_entry& e : fs::directory_iterator(c.dir)) {
    const std::string file = e.path().filename().u8string();
    if (!IsControlFile(file)) c.toPlace.push_back(e.path());
    // sizeof includes the terminating NUL, hence minus one: expected_dump.txt gives dump.txt.
    if (file.rfind(kExpectedPrefix, 0) == 0) c.expectedFiles.push_back(file.substr(sizeof kExpectedPrefix - 1));
  }
  std::sort(c.toPlace.begin(), c.toPlace.end());
  std::sort(c.expectedFiles.begin(), c.expectedFiles.end());
  for (const std::string& line : ReadLines(c.dir / "repo.txt")) {
    const size_t blank = line.find(' ');
    // A line without a blank places the file at its repository path; otherwise only the first
    // blank splits, so the place may hold blanks.
    if (blank == std::string::npos) c.repoFiles.emplace_back(line, line);
    else c.repoFiles.emplace_back(line.substr(0, blank), line.substr(blank + 1));
  }
  for (const std::string& line : ReadLines(c.dir / "links.txt")) {
    const size_t blank = line.find(' ');
    if (blank != std::string::npos) c.links.emplace_back(line.substr(0, blank), line.substr(blank + 1));
  }
  c.env = ReadLines(c.dir / "env.txt");
  c.absent = ReadLines(c.dir / "absent.txt");
  c.fifos = ReadLines(c.dir / "fifos.txt");
  return c;
}

}  // namespace e2e
