// Test helper: a source line through the stages of a pipeline up to the operand split, then the
// encoders (tests/encode/encoder_members.h stands in for the dispatch), then, where the line
// became a clean two-word line, the address operand of the record pipelines' second pass.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "data/adr_const.h"
#include "encode/encoder_members.h"
#include "source/stage_fixture.h"

namespace enc_test {

// Every pipeline: the four record pipelines in the stage fixture's order, then the char-array one.
inline constexpr Column kAllColumns[] = {kWP, kNW, kAP, kNA, kN};
inline const char* NameOf(Column c) {
  static const char* const names[] = {"WP", "NW", "AP", "NA", "N"};
  return names[c];
}

// The words of the line after the stages; second is -1 where no address was resolved.
struct Words {
  uint32_t first;
  int32_t count;
  int64_t second;
};

class EncodeStageFixture : public stage_test::StageFixture {
 protected:
  // The program "PRG START / line / RET / END"; the line is line index 1.
  static std::string ProgramOf(const std::string& line) { return "PRG\tSTART\n\t" + line + "\n\tRET\n\tEND\n"; }

  // Runs the stages and the encoders on the program in column c; resolves the address word
  // when `resolve` and no error was counted. Returns the words of line 1.
  static Words Encode(Column c, const std::string& line, bool resolve = true) {
    const std::string text = ProgramOf(line);
    if (c == kN) return EncodeN(text);
    const auto pipe = static_cast<stage_test::Pipe>(c);
    const int stopped = Prepare(text, stage_test::kRowExtract, pipe);
    EXPECT_EQ(stopped, 0) << "stages before the encoders stopped at row " << stopped;
    if (stage_test::IsNarrow(pipe)) return EncodeRecords(pBasicData->vecSrcA, c, resolve);
    return EncodeRecords(pBasicData->vecSrcW, c, resolve);
  }

  // The console text (UTF-8) of Encode in a language.
  static std::string ConsoleOfEncode(int lang, Column c, const std::string& line) {
    Reset(lang);
    console::Capture cap;
    Encode(c, line);
    return cap.Text();
  }

 private:
  template <class Line>
  static Words EncodeRecords(std::vector<Line>& lines, Column c, bool resolve) {
    const MemberRow* row = nullptr;
    for (size_t i = 0; i < lines.size(); ++i) {
      row = FindMember(lines[i].OpStr);
      if (row != nullptr) row->fn[c](*pCorrectScode, static_cast<int>(i));
    }
    row = FindMember(lines.at(1).OpStr);
    Words w{lines.at(1).first_word, lines.at(1).word_kazu, -1};
    if (resolve && row != nullptr && ErrorSum() == 0 && w.count == 2) {
      Resolve(c, AdrOperandOf(*row));
      w.second = lines.at(1).second_word;
    }
    return w;
  }

  static void Resolve(Column c, int k) {
    switch (c) {
      case kWP: CkAdrConst22NWPCS(*pCorrectScode, 1, k); break;
      case kNW: CkAdrConst20NWCS(*pCorrectScode, 1, k); break;
      case kAP: CkAdrConst22APCS(*pCorrectScode, 1, k); break;
      case kNA: CkAdrConst20NACS(*pCorrectScode, 1, k); break;
      default: break;
    }
  }

  // The char-array pipeline; its operation words are cut out of the rows (as the operation-word
  // stage does) for the encoders to read.
  static Words EncodeN(const std::string& text) {
    const int stopped = PrepareN(text, stage_test::kRowNOprndSplit);
    EXPECT_EQ(stopped, 0) << "stages before the encoders stopped at row " << stopped;
    TCorrectScode& cs = *pCorrectScode;
    const edit::RowRange rows = edit::PrgRowsN(cs, 0);
    for (int i = rows.start; i < rows.end; ++i) {
      const std::string row = LineN(static_cast<size_t>(i));
      const size_t from = row.find(' ');
      const std::string word = from == std::string::npos ? "" : row.substr(from + 1, row.find(' ', from + 1) - from - 1);
      std::strncpy(cs.OpcodeChH[i], word.c_str(), kOpcodeField - 1);
      if (const MemberRow* m = FindMember(word)) m->fn[kN](cs, i);
    }
    return Words{static_cast<uint32_t>(cs.first_word[1]), cs.word_kazu[1], -1};
  }
};

}  // namespace enc_test
