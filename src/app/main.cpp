// The program. Being linked to the module is all it takes to load it; the window is loaded only
// when it is asked for.

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "Measures.h"
#include "ModelFile.h"
#include "Refusal.h"
#include "ResultOutput.h"
#include "ScriptPlayer.h"
#include "WindowModule.h"
#include "Workspace.h"

namespace {

// The 2 % repeats `kPickToleranceRatio` in words, so the two must change together. In the example
// of the balls, the first one's farthest point lies at -2 and the second one's nearest at 9.5 - 2
// = 7.5, which gives 9.5; the farthest points lie at -2 and 11.5, which gives 13.5.
constexpr const char* kFooter =
    R"(MODEL is a STEP file, a 2D plotter file, or a document saved by this program.

Selections, in the root's coordinates and in millimetres:
  KIND@X,Y,Z[:HOW]   the vertex, edge, face, body or part nearest to the point
  product=NAME/NAME  an instance, by its path below the root
  product            the root
As a click that hits nothing picks nothing, a point is refused when the nearest element of its
kind lies farther from it than the pick tolerance: 2 % of the model's size (the diagonal of its
box). A point inside a body or a part meets it. Seams count as edges.

HOW says what the element counts as. Without it a circle is its centre and a cylinder its axis:
unbounded against an element, as far as the cylinder reaches against a part or a product.
  infinite                        its unbounded line or plane
  centre, limit                   the arc's centre; the edge's end nearer to the pick
  edge-only, surface-only, whole  itself, with nothing put in its place
Only an exact minimum distance takes an unbounded axis or an edge's end, and plain output names
what stood in for an element. `item` measures the element itself, and takes only the last three.

Example:
  torrimex between examples/assembly.step face@0,-40,12 face@20,-52,46

--max is the largest distance from a point of either selection to the nearest point of the
other, not the distance between their two farthest points. Two balls of radius 2 with centres
9.5 mm apart, whose farthest points lie 13.5 mm apart:
  torrimex between balls.step body@0,0,0 body@9.5,0,0 --max
  distance     ~9.5 mm

Exit status: 0 measured, 1 no result or a refused script line, 2 bad arguments or an
unreadable file.)";

// One instance serves all the commands. CLI11 writes into these fields while it parses and the
// callbacks read them afterwards, so it must live as long as the parser. `first` is also the only
// selection of "item".
struct Arguments {
  std::string model;
  std::string first;
  std::string second;
  std::string script;
  bool maximum = false;
  bool exact = false;
  bool approximate = false;
  bool json = false;

  // Without either flag an exact result is tried first and an approximate one accepted. The two
  // flags cannot both be set, since the parser excludes the pair.
  ZORMeasModeOfCalc CalculationMode() const {
    if (exact) return ZORMeasModeOfCalc::ExactOnly;
    return approximate ? ZORMeasModeOfCalc::ApproximateOnly
                       : ZORMeasModeOfCalc::ExactElseApproximate;
  }
  std::string Format(const Report& report) const {
    return json ? report.AsJson() : report.AsText();
  }
};

// For the commands that cannot do without a model; "view" can, and so is not made here. The
// program owns the command that is returned.
CLI::App& AddVerb(CLI::App& program, const char* name, const char* description,
                  Arguments& arguments) {
  CLI::App& verb = *program.add_subcommand(name, description);
  verb.add_option("MODEL", arguments.model, "The model")->required();
  return verb;
}

void AddMeasureFlags(CLI::App& verb, Arguments& arguments) {
  CLI::Option* exact = verb.add_flag("--exact", arguments.exact, "Refuse an approximate result");
  // Together with --exact this is a parse error, which `Run` turns into a refusal with status 2.
  verb.add_flag("--approximate", arguments.approximate, "Measure on the tessellation")
      ->excludes(exact);
  verb.add_flag("--json", arguments.json, "Print one JSON object, at full precision");
}

void AddTree(CLI::App& program, Arguments& arguments, const ResultOutput& output) {
  // The callback runs inside `program.parse`, long after this function has returned. Its
  // references stay good because they lead to objects that live in `Run`.
  AddVerb(program, "tree", "List the instances, by path", arguments).callback([&] {
    output.Print(ListInstances(*OpenModel(arguments.model, ModelUse::Listed)));
  });
}

// Selections are parsed before the model is read, so that a slip of the hand costs no wait.

void AddBetween(CLI::App& program, Arguments& arguments, const ResultOutput& output) {
  CLI::App& verb = AddVerb(program, "between",
                           "Measure the distance and the angle between two selections", arguments);
  verb.add_option("A", arguments.first, "The first selection")->required();
  verb.add_option("B", arguments.second, "The second selection")->required();
  verb.add_flag("--max", arguments.maximum,
                "The largest distance from a point of either one to the other (see below)");
  AddMeasureFlags(verb, arguments);
  verb.callback([&] {
    const Selection first = ParseSelection(arguments.first);
    const Selection second = ParseSelection(arguments.second);
    const DistanceKind kind = arguments.maximum ? DistanceKind::Maximum : DistanceKind::Minimum;
    // The handle from `OpenModel` is a temporary that lives to the end of this statement, so the
    // document outlasts the measure and the formatting.
    output.Print(arguments.Format(MeasureBetween(*OpenModel(arguments.model), first, second, kind,
                                                 arguments.CalculationMode())));
  });
}

void AddItem(CLI::App& program, Arguments& arguments, const ResultOutput& output) {
  CLI::App& verb =
      AddVerb(program, "item", "Measure a point, an edge, a surface or a volume", arguments);
  verb.add_option("A", arguments.first, "The selection")->required();
  AddMeasureFlags(verb, arguments);
  verb.callback([&] {
    const Selection selection = ParseSelection(arguments.first);
    // Also needs no model, so a HOW that an item cannot take is refused before the long read.
    RequireItemAsItIs(selection);
    output.Print(arguments.Format(
        MeasureItem(*OpenModel(arguments.model), selection, arguments.CalculationMode())));
  });
}

void AddPlay(CLI::App& program, Arguments& arguments, const ResultOutput& output) {
  CLI::App& verb = AddVerb(program, "play", "Play a user's actions, without a screen", arguments);
  verb.add_option("SCRIPT", arguments.script, "One action a line; - is standard input")->required();
  verb.callback([&] {
    // Read before the model is opened, so a missing script is refused at once.
    const std::string script = ReadScript(arguments.script);
    Workspace workspace;
    workspace.Show(OpenModel(arguments.model, ModelUse::Shown));
    ScriptPlayer player(workspace, [&](std::string_view line) { output.Print(line); });
    // The window module is loaded only when a "snapshot" line is played; a script without one runs
    // without the Qt libraries.
    player.AddFileAction("snapshot FILE.png", [&](std::string_view, const std::string& file) {
      LoadWindowModule().writeSnapshot(workspace, file);
    });
    // The name goes into the refusal of a line, where a bare "-" would tell the user little.
    player.Play(script, arguments.script == "-" ? "standard input" : arguments.script);
  });
}

void AddView(CLI::App& program, Arguments& arguments) {
  CLI::App& verb = *program.add_subcommand("view", "Open the window");
  // Not required, so `runWindow` gets an empty string when no model is named.
  verb.add_option("MODEL", arguments.model, "The model");
  verb.callback([&] { LoadWindowModule().runWindow(arguments.model); });
}

void Run(int argc, char** argv) {
  // Comes first, so that it is destroyed last: whatever the parser, the callbacks or the modules
  // print in between stays out of the results.
  const ResultOutput output;
  Arguments arguments;
  CLI::App program("Measures distances, angles, lengths, areas and volumes in CAD models.",
                   "torrimex");
  // Set before the commands are added, because a CLI11 subcommand copies its parent's footer when
  // it is made. Later, `torrimex between --help` would lack it.
  program.footer(kFooter);
  program.set_version_flag("--version", std::string("torrimex ") + TORRIMEX_VERSION,
                           "Print the version and exit");
  // Lets a line without a command through the parser; the check after parsing refuses it in this
  // program's own words, "A command is required".
  program.require_subcommand(0, 1);
  AddTree(program, arguments, output);
  AddBetween(program, arguments, output);
  AddItem(program, arguments, output);
  AddPlay(program, arguments, output);
  AddView(program, arguments);
  // Calls for help and for the version are parse errors too in CLI11, so they must be caught
  // before `ParseError`, or they would end as bad input. A `Refusal` thrown by a callback is none
  // of these and passes through to `Outcome`.
  try {
    program.parse(argc, argv);
    if (program.get_subcommands().empty()) throw CLI::RequiredError("A command");
  } catch (const CLI::CallForHelp&) {
    output.Print(program.help());
  } catch (const CLI::CallForVersion& version) {
    output.Print(std::string(version.what()) + '\n');
  } catch (const CLI::ParseError& error) {
    throw Refusal(ExitStatus::BadInput, std::string(error.what()) + "; see `torrimex --help`");
  }
}

int Fail(ExitStatus status, std::string line) {
  // Keeps the promise of a single line even when a message from a library spans several: "a\nb" is
  // printed as "a b".
  std::ranges::replace(line, '\n', ' ');
  std::cerr << "torrimex: " << line << '\n';
  return static_cast<int>(status);
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kChecksLeaks = true;
#elif defined(__has_feature)
// Clang tells of the address sanitizer through `__has_feature`, which other compilers may not
// know; hence the test in a branch of its own.
constexpr bool kChecksLeaks = __has_feature(address_sanitizer);
#else
constexpr bool kChecksLeaks = false;
#endif

// Turns the way `Run` ends into the exit status. `Refusal` is caught first, since it is a
// `std::exception` as well and would lose its own status in the second handler. When this returns,
// the objects of `Run` are already destroyed, so `main` skips the destruction of static objects
// only.
int Outcome(int argc, char** argv) {
  try {
    Run(argc, argv);
    return static_cast<int>(ExitStatus::Done);
  } catch (const Refusal& refusal) {
    return Fail(refusal.Status(), refusal.what());
  } catch (const std::exception& error) {
    return Fail(ExitStatus::NoResult, error.what());
  }
}

}  // namespace

// The system takes back all that the program holds when it ends. Destroying the static objects of
// some seventy libraries first costs twice the program's own work on a small model once it is
// read, so the program ends as soon as its output is out, except where a leak check needs them
// destroyed.
int main(int argc, char** argv) {
  const int status = Outcome(argc, argv);
  if (kChecksLeaks) return status;
  // `_Exit` runs no destructors or exit handlers, so what is still buffered must be flushed by
  // hand: first the C++ stream, which may write through C's, then all of C's.
  std::cout.flush();
  std::fflush(nullptr);
  std::_Exit(status);
}
