// The char-array reader as FightNH's menu calls it: the checks that every reader makes around it.
#include <string>

#include "common/session_data.h"
#include "platform/console.h"
#include "source/read_lines.h"
#include "source/readers.h"

int ReadFileChH(TSessionData& data, const char* fileName) {
  const std::string name = fileName ? fileName : "";
  const auto noRows = [&] {
    data.SrcTextChH[0][0] = '\0';
    data.SrcTextChH[1][0] = static_cast<char>(0xFF);
  };
  const int result = reading::CatchOutOfMemory(
      data, name,
      [&](reading::FileLines& counted) {
        bool utf16 = false;
        {
          // Looked at before the reader loads the file itself.
          std::string bytes;
          if (reading::LoadSourceBytes(name, bytes)) {
            utf16 = reading::StartsWithUtf16Mark(bytes);
            counted.Count(reading::TextLines(bytes).Count());
          }
        }
        if (!utf16) return OpenFileChH_TPO(data, name.c_str());
        console::out << console::endl;
        reading::PrintLine<char>(reading::Msg::ReadingTable, data.IsJapanese(), {name});
        reading::RefuseUtf16(data, name);
        return 1;
      },
      noRows);
  return result == reading::kOutOfMemory ? 1 : result;
}
