// Test helper for the encoding stage as the stage loops run it: a source through the rows of a
// pipeline up to the dispatcher, then a stand-in for the part of the second pass that lays the
// macro words (addresses from the word counts, IN and OUT through their label-form checks and
// expansion, RPUSH and RPOP expanded). The char-array labels come from the rows, as the label
// stage would leave them.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <type_traits>
#include <string>
#include <utility>
#include <vector>

#include "encode/in_out_check.h"
#include "encode/in_out_expand.h"
#include "encode/macros.h"
#include "source/edit_common.h"
#include "tests/source/stage_fixture.h"

namespace dispatch_test {

// The default pipeline, one narrow pipeline and the char-array one.
enum class Target { WP, NA, N };
inline constexpr Target kTargets[] = {Target::WP, Target::NA, Target::N};
inline const char* NameOf(Target t) { return t == Target::WP ? "WP" : t == Target::NA ? "NA" : "N"; }

class DispatchFixture : public stage_test::StageFixture {
 protected:
  // The stages up to the dispatcher (included) for the UTF-8 source; 0, or the row that stopped.
  static int Encode(Target t, const std::string& utf8) {
    if (t == Target::N) return PrepareN(utf8, stage_test::kRowNEncoders);
    return Prepare(utf8, stage_test::kRowEncoders, t == Target::WP ? stage_test::Pipe::WP : stage_test::Pipe::NA);
  }

  // What the console got from Encode in a language (UTF-8).
  static std::string ConsoleOfEncode(int lang, Target t, const std::string& utf8) {
    Reset(lang);
    console::Capture cap;
    Encode(t, utf8);
    return cap.Text();
  }

  // The macro words of program 0, as the second pass lays them.
  static void LayMacros(Target t) {
    slicesN_.clear();
    if (t == Target::WP) LayRecords(pBasicData->vecSrcW, pBasicData->vecPrgW.at(0));
    else if (t == Target::NA) LayRecords(pBasicData->vecSrcA, pBasicData->vecPrgA.at(0));
    else LayN();
  }

  static int32_t WordKazuOf(Target t, int i) {
    if (t == Target::WP) return LineW(i).word_kazu;
    if (t == Target::NA) return LineA(i).word_kazu;
    return pCorrectScode->word_kazu[i];
  }

  // The words of line i: its laid items (macro words), else its first word and, for a two-word
  // line, its second word.
  static std::vector<uint32_t> WordsOf(Target t, int i) {
    if (t == Target::WP) return RecordWords(LineW(i));
    if (t == Target::NA) return RecordWords(LineA(i));
    const TCorrectScode& cs = *pCorrectScode;
    const auto slice = slicesN_.find(i);
    if (slice != slicesN_.end() && slice->second.first != slice->second.second) {
      return std::vector<uint32_t>(cs.MacroWords + slice->second.first, cs.MacroWords + slice->second.second);
    }
    return Plain(cs.word_kazu[i], static_cast<uint32_t>(cs.first_word[i]), static_cast<uint32_t>(cs.second_word[i]));
  }

 private:
  static std::vector<uint32_t> Plain(int32_t count, uint32_t first, uint32_t second) {
    if (count <= 0) return {};
    if (count == 1) return {first};
    return {first, second};
  }

  template <class Line>
  static std::vector<uint32_t> RecordWords(const Line& line) {
    if (line.vecWord.empty()) return Plain(line.word_kazu, line.first_word, line.second_word);
    std::vector<uint32_t> words;
    for (const TWordItem& item : line.vecWord) words.push_back(item.Word);
    return words;
  }

  template <class Line, class Prg>
  static void LayRecords(std::vector<Line>& lines, const Prg& prg) {
    constexpr bool wide = std::is_same_v<Line, SrcDataW>;
    uint32_t adr = 0;
    for (int i = prg.StartLine; i <= prg.EndLine; ++i) {
      lines[i].RelAdr = lines[i].AbsAdr = adr;
      adr += static_cast<uint32_t>(lines[i].word_kazu);
    }
    TCorrectScode& cs = *pCorrectScode;
    for (int i = prg.StartLine; i <= prg.EndLine; ++i) {
      const auto& w = lines[i].OpStr;
      const int32_t n = lines[i].word_kazu;
      uint32_t rel = lines[i].RelAdr;
      uint32_t abs = lines[i].AbsAdr;
      if (edit::IsAnyWord(w, {"IN", "OUT"}) && n == 12) {
        if constexpr (wide) {
          address3_ckNWP(cs, i, 1);
          address3_ckNWP(cs, i, 2);
          InOut1NWPCS(cs, i);
        } else {
          address3_ckNA(cs, i, 1);
          address3_ckNA(cs, i, 2);
          InOut1NACS(cs, i);
        }
      } else if (edit::IsWord(w, "RPUSH") && n == 14) {
        if constexpr (wide) ExpandRPushNW(i, rel, abs);
        else ExpandRPushNA(i, rel, abs);
      } else if (edit::IsWord(w, "RPOP") && n == 7) {
        if constexpr (wide) ExpandRPopNW(i, rel, abs);
        else ExpandRPopNA(i, rel, abs);
      }
    }
  }

  static void LayN() {
    TCorrectScode& cs = *pCorrectScode;
    const edit::RowRange rows = edit::PrgRowsN(cs, 0);
    for (int i = rows.start; i < rows.end; ++i) {
      const std::string row = LineN(static_cast<size_t>(i));
      const std::string label = row.empty() || row[0] == ' ' ? "" : row.substr(0, row.find(' '));
      std::strncpy(cs.LabelChH[i], label.c_str(), kLabelField - 1);
    }
    pBasicData->CurPrgN = 0;
    pBasicData->PrgBaseN[0] = 0;
    for (int i = rows.start; i < rows.data; ++i) {
      const std::string w = cs.OpcodeChH[i];
      const int before = cs.MacroWordCursor;
      if ((w == "IN" || w == "OUT") && cs.word_kazu[i] == 12) {
        address3_ckN(cs, i, 1);
        address3_ckN(cs, i, 2);
        InOut1N(cs, i);
      } else if (w == "RPUSH" && cs.word_kazu[i] == 14) {
        ExpandRPushN(cs, i);
      } else if (w == "RPOP" && cs.word_kazu[i] == 7) {
        ExpandRPopN(cs, i);
      }
      slicesN_[i] = {before, cs.MacroWordCursor};
    }
  }

  // The macro words of each char-array line: [first, end) of the macro word array.
  inline static std::map<int, std::pair<int, int>> slicesN_;
};

}  // namespace dispatch_test
