// One end-to-end case is a folder under tests/e2e/cases/:
//   input.txt       what the user types (standard input); none means no input at all
//   expected.txt    the console transcript (standard output and error, UTF-8), masked
//   expected_<f>    the file <f> of the working folder after the run (a dump, the settings), masked
//   absent.txt      names, one a line, that must not exist in the working folder after the run
//   env.txt         NAME=value lines added to the program's environment
//   repo.txt        files of the repository, one a line ("path" or "path place"), copied into the
//                   folder at the same path or at the given place
//   links.txt       symbolic links made in the folder before the run, after the files are placed:
//                   "name target" a line, target as the link holds it (relative to the link's
//                   folder, '/' between folders); a system that makes none skips the case
//   fifos.txt       names, one a line, made named pipes in the folder before the run; a system
//                   that has none in its folders skips the case (see run_side.h)
//   on_windows/     expected.txt and expected_<f> files that hold on Windows in place of the shared
//                   ones, where the program legitimately differs there (see run_side.h)
//   anything else   (files and folders) copied into the empty working folder before the run
#pragma once
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace e2e {

struct CaseFolder {
  std::filesystem::path dir;
  std::string name;
  std::vector<std::filesystem::path> toPlace;  // entries of the folder that go into the run
  std::vector<std::pair<std::string, std::string>> repoFiles;  // repository path, place
  std::vector<std::string> env;
  std::vector<std::string> absent;
  std::vector<std::pair<std::string, std::string>> links;  // name, target
  std::vector<std::string> fifos;
  std::vector<std::string> expectedFiles;  // <f> of every expected_<f>
};

// The names of the case folders under root, sorted.
std::vector<std::string> CaseNames(const std::filesystem::path& root);

CaseFolder LoadCase(const std::filesystem::path& root, const std::string& name);

std::string ReadFile(const std::filesystem::path& path);
void WriteFile(const std::filesystem::path& path, const std::string& text);
// The non-empty lines of a file (a CR before LF dropped); none when it does not exist.
std::vector<std::string> ReadLines(const std::filesystem::path& path);

}  // namespace e2e
