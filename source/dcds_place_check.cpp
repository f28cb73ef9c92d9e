/*
 * Checks that a program's DC and DS lines come after all its other instruction lines. The walk
 * over the program's lines, END excluded, records the first DC/DS line and the last line with
 * another word; if that line comes later, one report is made. The report is built from
 * per-language text pieces, printed on the model's console and counted as an error. The wide form
 * also collects it.
 */
#include "source/dcds_place_check.h"

#include <cstdint>

#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/text_utils.h"
#include "source/edit_common.h"

namespace {

// Pieces of the report after its head: text before and after the program number, then a second
// text line (English of the wide member only). Everything is printed on one console line.
enum { kBeforePrg, kAfterPrg, kSecondLine, kDcDsPieces };
// Indexed by DcDsPlaceMember; each entry holds two language rows of the three pieces.
const TextRow<kDcDsPieces> kDcDsPlace[] = {
    // DetDefLineNACS
    {{DUAL(""),
      DUAL(" 番目のプログラム： DC と DS の 非実行文は、ソースコードを読みやすくするために、 "
           "END アセンブラ命令の直前にまとめて記述する（独自仕様）。 "
           "Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。"),
      DUAL("")},
     {DUAL("Prgram Nr. "),
      DUAL(": Both DC and DS are assembler instructions. They must be described between all the machine "
           "instructions and END assembler instruction. (Spec. of velmora) It improves readability of the source "
           "codes. "),
      DUAL("")}},
    // DetDefLineNWCS
    {{DUAL(""),
      DUAL(" 番目のプログラム： DC と DS の 非実行文は、ソースコードを読みやすくするために、 "
           "END アセンブラ命令の直前にまとめて記述する（独自仕様）。 "
           "Ｃ言語でも同様の理由で関数の前半に定義文をまとめる。"),
      DUAL("")},
     {DUAL("Prgram Nr. "), DUAL(": Both DC and DS are assembler instructions. "),
      DUAL("They must be described behind all the machine language instructions and macro instructions, and in "
           "front of END assembler instruction. ")}},
};
enum DcDsPlaceMember { kDcDsPlaceNACS, kDcDsPlaceNWCS };

// Marks that no DC or DS line has been seen. Every line index is below it, so a program without
// one passes.
constexpr int32_t kNoDcDsLine = 2147483647;

template <class Model>
void ReportDcDsPlace(int k, int32_t first, const TextRow<kDcDsPieces>& row) {
  using Char = typename Model::Char;
  const TCommonText& cs = *pCorrectScode;
  const std::basic_string<Char> line1 =
      row.Piece<Char>(cs, kBeforePrg) + IntToText<Char>(k + 1) + row.Piece<Char>(cs, kAfterPrg);
  const std::basic_string<Char> line2 = row.Piece<Char>(cs, kSecondLine);
  Model::Out() << ReportHead<Char>(cs, Severity::Error, first) << line1 << line2 << console::endl;
  // Only the wide model collects the message, and it adds the second text line only when that line
  // is not empty.
  if constexpr (Model::kWide) {
    std::vector<std::wstring> lines{line1};
    if (!line2.empty()) lines.push_back(line2);
    CollectMsgW(kKindError, first, LangOf(cs), L"", lines, k);
  }
}

template <class Model>
int DetDefLine(int k, const TextRow<kDcDsPieces>& row) {
  int32_t first = kNoDcDsLine;  // the first DC or DS line
  int32_t last = 0;             // the last line with another word
  edit::ForEachPrgLine<Model>(*pBasicData, k, edit::EndLine::Excluded, [&](const auto& line, size_t i) {
    const auto& op = line.OpStr;
    if (op.empty()) return;
    if (edit::IsWord(op, "DC") || edit::IsWord(op, "DS")) {
      if (first == kNoDcDsLine) first = static_cast<int32_t>(i);
    } else {
      last = static_cast<int32_t>(i);
    }
  });
  if (last <= first) return 0;
  ReportDcDsPlace<Model>(k, first, row);
  pCorrectScode->Count(Severity::Error);
  return -1;
}

}  // namespace

int DetDefLineNACS(int k) { return DetDefLine<ModelNA>(k, kDcDsPlace[kDcDsPlaceNACS]); }
int DetDefLineNWCS(int k) { return DetDefLine<ModelWP>(k, kDcDsPlace[kDcDsPlaceNWCS]); }
