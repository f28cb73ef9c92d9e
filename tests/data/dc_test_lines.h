// Test helper for the DC stages of the record pipelines: one DC line (line index 2 of a store of
// three lines) whose operand-and-comment buffer holds a given text, in the buffer each pipeline
// uses: the heap buffer (WP, AP) or the inline field (NW, NA). Narrow text is stored as CP932.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/line_records.h"
#include "platform/console.h"
#include "source/edit_common.h"
#include "source/stage_fixture.h"

namespace dc_test {

enum class Member { WP, NW, NA, AP };
inline const Member kRecordMembers[] = {Member::WP, Member::NW, Member::NA, Member::AP};
inline const char* NameOf(Member m) {
  switch (m) {
    case Member::WP: return "WP";
    case Member::NW: return "NW";
    case Member::NA: return "NA";
    case Member::AP: break;
  }
  return "AP";
}
inline bool IsNarrow(Member m) { return m == Member::NA || m == Member::AP; }
inline bool IsHeap(Member m) { return m == Member::WP || m == Member::AP; }

// One stage's members, (checker, line index) -> int, by pipeline.
using StageFn = int (*)(TCorrectScode&, int);
struct Members {
  StageFn wp, nw, na, ap;
  StageFn Of(Member m) const { return m == Member::WP ? wp : m == Member::NW ? nw : m == Member::NA ? na : ap; }
};

// A report expected of a member on a text, in one language; the console in UTF-8.
struct ReportCase {
  Member member;
  int lang;
  const wchar_t* in;
  const char* console;
};

class DcLineFixture : public stage_test::StageFixture {
 protected:
  static constexpr int kLine = 2;

  // What a table of reports expects: one case's console (UTF-8) after load(c) and run(c).
  template <class Case, size_t N, class Load, class Run>
  static void ExpectReports(const Case (&cases)[N], Load load, Run run) {
    for (const Case& c : cases) {
      SCOPED_TRACE(testing::Message() << "case " << (&c - cases) << " lang " << c.lang);
      Reset(c.lang);
      load(c);
      console::Capture cap;
      run(c);
      EXPECT_EQ(cap.Text(), c.console);
    }
  }

  // Three lines of the member's store; line 2 is "DC" with the text in its buffer.
  static void LoadDc(Member m, const std::wstring& text, const char* word = "DC") {
    if (IsNarrow(m)) {
      pBasicData->vecSrcA.resize(3);
      Fill(pBasicData->vecSrcA[kLine], Cp932(text), m, word);
    } else {
      pBasicData->vecSrcW.resize(3);
      Fill(pBasicData->vecSrcW[kLine], text, m, word);
    }
  }

  // The buffer's text, as wide text.
  static std::wstring Buffer(Member m) {
    if (IsNarrow(m)) return Wide(BufferOf(pBasicData->vecSrcA[kLine], m));
    return BufferOf(pBasicData->vecSrcW[kLine], m);
  }

  // The line's DC records: text (wide) and kind.
  static std::vector<std::pair<std::wstring, std::string>> Records(Member m) {
    std::vector<std::pair<std::wstring, std::string>> out;
    if (IsNarrow(m)) {
      for (const TOprndRec& r : pBasicData->vecSrcA[kLine].vecOprndAtDC) out.emplace_back(Wide(r.OprndStr), r.DataTypeStrFlag);
    } else {
      for (const TOprndRecW& r : pBasicData->vecSrcW[kLine].vecOprndAtDC) {
        out.emplace_back(r.OprndWStr, std::string(r.DataTypeStrFlag.begin(), r.DataTypeStrFlag.end()));
      }
    }
    return out;
  }

 private:
  template <class Line>
  static void Fill(Line& line, const typename Line::Text& text, Member m, const char* word) {
    line.OpStr = edit::Ascii<typename Line::Char>(word);
    if (IsHeap(m)) {
      ASSERT_TRUE(line.OprndComChHP.Allocate(text.size() + 25));
      text.copy(line.OprndComChHP.Get(), text.size());
      line.OprndComChHP.Get()[text.size()] = typename Line::Char(0);
    } else {
      ASSERT_LT(text.size(), static_cast<size_t>(kOprndComChSize));
      OprndComField(line).Assign(text, text.size());
    }
  }
  template <class Line>
  static typename Line::Text BufferOf(Line& line, Member m) {
    const typename Line::Char* buf = IsHeap(m) ? line.OprndComChHP.Get() : OprndComCh(line);
    return buf == nullptr ? typename Line::Text() : typename Line::Text(buf);
  }
};

}  // namespace dc_test
