/*
 * Runs the DC operand kind check through its three text models on the same operands and compares
 * the outcomes. Load fills one of two sets of tables: the wide or narrow source records and
 * program table, or the char-array label table and DC operand table. Check then calls the matching
 * whole-line check, and KindsOf reads back the kind written into each record. Every test calls the
 * fixture's Reset before Load, because Load writes into pBasicData and pCorrectScode and the
 * checks add to ErrorKazu. The last test also calls the one-kind checks alone, each on a single
 * operand index.
 */
#include "data/dc_kinds.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "platform/codec.h"
#include "platform/console.h"
#include "data/dc_test_lines.h"

namespace {

using stage_test::kEnglish;
using stage_test::kJapanese;

// The three text models of the check: wide records, narrow records, the char-array DC table.
enum class Kinds { NW, NA, N };
// Every loop over the models runs them in this order, and NameOf gives the short name put into the
// scoped traces, so a failing expectation shows which model produced it.
const Kinds kAllKinds[] = {Kinds::NW, Kinds::NA, Kinds::N};
const char* NameOf(Kinds k) { return k == Kinds::NW ? "NW" : k == Kinds::NA ? "NA" : "N"; }

// Two programs: PRG (lines 0 to 4: START, LOOP, AB_1, the DC line 3, END) and SUB (lines 5, 6).
// The char-array pipeline has the same labels in its table and the DC line as DC line 0.
class DcKinds : public dc_test::DcLineFixture {
 protected:
  static constexpr int kDcLine = 3;

  // The narrow records get every text converted with Cp932 and the wide ones take it unchanged, so
  // one operand list feeds all three models; the char-array model fills its own fixed tables
  // instead.
  static void Load(Kinds k, const std::vector<std::wstring>& operands) {
    if (k == Kinds::N) return LoadN(operands);
    if (k == Kinds::NA) return LoadRecords(pBasicData->vecSrcA, pBasicData->vecPrgA, operands, [](const std::wstring& t) { return Cp932(t); });
    LoadRecords(pBasicData->vecSrcW, pBasicData->vecPrgW, operands, [](const std::wstring& t) { return t; });
  }
  static int Check(Kinds k) {
    if (k == Kinds::NW) return CkDC33NW(*pCorrectScode, kDcLine);
    if (k == Kinds::NA) return CkDC33NA(*pCorrectScode, kDcLine);
    return CkDC33(*pCorrectScode, 0);
  }
  // The kinds written into the records (none in the char-array table).
  static std::vector<std::string> KindsOf(Kinds k) {
    // The char-array model has no records, so its list stays empty and ClassifyAndCheck skips the
    // kind comparison for it.
    std::vector<std::string> out;
    if (k == Kinds::NA) {
      for (const auto& r : LineA(kDcLine).vecOprndAtDC) out.push_back(r.DataTypeStrFlag);
    } else if (k == Kinds::NW) {
      // Wide kinds are narrowed one character at a time; the kind names compared here, such as
      // "Dec" or "Split", are plain ASCII, so they come through unchanged.
      for (const auto& r : LineW(kDcLine).vecOprndAtDC) out.emplace_back(r.DataTypeStrFlag.begin(), r.DataTypeStrFlag.end());
    }
    return out;
  }

 private:
  template <class Line, class Prg, class Conv>
  static void LoadRecords(std::vector<Line>& lines, std::vector<Prg>& prgs, const std::vector<std::wstring>& operands, Conv conv) {
    // AB_1 keeps a blank on each side in its label text, yet the AB_1 case expects the name to be
    // found, so those blanks do not stop the lookup.
    const wchar_t* labels[] = {L"PRG", L"LOOP", L" AB_1 ", L"", L"", L"SUB", L""};
    // assign rebuilds every line from a default value, which drops the operands and marks a
    // previous Load left on the DC line.
    lines.assign(7, Line());
    for (size_t i = 0; i < lines.size(); ++i) {
      lines[i].LabelStr = conv(labels[i]);
      lines[i].PrgNo = i < 5 ? 0 : 1;
    }
    // Each operand becomes one record on the DC line and starts as Split, so any record still
    // showing Split afterwards is one the check never reached.
    for (const std::wstring& op : operands) {
      lines[kDcLine].vecOprndAtDC.emplace_back();
      auto& rec = lines[kDcLine].vecOprndAtDC.back();
      // Narrow records hold the converted text in OprndStr, while wide records hold the original
      // text in OprndWStr.
      if constexpr (std::is_same_v<Line, SrcDataA>) rec.OprndStr = conv(op);
      else rec.OprndWStr = op;
      rec.DataTypeStrFlag = conv(L"Split");
    }
    prgs.assign(2, Prg());
    prgs[0].PrgName = conv(L"PRG");
    prgs[0].StartLine = 0;
    prgs[0].EndLine = 4;
    prgs[1].PrgName = conv(L"SUB");
    prgs[1].StartLine = 5;
    prgs[1].EndLine = 6;
  }
  static void LoadN(const std::vector<std::wstring>& operands) {
    TCorrectScode& cs = *pCorrectScode;
    const char* labels[] = {"PRG", "LOOP", "AB_1"};
    for (int i = 0; i < 3; ++i) strcpy(cs.LabelChH[i], labels[i]);
    strcpy(cs.LabelChH[5], "SUB");
    cs.CurPrgStartLine = 0;
    cs.CurPrgEndLine = 4;
    // The table holds a single DC line, entry 0, which stands for record index 3.
    cs.DcLine[0] = kDcLine;
    cs.DcLineUsed = 1;
    // Operands are stored in Cp932, one per row of entry 0; the row after the last one gets an
    // empty first character, which marks where the check must stop.
    for (size_t j = 0; j < operands.size(); ++j) strcpy(cs.DcOprndChH[0][j], Cp932(operands[j]).c_str());
    cs.DcOprndChH[0][operands.size()][0] = '\0';
  }
};

// One row of ClassifyAndCheck: the operands of the DC line, the expected return of the check, the
// expected error count, and the kinds the records should end up with.
struct KindCase {
  std::vector<std::wstring> operands;
  int result;  // -1: the error counter
  int errors;
  std::vector<std::string> kinds;  // records: "Split" where the check did not get to it
};

// The first row packs every valid form into one line, so it must pass with no errors: a
// hexadecimal constant, signed and unsigned decimals including 70000, character constants such as
// '' and '''' (apostrophes doubled), and an address constant.
TEST_F(DcKinds, ClassifyAndCheck) {
  const KindCase cases[] = {
      {{L"#00FF", L"12", L"+5", L"-32768", L"70000", L"'ABC'", L"'IT''S'", L"''", L"''''", L"LOOP"},
       0,
       0,
       {"Hex", "Dec", "Dec", "Dec", "Dec", "CharConst", "CharConst", "CharConst", "CharConst", "AdrConst"}},
      {{L"#00ff"}, 0, 1, {"Hex"}},
      {{L"#0ff"}, 0, 2, {"Hex"}},  // small letters, and only three
      {{L"#12345"}, 0, 1, {"Hex"}},
      {{L"#1"}, 0, 1, {"Hex"}},
      {{L"#"}, 0, 1, {"Hex"}},
      {{L"#12G"}, 0, 2, {"Hex"}},  // a wrong digit and a wrong length
      {{L"#ＡＢ１２"}, 0, 1, {"Hex"}},  // four characters, none of them a hexadecimal digit
      {{L"+"}, 0, 1, {"Dec"}},  // a sign alone stands for no number
      {{L"-"}, 0, 1, {"Dec"}},
      {{L"12A"}, 0, 1, {"Dec"}},
      {{L"1A"}, 0, 1, {"Dec"}},
      {{L"1AB"}, 0, 1, {"Dec"}},
      {{L"'AB"}, 1, 1, {"CharConst"}},
      {{L"'A'B", L"5"}, 1, 1, {"CharConst", "Split"}},
      {{L"*", L"5"}, 1, 1, {"Split", "Split"}},  // one fault, counted once
      {{L"\"AB\""}, 1, 1, {"Split"}},
      {{L"loop"}, 1, 1, {"Split"}},
      {{L"#00ff", L"1A", L"*", L"5"}, 1, 3, {"Hex", "Dec", "Split", "Split"}},  // number faults do not stop
      {{L"NOPE", L"5"}, -1, 1, {"AdrConst", "Split"}},
      {{L"ABCDEFGHI"}, -1, 2, {"AdrConst"}},
      {{L"AB_1"}, 0, 1, {"AdrConst"}},  // a character fault, but the name is found: the check goes on
      {{L"SUB"}, 0, 0, {"AdrConst"}},
  };
  // Each row runs on all three models, so one table serves all three.
  for (Kinds k : kAllKinds) {
    for (const KindCase& c : cases) {
      std::string shown;
      // Joins the operands into the trace text; the lossy conversion keeps the full-width
      // hexadecimal case printable.
      for (const auto& op : c.operands) shown += codec::Utf16ToUtf8Lossy(op) + " ";
      SCOPED_TRACE(testing::Message() << NameOf(k) << " " << shown);
      // Only the SUB row names another program; the char-array model cannot see SUB's labels, so
      // that row expects one error and the error counter as the return value there.
      const bool programName = c.operands[0] == L"SUB";
      // Reset comes before Load, so each row starts from what Reset gives rather than from the
      // tables the previous row left.
      Reset(kEnglish);
      Load(k, c.operands);
      // Capture holds the reports back from the console; this test compares only return values,
      // counts and kinds.
      console::Capture cap;
      const int r = Check(k);
      // The char-array check knows the labels of its own program only.
      const int errors = k == Kinds::N && programName ? 1 : c.errors;
      const int result = k == Kinds::N && programName ? -1 : c.result;
      EXPECT_EQ(pCorrectScode->ErrorKazu, errors);
      // A negative result in the table means the check returns ErrorKazu itself. For example,
      // ABCDEFGHI counts a length fault and an unknown name, so the check returns 2.
      EXPECT_EQ(r, result < 0 ? pCorrectScode->ErrorKazu : result);
      if (k != Kinds::N) {
        EXPECT_EQ(KindsOf(k), c.kinds);
      }
    }
  }
}

// Operands are taken without blanks and TABs around them in the records, as written in the
// char-array table; an empty one passes in the wide records and stops the narrow check.
TEST_F(DcKinds, BlanksAndEmptyOperands) {
  // The records take their operands trimmed and pass, but the char-array table holds " \t12 " with
  // its blanks, so that model counts one error and returns 1.
  for (Kinds k : kAllKinds) {
    Reset(kEnglish);
    Load(k, {L" \t12 ", L"\t#00FF"});
    console::Capture cap;
    EXPECT_EQ(Check(k), k == Kinds::N ? 1 : 0) << NameOf(k);
    EXPECT_EQ(pCorrectScode->ErrorKazu, k == Kinds::N ? 1 : 0) << NameOf(k);
  }
  Reset(kEnglish);
  // The empty first wide operand keeps Split because the check passes over it, while the second
  // one is still checked and gets Dec.
  Load(Kinds::NW, {L"", L"5"});
  EXPECT_EQ(Check(Kinds::NW), 0);
  EXPECT_EQ(KindsOf(Kinds::NW), (std::vector<std::string>{"Split", "Dec"}));
  Reset(kJapanese);
  // A single blank trims to an empty second operand in the narrow records, which stops the check
  // with one error; the expected report is the English text even with kJapanese set.
  Load(Kinds::NA, {L"5", L" "});
  console::Capture cap;
  EXPECT_EQ(Check(Kinds::NA), 1);
  EXPECT_EQ(cap.Text(), "Error : line 4: \n \"\" : \nThe 2nd operand at DC is empty in description.\n");
  EXPECT_EQ(pCorrectScode->ErrorKazu, 1);
  // The char-array table keeps the number of operands of a line that passed.
  Reset(kEnglish);
  // After a passing check, DcOprndKazu for entry 0 holds 3, the number of rows before the empty
  // terminating row.
  Load(Kinds::N, {L"1", L"2", L"'AB'"});
  EXPECT_EQ(Check(Kinds::N), 0);
  EXPECT_EQ(pCorrectScode->DcOprndKazu[0], 3);
}

TEST_F(DcKinds, AddressConstantsMarkWhatTheyName) {
  for (Kinds k : {Kinds::NW, Kinds::NA}) {
    Reset(kEnglish);
    Load(k, {L"LOOP", L"SUB"});
    console::Capture cap;
    EXPECT_EQ(Check(k), 0);
    const bool narrow = k == Kinds::NA;
    // Reads LabelUsed from whichever record table the current model filled.
    auto used = [narrow](size_t i) { return narrow ? LineA(i).LabelUsed : LineW(i).LabelUsed; };
    EXPECT_EQ(used(1), 1) << NameOf(k);        // LOOP's line
    EXPECT_EQ(used(kDcLine), 1) << NameOf(k);  // the DC line names another program
    EXPECT_EQ(used(0), 0) << NameOf(k);
    EXPECT_EQ(narrow ? pBasicData->vecPrgA[1].Called : pBasicData->vecPrgW[1].Called, 1) << NameOf(k);
  }
  // The own program's name is the label of its START line; another program's labels are not seen.
  Reset(kEnglish);
  Load(Kinds::NW, {L"PRG"});
  console::Capture cap;
  EXPECT_EQ(Check(Kinds::NW), 0);
  EXPECT_EQ(LineW(0).LabelUsed, 1);
  EXPECT_EQ(pBasicData->vecPrgW[0].Called, 0);
  pBasicData->vecSrcW[6].LabelStr = L"FAR";
  pBasicData->vecPrgW[1].EndLine = 7;
  // The added record makes index 7 exist, so the new EndLine stays inside vecSrcW.
  pBasicData->vecSrcW.emplace_back();
  pBasicData->vecSrcW[kDcLine].vecOprndAtDC[0].OprndWStr = L"FAR";
  EXPECT_EQ(Check(Kinds::NW), 1);
  EXPECT_EQ(LineW(6).LabelUsed, 0);
  // The char-array check marks nothing.
  Reset(kEnglish);
  // In the char-array model LOOP passes, but LabelUsedN for its line stays 0.
  Load(Kinds::N, {L"LOOP"});
  EXPECT_EQ(Check(Kinds::N), 0);
  EXPECT_EQ(pCorrectScode->LabelUsedN[1], 0);
}

// One report row: the model, the language, the single operand of the DC line, and the whole
// console text expected.
struct MsgCase {
  Kinds kinds;
  int lang;
  const wchar_t* operand;
  const char* console;  // UTF-8
};

// The same fault is worded differently in each model, for example "#12" counts letters in the wide
// records and characters in the narrow ones, so every model has rows of its own.
TEST_F(DcKinds, ReportsInBothLanguages) {
  const MsgCase cases[] = {
      {Kinds::NW, kJapanese, L"#00ff",
       u8"エラー： 4 行目： 1 番目の定数：  \"#00ff\"  16進数は 0-9 の数字と A-F の英大文字で記述する。\n"},
      {Kinds::NW, kEnglish, L"#00ff",
       "Error : line 4:  Constant Nr=1:  \"#00ff\" : A hexadecimal number is written in 0-9 and A-F. A hexadecimal "
       "number is written in capital letter. \n"},
      {Kinds::NA, kEnglish, L"#12345",
       "Error : line 4:  Constant Nr=1  \"#12345\"  A hexadecimal number should be written in four letters. There "
       "are 5 letters in it. \n"},
      {Kinds::NW, kJapanese, L"#1", u8"エラー： 4 行目： 1 番目の定数：  \"#1\"  16進数は4文字で記述する。1 文字しかない。\n"},
      {Kinds::N, kEnglish, L"#1",
       "Error : line 4:  Constant Nr=1:  \"#1\"  A hexadecimal number is written in four letters. There is only one "
       "letter in it. \n"},
      {Kinds::NW, kEnglish, L"#12",
       "Error : line 4:  Constant Nr=1:  \"#12\"  A hexadecimal number is written in four letters. There are only 2 "
       "letters in it. \n"},
      {Kinds::NA, kEnglish, L"#12",
       "Error : line 4:  Constant Nr=1:  \"#12\"  A hexadecimal number is written in four letters. There are only 2 "
       "characters in it. \n"},
      {Kinds::NW, kJapanese, L"12A", u8"エラー： 4 行目： 1 番目の定数： : \"12A\" : 10進定数の中に数字以外の文字がある。\n"},
      {Kinds::NA, kEnglish, L"12A",
       "Error : line 4:  Constant Nr=1:  \"12A\" : There is non-numerical letter in the decimal constant. \n"},
      {Kinds::N, kEnglish, L"12A",
       "Error : line 4:  Constant Nr=1: : There is non-numerical letter in the decimal constant. \n"},
      {Kinds::NW, kJapanese, L"1A",
       u8"エラー： 4 行目： 1 番目の定数：  \"1A\" ラベルの先頭文字に数字は使えない。10進定数の中に数字以外の文字がある。  \n"},
      {Kinds::NA, kEnglish, L"1A",
       "Error : line 4:  Constant Nr=1: A numeral cannot be the 1st letter of a label. There is a non-numeral "
       "character in the decimal number. \n"},
      {Kinds::NW, kJapanese, L"'A'B",
       u8"エラー： 4 行目： 1 番目の定数：    \"'A'B\"   文字定数が閉じた直後にさらに文字がある。 区切りとして空白又はコンマ"
       u8"又はセミコロンが必要。 あるいは、文字定数が正しく閉じていない。アポストロフィに着目：文字列定数の中では、アポス"
       u8"トロフィ(')は２個続けて('')書く。仕様 2.3 (4) 文字定数 \n"},
      {Kinds::NW, kEnglish, L"'A'B",
       "Error : line 4:  Constant Nr=1:    \"'A'B\"   A character constant is not correctly closed. There is another "
       "character at the right side of the constant. Either a semicolon or a comma or a space is needed at the right "
       "side of the character constant. Or the literal string is not correctly closed. Note! Apostrophe.  If you want "
       "an apostrophe to appear within a character constant, you must type two apostrophes such as ('') in a row. "
       "Spec. 2.3 (4) String Constant \n"},
      {Kinds::NA, kEnglish, L"'A'B",
       "Error : line 4:  Constant Nr=1:    \"'A'B\"   A character constant is not correctly closed. There is another "
       "character at the right side of the constant. Either a semicolon or a comma or a space is needed at the right "
       "side of the character constant. Or the literal charcter constant is not correctly closed. Note! Apostrophe.  "
       "If you want an apostrophe to appear within a character constant, you must type two apostrophes such as ('') "
       "in a row. Specification 2.3 (4) String Constant \n"},
      {Kinds::N, kEnglish, L"'A'B",
       "Error : line 4:  Constant Nr=1:    \"'A'B\"   A string constant is not correctly closed. There is a string "
       "constant.  And there is another string at the right side of the string constant. Either a semicolon or a "
       "comma or a space is needed at the right side of the string constant. Or the literal string is not correctly "
       "closed. Note! Apostrophe.  If you want an apostrophe to appear within a string constant, you must type two "
       "apostrophes such as ('') in a row. Specification 2.3 (4) String Constant \n"},
      {Kinds::NW, kJapanese, L"\"AB\"",
       u8"\nエラー： 4 行目： CASL2 で使用できない文字が  \"\"AB\"\"  の中にある。 \n"
       u8"文字列定数（またはリテラル）は ' で始まりで ' で閉じる。\n\n"},
      {Kinds::NA, kJapanese, L"\"AB\"",
       u8"\nエラー： 4 行目： CASL2 で使用できない文字が  \"\"AB\"\"  の中にある。\n"
       u8"文字列定数（またはリテラル）は' で始まりで ' で閉じる。\n"},
      {Kinds::NW, kEnglish, L"\"AB\"",
       "\nError : line 4: There is a non-alphanumeric character  in  \"\"AB\"\" . It is not allowed in CASL2.  \n"
       "A string constant, also called a literal string constant, is a sequence of characters surrounded by single "
       "quotes, as in 'ABC'. The literal string constant is not correctly closed. \n"},
      {Kinds::N, kEnglish, L"*",
       "\nError : line 4: There is a non-alphanumeric character  in  \"*\" . It is not allowed in CASL2. \n"},
      {Kinds::NW, kJapanese, L"AB_1",
       u8"エラー： 4 行目： 1 番目の定数：  \"AB_1\"  ＊アドレス定数に使えるのは英大文字と数字。 \n"},
      {Kinds::NW, kEnglish, L"AB_1",
       "Error : line 4:  Constant Nr=1:  \"AB_1\"  The address constant should be written in capital alphanumeric "
       "letters. \n"},
      {Kinds::NW, kJapanese, L"ABCDEFGHI",
       u8"エラー： 4 行目： 1 番目の定数：  \"ABCDEFGHI\"  アドレス定数は８文字まで。 9 文字ある。 \n"
       u8"エラー： 4 行目： 1 番目の定数：  \"ABCDEFGHI\"   と一致するラベル又はプログラム名が存在しない。\n"
       u8"スペリングは正しいですか？ \n"},
      {Kinds::NW, kEnglish, L"ABCDEFGHI",
       "Error : line 4:  Constant Nr=1:  \"ABCDEFGHI\"  An address constant is written in 1 to 8 characters. There "
       "are 9 characters in it. \n"
       "Error : line 4:  Constant Nr=1: Undefined address constant  \"ABCDEFGHI\"  It is neither label nor program "
       "name. Make sure of your spelling of  \"ABCDEFGHI\" . \n"},
      {Kinds::NA, kEnglish, L"ABCDEFGHI",
       "Error : line 4:  Constant Nr=1:  \"ABCDEFGHI\"  An address constant is written in 1 to 8 characters. There "
       "are 9 charcters in it. \n"
       "Error : line 4:  Constant Nr=1: Undefined address constant  \"ABCDEFGHI\"  It is neither label nor program "
       "name. Make sure of your spelling of  \"ABCDEFGHI\" . \n"},
      {Kinds::N, kJapanese, L"SUB",
       u8"エラー： 4 行目： 1 番目の定数：  \"SUB\"   と一致するラベル又はプログラム名が存在しない。\n"
       u8"アドレス定数としては同じプログラム内のラベルのみが使える。\nスペリングは正しいですか？ \n"},
      {Kinds::N, kEnglish, L"ABCDEFGHI",
       "Error : line 4:  Constant Nr=1:  \"ABCDEFGHI\"  An address constant is written in not more than eight "
       "letters. It is 9 letter(s). \n"
       "Error : line 4:  Constant Nr=1: Undefined address constant  \"ABCDEFGHI\"  It is neither label nor program "
       "name. An address constant must be one of the labels in the program.  Make sure of your spelling of  "
       "\"ABCDEFGHI\" . \n"},
  };
  // Each row loads its one operand and runs the whole-line check of its model through the
  // fixture's ExpectReports.
  ExpectReports(cases, [](const MsgCase& c) { Load(c.kinds, {c.operand}); }, [](const MsgCase& c) { Check(c.kinds); });
}

// The one-kind checks on operand k alone.
TEST_F(DcKinds, OneKindChecks) {
  // Str returns 1 on its fault and Adr returns the error counter, while Hex and Dec count their
  // fault and return 0. Here Str on 'A'B, Adr on NOPE, Hex on 5 and Dec on 'A'B each add one, so
  // ErrorKazu ends at 4.
  Reset(kEnglish);
  Load(Kinds::NW, {L"5", L"'A'B", L"NOPE"});
  console::Capture cap;
  EXPECT_EQ(CkDC33StrNW(*pCorrectScode, kDcLine, 1), 1);
  EXPECT_EQ(CkDC33StrNW(*pCorrectScode, kDcLine, 7), 0);  // no such operand
  EXPECT_EQ(CkDC33AdrNW(*pCorrectScode, kDcLine, 2), 2);  // the error counter
  EXPECT_EQ(CkDC33HexNW(*pCorrectScode, kDcLine, 0), 0);
  EXPECT_EQ(CkDC33DecNW(*pCorrectScode, kDcLine, 1), 0);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 4);  // 'A'B taken as a decimal is refused as well
  Reset(kEnglish);
  // Hex on "#12" and Dec on "+" each count one fault and return 0, Str on "#12" counts a third and
  // returns 1, and index 5 has no operand, so ErrorKazu ends at 3.
  Load(Kinds::NA, {L"#12", L"+"});
  EXPECT_EQ(CkDC33HexNA(*pCorrectScode, kDcLine, 0), 0);
  EXPECT_EQ(CkDC33DecNA(*pCorrectScode, kDcLine, 1), 0);
  EXPECT_EQ(CkDC33StrNA(*pCorrectScode, kDcLine, 0), 1);
  EXPECT_EQ(CkDC33AdrNA(*pCorrectScode, kDcLine, 5), 0);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 3);
  Reset(kEnglish);
  // LOOP passes as an address; "#1" is then refused as a hexadecimal, a decimal and a character
  // constant, which adds three errors.
  Load(Kinds::N, {L"LOOP", L"#1"});
  EXPECT_EQ(CkDC33Adr(*pCorrectScode, 0, 0), 0);
  EXPECT_EQ(CkDC33Hex(*pCorrectScode, 0, 1), 0);
  EXPECT_EQ(CkDC33Dec(*pCorrectScode, 0, 1), 0);
  EXPECT_EQ(CkDC33Str(*pCorrectScode, 0, 1), 1);
  EXPECT_EQ(pCorrectScode->ErrorKazu, 3);
  // A DC line outside the table is nothing to check.
  EXPECT_EQ(CkDC33(*pCorrectScode, kDcLineN), 0);
  EXPECT_EQ(CkDC33(*pCorrectScode, -1), 0);
}

}  // namespace
