// Every single state object of the process is defined here, beside main, in one translation
// unit: the order of these definitions is the order of construction before main, and the
// reverse order of destruction at exit. common/globals.h declares the pointers. The objects with
// large tables are built for static storage: what is zero there is not written again.
#include "comet2/tcomet2.h"
#include "common/basic_data.h"
#include "common/correct_scode.h"
#include "common/globals.h"
#include "common/label_space.h"
#include "common/msg_list.h"
#include "common/session_data.h"
#include "shell/ini_path_info.h"

namespace {
TBasicData theBasicData{kInStaticStorage};
TMsgList theMsgList;
ModeFlags theModeFlags;
CharCodeInfo theCharCodeInfo;
TimerSetting theTimerSetting;
CurDirInfo theCurDirInfo;
TSessionData theSessionData{kInStaticStorage};
IniPathInfo theIniPathInfo;
Tcomet2 theComet2{kInStaticStorage};
TCorrectScode theCorrectScode{kInStaticStorage};
TLabelSpace theLabelSpace;  // zero-initialised storage, released first at exit
}  // namespace

TBasicData* const pBasicData = &theBasicData;
TMsgList* const pMsgList = &theMsgList;
ModeFlags* const pModeFlags = &theModeFlags;
CharCodeInfo* const pCharCodeInfo = &theCharCodeInfo;
TimerSetting* const pTimerSetting = &theTimerSetting;
CurDirInfo* const pCurDirInfo = &theCurDirInfo;
TSessionData* const pSessionData = &theSessionData;
IniPathInfo* const pIniPathInfo = &theIniPathInfo;
Tcomet2* const pComet2 = &theComet2;
TCorrectScode* const pCorrectScode = &theCorrectScode;
TLabelSpace* const pLabelSpace = &theLabelSpace;
