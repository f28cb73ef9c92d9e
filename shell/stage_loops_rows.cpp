// The rows of the four record loops: one table over the stages of each loop. The stages of a row
// run in the order written.
#include <iterator>

#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "data/dc_charconst.h"
#include "data/dc_values.h"
#include "data/ds_reserve.h"
#include "data/literal_check.h"
#include "data/literal_strconst.h"
#include "encode/dispatch.h"
#include "lexcheck/next_oprnd.h"
#include "lexcheck/opword_stage.h"
#include "link/labels.h"
#include "link/second_pass.h"
#include "shell/stage_loops.h"
#include "source/blanks_pass.h"
#include "source/comments_apost.h"
#include "source/comments_cut.h"
#include "source/dcds_place_check.h"
#include "source/fields_split.h"
#include "source/oprnd_buffers_copy.h"
#include "source/oprnd_split.h"
#include "source/opword_lookup.h"
#include "source/sign_blanks_check.h"

namespace stages {

namespace {

TCorrectScode& CS() { return *pCorrectScode; }

// The label check of program k over its lines from START to END.
template <class Prgs>
int LabelsOf(const Prgs& prgs, int (*check)(TCorrectScode&, int, int), int k) {
  if (k < 0 || static_cast<size_t>(k) >= prgs.size()) return 0;
  return check(CS(), prgs[static_cast<size_t>(k)].StartLine, prgs[static_cast<size_t>(k)].EndLine);
}

// The stages of the rows, by text model: W the wide records, A the narrow ones. A row returns 0,
// or the result of the stage its rule tests (or of its last stage): only the rule reads it.
int LabelsW(TGame&, int k) { return LabelsOf(pBasicData->vecPrgW, Label35GNWCS, k); }
int LabelsA(TGame&, int k) { return LabelsOf(pBasicData->vecPrgA, Label35GNACS, k); }
int FieldsWP(TGame&, int k) { TakeOutOprndComStrNWP(k); return 0; }
int FieldsW(TGame&, int k) { SplitFieldsPrgW(k); return 0; }
int FieldsA(TGame&, int k) { SplitFieldsPrgA(k); return 0; }
int OpWordsW(TGame&, int k) { return CkOpStrNWCS(CS(), k); }
int OpWordsA(TGame&, int k) { return CkOpStrNACS(CS(), k); }
int DcDsPlaceW(TGame&, int k) { return DetDefLineNWCS(k); }
int DcDsPlaceA(TGame&, int k) { return DetDefLineNACS(k); }
int ApostW(TGame&, int k) { SearchApostPrgW(k); return 0; }
int ApostA(TGame&, int k) { SearchApostPrgA(k); return 0; }
int LiteralSignsW(TGame&, int k) { CopyOprndComToWorkW(k); return edit30cNWCS(k); }
int LiteralSignsA(TGame&, int k) { CopyOprndComToWorkA(k); return edit30cNACS(k); }
int SignsW(TGame&, int k) { edit50NWCS(k); return 0; }
int SignsA(TGame&, int k) { edit50NACS(k); return 0; }
int LiteralsWP(TGame&, int k) { CutCommentPrgW2(k); return CkLiteral15NWP(CS(), k); }
int LiteralsNW(TGame&, int k) { CutCommentPrgW2(k); return CkLiteral15NW(CS(), k); }
int LiteralsNA(TGame&, int k) { ApostCommentPrgA(k); return CkLiteralNA(CS(), k); }
int LiteralsAP(TGame&, int k) { ApostCommentPrgA(k); return CkLiteral15AP(CS(), k); }
int StrConstsW(TGame&, int k) { return CkStrConstLiteralNW10CS(CS(), k); }
int StrConstsA(TGame&, int k) { return CkStrConstLiteralNA10CS(CS(), k); }
// Operand buffers: the heap members add the buffers and the comma look; the inline members split
// their operands here already.
int OprndBuffersWP(TGame&, int k) {
  TrimZenOprndComNWCS();
  TrimLinePrgW(k);
  CopyOprndComStrToChWH_WP3BD(k);
  NewOprndNChHP_AllLinesW(k);
  return CkNextOprndAriWithCommaWP_CS(0, k);
}
int OprndBuffersNW(TGame&, int k) {
  TrimZenOprndComNWCS();
  TrimLinePrgW(k);
  CopyOprndComStrToChWH2BD(k);
  SplitOperands4(k);
  return 0;
}
int OprndBuffersNA(TGame&, int k) {
  TrimZenOprndComNACS();
  TrimLinePrgA(k);
  CopyOprndComStrToChH2BD(k);
  SplitOperands4A(k);
  return 0;
}
int OprndBuffersAP(TGame&, int k) {
  TrimZenOprndComNACS();
  TrimLinePrgA(k);
  CopyOprndComStrToChH_AP3BD(k);
  NewOprndNChHP_AllLinesA(k);
  return CkNextOprndAriWithCommaAP_CS(0, k);
}
int OprndSplitWP(TGame&, int k) { operand20m15NWPCS(k); return 0; }
int OprndSplitAP(TGame&, int k) { operand20m15AP_CS(k); return 0; }
int ExtractWP(TGame&, int k) { ExtractAllOprndsNWPCS(CS(), k, OprndAtDCtoChH_NWPCS); return 0; }
int ExtractNW(TGame&, int k) { ExtractAllOprndsNWCS(k, OprndAtDCtoChH_NWCS); return 0; }
int ExtractNA(TGame&, int k) { ExtractAllOprndsNA10CS(k); return 0; }
// The AP lines' DC check is the narrow inline member's, on the fixed operand-and-comment field.
int ExtractAP(TGame&, int k) { ExtractAllOprndsAP_CS(k, OprndAtDCtoChH_NACS); return 0; }
int EncodersWP(TGame&, int k) { OpCkWPCS(CS(), k); return 0; }
int EncodersNW(TGame&, int k) { OpCkNWCS(CS(), k); return 0; }
int EncodersNA(TGame&, int k) { OpCkNA10CS(CS(), k); return 0; }
int EncodersAP(TGame&, int k) { OpCkAP10CS(CS(), k); return 0; }
int DcDsDataWP(TGame&, int k) {
  SetMryInAtDS_NWPCS(k);
  return SetMryInAtDC_NWCS(CS(), k);
}
int DcDsDataNW(TGame&, int k) {
  SetMryInAtDS_NWCS(CS(), k);
  return SetMryInAtDC_NWCS(CS(), k);
}
int DcDsDataNA(TGame&, int k) { SetMryInAtDS_NACS(CS(), k); SetMryInAtDC_NACS(0, k); return 0; }
// AP lays its DC data only in the link step.
int DcDsDataAP(TGame&, int k) { SetMryInAtDS_APCS(k); return 0; }
int SecondPassWP(TGame&, int k) { AdrCk53NWPCS(CS(), k); return 0; }
int SecondPassNW(TGame&, int k) { AdrCk53NWCS(CS(), k); return 0; }
int SecondPassNA(TGame&, int k) { AdrCk53NACS(CS(), k); return 0; }
int SecondPassAP(TGame&, int k) { AdrCk53APCS(CS(), k); return 0; }

// The stages of a record loop, row by row.
struct RecordStages {
  int (*labels)(TGame&, int);
  int (*fields)(TGame&, int);
  int (*opWords)(TGame&, int);
  int (*dcDsPlace)(TGame&, int);
  int (*apost)(TGame&, int);
  int (*literalSigns)(TGame&, int);
  int (*signs)(TGame&, int);
  int (*literals)(TGame&, int);
  int (*strConsts)(TGame&, int);
  int (*oprndBuffers)(TGame&, int);
  int (*oprndSplit)(TGame&, int);  // none where the buffers row splits the operands
  int (*extract)(TGame&, int);
  int (*encoders)(TGame&, int);
  int (*dcDsData)(TGame&, int);
  int (*secondPass)(TGame&, int);
  bool literalsKept;  // the literal row's result is kept too
};

constexpr RecordStages kWP = {LabelsW,        FieldsWP,     OpWordsW,     DcDsPlaceW,   ApostW,
                              LiteralSignsW,  SignsW,       LiteralsWP,   StrConstsW,   OprndBuffersWP,
                              OprndSplitWP,   ExtractWP,    EncodersWP,   DcDsDataWP,   SecondPassWP,
                              false};
constexpr RecordStages kNW = {LabelsW,        FieldsW,      OpWordsW,     DcDsPlaceW,   ApostW,
                              LiteralSignsW,  SignsW,       LiteralsNW,   StrConstsW,   OprndBuffersNW,
                              nullptr,        ExtractNW,    EncodersNW,   DcDsDataNW,   SecondPassNW,
                              false};
constexpr RecordStages kNA = {LabelsA,        FieldsA,      OpWordsA,     DcDsPlaceA,   ApostA,
                              LiteralSignsA,  SignsA,       LiteralsNA,   StrConstsA,   OprndBuffersNA,
                              nullptr,        ExtractNA,    EncodersNA,   DcDsDataNA,   SecondPassNA,
                              false};
constexpr RecordStages kAP = {LabelsA,        FieldsA,      OpWordsA,     DcDsPlaceA,   ApostA,
                              LiteralSignsA,  SignsA,       LiteralsAP,   StrConstsA,   OprndBuffersAP,
                              OprndSplitAP,   ExtractAP,    EncodersAP,   DcDsDataAP,   SecondPassAP,
                              true};

constexpr unsigned kResultOrSum = kNegative | kSum;

// One table for the four loops. The codes are what AsmEachPrgWP returns at a stop; the others
// return their kept result: that of the operation words and of the DC/DS place (AP: and of the
// literals).
template <const RecordStages& S>
const Row kRecordRows[] = {
    {kLabels, kSum, S.labels, false, 0, -1},
    {kFields, kNone, S.fields},
    {kOpWords, kNegative, S.opWords, true, -2, 0},
    {kDcDsPlace, kResultOrSum, S.dcDsPlace, true, -31, -32},
    {kApost, kSum, S.apost, false, 0, -4},
    {kLiteralSigns, kResultOrSum, S.literalSigns, false, -51, -52},
    {kSigns, kSum, S.signs, false, 0, -6},
    {kLiterals, kResultOrSum, S.literals, S.literalsKept, -71, -72},
    {kStrConsts, kResultOrSum, S.strConsts, false, -81, -82},
    {kOprndBuffers, kSum, S.oprndBuffers, false, 0, -9},
    {kOprndSplit, kSum, S.oprndSplit, false, 0, -110},
    {kExtract, kSum, S.extract, false, 0, -120},
    {kEncoders, kSum, S.encoders, false, 0, -130},
    {kDcDsData, kSum, S.dcDsData, false, 0, -20},
    {kSecondPass, kSum, S.secondPass, false, 0, -150},
};

}  // namespace

Table RowsWP() { return {kRecordRows<kWP>, std::size(kRecordRows<kWP>), true}; }
Table RowsNW() { return {kRecordRows<kNW>, std::size(kRecordRows<kNW>), false}; }
Table RowsNA() { return {kRecordRows<kNA>, std::size(kRecordRows<kNA>), false}; }
Table RowsAP() { return {kRecordRows<kAP>, std::size(kRecordRows<kAP>), false}; }

}  // namespace stages
