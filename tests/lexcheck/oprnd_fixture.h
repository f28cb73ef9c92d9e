// Test helper for the operand-form checks: puts a line's operand fields, as the operand splitters
// leave them, where each of the five pipelines keeps them, and reads them back.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/line_records.h"
#include "common/msg_list.h"
#include "platform/codec.h"
#include "platform/console.h"

namespace oprnd_test {

// These values are passed to Reset as the language. Tests also use them as array indices, with 0
// for the Japanese text and 1 for the English.
enum Lang { kJapanese = 0, kEnglish = 1 };

// WP and AP keep operands in heap buffers, NW and NA in inline fields, N in the checker's table.
enum class Pipe { WP, NW, AP, NA, N };
inline constexpr Pipe kPipes[] = {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA, Pipe::N};
// The names table must keep the same order as the Pipe enumerators, because the enum value is used
// as its index.
inline const char* Name(Pipe p) {
  static const char* const names[] = {"WP", "NW", "AP", "NA", "N"};
  return names[static_cast<int>(p)];
}
// The wide pipelines keep their lines in vecSrcW, the others in vecSrcA, except N, which uses the
// checker's tables.
inline bool IsWide(Pipe p) { return p == Pipe::WP || p == Pipe::NW; }

class OprndFixture : public ::testing::Test {
 protected:
  // Resetting in both SetUp and TearDown keeps global state from one test away from the next.
  void SetUp() override { Reset(kEnglish); }
  void TearDown() override { Reset(kEnglish); }

  static void Reset(int lang) {
    pBasicData->vecSrcA.clear();
    pBasicData->vecSrcW.clear();
    pBasicData->vecPrgA.clear();
    pBasicData->vecPrgW.clear();
    pMsgList->ClearMsgLists();
    pCorrectScode->ClearCounters();
    // The N pipeline's tables are plain arrays, so they are zeroed whole rather than cleared.
    std::memset(pCorrectScode->OprndChH, 0, sizeof pCorrectScode->OprndChH);
    std::memset(pCorrectScode->word_kazu, 0, sizeof pCorrectScode->word_kazu);
    std::memset(pCorrectScode->second_word, 0, sizeof pCorrectScode->second_word);
    pCorrectScode->CommaAriFlag = 0;
    pCorrectScode->OprndThereFlag = 0;
    // Lang is set through the TCommonText base view and on pCorrectScode itself, so both fields
    // hold lang before InitMsgAndRegNames runs.
    static_cast<TCommonText*>(pCorrectScode)->Lang = lang;
    pCorrectScode->Lang = lang;
    InitMsgAndRegNames(*pCorrectScode);
  }

  // Line i of the pipeline (empty lines are added before it) gets operands 1, 2, ... (UTF-8) and
  // their concatenation as its operand-and-comment text. The heap buffers exist, as the WP and AP
  // stages leave them, also for a line without operands.
  static void SetLine(Pipe p, int i, const std::vector<std::string>& oprnds) {
    // For {"GR1,", "ADR", "GR2"}, all becomes "GR1,ADRGR2" and stands as the operand-and-comment
    // text.
    std::string all;
    for (const std::string& o : oprnds) all += o;
    switch (p) {
      case Pipe::WP:
      case Pipe::NW: Fill(LineOf(pBasicData->vecSrcW, i), Wide(all), WideAll(oprnds), p == Pipe::WP); break;
      case Pipe::AP:
      case Pipe::NA: Fill(LineOf(pBasicData->vecSrcA, i), Narrow(all), NarrowAll(oprnds), p == Pipe::AP); break;
      case Pipe::N:
        for (int f = 0; f <= 4; ++f) {
          // Field 0 gets the concatenation, and fields 1 to 4 get operands 1 to 4 or an empty
          // string. The text is converted to CP932 before the length check.
          const std::string t = Narrow(f == 0 ? all : f <= static_cast<int>(oprnds.size()) ? oprnds[f - 1] : "");
          // This assert leaves room for the terminator. A failing ASSERT returns from SetLine
          // early, so later fields stay as they were.
          ASSERT_LT(t.size(), static_cast<size_t>(kLineTextN));
          // size()+1 copies the terminator as well.
          std::memcpy(pCorrectScode->OprndChH[i][f], t.c_str(), t.size() + 1);
        }
        break;
    }
  }

  // A WP or AP line without buffer f (0 the operand-and-comment buffer, 1 to 4 the operands).
  static void DropBuffer(Pipe p, int i, int f) {
    auto drop = [f](auto& line) {
      if (f == 0) line.OprndComChHP.Free();
      else line.OprndChHP[f - 1].Buf.Free();
    };
    // For NW, NA and N, DropBuffer does nothing, since they have no heap buffers.
    if (p == Pipe::WP) drop(pBasicData->vecSrcW.at(i));
    if (p == Pipe::AP) drop(pBasicData->vecSrcA.at(i));
  }

  // Field f (0 the operand-and-comment text) of line i, as UTF-8.
  static std::string Field(Pipe p, int i, int f) {
    switch (p) {
      // Each field is turned back into UTF-8, so tests can compare it with UTF-8 literals whatever
      // the pipeline's encoding.
      case Pipe::WP: return FromWide(FieldOf(pBasicData->vecSrcW.at(i), f, true));
      case Pipe::NW: return FromWide(FieldOf(pBasicData->vecSrcW.at(i), f, false));
      case Pipe::AP: return FromNarrow(FieldOf(pBasicData->vecSrcA.at(i), f, true));
      case Pipe::NA: return FromNarrow(FieldOf(pBasicData->vecSrcA.at(i), f, false));
      case Pipe::N: return FromNarrow(pCorrectScode->OprndChH[i][f]);
    }
    return "";
  }

  static int32_t WordKazu(Pipe p, int i) {
    // N keeps word counts in tables indexed by line. The other pipelines keep them in the line
    // record.
    if (p == Pipe::N) return pCorrectScode->word_kazu[i];
    return IsWide(p) ? pBasicData->vecSrcW.at(i).word_kazu : pBasicData->vecSrcA.at(i).word_kazu;
  }
  static int64_t SecondWord(Pipe p, int i) {
    if (p == Pipe::N) return pCorrectScode->second_word[i];
    return IsWide(p) ? pBasicData->vecSrcW.at(i).second_word : pBasicData->vecSrcA.at(i).second_word;
  }
  // Word count and second word that a usable address operand overwrites.
  static void SetWords(Pipe p, int i, int32_t kazu, uint32_t second) {
    if (p == Pipe::N) {
      pCorrectScode->word_kazu[i] = kazu;
      // The N table takes second as int32_t.
      pCorrectScode->second_word[i] = static_cast<int32_t>(second);
    } else if (IsWide(p)) {
      pBasicData->vecSrcW.at(i).word_kazu = kazu;
      pBasicData->vecSrcW.at(i).second_word = second;
    } else {
      pBasicData->vecSrcA.at(i).word_kazu = kazu;
      pBasicData->vecSrcA.at(i).second_word = second;
    }
  }

  static std::wstring Wide(const std::string& utf8) {
    std::wstring w;
    // A failed conversion marks the test failed but still returns whatever w holds.
    EXPECT_TRUE(codec::Utf8ToUtf16(utf8, w));
    return w;
  }
  // This conversion is lossy, so characters with no CP932 form do not stop the setup.
  static std::string Narrow(const std::string& utf8) { return codec::Utf8ToCp932Lossy(utf8); }

 private:
  template <class Line>
  static Line& LineOf(std::vector<Line>& lines, int i) {
    while (static_cast<int>(lines.size()) <= i) lines.emplace_back();
    return lines[i];
  }
  static std::vector<std::wstring> WideAll(const std::vector<std::string>& v) {
    std::vector<std::wstring> out;
    for (const std::string& s : v) out.push_back(Wide(s));
    return out;
  }
  static std::vector<std::string> NarrowAll(const std::vector<std::string>& v) {
    std::vector<std::string> out;
    for (const std::string& s : v) out.push_back(Narrow(s));
    return out;
  }
  template <class CharT>
  static void Put(HeapText<CharT>& buf, const std::basic_string<CharT>& t) {
    // The buffer gets t.size() plus kHeapExtra elements. The copy writes t.size()+1 elements, the
    // terminator included.
    ASSERT_TRUE(buf.Allocate(t.size() + kHeapExtra));
    std::memcpy(buf.Get(), t.c_str(), (t.size() + 1) * sizeof(CharT));
  }
  template <class CharT>
  static void Put(CharT* field, const std::basic_string<CharT>& t) {
    // This overload does no size check; Fill asserts the length before calling it.
    std::memcpy(field, t.c_str(), (t.size() + 1) * sizeof(CharT));
  }
  template <class Line, class Text = typename Line::Text>
  static void Fill(Line& line, const Text& all, const std::vector<Text>& oprnds, bool heap) {
    // The string copies OprndComStr and OprndStrP are set alongside the character buffers, so both
    // views of a line agree.
    line.OprndComStr = all;
    for (int f = 0; f <= 4; ++f) {
      const Text t = f == 0 ? all : f <= static_cast<int>(oprnds.size()) ? oprnds[f - 1] : Text();
      if (f >= 1 && f <= 4) line.OprndStrP[f - 1] = t;
      // The heap path allocates even for empty text, which is why WP and AP lines always end up
      // with all five buffers.
      if (heap) Put(f == 0 ? line.OprndComChHP : line.OprndChHP[f - 1].Buf, t);
      else {
        ASSERT_LT(t.size(), static_cast<size_t>(kOprndChSize));
        // Room is asked for exactly t.size()+1 characters, the text plus its terminator.
        Put(f == 0 ? OprndComField(line).Room(t.size() + 1) : line.OprndChH.Room(f - 1, t.size() + 1), t);
      }
    }
  }
  template <class Line>
  static std::basic_string<typename Line::Char> FieldOf(Line& line, int f, bool heap) {
    const typename Line::Char* p = heap ? (f == 0 ? line.OprndComChHP.Get() : line.OprndChHP[f - 1].Buf.Get())
                                        : (f == 0 ? OprndComCh(line) : line.OprndChH[f - 1]);
    // A freed buffer yields a null pointer, which reads back as an empty string rather than being
    // dereferenced.
    return p != nullptr ? p : std::basic_string<typename Line::Char>();
  }
  static std::string FromWide(const std::wstring& w) { return codec::Utf16ToUtf8Lossy(w); }
  static std::string FromNarrow(const std::string& s) { return codec::Cp932ToUtf8Lossy(s); }
};

}  // namespace oprnd_test
