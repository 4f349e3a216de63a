// Entry points of the level and board commands of tessera-tool (one file each).
#pragma once
#include "tools/ToolCommand.h"

namespace Tools {
int RunLevelDump(const Args& args);
int RunBoardCover(const Args& args);
int RunLevelSolve(const Args& args);
int RunLevelValidate(const Args& args);
int RunLevelGenerate(const Args& args);
int RunLevelCurve(const Args& args);
}  // namespace Tools
