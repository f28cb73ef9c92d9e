// The single state objects of the process and the one pointer to each (defined beside main,
// in shell/globals.cpp).
// They are built before main in the order below and destroyed in the reverse order:
// TBasicData, TMsgList, ModeFlags, CharCodeInfo, TimerSetting, CurDirInfo, TSessionData,
// IniPathInfo, Tcomet2, TCorrectScode, TLabelSpace.
#pragma once
#include <cstdint>
#include <string>

// The tag of the constructors that build the single state objects in shell/globals.cpp. Static
// storage starts zero, so those constructors write only what is not zero; any other instance
// (built by the default constructors) has its tables zeroed.
struct InStaticStorage {};
inline constexpr InStaticStorage kInStaticStorage{};

class TBasicData;
class TMsgList;
class TSessionData;
class IniPathInfo;
class Tcomet2;
class TCorrectScode;
struct TLabelSpace;

// Language of the whole run and the two display settings as read from the settings file.
struct ModeFlags {
  int32_t Lang = 1;  // 0 Japanese, 1 English
  int32_t SimpleTitleIndex = 0;
  int32_t SilentModeIndex = 0;
};

// Encoding of the source file examined last.
struct CharCodeInfo {
  std::string BomText;    // the byte-order mark as hex text, empty without one
  uint32_t CodePage = 0;  // 65001, 1200, 1201 or 932; 0 before the first file
  std::string CodeName;   // the encoding's name as announced
};

// Phase-timing method and its six stamps per method; see common/TimeVcl/time_vcl.h.
enum TimeStamp : int { kReadFileStart, kAssembleStart, kAssembleEnd, kLinkEnd, kRunStart, kRunEnd, kStampCount };

struct TimerSetting {
  std::string MethodName;
  uint32_t MethodIndex = 0;  // 0 performance counter, 1 std::chrono, 2 clock()
  int32_t ClockStamp[kStampCount] = {};
  int64_t ChronoStamp[kStampCount] = {};
  int64_t CounterStamp[kStampCount] = {};

  void SetTimeFunction(std::wstring text);
};

struct CurDirInfo {
  CurDirInfo();
  std::string CurrentDir;
};

extern TBasicData* const pBasicData;
extern TMsgList* const pMsgList;
extern ModeFlags* const pModeFlags;
extern CharCodeInfo* const pCharCodeInfo;
extern TimerSetting* const pTimerSetting;
extern CurDirInfo* const pCurDirInfo;
extern TSessionData* const pSessionData;
extern IniPathInfo* const pIniPathInfo;
extern Tcomet2* const pComet2;
extern TCorrectScode* const pCorrectScode;
extern TLabelSpace* const pLabelSpace;

std::string GetCurrentDirA();
