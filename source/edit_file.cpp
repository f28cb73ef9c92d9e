#include "source/edit_file.h"

#include "common/globals.h"
#include "common/session_data.h"
#include "common/text_utils.h"
#include "source/edit_common.h"

namespace {

using edit::FirstNonBlank;

// The empty-source message of each member; a second line only where the member prints one.
const edit::TextRow<2> kEmptySource[] = {
    // editNWB
    {{DUAL("エラー：　アセンブラは準備完了、 ソースコードの記述がない。 "), DUAL("")},
     {DUAL("Error: The source code is empty.  The assembler is ready to go!"), DUAL("")}},
};
enum EmptySourceRow { kEmptySourceNWB };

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

template <class Model>
void ReportEmptySource(const edit::TextRow<2>& row) {
  using Char = typename Model::Char;
  std::vector<std::wstring> collected;
  for (int i = 0; i < 2; ++i) {
    const std::basic_string<Char> text = row.Piece<Char>(*pBasicData, i);
    if (text.empty()) continue;
    Model::Out() << text << console::endl;
    if constexpr (Model::kWide) collected.push_back(text);
  }
  if constexpr (Model::kWide) CollectMsgW(kKindError, 0, edit::LangOf(*pBasicData), L"", collected);
}

// One body for the string pipelines; copyWork says whether the member makes the working texts
// itself.
template <class Model>
int EditFileLines(bool copyWork, const edit::TextRow<2>& emptySource) {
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
  pSessionData->Count(Severity::Error);
  return 1;
}

}  // namespace

int CopyWorkTextAllW() { return CopyWorkTextAll<ModelWP>(); }

int TabToBlankNW() { return TabToBlank<ModelWP>(); }

int editNWB() { return EditFileLines<ModelWP>(true, kEmptySource[kEmptySourceNWB]); }
