// The encoders' own messages, one row per instruction and text models whose wording is the same.
// A row of Insn::kAny serves every instruction that has no row of its own. MSG_TOKEN is the
// mnemonic; the encoders count what they report.
#pragma once
#include "encode/enc_messages.h"

namespace enc {

// Ids of the encoders' own reports. Encode in encoder_shape.cpp passes one of them to Pick
// together with the instruction and the model's bit, then emits the row it finds. The encoder does
// its own counting with cs.Count, because ENC_ROW builds every row as not counted.
enum class EncMsg : uint8_t {
  // Encode raises this for register-first forms when operand 2 is empty and counts one error.
  // Whether the line then stops depends on the form's stopsWithoutOprnd2.
  Oprnd2Missing,  // operand 2 empty
  // The only row with this id is LD under the WP model.
  Oprnd1Missing,  // operand 1 empty, where the encoder checks it itself
  // Raised when operand 2 of an Adr or AdrGR89Label form reads as a register name. SRA and SRL
  // have rows of their own for some models; every other case falls through to the shared
  // Insn::kAny row. For example, SRA under the char-array model matches none of the SRA rows,
  // since kRecords lacks kBitN, and so takes the shared text.
  Refusal,        // an r1,r2 operand where the instruction has no such form
  // Raised when the address check leaves a word count that is neither 2 nor, for ExactRegOrAdr, 1.
  // An instruction without a row for the model, such as ADDA, emits nothing here, because Pick
  // returns null.
  NotTwoWords,    // internal: the address check left the line short of two words; not counted
  // Raised only for the AdrFirstWarned form, after the address check. Encode counts it as a
  // warning.
  SvcWarning,
};

// Builds a lexmsg::Message with the given severity, Counted::No so that Emit leaves counting to
// the encoder, no filing, and the Japanese and English texts each wrapped by DUAL.
#define ENC_ROW(sev, jpn, enu) \
  {Severity::sev, lexmsg::Counted::No, lexmsg::kNotFiled, {{DUAL(jpn)}, {DUAL(enu)}}}
// An Error row whose Japanese and English texts are the same string; the internal word-count texts
// use it.
#define ENC_BOTH(text) ENC_ROW(Error, text, text)

// Shared refusal of an r1,r2 operand, for the mnemonic in MSG_TOKEN.
#define ENC_REFUSAL_JPN                                                                   \
  MSG_HEAD MSG_TOKEN " 命令は " MSG_TOKEN " r1, r2 形式をとらない。\n" MSG_TOKEN \
           " r1,adr または " MSG_TOKEN " r1, adr, r2(COMET2の仕様 1.2命令(1)）"
// The English half of the shared refusal. Each of its four MSG_TOKEN slots takes the mnemonic. It
// stands alone in the kAny row and follows the SRL rows' own leading sentence.
#define ENC_REFUSAL_ENU                                                                                  \
  MSG_HEAD MSG_TOKEN " cannot be written in a format of " MSG_TOKEN " r1, r2. \nThe 2nd operand of " \
           MSG_TOKEN " must be an address constant(or a label). (Spec.of COMET2 1.2 (1))"

// Texts that two rows share, one ending its line and one leaving it open.
#define ENC_SLL_JPN MSG_ERRORW MSG_LINENR MSG_LINEW "論理左シフト SLL するビット数を示すアドレスの記述が必要。"
// Ends without MSG_OPEN. The char-array row appends MSG_OPEN to leave the console line open, while
// the record rows use the text as is.
#define ENC_SLL_ENU                                                                                 \
  MSG_ERRORW MSG_LINEW MSG_LINENR ": An address constant is expected as the 2nd operand of the SLL, " \
                                  "which specifies the number of shift-left logical conversion. "
// Shared by three SRL rows: the N and AP rows append MSG_OPEN to it, and the NA and wide rows do
// not.
#define ENC_SRL_JPN MSG_ERRORW MSG_LINENR MSG_LINEW "論理右シフト SRL するビット数を示すアドレスの記述が必要。"
// Only the AP, NA and wide SRL rows use this; the N row spells out its own English text.
#define ENC_SRL_ENU                                                                                  \
  MSG_ERRORW MSG_LINEW MSG_LINENR " SRL : An address constant is expected as the 2nd operand of the SRL, " \
                                  "which specifies the number of shift-right logical conversion. "
// pre is spliced in by string-literal concatenation, so it must be a literal. Each caller passes
// the instruction's Japanese name followed by its mnemonic.
#define ENC_ADR_MISSING_JPN(pre) MSG_HEAD pre " 元を示すレジスター名又はアドレス名（ラベル）が必要。"
// The two jze1 texts differ only in the word in parentheses. The AP rows of JZE, JUMP and JOV take
// the "line" text, and the other models take this one.
#define ENC_JZE1_I "some error about word_kazu[i]; in jze1(i)." MSG_OPEN
// Ends in MSG_OPEN like its sibling, so the console line stays open after it.
#define ENC_JZE1_LINE "some error about word_kazu[i]; in jze1(line)." MSG_OPEN
// Used by JMI, JNZ, SVC, the char-array JPL row and, prefixed with a line number, the record JPL
// row.
#define ENC_WORD_KAZU "some error about word_kazu[i]; !" MSG_OPEN

namespace rows {

using M = EncMsg;
using I = Insn;

// Pick scans this table in order and returns the first row matching the id, the instruction (or
// kAny) and the model bit, so row order matters wherever model sets overlap. For example,
// Pick(NotTwoWords, JZE, kBitAP) returns the ENC_JZE1_LINE row. With kBitNW, the same lookup skips
// that row, because its models & kBitNW is 0, and returns the kAllModels ENC_JZE1_I row. For the
// same reason, the SRA and SRL Refusal rows must stay ahead of the kAny row.
inline const MsgRow<EncMsg> kEncMsgs[] = {
    // Operand 2 missing: the register-or-address group.
    {M::Oprnd2Missing, I::ADDA, kBitN | kWideModels,
     ENC_ROW(Error, ENC_ADR_MISSING_JPN("算術加算 ADDA"),
             MSG_HEAD "ADDA Add Arithmetic: Either a general register or a label is expected as the 2nd operand. ")},
    {M::Oprnd2Missing, I::ADDA, kNarrowRecords,
     ENC_ROW(Error, ENC_ADR_MISSING_JPN("算術加算 ADDA"),
             MSG_HEAD "ADDA Add Arithmetic: The 2nd operand is expected. It is either a general register(GRx)  or "
                      "an adress constant(label).")},
    {M::Oprnd2Missing, I::ADDL, kAllModels,
     ENC_ROW(Error, ENC_ADR_MISSING_JPN("論理加算 ADDL"),
             MSG_HEAD "ADDL Add Logical: Either a general register or a label (an address constant) is expected as "
                      "the 2nd operand. ")},
    {M::Oprnd2Missing, I::SUBA, kBitN,
     ENC_ROW(Error, ENC_ADR_MISSING_JPN("算術減算 SUBA"),
             MSG_HEAD "SUBA: Either a general register or an address constant is expected as the 2nd operand of the "
                      "SUBA. ")},
    {M::Oprnd2Missing, I::SUBA, kNarrowRecords,
     ENC_ROW(Error, MSG_HEAD "算術減算命令  SUBA 元を示すレジスター名又はアドレス名（ラベル）が必要。",
             MSG_HEAD "SUBA: Either a general register or an address constant is expected as the 2nd operand of the "
                      "SUBA. ")},
    {M::Oprnd2Missing, I::SUBA, kWideModels,
     ENC_ROW(Error, MSG_HEAD "算術減算命令  SUBA の２番目のオペランドを示すレジスター名又はアドレス名（ラベル）が必要。",
             MSG_HEAD "SUBA: Either a general register or an address constant is expected as the 2nd operand of the "
                      "SUBA. ")},
    {M::Oprnd2Missing, I::SUBL, kBitN | kNarrowRecords,
     ENC_ROW(Error, MSG_HEAD "論理減算 SUBL 元を示すレジスター名又はアドレス名（ラベル）が必要。",
             MSG_HEAD "SUBL: Either a general register or an address constant is expected as the 2nd operand of the "
                      "SUBL. ")},
    {M::Oprnd2Missing, I::SUBL, kWideModels,
     ENC_ROW(Error, MSG_HEAD "論理減算 SUBL の２番目のレジスター名又はアドレス名（ラベル）が必要。",
             MSG_HEAD "SUBL: Either a general register or an address constant is expected as the 2nd operand of the "
                      "SUBL. ")},
    {M::Oprnd2Missing, I::AND, kBitN,
     ENC_ROW(Error, ENC_ADR_MISSING_JPN("論理積 AND"),
             MSG_HEAD "Either GRn or an address constant(or a label) is expected as the 2nd operand of AND. ")},
    {M::Oprnd2Missing, I::AND, kRecords,
     ENC_ROW(Error, MSG_HEAD "論理積 AND の第２オペランドを示すレジスター名又はアドレス名（ラベル）が必要。",
             MSG_HEAD "Either GRn or an address constant (or a label) is expected as the 2nd operand of AND. ")},
    {M::Oprnd2Missing, I::OR, kBitN,
     ENC_ROW(Error, ENC_ADR_MISSING_JPN("論理和 OR"),
             MSG_HEAD "Either a general register or an address constan is expected as the 2nd operand of OR. ")},
    {M::Oprnd2Missing, I::OR, kRecords,
     ENC_ROW(Error, MSG_HEAD "論理和命令  OR の右にレジスター名又はアドレス名（ラベル）が必要。",
             MSG_HEAD "Either a general register or an address constan is expected as the 2nd operand of OR. ")},
    {M::Oprnd2Missing, I::XOR, kBitN | kWideModels,
     ENC_ROW(Error, ENC_ADR_MISSING_JPN("排他的論理和 XOR"),
             MSG_HEAD "Either a general register or a label is expected as the 2nd operand. ")},
    {M::Oprnd2Missing, I::XOR, kNarrowRecords,
     ENC_ROW(Error, MSG_HEAD "排他的論理和 XOR 第二オペランド示すレジスター名又はアドレス名（ラベル）が必要。",
             MSG_HEAD "Either a general register or a label is expected as the 2nd operand. ")},
    {M::Oprnd2Missing, I::CPA, kBitN | kNarrowRecords,
     ENC_ROW(Error, ENC_ADR_MISSING_JPN("算術比較 CPA"),
             MSG_HEAD "Compare Arithmetic CPA takes either a general register or an address constant(or a label) as "
                      "the 2nd operand. ")},
    {M::Oprnd2Missing, I::CPA, kWideModels,
     ENC_ROW(Error, MSG_HEAD "算術比較 CPA の第2オペランドとしてレジスター名又はアドレス名（ラベル）が必要。",
             MSG_HEAD "Compare Arithmetic CPA needs the 2nd operand. It is either a general register or an address "
                      "constant(or a label) . ")},
    {M::Oprnd2Missing, I::CPL, kBitN | kNarrowRecords,
     ENC_ROW(Error, ENC_ADR_MISSING_JPN("論理比較 CPL"),
             MSG_HEAD "An operand is expected at the right side of the CPL. The operand is either a GRn or an "
                      "address constant or a label. ")},
    {M::Oprnd2Missing, I::CPL, kWideModels,
     ENC_ROW(Error, ENC_ADR_MISSING_JPN("論理比較 CPL"),
             MSG_HEAD "An operand is expected at the right side of the CPL.The operand is either a GRn or an address "
                      "constant or a label. ")},

    // Operand 2 missing: LD, ST, LAD.
    {M::Oprnd2Missing, I::LD, kBitN,
     ENC_ROW(Error, MSG_HEAD "ロード LD 元を示すレジスター名又はアドレス名（ラベル）が必要。",
             MSG_HEAD "Either a label or GRn is expected as the second operand of the LD instruction. ")},
    {M::Oprnd2Missing, I::LD, kNarrowRecords,
     ENC_ROW(Error, MSG_HEAD "LD の第2オペランドを示すレジスター名又はアドレス定数（ラベル）が必要。",
             MSG_HEAD "The 2nd operand of LD should be either an address constant(label) or GR0-GR7. ")},
    {M::Oprnd2Missing, I::LD, kBitNW,
     ENC_ROW(Error, MSG_HEAD "ロード LD 元を示すレジスター名又はアドレス定数（ラベル）が必要。",
             MSG_HEAD "The 2nd operand of LD should be either an address constant(label) or GR0-GR7. ")},
    {M::Oprnd2Missing, I::LD, kBitWP,
     ENC_ROW(Error, MSG_HEAD "LD命令の第2オペランドを示すレジスター名又はアドレス定数（ラベル）が必要。",
             MSG_HEAD "The 2nd operand of LD should be either an address constant(label) or GR0-GR7. ")},
    {M::Oprnd1Missing, I::LD, kBitWP,
     ENC_ROW(Error, MSG_HEAD "LD命令の第1オペランドを示すレジスター名(GR0-GR7)が必要。",
             MSG_HEAD "The 1st operand(GR0-GR7) of LD is expected. ")},
    {M::Oprnd2Missing, I::ST, kAllModels,
     ENC_ROW(Error, MSG_HEAD "ストア ST 先を示す記述が必要。", MSG_HEAD "The 2nd operand is expected for the ST instruction. ")},
    {M::Oprnd2Missing, I::LAD, kAllModels,
     ENC_ROW(Error, MSG_HEAD "LAD するアドレスを示す記述が必要。", MSG_HEAD "The 2nd operand of LAD is expected. ")},

    // Operand 2 missing: the shifts. The char-array rows (and SRL's narrow pointer row) leave the line open.
    {M::Oprnd2Missing, I::SLA, kBitN,
     ENC_ROW(Error, MSG_ERRORW MSG_LINENR MSG_LINEW "算術左シフト SLA するビット数を示すアドレスの記述が必要。" MSG_OPEN,
             MSG_ERRORW MSG_LINEW MSG_LINENR " SLA: An address constant is expected as the 2nd operand of the SLA, "
                                             "which specifies the number of shift-left arithmetic conversion. " MSG_OPEN)},
    {M::Oprnd2Missing, I::SLA, kRecords,
     ENC_ROW(Error, MSG_ERRORW MSG_LINENR MSG_LINEW "算術左シフト SLA するビット数を示すアドレス定数の記述が必要。",
             MSG_ERRORW MSG_LINEW MSG_LINENR ": SLA : An address constant is expected as the 2nd operand. It "
                                             "specifies the number of shift-left arithmetic conversion. ")},
    {M::Oprnd2Missing, I::SRA, kBitN,
     ENC_ROW(Error, MSG_ERRORW MSG_LINENR MSG_LINEW "算術右シフト SRA するビット数を示すアドレスの記述が必要。" MSG_OPEN,
             MSG_ERRORW MSG_LINEW MSG_LINENR " SRA: An address constant is expected as the 2nd operand of the SRA, "
                                             "which specifies the number of shift-right arithmetic conversion. " MSG_OPEN)},
    {M::Oprnd2Missing, I::SRA, kRecords,
     ENC_ROW(Error, MSG_ERRORW MSG_LINENR MSG_LINEW "算術右シフト SRA するビット数を示すアドレスの記述が必要。",
             MSG_ERRORW MSG_LINEW MSG_LINENR ": SRA: An address constant is expected as the 2nd operand of the SRA.  "
                                             "It specifies the number of shift-right arithmetic conversion. ")},
    {M::Oprnd2Missing, I::SLL, kBitN, ENC_ROW(Error, ENC_SLL_JPN MSG_OPEN, ENC_SLL_ENU MSG_OPEN)},
    {M::Oprnd2Missing, I::SLL, kRecords, ENC_ROW(Error, ENC_SLL_JPN, ENC_SLL_ENU)},
    {M::Oprnd2Missing, I::SRL, kBitN,
     ENC_ROW(Error, ENC_SRL_JPN MSG_OPEN,
             MSG_ERRORW MSG_LINEW MSG_LINENR " SRL: An address constant is expected as the 2nd operand of the SRL, "
                                             "which specifies the number of shift-right logical conversion. " MSG_OPEN)},
    {M::Oprnd2Missing, I::SRL, kBitAP, ENC_ROW(Error, ENC_SRL_JPN MSG_OPEN, ENC_SRL_ENU MSG_OPEN)},
    {M::Oprnd2Missing, I::SRL, kBitNA | kWideModels, ENC_ROW(Error, ENC_SRL_JPN, ENC_SRL_ENU)},

    // Refusal of r1,r2: the shifts' own texts, then the shared one.
    {M::Refusal, I::SRA, kRecords,
     ENC_ROW(Error,
             MSG_ERRORW MSG_LINENR MSG_LINEW ": SRA 命令は SRA r1,r2 形式をとらない。Format1: SRA r1,adr\nFormat2: SRA "
                                             "r1,adr,r2\n",
             MSG_ERRORW MSG_LINEW MSG_LINENR ": SRA does not take a format of SRA r1, r2. Format1: SRA r1,adr\n"
                                             "Format2: SRA r1,adr,r2\n")},
    {M::Refusal, I::SRL, kBitN,
     ENC_ROW(Error, MSG_ERRORW MSG_LINENR MSG_LINEW "SRL 命令は SRL r1,r2 形式をとらない。" ENC_REFUSAL_JPN,
             MSG_ERRORW MSG_LINEW MSG_LINENR ": SRL instruction does not take a format of SRL r1, r2. " ENC_REFUSAL_ENU)},
    {M::Refusal, I::SRL, kBitAP,
     ENC_ROW(Error, MSG_ERRORW MSG_LINENR MSG_LINEW " SRL 命令は SRL r1,r2 形式をとらない。" ENC_REFUSAL_JPN,
             MSG_ERRORW MSG_LINEW MSG_LINENR ": SRL instruction does not take a format of SRL r1, r2. " ENC_REFUSAL_ENU)},
    {M::Refusal, I::kAny, kAllModels, ENC_ROW(Error, ENC_REFUSAL_JPN, ENC_REFUSAL_ENU)},

    // Internal texts when the address check left the line short of two words.
    {M::NotTwoWords, I::XOR, kNarrowRecords, ENC_BOTH("Prg. Error of else: ")},
    {M::NotTwoWords, I::JMI, kAllModels, ENC_BOTH(ENC_WORD_KAZU)},
    {M::NotTwoWords, I::JNZ, kAllModels, ENC_BOTH(ENC_WORD_KAZU)},
    {M::NotTwoWords, I::JZE, kBitAP, ENC_BOTH(ENC_JZE1_LINE)},
    {M::NotTwoWords, I::JZE, kAllModels, ENC_BOTH(ENC_JZE1_I)},
    {M::NotTwoWords, I::JUMP, kBitN | kBitNA, ENC_BOTH(ENC_JZE1_I)},
    {M::NotTwoWords, I::JUMP, kBitAP, ENC_BOTH(ENC_JZE1_LINE)},
    {M::NotTwoWords, I::JUMP, kWideModels, ENC_BOTH("some error about word_kazu." MSG_OPEN)},
    {M::NotTwoWords, I::JPL, kBitN, ENC_BOTH(ENC_WORD_KAZU)},
    {M::NotTwoWords, I::JPL, kRecords, ENC_BOTH("line=" MSG_LINENR ": " ENC_WORD_KAZU)},
    {M::NotTwoWords, I::JOV, kBitAP, ENC_BOTH(ENC_JZE1_LINE)},
    {M::NotTwoWords, I::JOV, kAllModels, ENC_BOTH(ENC_JZE1_I)},
    {M::NotTwoWords, I::PUSH, kAllModels, ENC_BOTH("Some error about word_kazu[i]; !")},
    {M::NotTwoWords, I::CALL, kAllModels, ENC_BOTH("some error about word_kazu[i]. " MSG_OPEN)},
    {M::NotTwoWords, I::SVC, kAllModels, ENC_BOTH(ENC_WORD_KAZU)},

    // Every SVC line that passed its first operand check; the line stays open.
    {M::SvcWarning, I::SVC, kAllModels,
     ENC_ROW(Warning,
             MSG_WHEAD " ソースコードに直接 SVC 命令を記述しないでください。SVC 1 の場合、COMET2 は暴走します。 "
                       "（将来のバージョンで修正します。）マクロ命令 IN, OUT の中で使われる SVC1, SVC2 "
                       "については問題はおこりません。COMET2 の仕様に現在のところ SVC "
                       "の具体的な記述がなく動作は定まっていません。" MSG_OPEN,
             MSG_WHEAD "Do not write SVC 1 in the source code, or the comet2 will run out of control. SVC 1 expanded "
                       "in Macro IN and OUT instructions does not cause this problem. There is not any exact "
                       "definition about SVC in the casl2 specification at present. " MSG_OPEN)},
};

}  // namespace rows

using rows::kEncMsgs;

#undef ENC_ROW
#undef ENC_BOTH
#undef ENC_REFUSAL_JPN
#undef ENC_REFUSAL_ENU
#undef ENC_SLL_JPN
#undef ENC_SLL_ENU
#undef ENC_SRL_JPN
#undef ENC_SRL_ENU
#undef ENC_ADR_MISSING_JPN
#undef ENC_JZE1_I
#undef ENC_JZE1_LINE
#undef ENC_WORD_KAZU

}  // namespace enc
