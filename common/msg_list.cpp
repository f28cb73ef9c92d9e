/*
 * Builds the collected-report records and keeps them in the global list. CollectMsgW and
 * CollectMsgA each choose a record's severity word, then hand the record to Append, which fills
 * the shared fields and stores it in the wide or narrow list. SevWordOf maps a kind to a slot of
 * the seven-entry word tables, while a narrow record carries eight words of its own. DspMsgList
 * prints the wide list back: each record's text lines, then its location or trailer.
 */
#include "common/msg_list.h"

#include "common/globals.h"
#include "common/text_utils.h"
#include "platform/console.h"

TMsgRecW::TMsgRecW() { SetUserLocale(); }

TMsgRec::TMsgRec() {
  static const char* const kWords[8] = {"エラー： ", "警告： ", "注意： ", "メモ； ", "Error: ", "Warning: ", "Note: ", "Memo: "};
  // Each narrow record copies all eight words into its own SevWords rows, bounded by kWordField;
  // OwnSevWord reads Japanese rows 0 to 3 and English rows 4 to 7.
  for (int k = 0; k < 8; ++k) StrCpyRet(SevWords[k], kWordField, kWords[k]);
  SetUserLocale();
}

TMsgList::TMsgList() {
  ClearMsgLists();
  // SevWordOf picks only slots 0, 1, 3, 4 and 6; slot 6, the empty word, answers kKindInternal and
  // any kind it does not know.
  static const wchar_t* const kJpn[7] = {L"エラー： ", L"警告： ", L"仕様 ", L"注意： ", L"メモ； ", L"_DEBUG: ", L""};
  static const wchar_t* const kEnu[7] = {L"Error: ", L"Warning: ", L"Spec. ", L"Note: ", L"Memo: ", L"_DEBUG: ", L""};
  for (int k = 0; k < 7; ++k) {
    SevWordJpn[k] = kJpn[k];
    SevWordEnu[k] = kEnu[k];
  }
}

TMsgList::~TMsgList() { ClearMsgLists(); }

void TMsgList::ClearMsgLists() {
  MsgList.clear();
  MsgListW.clear();
}

const std::wstring& TMsgList::SevWordOf(int32_t kind, int32_t lang) const {
  int index = 6;
  switch (kind) {
    case kKindError: index = 0; break;
    case kKindWarning: index = 1; break;
    case kKindNote: index = 3; break;
    case kKindMemo: index = 4; break;
    default: break;
  }
  // A lang of 0 picks Japanese; any other value picks English.
  return lang == 0 ? SevWordJpn[index] : SevWordEnu[index];
}

int DspMsgList() {
  for (const TMsgRecW& rec : pMsgList->MsgListW) {
    for (const std::wstring& line : rec.TextLine) {
      // Printing stops at the first empty slot, so lines filed after an empty one are not printed.
      if (line.empty()) break;
      console::wout << line << console::endl;
    }
    // The location goes to the narrow console; the trailer is printed on the wide console only
    // when there is no location.
    if (!rec.Location.empty()) console::out << rec.Location << console::endl;
    else console::wout << rec.Trailer << console::endl;
  }
  return 0;
}

namespace {

// The record's own words: four Japanese, then four English (error, warning, note, memo).
std::string OwnSevWord(const TMsgRec& rec, int32_t kind, int32_t lang) {
  int index = -1;
  switch (kind) {
    case kKindError: index = 0; break;
    case kKindWarning: index = 1; break;
    case kKindNote: index = 2; break;
    case kKindMemo: index = 3; break;
    default: return std::string();
  }
  return rec.SevWords[lang == 0 ? index : index + 4];
}

// Fills the fields both record types share and appends the record to its list.
template <class Rec, class Text>
void Append(std::list<Rec>& list, Rec& rec, int32_t kind, int32_t lineIndex, const Text& token,
            const std::vector<Text>& lines, int32_t prgIndex) {
  rec.KindCode = kind;
  rec.LineIndex = lineIndex;
  rec.PrgIndex = prgIndex;
  rec.Token = token;
  int k = 0;
  for (const Text& line : lines) {
    // TextLine has nine slots, so any lines past the ninth are dropped.
    if (k == 9) break;
    rec.TextLine[k++] = line;
  }
  rec.Location = SrcPosMsgStrStub(std::string(), 0, std::string(), std::string());
  // The list keeps its own copy; the caller's record is a local.
  list.push_back(rec);
}

}  // namespace

void CollectMsgW(int32_t kind, int32_t lineIndex, int32_t lang, const std::wstring& token,
                 const std::vector<std::wstring>& lines, int32_t prgIndex) {
  TMsgRecW rec;
  rec.SevWord = pMsgList->SevWordOf(kind, lang);
  Append(pMsgList->MsgListW, rec, kind, lineIndex, token, lines, prgIndex);
}

void CollectMsgA(int32_t kind, int32_t lineIndex, int32_t lang, const std::string& token,
                 const std::vector<std::string>& lines, int32_t prgIndex) {
  TMsgRec rec;
  // The word comes from the table that rec's constructor has just filled; a kind it does not know
  // gives the empty word.
  rec.SevWord = OwnSevWord(rec, kind, lang);
  Append(pMsgList->MsgList, rec, kind, lineIndex, token, lines, prgIndex);
}
