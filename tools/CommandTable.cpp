#include "tools/AudioSynth.h"
#include "tools/SaveCommands.h"
#include "tools/ToolCommand.h"

namespace Tools {

// One line per command; the command's code lives in its own file.
const std::vector<ToolCommand>& AllCommands() {
  static const std::vector<ToolCommand> commands = {
      {"audio", "synth", "OUTDIR", &AudioSynth},
      {"save", "decode", "FILE", &SaveDecode},
      {"save", "encode", "< JSON > FILE", &SaveEncode},
  };
  return commands;
}

}  // namespace Tools
