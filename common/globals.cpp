// The state objects themselves are defined beside main (shell/globals.cpp), the one place that
// knows every subsystem; here only what belongs to their declarations.
#include "common/globals.h"

#include "common/text_utils.h"

CurDirInfo::CurDirInfo() { SetUserLocale(); }

std::string GetCurrentDirA() { return pCurDirInfo->CurrentDir; }
