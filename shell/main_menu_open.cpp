// The main menu and a pipeline's reader, together for the drivers.
#include "common/TimeVcl/time_vcl.h"
#include "common/session_data.h"
#include "common/text_utils.h"
#include "shell/main_menu.h"
#include "source/readers.h"

int MenuOpenFileNA() {
  std::string name;
  const int result = MainMenu(*pSessionData, name);
  if (result != kMenuAssemble) return result;
  SetTimeReadFileStart();
  return OpenFileToVecA(*pSessionData, name.c_str()) != 0 ? kMenuReadFailed : kMenuAssemble;
}

int MenuOpenFileNW() {
  std::string name = pSessionData->LastAssembledSrcFilePath;
  const int result = MainMenu(*pSessionData, name);
  if (result != kMenuAssemble) return result;
  SetTimeReadFileStart();
  return OpenFileToVecW(*pSessionData, name) != 0 ? kMenuReadFailed : kMenuAssemble;
}

int MenuOpenFileNaW() {
  std::string name;
  const int result = MainMenu(*pSessionData, name);
  if (result != kMenuAssemble) return result;
  SetTimeReadFileStart();
  SetUserLocale();
  // Each narrow line becomes its wide record as it is read: no narrow record is kept beside them.
  return OpenFileToVecAtoW(*pSessionData, name.c_str()) < 0 ? kMenuReadFailed : kMenuAssemble;
}
