// Collected diagnostics: the wide pipelines keep a copy of many reports here, and the drivers
// print the collection again as a compact list of the reports' text lines.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <list>
#include <string>
#include <vector>

#include "common/common_text.h"

// Kinds of a collected report.
enum MsgKind : int32_t { kKindError = 100, kKindWarning = 200, kKindNote = 400, kKindMemo = 500, kKindInternal = 4444 };

struct TMsgRecW {
  TMsgRecW();
  int32_t KindCode = 0;
  int32_t LineIndex = 0;   // 2147483647 when the report concerns a program as a whole
  int32_t LineIndex2 = 0;
  int32_t PrgIndex = 0;
  int32_t ExtraNum[7] = {};
  std::wstring SevWord;
  std::wstring Token;
  std::wstring TextLine[9];
  std::string Location;
  std::wstring Trailer;
};

struct TMsgRec {
  TMsgRec();
  int32_t KindCode = 0;
  int32_t LineIndex = 0;
  int32_t LineIndex2 = 0;
  int32_t PrgIndex = 0;
  int32_t ExtraNum0 = 0;
  char SevWords[8][kWordField] = {};  // "エラー： " ... "Memo: "
  int32_t ExtraNum[6] = {};
  std::string SevWord;
  std::string Token;
  std::string TextLine[9];
  std::string TextLine2[9];
  std::string Location;
};

class TMsgList : public TCommonText {
 public:
  TMsgList();
  ~TMsgList();

  void ClearMsgLists();
  // The severity word of a kind in a language (0 Japanese, else English); kind 4444 and unknown
  // kinds give the empty word.
  const std::wstring& SevWordOf(int32_t kind, int32_t lang) const;

  std::list<TMsgRec> MsgList;
  std::list<TMsgRecW> MsgListW;
  std::wstring SevWordJpn[7];
  std::wstring SevWordEnu[7];
};

int DspMsgList();

// How a check collects a report it has printed: the kind, the line, the language of the
// severity word, the token (already quoted), the text lines as printed (at most nine are kept)
// and the program the report concerns.
void CollectMsgW(int32_t kind, int32_t lineIndex, int32_t lang, const std::wstring& token,
                 const std::vector<std::wstring>& lines, int32_t prgIndex = 0);
// The narrow twin, into MsgList; the severity word is the record's own word of the kind and
// language.
void CollectMsgA(int32_t kind, int32_t lineIndex, int32_t lang, const std::string& token,
                 const std::vector<std::string>& lines, int32_t prgIndex = 0);
