#pragma once
// The interpreter of execute items: "at this event, if these conditions hold, do this, else do
// that", with conditions and executions from the built-in tables or the product library.
#include <string>

#include "InstallContext.h"

namespace installer {

class TExecDll;

// Runs one execute item for the event character ('1'..'6'). An item of another event is left
// alone and succeeds. log receives the item's lines; abort is set by the "Exit" execution.
// True when the executions of the branch taken succeeded.
bool RunExecuteItem(TExecDll& library, const TInstallContext& context, const std::string& item,
                    char event, bool& abort, std::string& log);

}  // namespace installer
