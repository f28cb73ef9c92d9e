// Learner mistakes with program names, labels and the START operand: the exact texts in both
// languages and the counter they raise, in the default, a narrow and the char-array pipeline.
#include <gtest/gtest.h>

#include <string>

#include "names_fixture.h"

namespace {

using names_test::Line;

// Picks whose counter a mistake must raise: Checker is read from *pCorrectScode and Basic from
// *pBasicData, both through their TCommonText counters.
enum class Obj { Checker, Basic };

// The expectation for one pipeline: a text in each language and the object whose counter of the
// mistake's severity must read exactly 1 after the run.
struct Expect {
  const char* jpn;  // whole console lines, UTF-8
  const char* enu;
  Obj obj;          // whose counter of the severity rises by 1
};

// One learner mistake and its three expectations. The test indexes expect by static_cast<int> of
// the Line value, so the entries must follow the order of Line's WP, NA and N enumerators.
struct Mistake {
  const char* name;
  const char* source;
  Severity severity;
  Expect expect[3];  // WP, NA, N
};

// Texts shared by several pipelines; adjacent string literals join at compile time, so each
// English entry below appends its own tail, for example the default pipeline's line breaks against
// the narrow ones' spaces.
#define DOUBLE_LABEL_JPN u8"エラー： 2 行目 と 3 行目： 同じラベル A が二つある。\n"
#define DOUBLE_LABEL_ENU "Error : The label A is already defined. "
#define LONG_LABEL_JPN_NARROW u8"エラー： 2 行目：  \"ABCDEFGHI\"  ラベルの長さは 8 文字まで。 9 文字ある。\n"
#define NO_LABEL_JPN u8"アドレス定数  \"NOPE\"  と一致するラベルが存在しない。\n"
#define NO_LABEL_ENU_NARROW \
  "Error : line 1: There does not exist any label which is identical with an address constant of the  \"NOPE\" . \n"
#define NEVER_CALLED_JPN u8"プログラム SUB は他のプログラムから呼び出しがなく一度も実行されない。 \n"
#define DOUBLE_PRG_JPN u8"エラー： プログラム名の重複：  \"A\"  が二つある。 \nプログラム1 と プログラム2 の名前 \n1 行目 と 4 行目にある。\n"
#define DOUBLE_PRG_ENU "Error :  \"A\"  is already defined. Duplication of the program name. \nProgram 1, line 1 and Program 2, line 4.\n"

// Each text is looked for as a substring of the whole console output, so it may appear anywhere in
// it. The three entries differ only where the pipelines word or break the report differently.
const Mistake kMistakes[] = {
    {"label defined twice",
     "MAIN START\nA LD GR1,A\nA RET\n END\n",
     Severity::Error,
     {{DOUBLE_LABEL_JPN,
       DOUBLE_LABEL_ENU "\nDuplication of the same label of A. \nline=2 and line=3 \n"
                        "All of the labels must be unique in a program. \n",
       Obj::Checker},
      {DOUBLE_LABEL_JPN,
       DOUBLE_LABEL_ENU "Duplication of the same label of A. line=2 and line=3 "
                        "Each of the labels must be unique in a program. \n",
       Obj::Checker},
      {DOUBLE_LABEL_JPN,
       DOUBLE_LABEL_ENU "Duplication of the same label of A. line=2 and line=3 "
                        "Each of the labels must be unique in a program. \n",
       Obj::Checker}}},
    {"unreferenced label",
     "MAIN START\nX RET\n END\n",
     Severity::Note,
     {{u8"注意： 2 行目： ラベル  \"X\"  は一度も参照されない。 \n", "Note : line 2:  \"X\"  Unreferenced label  \n", Obj::Basic},
      {u8"注意： 2 行目： ラベル  \"X\"  は一度も参照されない。 \n", "Note : line 2:  \"X\" Unreferenced label  \n", Obj::Basic},
      {u8"注意： 2 行目： ラベル  \"X\"  は一度も参照されない。 \n", "Note : line 2:  \"X\" Unreferenced label  \n",
       Obj::Checker}}},
    {"label of 9 characters",
     "MAIN START\nABCDEFGHI RET\n END\n",
     Severity::Error,
     {{u8"エラー： 2 行目：  \"ABCDEFGHI\"  ラベルの長さは 8 文字までに制限されている。 9 文字ある。\n",
       "Error : line 2:  \"ABCDEFGHI\"   A label must be 1 to 8 characters in length. It includes 9 characters in it. \n",
       Obj::Checker},
      {LONG_LABEL_JPN_NARROW,
       "Error : line 2:  \"ABCDEFGHI\"  A label must be 1 to 8 characters in length. It includes 9 characters in it. \n",
       Obj::Checker},
      {LONG_LABEL_JPN_NARROW,
       "Error : line 2:  \"ABCDEFGHI\" : A label must be 1 to 8 characters in length. There are 9 characters in it. \n",
       Obj::Checker}}},
    {"START operand naming no label",
     "MAIN START NOPE\n RET\n END\n",
     Severity::Error,
     {{u8"エラー： 1 行目： \n" NO_LABEL_JPN,
       "Error : line 1: \nThere does not exist any identical label with an address constant of the  \"NOPE\" . \n",
       Obj::Checker},
      {u8"エラー： 1 行目： " NO_LABEL_JPN, NO_LABEL_ENU_NARROW, Obj::Checker},
      {u8"エラー： 1 行目： " NO_LABEL_JPN, NO_LABEL_ENU_NARROW, Obj::Checker}}},
    {"program never called",
     "MAIN START\n RET\n END\nSUB START\n RET\n END\n",
     Severity::Warning,
     {{u8"警告： 4 行目： \n" NEVER_CALLED_JPN,
       "Warning : line 4: \nA program of the \"SUB\" is never executed, becasue it is not called by any other program. \n",
       Obj::Basic},
      {u8"警告： 4 行目： " NEVER_CALLED_JPN,
       "Warning : line 4: A program of the \"SUB\" is never executed. Becasue it is not called by any other program. \n",
       Obj::Basic},
      {u8"警告： 4 行目： " NEVER_CALLED_JPN,
       "Warning : line 4: A program of the 'SUB' is never executed. Becasue it is not called by any other program. \n",
       Obj::Basic}}},
    {"duplicate program names",
     "A START\n RET\n END\nA START\n RET\n END\n",
     Severity::Error,
     {{DOUBLE_PRG_JPN, DOUBLE_PRG_ENU "Their names must be unique each other. \n", Obj::Basic},
      {DOUBLE_PRG_JPN, DOUBLE_PRG_ENU, Obj::Basic},
      {u8"エラー： プログラム名の重複：  \"A\"  ２ 個ある。 \n1 番目と 2 番目のプログラムが同名である。 \n",
       "Error :  \"A\"  Duplication of the program name. The program name has been already defined in both Program 1 "
       "and Program 2. \nEach of the names must be unique. \n",
       Obj::Basic}}},
};

// Maps a severity to the matching counter. Memo breaks out of the switch and so returns MemoKazu,
// as does any value outside the four enumerators.
int32_t CounterOf(const TCommonText& obj, Severity severity) {
  switch (severity) {
    case Severity::Error: return obj.ErrorKazu;
    case Severity::Warning: return obj.WarningKazu;
    case Severity::Note: return obj.NoteKazu;
    case Severity::Memo: break;
  }
  return obj.MemoKazu;
}

class NameLabelMistakes : public names_test::NamesFixture {};

// Runs every mistake in every pipeline and both languages: six mistakes times three pipelines
// times two languages gives 36 assemblies, each checked for its text and its counter.
TEST_F(NameLabelMistakes, TextsAndCountersInThreePipelines) {
  for (const Mistake& m : kMistakes) {
    for (Line line : {Line::WP, Line::NA, Line::N}) {
      const Expect& e = m.expect[static_cast<int>(line)];
      for (int lang : {stage_test::kJapanese, stage_test::kEnglish}) {
        SCOPED_TRACE(std::string(m.name) + " in " + NameOf(line) + (lang == 0 ? ", Japanese" : ", English"));
        // The counter check expects exactly 1, so each run has to start from zeroed counters on
        // both objects.
        const std::string out = ConsoleOfAssembly(lang, m.source, line);
        const std::string text = lang == stage_test::kJapanese ? e.jpn : e.enu;
        EXPECT_NE(out.find(text), std::string::npos) << out;
        // Both objects are viewed through their TCommonText base, so one CounterOf serves either
        // of them.
        const TCommonText& obj = e.obj == Obj::Checker ? static_cast<const TCommonText&>(*pCorrectScode)
                                                       : static_cast<const TCommonText&>(*pBasicData);
        EXPECT_EQ(CounterOf(obj, m.severity), 1);
      }
    }
  }
}

// The default pipeline files each report: its kind, lines, severity word and token.
TEST_F(NameLabelMistakes, FiledRecordsOfTheDefaultPipeline) {
  // The fields expected on the last record filed by an English run of the default pipeline.
  struct Filed {
    const char* source;
    int32_t kind;
    int32_t line;
    int32_t line2;
    const wchar_t* sevWord;
    const wchar_t* token;
    const wchar_t* firstText;
  };
  const Filed cases[] = {
      {"MAIN START\nA LD GR1,A\nA RET\n END\n", 100, 1, 2, L"Error: ", L" \"A\" ",
       L"Error : The label A is already defined. "},
      {"MAIN START\nX RET\n END\n", 500, 1, 0, L"Memo: ", L" \"X\" ", L"Note : line 2:  \"X\"  Unreferenced label  "},
      {"MAIN START\nABCDEFGHI RET\n END\n", 100, 1, 0, L"Error: ", L" \"ABCDEFGHI\" ",
       L" \"ABCDEFGHI\"   A label must be 1 to 8 characters in length. It includes 9 characters in it. "},
      {"MAIN START NOPE\n RET\n END\n", 100, 0, 0, L"Error: ", L" \"NOPE\" ", L"Error : line 1: "},
      {"MAIN START\n RET\n END\nSUB START\n RET\n END\n", 200, 4, 0, L"Warning: ", L"", L"Warning : line 4: "},
      {"A START\n RET\n END\nA START\n RET\n END\n", 100, 0, 3, L"Error: ", L" \"A\" ",
       L" \"A\"  is already defined. Duplication of the program name. "},
  };
  for (const Filed& c : cases) {
    SCOPED_TRACE(c.source);
    // Only the filed records matter here, so the console text is dropped.
    ConsoleOfAssembly(stage_test::kEnglish, c.source, Line::WP);
    // back() on an empty list is undefined, so the assertion ends the case before it is reached.
    ASSERT_FALSE(Collected().empty());
    // Only the most recent record is compared; any earlier reports from the same run go unchecked.
    const TMsgRecW& rec = Collected().back();
    EXPECT_EQ(rec.KindCode, c.kind);
    EXPECT_EQ(rec.LineIndex, c.line);
    EXPECT_EQ(rec.LineIndex2, c.line2);
    EXPECT_EQ(rec.SevWord, c.sevWord);
    EXPECT_EQ(rec.Token, c.token);
    EXPECT_EQ(rec.TextLine[0], c.firstText);
  }
}

}  // namespace
