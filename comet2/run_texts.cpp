/*
 * Holds every run-time text in one table with a row per RunMsg, each row giving a text for each
 * member and language and whether printing it switches the console to upper-case hex. Texts carry
 * placeholders, byte 0x01 plus a digit k, that Fill replaces with the k-th argument. Callers first
 * call HexUpperFor, which applies a row's switch and returns the case in force, then format their
 * hex arguments with it and pass them to PrintRunText. The elapsed-time piece is printed
 * separately, wide for the NW member and narrow for the others.
 */
#include "comet2/run_texts.h"

#include <iterator>

#include "comet2/hex_text.h"
#include "common/TimeVcl/time_vcl.h"
#include "common/text_model.h"
#include "platform/console.h"

namespace {

// Placeholder k: the byte 0x01 (never part of a CP932 character) and the digit k.
#define V0 "\x01" "0"
// Each Vk is two adjacent literals, so it concatenates into any neighbouring string literal; V0
// through V8 cover the widest text, the memory-limit stop, which takes nine arguments.
#define V1 "\x01" "1"
#define V2 "\x01" "2"
#define V3 "\x01" "3"
#define V4 "\x01" "4"
#define V5 "\x01" "5"
#define V6 "\x01" "6"
#define V7 "\x01" "7"
#define V8 "\x01" "8"
// Fill compares against this byte, so it must equal the byte in the V macros.
constexpr char kMark = '\x01';

// One run-time text; kRunTexts holds a row per RunMsg in enum order.
struct RunTextRow {
  RunMsg msg;
  // When true, HexUpperFor switches the console to upper case before the text's hex arguments are
  // formatted.
  bool switchesHexUpper;
  // Indexed by the RunMember value and then by language; RunText maps language 0 to Japanese and
  // any other value to English.
  const char* text[3][2];  // [member NW, NA, N][Japanese, English]
};

// Gives all three members the same Japanese and English text.
#define SAME3(ja, en) { { ja, en }, { ja, en }, { ja, en } }

// Pieces that several members share word for word.
#define PR_LIMIT_JA_HEAD(limit)                                                        \
  "プログラムレジスター(PR)が この COMET2 シミレーター の " "最大メモリー " limit \
  " 番地を超えました。 "
// Shared tail of the Japanese PR-limit texts; V0 is the four-digit hex PR and V1 its decimal
// value, as StopPrLimit passes them.
#define PR_LIMIT_JA_TAIL                                                            \
  "プログラムを工夫修正してご利用ください。 " "PR = #" V0 " = " V1 "（十進数）番地 Run. " \
  "おそらく、プログラムの定義域を飛び出して、メモリ後半にある "                   \
  "NOP=#0000 の連続部分が実行されたものと考えられます。"
// Takes the limit as a string literal so it joins the sentence at compile time.
#define PR_LIMIT_EN_HEAD(limit)                                                        \
  "Because the Program Register(PR) has exceeded the maximum memory address " "of " limit ". "
// Used by the NA member only.
#define PR_LIMIT_NA_JA                                                                      \
  "--> 中止！\n" PR_LIMIT_JA_HEAD("64700") "そして、最大メモリーを超えてアクセスしようとしたので" \
  "実行を中止しました。  " "本来の COMET2 では もちろん " "PR = 65535 までアクセス可能ですが、velmora では。" PR_LIMIT_JA_TAIL

// RegField arguments from StopRegField: V0 the word as four hex digits, V1 PR as four hex digits,
// V2 PR in decimal; NA and N share these texts.
#define REG_FIELD_NA_JA                                                                   \
  "中止" "\n" "機械語命令が GR0-GR7 以外のレジスターを指定しているかのように読み取れる。 " \
  "あるいは、機械語命令がそのように変化している。 " "命令コード #" V0                   \
  " を実行しようとしたので実行が中断された。 " "Program Register(PR)=#" V1 "= " V2 " （十進数）番地  "
#define REG_FIELD_EN_TAIL                                                                \
  "during the execution of the comet2. " "The comet2 has been terminated "               \
  "because an opcode of #" V0 " is going to be executed. " "Program Register(PR)=#" V1 "= " V2 \
  "(Address in Decimal Number).  "
// NA and N share this English RegField text.
#define REG_FIELD_NA_EN                                                                  \
  "The comet2 is terminated! " "There is a machine code instruction to specify "         \
  "a non-exisitinggeneral register excluding GR0-GR7. " " Or the instruction has been rewriten so " \
  REG_FIELD_EN_TAIL

// V0 and V3 appear twice; Fill substitutes a placeholder every time it occurs, so one argument
// fills both places.
#define MEM_LIMIT_JA_TAIL                                                                   \
  "実行を中止しました。 " "\n" "PR=" V0 " 番地の " "Memory[" V0 "]=#" V1 "=" V2 "(dec) " "と " "\n" \
  "PR=" V3 " 番地の " "Memory[" V3 "]=#" V4 "=" V5 "(dec)\n" " を実行により発生。 " "\n" MEM_LIMIT_LAST
// English counterpart of the Japanese tail, with the same nine placeholders in the same order.
#define MEM_LIMIT_EN_TAIL                                                                  \
  "\n" "PR=" V0 " (address), " "Memory[" V0 "]=#" V1 "=" V2 "(dec) and " "\n" "PR=" V3 " (address), " \
  "Memory[" V3 "]=#" V4 "=" V5 "(dec) " "\n" MEM_LIMIT_LAST
// Defined after the macros that use it, which works because a macro expands only where the table
// uses it; V6..V8 are the unindexed address a, M[a] in four hex digits and M[a] in decimal.
#define MEM_LIMIT_LAST "Memory[" V6 "]=#" V7 "=" V8 "(dec). " "\n"
#define MEM_LIMIT_EN_SEES "The virtual OS has detected that the comet2 "

// V0 is the stopped word in four hex digits, used twice, and V1 is PR in decimal.
#define NOP_WORD_NW                                                                      \
  "An unknown error has happened while comet2 is running. " "The comet2 is going to "    \
  "execute #" V0 " at an address of " V1 " (Dec). " "It is strange. Because NOP machine code is not #" V0 \
  " but #0000. Please check your source code carefully, " "you will find out this main cause in it.\n" "\n"
// The NA member's NopWord text is the same in both languages.
#define NOP_WORD_NA                                                                      \
  "An unknown error has happened in Tcomet2::Run(). " "NOP should be #0000. But this NOP is " "#" V0 \
  " at an address of " V1 " in the comet2.  8DFA436D" "\n"
// The N member's NopWord text is the same in both languages.
#define NOP_WORD_N                                                                       \
  "An unknown error has happened in Tcomet2::Run(). " "Because NOP should be #0000, " "but this NOP is " \
  "#" V0 " at the address of " V1 " in the memory of comet2.  8DFA436D"

// UnknownOp gives PR through Hex without zero fill, unlike the other stops' Hex4.
#define UNKNOWN_OP_JA                                                                    \
  "登録されていない命令コード " "#" V0 " を実行しようとしたので実行を中止しました。" "\n" \
  "Program Register(pr)=#" V1 "=dec" V2 "\n" " An unknown error has happened in Tcomet2::Run(). "
#define UNKNOWN_OP_EN_TAIL                                                               \
  "Because a non-registered machine code of " "#" V0 " is going to be executed.  "       \
  "Program Register(pr)=#" V1 "=dec" V2 " " "\n" "An unknown error has happened in Tcomet2::Run(). "

// Shared by both ST limit texts.
#define ST_TAIL_EN                                                                       \
  "a virtual OS in velmora has detected the comet2 was " "going to store a data beyond the maximam address "
#define ST_END_EN "So the OS has terminated the comet2; " " otherwise the comet2 would get out of control. " "\n"

// Row i must have msg equal to i, since lookups index the table by the RunMsg value; RowsInOrder
// checks this at compile time.
constexpr RunTextRow kRunTexts[] = {
    {RunMsg::Start, false,
     SAME3("\n演算実行 開始、しばらくお待ちください。\n" "COMET2 実行中 ",
           "The comet2 starts running, please wait for a moment ...,\n")},
    {RunMsg::EndHead, false, SAME3("--> 終了\n", "and it has come to an end of the program\n" "in ")},
    {RunMsg::PrLimit, true,
     {{"実行時エラー：実行途中停止！\n" PR_LIMIT_JA_HEAD("64700")
       "さらに、最大アドレスを超えてメモリにアクセスしようとしたので" "実行を中止しました。  "
       "本来の COMET2 では もちろん " "PR = 65535 までアクセス可能ですが、velmora では制限を設けています。" PR_LIMIT_JA_TAIL,
       "Runtime Error: The comet2 is terminated！\n" PR_LIMIT_EN_HEAD("64500")
       "Your program cannnot access any address over there. " "It might haved executed a lot of opcodes in vain "
       "in the higher address area. " "The comet2 has 65536 words in memory in truth. "
       "But this simulator has only " "64000" " memories for the sake of simplicity. " "PR = #" V0 " = " V1 "(dec) " "\n"},
      {PR_LIMIT_NA_JA,
       "--> The comet2 is terminated！\n" PR_LIMIT_EN_HEAD("64500")
       "Your program cannnot access any address over there. " "It might haved executed a lot of opcodes in vain "
       "in the higher address parts. " "The comet2 has 65536 words in memory in truth. "
       "But this simulator has only " "64000" " memories " "for the sake of simplicity. " "PR = #" V0 " = " V1 "(dec) "},
      {"--> 中止！\n" PR_LIMIT_JA_HEAD("3200") "そして、最大メモリーを超えてアクセスしようとしたので"
       "実行を中止しました。本来の COMET2 では もちろん " "PR = 65535 までアクセス可能ですが、velmora では。" PR_LIMIT_JA_TAIL,
       "--> The comet2 is terminated！\n" PR_LIMIT_EN_HEAD("3200")
       "It might haved executed a lot of opcodes in vain " "in the higher address parts. "
       "Your program cannnot access any address over there. " "The comet2 has 65536 words in memory in truth, "
       "But this simulator has only " "3200" " memories for the sake of simplicity. " "PR = #" V0 " = " V1 "(dec). "}}},
    {RunMsg::RegField, true,
     {{"実行時エラー：実行途中停止" "\n" "機械語命令が GR0-GR7 以外のレジスターを指定している。 "
       "あるいは、機械語命令が実行中に変更された。 " "命令コード #" V0 " を実行しようとしたのでCOMET2を停止させました。 "
       "Program Register(PR)=#" V1 "= " V2 " （十進数）番地  ",
       "Runtime Error: The comet2 is terminated! " "There is a machine code to specify "
       "a non-general register excluding GR0-GR7. " " Or the instruction code has been rewriten " REG_FIELD_EN_TAIL},
      {REG_FIELD_NA_JA, REG_FIELD_NA_EN},
      {REG_FIELD_NA_JA, REG_FIELD_NA_EN}}},
    {RunMsg::MemLimit, true,
     {{"\n実行時エラー：途中中止：  tMaxMemory を超えてロードしようとしたので" MEM_LIMIT_JA_TAIL,
       "\nRuntime Error: --> OS: Forced Termination of the comet2.  " MEM_LIMIT_EN_SEES
       "is going to access a memory beyond tMaxMemory. " MEM_LIMIT_EN_TAIL},
      {"-> 中止。  tMaxMemory を超えてロードしようとしたので" MEM_LIMIT_JA_TAIL,
       "--> OS: Termination of the comet2.  " MEM_LIMIT_EN_SEES "is going to access a memory beyond tMaxMemory. " MEM_LIMIT_EN_TAIL},
      {"-> 中止。  MaxMemory を超えてロードしようとしたので" MEM_LIMIT_JA_TAIL,
       "--> OS: Termination of the comet2.  " MEM_LIMIT_EN_SEES "is going to access a memory beyond MaxMemory. " MEM_LIMIT_EN_TAIL}}},
    {RunMsg::NopWord, true,
     {{"\n実行時エラー：COMET2 を強制終了させました。" "\n" "ソースコードを見直してください。" "\n" NOP_WORD_NW,
       "\nRuntime Error: Forced Termination of comet2 by OS:" "\n" NOP_WORD_NW},
      {NOP_WORD_NA, NOP_WORD_NA},
      {NOP_WORD_N, NOP_WORD_N}}},
    {RunMsg::UnknownOp, false,
     {{"\n実行時エラー： comet2 を強制終了させました。" "\n" UNKNOWN_OP_JA,
       "\nRuntime Error: " "The comet2 has been terminated by OS.  " UNKNOWN_OP_EN_TAIL},
      {UNKNOWN_OP_JA, "The comet2 has been terminated.  " UNKNOWN_OP_EN_TAIL},
      {UNKNOWN_OP_JA, "The comet2 has been terminated.  " UNKNOWN_OP_EN_TAIL}}},
    {RunMsg::StackOverflow, false,
     SAME3("スタックエリア（このシミレイターでは " "500" " 個）をこえて" "スタックしようとしたので実行を中止しました。"
           "#" V0 "=Dec" V1 "番地の実行で発生。",
           "The virtual OS has terminated the comet2. " "Because the comet2 was going to save a data "
           "into an inappropriate memory area " "beyond the so-called stack area. "
           "It has happened when an opcode at address " "of #" V0 " is executed. "
           "The stack area is allocated between " "#FFFF and (#FFFF(hex)-500(dec)) in memory. ")},
    {RunMsg::SpStop, true,
     SAME3("SP=#" V0 " " "An unknown error has happened " "in Tcomet2::ret581(), ret681. ",
           "SP=#" V0 " " "An unknown error has happened " "in Tcomet2::ret581(), ret681. ")},
    // st511NW: V0 hex(PR - 1), V1 dec(PR - 1), V2 hex4(PR - 1).
    {RunMsg::StLimitNW, false,
     SAME3("実行時エラー：　中止" "\n" "#" V0 " = " V1 " （10進数）番地の命令の実行時 " "65000" " 番地を超えてデータを"
           "ストア（ＳＴ）しようとしました。" "これは危険なので暴走をしないように実行を停止させました。" "\n",
           "Terminated!" "\n" "The COMET2 has 65536 words in memory. " "\n" "When an opcode at " "#" V2 " was executed, "
           ST_TAIL_EN "of " "65000" ". " ST_END_EN)},
    // V0 dec(E - 1), V1 dec(a), V2 hex4(PR - 1), V3 hex4(M[PR - 1]), V4 dec(n), V5 dec(E), V6 ordinal(n).
    {RunMsg::StWarnNW, false,
     SAME3("\n" "\n" " 警告： 確保した（comet2の）メモリ領域以外への書き込み！\n"
           "あなたのプログラムが確保したメモリ領域は " V0 " （10進数）番地までです。\n"
           "これを超えて " V1 " （10進数）番地にデータがストア（ST）されました。\n" "これはあなたが意図したものですか。" "\n"
           "(Address, Machine Code）=（#" V2 ", #" V3 "）を\n" V4 "回目に" "実行した時に発生しました。 " "\n",
           "\n" "Warning: Out of Range" "\n" "Your reserved memory is " V5 " words in size. " "\n"
           "A data has stored in an address of " V1 "(Dec)." "\n" "The address is out of the reserved area." "\n"
           "Is this your intention?  " "It has occured when a machine code of \n"
           "(Address, Machine Code)=(#" V2 ", #" V3 ")\n" "is done at the " V6 " execution. " "\n")},
    // st511: V0 hex(PR - 1), V1 dec(PR - 1).
    {RunMsg::StLimitN, false,
     SAME3("実行時エラー：　中止" "\n" "警告： このシミレイターで用意しているメモリは " "3465" " 個だけです。 " "  "
           "#" V0 " = " V1 " （10進数）番地の命令を実行したときに" "3465" " 番地を超えてデータをストア（ＳＴ）しようとしたので"
           "暴走をしないように実行を停止させました。" "本来ＣＯＭＥＴ２は0番地から６５５３５番地までメモリがあります。 "
           "プログラムを工夫してお使いください。 " "\n",
           "Terminated!" "\n" "Originally the comet2 " "has 65536 words in memory. " "This simulator have only " "3465"
           " words for the sake of simplicity. " "When an opcode at " "#" V0 " was executed, " ST_TAIL_EN "of " "3465" ". "
           ST_END_EN)},
    // V0 dec(R), V1 dec(a), V2 hex4(PR - 1), V3 hex(M[PR - 1]).
    {RunMsg::StWarnN, false,
     SAME3(" 警告： あなたが作成したプログラムが確保したメモリ領域は " V0 " （10進数）番地までです。 "
           "これを超えて " V1 " （10進数）番地にデータがストア（ＳＴ）されました。 " "これはあなたが意図したものですか。" " "
           "#" V2 " 番地の機械語命令 " "#" V3 " を実行した時に検出しました。 " "\n",
           "WARNING: Your reserved memory size is " V0 " words. " "A data has stored " "beyond the reserved area. "
           "The address is " V1 "(dec) in memory. " "Is this your intention? " "It has occured when a machine code of "
           "#" V3 " at the address of #" V2 "is executed. " "\n")},
    {RunMsg::OutHead, false,
     SAME3("\n" "OS: マクロ命令( OUT )による出力 " "\n", "\n" "OS: Output by a Macro Instruction of OUT. " "\n")},
    // V0 dec(length), V1 hex4(length word), V2 hex4(PR - 1), V3 dec(PR - 1): the SVC of the OUT.
    {RunMsg::OutNegative, false,
     SAME3("実行時エラー：実行途中停止！ OUT の出力文字長が " V0 " (#" V1 ") で、負の数です。" "\n"
           "OUT が出力する文字数は 0 から 32767 です。入力の終わりでは IN が入力文字長に -1 を格納するので、"
           "空の行まで読むプログラムは -1 でも止まるようにしてください。" "\n"
           "#" V2 " = " V3 " （十進数）番地の SVC 2 (OUT) の実行時に発生しました。" "\n",
           "Runtime Error: The comet2 is terminated! The length word of OUT is " V0 " (#" V1 "), a negative number."
           "\n" "OUT prints 0 to 32767 characters. At the end of the input IN stores -1 as the length, "
           "so a program that reads lines until an empty one should also stop at -1." "\n"
           "It has happened when SVC 2 (OUT) at #" V2 " = " V3 "(dec) was executed." "\n")},
    {RunMsg::InPrompt, false,
     SAME3("\n" "OS: 文字を入力してください。 " "\n" "マクロ命令( IN )による入力要求。" "\n"
           "Enter キイ を押す 又は CTRL + " V0 " を押す と 入力終了。 " "\n",
           "\n" "OS: Input some letters from your keyboard. " "\n" "(Input Requirement by a Macro Instruction of IN) " "\n"
           "Press Enter key or Ctrl + " V0 " Keys " "at the end of your input. " "\n")},
    {RunMsg::InConvFail, false,
     SAME3("mbsrtowcs_s() has returned Error. MbChToWCsH(), ", "mbsrtowcs_s() has returned Error. MbChToWCsH(), ")},
    {RunMsg::OtherSvc, false,
     SAME3("svc " V0 " は仕様に記述がないので、NOP と同じ動作をするものとした。 ",
           V0 " works as NOP does. " "Because there is no description about " V0 " " "in Spec.of CASL2. ")},
};

// True only when each row's msg equals its index and the row count equals RunMsg::kCount, so a
// missing, extra or misplaced row fails to compile.
constexpr bool RowsInOrder() {
  for (int i = 0; i < static_cast<int>(std::size(kRunTexts)); ++i) {
    if (static_cast<int>(kRunTexts[i].msg) != i) return false;
  }
  return std::size(kRunTexts) == static_cast<size_t>(RunMsg::kCount);
}
static_assert(RowsInOrder(), "one row per text, in the order of RunMsg");

// The elapsed-time piece: T, then " 実行時間 " or ". ".
const DualText kRunTimePiece[2] = {DUAL(V0 " 実行時間 "), DUAL(V0 ". ")};

// Copies pattern up to its terminator, replacing each mark-digit pair with the argument of that
// digit: pattern "PR=" V0 " (" V1 ")" with args {"01F4", "500"} gives "PR=01F4 (500)".
template <class CharT>
std::basic_string<CharT> Fill(const CharT* pattern, std::initializer_list<std::basic_string<CharT>> args) {
  std::basic_string<CharT> text;
  for (const CharT* p = pattern; *p != CharT(0); ++p) {
    // A mark not followed by a digit, including one just before the terminator, is copied as an
    // ordinary character; reading p[1] there stays within the string because the terminator
    // follows.
    if (*p == CharT(kMark) && p[1] >= CharT('0') && p[1] <= CharT('9')) {
      size_t k = static_cast<size_t>(p[1] - CharT('0'));
      // A digit with no matching argument drops the placeholder, leaving nothing in its place.
      if (k < args.size()) text += args.begin()[k];
      // Moves onto the digit so the loop's ++p resumes after the placeholder.
      ++p;
    } else {
      text += *p;
    }
  }
  return text;
}

}  // namespace

// Must be called before formatting a text's hex arguments: it first applies the row's switch, so
// for RegField the digits come out upper case even if the console was lower case.
bool HexUpperFor(RunMsg msg) {
  if (kRunTexts[static_cast<int>(msg)].switchesHexUpper) SwitchConsoleHexUpper();
  return ConsoleHexUpper();
}

// Looks up the row by RunMsg value and the column by member; any lang other than 0 selects the
// English text.
std::string RunText(RunMsg msg, RunMember member, int lang, std::initializer_list<std::string> args) {
  return Fill<char>(kRunTexts[static_cast<int>(msg)].text[member][lang == 0 ? 0 : 1], args);
}

void PrintRunText(RunMsg msg, RunMember member, int lang, std::initializer_list<std::string> args) {
  // Flushes after each text so it reaches the console before the run continues or ends.
  console::out << RunText(msg, member, lang, args) << console::flush;
}

// The NW member writes the wide piece to the wide stream with the wide elapsed-time text; NA and N
// write the narrow piece with the narrow one, and in each piece V0 is filled with the RunTime
// difference.
void PrintRunTimePiece(RunMember member, int lang) {
  const DualText& piece = kRunTimePiece[lang == 0 ? 0 : 1];
  if (member == kMemberNW) {
    console::wout << Fill<wchar_t>(piece.wide, {DetTimeDiff_GeneralW_TimeVcl("RunTime")}) << console::flush;
  } else {
    console::out << Fill<char>(piece.narrow, {DetTimeDiff_GeneralA_TimeVcl("RunTime")}) << console::flush;
  }
}
