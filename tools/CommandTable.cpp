/*
 * Maps each pair of command words to its argument summary and the function that runs it. Handlers
 * share one signature, taking the arguments and returning an int, so a new command needs a
 * declaration visible here and one row in the table.
 */
#include "tools/AudioSynth.h"
#include "tools/SaveCommands.h"
#include "tools/LevelCommands.h"
#include "tools/ToolCommand.h"

namespace Tools {

// These handlers are declared here, not through an included header. Each must match its definition
// in name, parameters and namespace, or the link fails.
int PrefsDump(const Args& args);
int PrefsGet(const Args& args);
int PrefsSet(const Args& args);
int PrefsRaw(const Args& args);
int TableEncode(const Args& args);
int TableDecode(const Args& args);
int RunBoardLayout(const Args& args);
int RunEconomyRegions(const Args& args);
int RunEconomyPlan(const Args& args);
int RunEconomySimulate(const Args& args);

// One line per command; the command's code lives in its own file.
const std::vector<ToolCommand>& AllCommands() {
  // Built on the first call and kept until the program exits, so callers may hold the returned
  // reference. A plain function name and one with & give the same pointer.
  static const std::vector<ToolCommand> commands = {
      {"prefs", "dump", "--data-dir DIR", PrefsDump},
      {"prefs", "get", "KEY --data-dir DIR", PrefsGet},
      {"prefs", "set", "KEY VALUE --data-dir DIR", PrefsSet},
      {"prefs", "raw", "--data-dir DIR", PrefsRaw},
      {"table", "encode", "FILE [--out PATH]", TableEncode},
      {"table", "decode", "FILE", TableDecode},
      {"audio", "synth", "OUTDIR", &AudioSynth},
      {"save", "decode", "FILE", &SaveDecode},
      {"save", "encode", "[--out FILE] < JSON", &SaveEncode},
      {"level", "dump", "FILE", RunLevelDump},
      {"level", "validate", "PATH... [--curve SCENE]", RunLevelValidate},
      {"level", "generate", "RECIPE --out DIR [--pack ID]... [--check]", RunLevelGenerate},
      {"level", "solve", "FILE [--limit N]", RunLevelSolve},
      {"level", "curve", "SCENE [--plot PNG]", RunLevelCurve},
      {"board", "cover", "FILE --shape I --at X,Y", RunBoardCover},
      {"economy", "regions", "--table level|limit --levels A-B", RunEconomyRegions},
      {"economy", "plan", "--level K --furthest L --remaining R [--limit-achieved] [--no-cash-mode]", RunEconomyPlan},
      {"economy", "simulate", "--levels N [--host-config FILE] [--profile FILE] [--seed S] [--out DIR]",
       RunEconomySimulate},
      {"board", "layout", "FILE --area W,H [--max-cell M] [--shapes-in-row N] [--space S]", RunBoardLayout},
  };
  return commands;
}

}  // namespace Tools
