#include "source/edit_file.h"

#include <cstring>

#include "common/globals.h"
#include "common/session_data.h"
#include "common/text_utils.h"
#include "source/edit_common.h"

namespace {

using edit::FirstNonBlank;

// The empty-source message of each member; a second line only where the member prints one.
const TextRow<2> kEmptySource[] = {
    // editNWB
    {{DUAL("エラー：　アセンブラは準備完了、 ソースコードの記述がない。 "), DUAL("")},
     {DUAL("Error: The source code is empty.  The assembler is ready to go!"), DUAL("")}},
    // editNA
    {{DUAL("エラー：　アセンブラは準備完了、 ソースコードの記述がない。 "), DUAL("")},
     {DUAL("Error: The source code is empty."), DUAL("  The assembler is ready to go! ")}},
    // editN
    {{DUAL("アセンブラは準備完了、 ソースコードの記述がない。 "), DUAL("")},
     {DUAL("The assembler is ready to go! But the source code is empty. "), DUAL("")}},
};
enum EmptySourceRow { kEmptySourceNWB, kEmptySourceNA, kEmptySourceN };

// Prints the row's lines in obj's language, each with a line end; returns them.
template <class CharT>
std::vector<std::basic_string<CharT>> PrintEmptySource(const TCommonText& obj, const TextRow<2>& row) {
  std::vector<std::basic_string<CharT>> lines;
  for (int i = 0; i < 2; ++i) {
    std::basic_string<CharT> text = row.Piece<CharT>(obj, i);
    if (text.empty()) continue;
    ConsoleOf<CharT>() << text << console::endl;
    lines.push_back(std::move(text));
  }
  return lines;
}

template <class Model>
int CopyWorkTextAll() {
  for (auto& line : Model::Lines()) line.WorkStr = line.SrcStr;
  return 0;
}

// TABs before the first apostrophe and after the last one lie outside character constants;
// those between the first and the last apostrophe are left alone.
template <class CharT>
void TabsOutsideQuotesToBlanks(std::basic_string<CharT>& t) {
  const size_t first = t.find(CharT('\''));
  const size_t before = (first == std::basic_string<CharT>::npos) ? t.size() : first;
  for (size_t i = 0; i < before; ++i) {
    if (t[i] == CharT('\t')) t[i] = CharT(' ');
  }
  if (first == std::basic_string<CharT>::npos) return;
  for (size_t i = t.rfind(CharT('\'')) + 1; i < t.size(); ++i) {
    if (t[i] == CharT('\t')) t[i] = CharT(' ');
  }
}

template <class Model>
int TabToBlank() {
  for (auto& line : Model::Lines()) TabsOutsideQuotesToBlanks(line.WorkStr);
  return 0;
}

// Printed, collected as a record of the model's text, and counted.
template <class Model>
void ReportEmptySource(const TextRow<2>& row) {
  using Char = typename Model::Char;
  const std::vector<std::basic_string<Char>> lines = PrintEmptySource<Char>(*pBasicData, row);
  if constexpr (Model::kWide) CollectMsgW(kKindError, 0, LangOf(*pBasicData), L"", lines);
  else CollectMsgA(kKindError, 0, LangOf(*pBasicData), "", lines);
  pSessionData->Count(Severity::Error);
}

// One body for the string pipelines; copyWork says whether the member makes the working texts
// itself.
template <class Model>
int EditFileLines(bool copyWork, const TextRow<2>& emptySource) {
  using Text = typename Model::Text;
  auto& lines = Model::Lines();
  if (copyWork) CopyWorkTextAll<Model>();

  for (auto& line : lines) {
    if (line.WorkStr.empty()) continue;
    const size_t p = FirstNonBlank(line.WorkStr);
    if (p == Text::npos) {
      line.SrcStr.clear();
      line.WorkStr.clear();
      line.CommentStr.clear();
    } else if (line.WorkStr[p] == ';') {
      line.CommentStr = TrimBackBlank(line.WorkStr).substr(p);
      line.WorkStr.clear();
    } else {
      line.WorkStr = TrimBackBlank(line.WorkStr);
    }
  }

  bool anyCode = false;
  for (auto& line : lines) {
    if (line.WorkStr.empty()) continue;
    anyCode = true;
    const size_t p = FirstNonBlank(line.WorkStr);
    if (p >= 2) line.WorkStr = Text(1, ' ') + line.WorkStr.substr(p);
  }
  if (anyCode) return 0;

  ReportEmptySource<Model>(emptySource);
  return 1;
}

// A raw row of the char-array pipeline with its first two runs of blanks and TABs shortened to
// one blank each; from the third run on the row stays as it is. An empty row becomes one blank.
std::string ShortenRow(const char* row) {
  const std::string t(row, strnlen(row, kLineTextN - 1));
  std::string out;
  int runs = 0;
  for (size_t i = 0; i < t.size();) {
    if (!IsBlankOrTab(t[i])) {
      out += t[i++];
      continue;
    }
    if (++runs == 3) {
      out += t.substr(i);
      break;
    }
    out += ' ';
    while (i < t.size() && IsBlankOrTab(t[i])) ++i;
  }
  return out.empty() ? std::string(1, ' ') : out;
}

bool IsEndMarker(const char* row) { return static_cast<unsigned char>(row[0]) == 0xFF; }

}  // namespace

int CopyWorkTextAllW() { return CopyWorkTextAll<ModelWP>(); }

int TabToBlankNW() { return TabToBlank<ModelWP>(); }

int editNWB() { return EditFileLines<ModelWP>(true, kEmptySource[kEmptySourceNWB]); }

int CopyWorkTextAllA() { return CopyWorkTextAll<ModelNA>(); }

int TabToBlankNA() { return TabToBlank<ModelNA>(); }

int editNA() { return EditFileLines<ModelNA>(false, kEmptySource[kEmptySourceNA]); }

int editN() {
  const auto& src = pSessionData->SrcTextChH;
  auto& rows = pBasicData->SrcLineChH;
  // The end marker must find a row of its own.
  int count = 0;
  for (; count < kLineTableN - 1 && !IsEndMarker(src[count]); ++count) {
    const std::string row = ShortenRow(src[count]);
    row.copy(rows[count], kLineTextN - 1);
    rows[count][row.size()] = '\0';
  }
  rows[count][0] = static_cast<char>(0xFF);

  bool anyCode = false;
  for (int r = 0; r < count; ++r) {
    if (rows[r][0] == ';' || (rows[r][0] == ' ' && rows[r][1] == ';')) rows[r][0] = '\0';
    for (const char* p = rows[r]; *p != '\0'; ++p) {
      if (!IsBlankOrTab(*p)) anyCode = true;
    }
  }
  if (anyCode) return 0;

  PrintEmptySource<char>(*pSessionData, kEmptySource[kEmptySourceN]);
  pSessionData->Count(Severity::Error);
  return 1;
}
