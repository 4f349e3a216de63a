// tessera-tool save decode / save encode: read and write the game's save.txt.
#pragma once
#include "tools/ToolCommand.h"

namespace Tools {

// save decode FILE: prints the unscrambled JSON text of a save file.
int SaveDecode(const Args& args);
// save encode [--out FILE]: reads JSON on stdin and writes the scrambled file text to
// FILE, replaced atomically (so a killed tool leaves the old file), or to stdout.
int SaveEncode(const Args& args);

}  // namespace Tools
