#include "shell/file_name_input.h"

#include "common/session_data.h"
#include "common/text_utils.h"
#include "platform/console.h"
#include "platform/files.h"
#include "shell/main_menu_input.h"
#include "shell/main_menu_texts.h"
#include "shell/settings.h"

namespace {

const char* const kExtensions[] = {"", ".txt", ".asl", ".asm", ".cas", ".casl"};

// A typed name trimmed, without one pair of enclosing double quotes (Windows puts them around a
// name dragged into the console or copied as a path). A lone quote, or one inside, stays.
std::string TypedName(const std::string& line) {
  std::string name = TrimZenSpaceA(line);
  if (name.size() >= 2 && name.front() == '"' && name.back() == '"') name = TrimZenSpaceA(name.substr(1, name.size() - 2));
  return name;
}

}  // namespace

std::string InputSrcFilename(TSessionData& data) {
  std::string line;
  dialogue::ReadAnswerSkippingBlankLines(line, std::string::npos);
  const std::string name = TypedName(line);
  for (const char* extension : kExtensions) {
    const std::string candidate = name + extension;
    if (CanOpenSrcFile(candidate)) {
      SetLastAssembledSrcFilePath(data, candidate);
      return candidate;
    }
  }
  console::out << menutext::In(menutext::kNotFound, data.Lang == 0) << console::endl;
  return std::string();
}

std::string GetFilenameStrA_TPO() {
  std::string line;
  // Taken whole, as file names are: a cut name would be another folder's, and its rest would be
  // taken for the next answers.
  if (!dialogue::ReadAnswer(line, std::string::npos)) {
    console::out << "No Input Error!" << console::endl;
    return std::string();
  }
  return TypedName(line);
}

bool CanOpenSrcFile(std::string name) { return files::CanRead(TrimZenSpaceA(std::move(name))); }
