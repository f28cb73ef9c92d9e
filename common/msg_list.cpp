#include "common/msg_list.h"

#include "common/globals.h"
#include "common/text_utils.h"
#include "platform/console.h"

TMsgRecW::TMsgRecW() { SetUserLocale(); }

TMsgRec::TMsgRec() {
  static const char* const kWords[8] = {"エラー： ", "警告： ", "注意： ", "メモ； ", "Error: ", "Warning: ", "Note: ", "Memo: "};
  for (int k = 0; k < 8; ++k) StrCpyRet(SevWords[k], kWordField, kWords[k]);
  SetUserLocale();
}

TMsgList::TMsgList() {
  ClearMsgLists();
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
  return lang == 0 ? SevWordJpn[index] : SevWordEnu[index];
}

int DspMsgList() {
  for (const TMsgRecW& rec : pMsgList->MsgListW) {
    for (const std::wstring& line : rec.TextLine) {
      if (line.empty()) break;
      console::wout << line << console::endl;
    }
    if (!rec.Location.empty()) console::out << rec.Location << console::endl;
    else console::wout << rec.Trailer << console::endl;
  }
  return 0;
}

void CollectMsgW(int32_t kind, int32_t lineIndex, int32_t lang, const std::wstring& token,
                 const std::vector<std::wstring>& lines, int32_t prgIndex) {
  TMsgRecW rec;
  rec.KindCode = kind;
  rec.LineIndex = lineIndex;
  rec.PrgIndex = prgIndex;
  rec.SevWord = pMsgList->SevWordOf(kind, lang);
  rec.Token = token;
  int k = 0;
  for (const std::wstring& line : lines) {
    if (k == 9) break;
    rec.TextLine[k++] = line;
  }
  rec.Location = SrcPosMsgStrStub(std::string(), 0, std::string(), std::string());
  pMsgList->MsgListW.push_back(rec);
}
