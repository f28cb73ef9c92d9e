#include "data/adr_const.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/msg_list.h"
#include "lexcheck/oprnd_fixture.h"
#include "platform/console.h"

namespace {

using oprnd_test::kEnglish;
using oprnd_test::kJapanese;
using oprnd_test::Pipe;

// Every test loops over these four pipes in this order.
const Pipe kRecordPipes[] = {Pipe::WP, Pipe::NW, Pipe::AP, Pipe::NA};
// This mark lets a case tell "not written" apart from any address the resolver writes, 0 included.
constexpr uint32_t kUntouched = 0xAAAA;  // the second word before the resolver runs

// Two programs: MAIN (lines 0-4, from address 0) holds a label named like the second program;
// SUB (lines 5-7, from address 20). Line 1 is the line resolved.
//   0 MAIN  START         4       END
//   1 LOOP  <op> ...      5 SUB   START
//   2 SUB   LD            6 INSUB RET
//   3 DATA  DC            7       END
class AdrConst : public oprnd_test::OprndFixture {
 protected:
  void SetUp() override {
    OprndFixture::SetUp();
    // Loading every pipe here lets each test use any pipe without calling Load first.
    for (Pipe p : kRecordPipes) Load(p);
  }

  static void Load(Pipe p) {
    struct Row {
      const char* label;
      const char* op;
      uint32_t adr;
      int prg;
    };
    const Row rows[] = {{"MAIN", "START", 0, 0}, {"LOOP", "LD", 0, 0}, {"SUB", "LD", 2, 0}, {"DATA", "DC", 9, 0},
                        {"", "END", 10, 0},      {"SUB", "START", 20, 1}, {"INSUB", "RET", 20, 1}, {"", "END", 21, 1}};
    for (int i = 0; i < 8; ++i) {
      // The line is first given empty operands, then its fields are set.
      SetLine(p, i, {});
      WithLine(p, i, [&](auto& line) {
        line.LabelStr = TextOf<decltype(line)>(rows[i].label);
        line.OpStr = TextOf<decltype(line)>(rows[i].op);
        line.AbsAdr = rows[i].adr;
        line.PrgNo = rows[i].prg;
      });
    }
    // The two program records get line ranges 0-4 and 5-7. Only program 1 gets a start address,
    // 20.
    auto fill = [](auto& prgs, auto main, auto sub) {
      prgs.resize(2);
      prgs[0].PrgName = main;
      prgs[0].StartLine = 0;
      prgs[0].EndLine = 4;
      prgs[1].PrgName = sub;
      prgs[1].StartLine = 5;
      prgs[1].EndLine = 7;
      prgs[1].AbAdrAtStart = 20;
    };
    if (oprnd_test::IsWide(p)) fill(pBasicData->vecPrgW, L"MAIN", L"SUB");
    else fill(pBasicData->vecPrgA, "MAIN", "SUB");
  }

  template <class LineRef>
  static auto TextOf(const std::string& utf8) {
    // The wide or narrow text is chosen at compile time from the line record's Char type, so one
    // generic lambda serves both tables.
    if constexpr (std::is_same_v<typename std::decay_t<LineRef>::Char, wchar_t>) return Wide(utf8);
    else return Narrow(utf8);
  }
  template <class Fn>
  static void WithLine(Pipe p, int i, Fn fn) {
    if (oprnd_test::IsWide(p)) fn(pBasicData->vecSrcW.at(i));
    else fn(pBasicData->vecSrcA.at(i));
  }

  // Line 1 gets the operation word and operands; the address is operand k. Then the resolver runs.
  static int Resolve(Pipe p, const std::string& op, const std::vector<std::string>& oprnds, int k) {
    SetLine(p, 1, oprnds);
    WithLine(p, 1, [&](auto& line) {
      line.OpStr = TextOf<decltype(line)>(op);
      // The mark is written just before the run, so any other value afterwards was written by the
      // resolver.
      line.second_word = kUntouched;
    });
    return Run(p, k);
  }
  static int Run(Pipe p, int k) {
    // NA is the default branch, so any pipe not listed goes to its resolver.
    switch (p) {
      case Pipe::WP: return CkAdrConst22NWPCS(*pCorrectScode, 1, k);
      case Pipe::NW: return CkAdrConst20NWCS(*pCorrectScode, 1, k);
      case Pipe::AP: return CkAdrConst22APCS(*pCorrectScode, 1, k);
      default: return CkAdrConst20NACS(*pCorrectScode, 1, k);
    }
  }
  // The address operand of LD GR1,<oprnd>.
  static int ResolveLd(Pipe p, const std::string& oprnd) { return Resolve(p, "LD", {"GR1,", oprnd}, 2); }

  template <class T, class Fn>
  static T Get(Pipe p, int i, Fn fn) {
    T v{};
    WithLine(p, i, [&](auto& line) { v = fn(line); });
    return v;
  }
  static uint32_t Second(Pipe p) { return Get<uint32_t>(p, 1, [](auto& l) { return l.second_word; }); }
  static int Used(Pipe p, int i) { return Get<int>(p, i, [](auto& l) { return l.LabelUsed; }); }
  static int Called(Pipe p, int k) {
    // The called flag is read from the program table of the pipe's width.
    return oprnd_test::IsWide(p) ? pBasicData->vecPrgW[k].Called : pBasicData->vecPrgA[k].Called;
  }
  static int Errors() { return pCorrectScode->ErrorKazu; }
  static int Warnings() { return pCorrectScode->WarningKazu; }
  static int Notes() { return pCorrectScode->NoteKazu; }

  console::Capture out;
};

// Constants and operands of no known kind: result, second word and counts, in every member.
TEST_F(AdrConst, ConstantOperands) {
  struct Case {
    const char* oprnd;
    int result;
    uint32_t second;
    int errors;
    int notes;
  };
  // Out-of-range decimals keep their low 16 bits and add one note. 65536 gives 0, and -32769 gives
  // 0x7FFF. Too large values first saturate to 32 bits: 0x7FFFFFFF gives 0xFFFF, and the lowest
  // int32, 0x80000000, gives 0x0000. Hex keeps digits up to a bad one, so "#12G4" gives 0x12.
  // Lower-case digits keep their value but add an error.
  const Case cases[] = {
      {"GR3", kAdrConstRegister, kUntouched, 1, 0},  // a register cannot be an address
      {"GR8", kAdrConstUndefined, kUntouched, 1, 0},  // a name, and none is defined
      {"#00FF", 0, 0x00FF, 0, 0},
      {"#00ff", 0, 0x00FF, 1, 0},
      {"#12G4", 0, 0x12, 2, 0},  // a digit fault, and what the conversion leaves over
      {"#", kAdrConstHexEmpty, kUntouched, 1, 0},
      {"#1", kAdrConstHexShort, kUntouched, 1, 0},
      {"#123", kAdrConstHexShort, kUntouched, 1, 0},
      {"#12345", 0, 0x12345, 2, 0},  // not masked
      {"65535", 0, 0xFFFF, 0, 0},
      {"65536", 0, 0, 0, 1},
      {"-32768", 0, 0x8000, 0, 0},
      {"-32769", 0, 0x7FFF, 0, 1},
      {"99999999999", 0, 0xFFFF, 0, 1},  // 32-bit saturation on every build
      {"-99999999999", 0, 0x0000, 0, 1},
      {"+5", 0, 5, 0, 0},
      {"12A", kAdrConstBadDecimal, kUntouched, 1, 0},
      {"+1A", kAdrConstBadSigned, kUntouched, 1, 0},
      {"+", kAdrConstUnknown, kUntouched, 2, 0},
      {"=", kAdrConstUnknown, kUntouched, 2, 0},
      {"=X", kAdrConstUnknown, kUntouched, 2, 0},
      {"loop", kAdrConstUnknown, kUntouched, 2, 0},
      {"_X", kAdrConstUnknown, kUntouched, 2, 0},
      {"=1A", kAdrConstBadSigned, kUntouched, 2, 0},  // the literal check's error, and one more
      {"=#0F", kAdrConstBadSigned, kUntouched, 2, 0},
  };
  for (Pipe p : kRecordPipes) {
    // Each constant is tried in every pipe after a fresh Reset, and no constant may raise a
    // warning.
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(oprnd_test::Name(p)) + " " + c.oprnd);
      Reset(kEnglish);
      EXPECT_EQ(ResolveLd(p, c.oprnd), c.result);
      EXPECT_EQ(Second(p), c.second);
      EXPECT_EQ(Errors(), c.errors);
      EXPECT_EQ(Notes(), c.notes);
      EXPECT_EQ(Warnings(), 0);
    }
  }
}

// A general register where an address must stand (LD GR1,GR2,GR3; SLA GR1,GR2,GR3) is refused.
TEST_F(AdrConst, RegisterForAnAddressIsAnError) {
  for (Pipe p : kRecordPipes) {
    for (const char* op : {"LD", "SLA"}) {
      SCOPED_TRACE(std::string(oprnd_test::Name(p)) + " " + op);
      Reset(kEnglish);
      // Refused in both operations: one error, and the second word keeps the mark.
      EXPECT_EQ(Resolve(p, op, {"GR1,", "GR2", "GR3"}, 2), kAdrConstRegister);
      EXPECT_EQ(Errors(), 1);
      EXPECT_EQ(Second(p), kUntouched);
    }
  }
  Reset(kEnglish);
  // NW adds nothing to MsgListW, while WP collects its report there as one error entry.
  Resolve(Pipe::NW, "JUMP", {"GR7"}, 1);
  EXPECT_TRUE(pMsgList->MsgListW.empty());
  Resolve(Pipe::WP, "JUMP", {"GR7"}, 1);
  ASSERT_EQ(pMsgList->MsgListW.size(), 1u);
  EXPECT_EQ(pMsgList->MsgListW.front().KindCode, kKindError);
}

// Names: other programs' names before the program's own labels; the marks that the unreferenced
// and never-called checks read; the warning for a jump into another program.
TEST_F(AdrConst, LabelsAndProgramNames) {
  struct Case {
    const char* op;
    const char* oprnd;
    int result;
    uint32_t second;
    int warnings;
    int errors;
    int usedLine;  // the line whose label is marked used, -1 none
    int called;    // SUB's called flag
  };
  const Case cases[] = {
      {"CALL", "SUB", 0, 20, 0, 0, 1, 1},  // SUB is also a label of MAIN: the program wins
      {"JUMP", "SUB", 0, 20, 1, 0, 1, 1},
      {"PUSH", "SUB", 0, 20, 1, 0, 1, 1},
      {"LD", "SUB", 0, 20, 1, 0, 1, 1},
      {"LAD", "SUB", 0, 20, 0, 0, 1, 1},
      {"JUMP", "MAIN", 0, 0, 0, 0, 0, 0},  // the own program: its START line
      {"LD", "DATA", 0, 9, 0, 0, 3, 0},
      {"JUMP", "INSUB", kAdrConstUndefined, kUntouched, 0, 1, -1, 0},  // another program's label
      {"JUMP", "ABCDEFGHI", kAdrConstTooLong, kUntouched, 0, 1, -1, 0},
      {"JUMP", "ABCDEFGH", kAdrConstUndefined, kUntouched, 0, 1, -1, 0},
      {"JUMP", "ABC_D", kAdrConstUndefined, kUntouched, 0, 2, -1, 0},
      {"JUMP", "Abc", kAdrConstUndefined, kUntouched, 0, 3, -1, 0},  // not A-Z0-9, small, undefined
  };
  for (Pipe p : kRecordPipes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(oprnd_test::Name(p)) + " " + c.op + " " + c.oprnd);
      Reset(kEnglish);
      Load(p);
      // LD and LAD take a register first, so their address is operand 2; the other operations take
      // it as operand 1.
      const bool regFirst = std::string(c.op) == "LD" || std::string(c.op) == "LAD";
      const int r = regFirst ? Resolve(p, c.op, {"GR1,", c.oprnd}, 2) : Resolve(p, c.op, {c.oprnd}, 1);
      EXPECT_EQ(r, c.result);
      EXPECT_EQ(Second(p), c.second);
      EXPECT_EQ(Warnings(), c.warnings);
      EXPECT_EQ(Errors(), c.errors);
      for (int i : {0, 1, 2, 3, 5, 6}) EXPECT_EQ(Used(p, i), i == c.usedLine ? 1 : 0) << "line " << i;
      EXPECT_EQ(Called(p, 1), c.called);
      // MAIN's called flag stays 0, even after JUMP MAIN.
      EXPECT_EQ(Called(p, 0), 0);
    }
  }
}

// A line laid by an earlier run gets the new address in its second word item too.
TEST_F(AdrConst, NameAddressReachesTheLaidSecondWord) {
  for (Pipe p : kRecordPipes) {
    SCOPED_TRACE(oprnd_test::Name(p));
    // Two words are laid as an earlier run would leave them, so the resolver also writes the
    // address into vecWord[1].
    WithLine(p, 1, [](auto& line) { line.vecWord.resize(2); });
    EXPECT_EQ(Resolve(p, "JUMP", {"SUB"}, 1), 0);
    EXPECT_EQ(Get<uint32_t>(p, 1, [](auto& l) { return l.vecWord[1].Word; }), 20u);
  }
}

// A numeric literal leaves one record on the line; a second run keeps the address that the pass
// gave the record in between.
TEST_F(AdrConst, NumericLiteralRecords) {
  struct Case {
    const char* oprnd;
    uint32_t value;
    const char* narrowKind;
    const char* wideKind;
    int warnings;
  };
  // "=-1" is kept as the 32-bit value 0xFFFFFFFF, not masked, and "=70000" adds one warning. The
  // record's kind text differs between the narrow and wide pipes.
  const Case cases[] = {
      {"=5", 5, "Dec LiteralDecConst", "LiteDecConst", 0},
      {"=-1", 0xFFFFFFFFu, "Dec LiteralConst", "LiteDecConst", 0},
      {"=+7", 7, "Dec LiteralConst", "LiteDecConst", 0},
      {"=70000", 70000, "Dec LiteralDecConst", "LiteDecConst", 1},
      {"=#00FF", 0xFF, "Hex LiteralConst", "LiteHexConst", 0},
  };
  for (Pipe p : kRecordPipes) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(oprnd_test::Name(p)) + " " + c.oprnd);
      Reset(kEnglish);  // new line records: no literal record yet
      EXPECT_EQ(ResolveLd(p, c.oprnd), 0);
      // On the first run the literal has no place yet, so the second word and the record's AbsAdr
      // are both 0.
      EXPECT_EQ(Second(p), 0u);
      EXPECT_EQ(Warnings(), c.warnings);
      EXPECT_EQ(Errors(), 0);
      WithLine(p, 1, [&](auto& line) {
        ASSERT_EQ(line.vecLiteConst.size(), 1u);
        auto& rec = line.vecLiteConst[0];
        EXPECT_EQ(rec.WordKazu, 1u);
        EXPECT_EQ(rec.Value, c.value);
        EXPECT_EQ(rec.AbsAdr, 0u);
        EXPECT_EQ(rec.DataTypeStrFlag, oprnd_test::IsWide(p) ? c.wideKind : c.narrowKind);
        rec.RelAdr = 12;  // as the pass places it
        rec.AbsAdr = 40;
      });
      // The second run must reuse the one record, not add another, and take its AbsAdr of 40 into
      // the second word.
      EXPECT_EQ(Run(p, 2), 0);
      EXPECT_EQ(Second(p), 40u);
      WithLine(p, 1, [&](auto& line) {
        ASSERT_EQ(line.vecLiteConst.size(), 1u);
        EXPECT_EQ(line.vecLiteConst[0].RelAdr, 12u);
        EXPECT_EQ(line.vecLiteConst[0].AbsAdr, 40u);
        EXPECT_EQ(line.vecLiteConst[0].Value, c.value);
      });
    }
  }
}

// Lines without what the resolver reads: nothing read through a missing buffer.
TEST_F(AdrConst, MissingBuffers) {
  SetLine(Pipe::WP, 1, {"LAB"});
  DropBuffer(Pipe::WP, 1, 0);
  EXPECT_EQ(Run(Pipe::WP, 1), kAdrConstNoOprndField);
  EXPECT_EQ(Errors(), 0);
  // A line number beyond those loaded gives the same code.
  EXPECT_EQ(CkAdrConst22NWPCS(*pCorrectScode, 99, 1), kAdrConstNoOprndField);
  SetLine(Pipe::AP, 1, {"GR1,", "LAB"});
  // With operand 2 gone in AP, the result is kAdrConstUnknown.
  DropBuffer(Pipe::AP, 1, 2);
  EXPECT_EQ(Run(Pipe::AP, 2), kAdrConstUnknown);
}

// Exact reports in both languages; WP prints its reports in lines and collects each.
TEST_F(AdrConst, ReportsInBothLanguages) {
  struct Case {
    Pipe pipe;
    int lang;
    const char* op;
    const char* oprnd;
    const char* expected;
  };
  const Case cases[] = {
      {Pipe::AP, kEnglish, "LD", "GR2",
       "Error : line 2:  \"GR2\" : A general register cannot stand for an address. "
       "A label, a constant or a literal is expected here. \n"},
      {Pipe::AP, kJapanese, "SLA", "GR2",
       u8"エラー： 2 行目：  \"GR2\" : 汎用レジスタ名はアドレスとして使えない。ここにはラベル、定数又はリテラルを記述する。\n"},
      {Pipe::WP, kEnglish, "SLA", "GR2",
       "Error : line 2:  \"GR2\" : A general register cannot stand for an address. "
       "A label, a constant or a literal is expected here. \n"},
      {Pipe::WP, kJapanese, "LD", "GR2",
       u8"エラー： 2 行目：  \"GR2\" : 汎用レジスタ名はアドレスとして使えない。ここにはラベル、定数又はリテラルを記述する。\n"},
      {Pipe::WP, kEnglish, "LD", "#1",
       "Error : line 2: \n \"#1\" : A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \n"
       "It is only 1 digit. \n"},
      {Pipe::NA, kEnglish, "LD", "#123",
       "Error : line 2:  \"#123\"  A hexadecimal number should be written in four digits. (Spec. 2.3 (4)) \n"
       "It is only 3 digits. \n"},
      {Pipe::AP, kJapanese, "LD", "#12345",
       u8"エラー： 2 行目： :  \"#12345\" :  １６ 進数は ４ 桁で記述する。(仕様2･3 (4)) \n5 桁ある。\n"},
      {Pipe::NW, kEnglish, "JUMP", "SUB",
       "Warning : line 2: The address constant is a name of the outside program. "
       "The comet2 might be out of control. Is this your intention? \n"},
      {Pipe::WP, kJapanese, "JUMP", "SUB",
       u8"警告： 2 行目： : アドレス定数として外部のプログラム名を用いている。　暴走の可能性がある。 これはあなたの意図ですか？\n"},
      {Pipe::WP, kEnglish, "JUMP", "SUB",
       "Warning : line 2: The address constant is a name of the outside program. \n"
       "The comet2 might be out of control. Is this your intention? \n"},
      {Pipe::NA, kEnglish, "JUMP", "XYZ",
       "Error : line 2:  \"XYZ\"  Undefined address constant.  Neither label nor program name it is."
       "None of them is identical with  \"XYZ\" . \n"},
      {Pipe::AP, kJapanese, "JUMP", "XYZ",
       u8"エラー： 2 行目： アドレス定数  \"XYZ\"  と一致するラベル又はプログラム名（START アセンブラ命令の"
       u8"左にあるラベル）が存在しない。\n"},
      {Pipe::WP, kEnglish, "JUMP", "XYZ",
       "Error : line 2:  \"XYZ\"  \nUndefined address constant.  \nNeither label nor program name it is. \n"},
      {Pipe::AP, kEnglish, "JUMP", "Abc",
       "Error :  \"Abc\" line 2: An address constant should be written in capital alphanumeric letters. "
       "There is a non alphanumeric character in the constant. \n"
       "Error :  \"Abc\" line 2: There is a small letter in the address constant. \n"
       "A small letter is not allowed to be used in CASL2. \n"
       "Error : line 2:  \"Abc\"  Undefined address constant.  Neither label nor program name it is. "
       "There is not any identical label with  \"Abc\" . \n"},
      {Pipe::AP, kEnglish, "LD", "65536",
       "Note : line 2: The decimal number is out of range. \nThe range of a decimal number is from zerp to 65535.\n"
       "When a decimal number exceeds the range, its lower 16-bits is\nsaved in a memory. (Spec. of CASL2 2.3 (4)) \n"
       "When a decimal number is between -32768 and 32767 \nit is saved in a memory as a binary data in 16 digits. \n"
       "The 15th bit is a sign bit. (Spec. of velmora) \n"},
      {Pipe::WP, kJapanese, "LD", "-32769",
       u8"注意： 2 行目： \n10 進数の記述が 0 から 65535 までの範囲外にある。\n"
       u8"その下位 16 ビットが格納される。(仕様 １・２、 注の２)  \n10 進数の記述が -32768 から 32767 のとき、\n"
       u8"16ビットの2進数データ（最上位ビットを符号ビットとする ）として格納する。 \n"
       u8"その範囲外にあるとき、その下位 16 ビットが格納される。（独自仕様）  \n"},
      {Pipe::NW, kEnglish, "LD", "-32769",
       "Note : line 2: The decimal number is out of range. \nThe range of a decimal number is between zero and 65535. \n"
       "When a decimal number exceeds the range, its lower 16-bits is \nsaved in a memory. (Spec. of 1.2, note 2) \n"
       "A decimal number between -32768 and 32767 \nis saved in a memory as a binary data in 16 digits. \n"
       "The 15th bit is a sign bit. (Spec. of velmora) \n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(oprnd_test::Name(c.pipe)) + " " + c.op + " " + c.oprnd);
    Reset(c.lang);
    Load(c.pipe);
    // Capture is cleared after Reset and Load, so only the resolver's output is compared, in full.
    out.Clear();
    // SLA takes a register first here, as LD does, so both use operand 2.
    const bool regFirst = std::string(c.op) == "LD" || std::string(c.op) == "SLA";
    regFirst ? Resolve(c.pipe, c.op, {"GR1,", c.oprnd}, 2) : Resolve(c.pipe, c.op, {c.oprnd}, 1);
    EXPECT_EQ(out.Text(), c.expected);
    // WP collects exactly one entry, and its first text line is the expected text up to its first
    // newline; the other pipes collect nothing.
    if (c.pipe == Pipe::WP) {
      ASSERT_EQ(pMsgList->MsgListW.size(), 1u);
      EXPECT_EQ(pMsgList->MsgListW.front().TextLine[0], Wide(c.expected).substr(0, Wide(c.expected).find(L'\n')));
    } else {
      EXPECT_TRUE(pMsgList->MsgListW.empty());
    }
  }
}

}  // namespace
